/*
 * Builds the details box's properties dialog on the generic Text and Layout tabs, passing an empty
 * first name and the two page files.
 */
#include "breeding/pedigree/BioRegPedigreeDetailsBoxPropertiesDialog.h"

#include "breeding/pedigree/BioRegPedigreeTitleBoxGrab.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"

CBioRegPedigreeDetailsBoxPropertiesDialog::CBioRegPedigreeDetailsBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const QString& layoutEltName, const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
    const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, layoutEltName, dataEltName, boxNames,
                                           pAutoParams, parent)
{
    MakeGenericTabs(QString(), QStringLiteral("CBioRegPedigreeDetailsBoxPropertiesDialog_Text.html"),
                    QStringLiteral("CBioRegPedigreeDetailsBoxPropertiesDialog_Layout.html"));
}

void CBioRegPedigreeDetailsBoxPropertiesDialog::BuildRows()
{
    // Size and alignment getters are swapped for the details box's own, so these rows show what
    // its grab draws; every other row keeps the header fall-back.
    SGenericGetters getters = HeaderBoxGetters();
    getters.textsize = &BioPedigreeDetailsEltTextsize;
    getters.textalign = &BioPedigreeDetailsEltTextalign;
    AddGenericRows(getters);
}
