/*
 * Builds the "Form Defaults" dialog over the element "CMN-DEFAULT". The constructor sets its help
 * page and title, and BuildRows adds six rows, each using the plain element getter for its
 * property, so their automatic values come from that element's own fall-back.
 */
#include "common/forms/CmnThemedFormDefaultBoxPropertiesDialog.h"

#include "common/forms/CmnThemeEltGetters.h"

CCmnThemedFormDefaultBoxPropertiesDialog::CCmnThemedFormDefaultBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(workingTheme, defaultsTheme, QStringLiteral("CMN-DEFAULT"), boxNames, pAutoParams,
                                        parent)
{
    SetHelpPageName(QStringLiteral("CCmnThemedFormDefaultBoxPropertiesDialog.html"));
    setWindowTitle(tr("Form Defaults"));
}

void CCmnThemedFormDefaultBoxPropertiesDialog::BuildRows()
{
    // In the panel's grid of three columns, row by row: one column of rows would
    // be taller than the screen.
    CCmnFormBoxPropertiesPanel* panel = Panel();
    AddPaddingRow(panel, &CmnThemeEltPadding, CCmnGridCell());
    AddFillstyleRow(panel, &CmnThemeEltFillstyle, CCmnGridCell());
    // AddBoxgapRow has no default label, so the label is passed here.
    AddBoxgapRow(panel, &CmnThemeEltBoxGap, CCmnGridCell(), tr("Box Gap"));
    AddBordercolorRow(panel, &CmnThemeEltBordercolor, CCmnGridCell());
    AddFillcolorRow(panel, &CmnThemeEltFillcolor, CCmnGridCell());
    AddTextcolorRow(panel, &CmnThemeEltTextcolor, CCmnGridCell());
}
