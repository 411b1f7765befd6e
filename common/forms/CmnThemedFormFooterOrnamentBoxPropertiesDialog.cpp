/*
 * Builds the tabbed settings dialog of a footer ornament box. The constructor makes the photo,
 * text and layout pages with one help page each. BuildRows then fills those pages with rows whose
 * values come from the getters it sets.
 */
#include "common/forms/CmnThemedFormFooterOrnamentBoxPropertiesDialog.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

CCmnThemedFormFooterOrnamentBoxPropertiesDialog::CCmnThemedFormFooterOrnamentBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const QString& layoutEltName, const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
    const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, layoutEltName, dataEltName, boxNames,
                                           pAutoParams, parent)
{
    // The three help pages are given in page order: photo, text, layout.
    MakeGenericTabs(QStringLiteral("CCmnThemedFormFooterOrnamentBoxPropertiesDialog_Pic.html"),
                    QStringLiteral("CCmnThemedFormFooterOrnamentBoxPropertiesDialog_Text.html"),
                    QStringLiteral("CCmnThemedFormFooterOrnamentBoxPropertiesDialog_Layout.html"));
}

void CCmnThemedFormFooterOrnamentBoxPropertiesDialog::BuildRows()
{
    // Each getter reads one property of the element as the dialog shows it. The picture position
    // uses the generic CmnThemeEltPicpos, as the header ornament dialog and grab also do. Every
    // other property uses its footer-ornament getter. Every getter is set before AddGenericRows
    // reads the struct.
    SGenericGetters getters;
    getters.picpos = &CmnThemeEltPicpos;
    getters.textsize = &CmnThemeFooterOrnamentEltTextsize;
    getters.textcolor = &CmnThemeFooterOrnamentEltTextcolor;
    getters.textface = &CmnThemeFooterOrnamentEltTextface;
    getters.textalign = &CmnThemeFooterOrnamentEltTextalign;
    getters.borderstyle = &CmnThemeFooterOrnamentEltBorderstyle;
    getters.fillstyle = &CmnThemeFooterOrnamentEltFillstyle;
    getters.bordercolor = &CmnThemeFooterOrnamentEltBordercolor;
    getters.fillcolor = &CmnThemeFooterOrnamentEltFillcolor;
    getters.padding = &CmnThemeFooterOrnamentEltPadding;
    AddGenericRows(getters);
}
