/*
 * Builds the photo box's properties dialog on the common tab dialog. The constructor creates the
 * generic tabs with their help pages, and BuildRows fills them with the header-box rows and then a
 * picture-position row.
 */
#include "breeding/pedigree/BioRegThemedFormIndividualPicBoxPropertiesDialog.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"

CBioRegThemedFormIndividualPicBoxPropertiesDialog::CBioRegThemedFormIndividualPicBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const QString& layoutEltName, const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
    const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, layoutEltName, dataEltName, boxNames,
                                           pAutoParams, parent)
{
    // The first page argument is an empty string; the two named help pages are handed to the Text
    // and Layout tabs.
    MakeGenericTabs(QString(), QStringLiteral("CBioRegThemedFormIndividualPicBoxPropertiesDialog_Text.html"),
                    QStringLiteral("CBioRegThemedFormIndividualPicBoxPropertiesDialog_Layout.html"));
}

void CBioRegThemedFormIndividualPicBoxPropertiesDialog::BuildRows()
{
    // HeaderBoxGetters makes the generic rows resolve as the header boxes do. The picture-position
    // row is then placed at cell (1, 2) of the layout tab's panel.
    AddGenericRows(HeaderBoxGetters());
    // The photo position comes last, beside the colours.
    AddPicposRow(m_layoutTab->Panel(), &CmnThemeEltPicpos, CCmnGridCell(1, 2));
}
