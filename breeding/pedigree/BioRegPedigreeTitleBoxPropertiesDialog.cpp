/*
 * Builds the title box's properties dialog on the generic Text and Layout tabs, passing an empty
 * first name and the two page files.
 */
#include "breeding/pedigree/BioRegPedigreeTitleBoxPropertiesDialog.h"

#include "breeding/pedigree/BioRegPedigreeTitleBoxGrab.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"

CBioRegPedigreeTitleBoxPropertiesDialog::CBioRegPedigreeTitleBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const QString& layoutEltName, const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
    const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, layoutEltName, dataEltName, boxNames,
                                           pAutoParams, parent)
{
    MakeGenericTabs(QString(), QStringLiteral("CBioRegPedigreeTitleBoxPropertiesDialog_Text.html"),
                    QStringLiteral("CBioRegPedigreeTitleBoxPropertiesDialog_Layout.html"));
}

void CBioRegPedigreeTitleBoxPropertiesDialog::BuildRows()
{
    // Only the text size getter is swapped, so the Text page shows the same 160 % value the title
    // grab draws while alignment keeps the header fall-back.
    SGenericGetters getters = HeaderBoxGetters();
    getters.textsize = &BioPedigreeTitleEltTextsize;
    AddGenericRows(getters);
}
