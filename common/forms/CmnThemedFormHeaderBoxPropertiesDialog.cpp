#include "common/forms/CmnThemedFormHeaderBoxPropertiesDialog.h"

#include "common/forms/CmnThemeEltGetters.h"

CCmnThemedFormHeaderBoxPropertiesDialog::CCmnThemedFormHeaderBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(workingTheme, defaultsTheme, QStringLiteral("CMN-HEADER"), boxNames, pAutoParams,
                                        parent)
{
    SetHelpPageName(QStringLiteral("CCmnThemedFormHeaderBoxPropertiesDialog.html"));
    setWindowTitle(tr("Header Settings"));
}

void CCmnThemedFormHeaderBoxPropertiesDialog::BuildRows()
{
    // The border style never falls back to "CMN-DEFAULT": a section's frame is its own.
    // In the panel's grid of three columns, row by row: one column of rows would
    // be taller than the screen.
    CCmnFormBoxPropertiesPanel* panel = Panel();
    AddBorderstyleRow(panel, &CmnThemeEltBorderstyle, CCmnGridCell());
    AddFillstyleRow(panel, &CmnThemeEltOrDefaultFillstyle, CCmnGridCell());
    AddPaddingRow(panel, &CmnThemeEltOrDefaultPadding, CCmnGridCell());
    AddBordercolorRow(panel, &CmnThemeEltOrDefaultBordercolor, CCmnGridCell());
    AddFillcolorRow(panel, &CmnThemeEltOrDefaultFillcolor, CCmnGridCell());
    AddTextcolorRow(panel, &CmnThemeEltOrDefaultTextcolor, CCmnGridCell());
    AddTextfaceRow(panel, &CmnThemeEltOrDefaultTextface, CCmnGridCell());
    AddTextsizeRow(panel, &CmnThemeEltOrDefaultTextsize, CCmnGridCell());
    AddTextalignRow(panel, &CmnThemeEltOrDefaultTextalign, CCmnGridCell());
}
