/*
 * Applies a footer ornament's theme to its box on the form. Each layout property is resolved
 * through the footer-ornament getters, except the picture position, which uses the plain element
 * getter. The values are set on the box, and then the base grab applies its own part.
 */
#include "common/forms/CmnThemedFormFooterOrnamentBoxGrab.h"

#include "common/forms/CmnForm.h"
#include "common/forms/CmnThemeEltGetters.h"

void CCmnThemedFormFooterOrnamentBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                      const QString& layoutEltName, CCmnForm& form, int boxId,
                                                      const CCmnThemedFormBoxNames& names,
                                                      const CCmnThemedFormAutoParams* pAutoParams)
{
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    // A missing box skips only the property setting; the base call below still runs.
    if (box)
    {
        const QString& n = layoutEltName;
        // fForceAutomatic false asks each getter for the value in force, whether the element's own
        // or the one it falls back to.
        box->SetPadding(CmnThemeFooterOrnamentEltPadding(theme, defaults, n, names, pAutoParams, false));
        box->SetBordercolor(CmnThemeFooterOrnamentEltBordercolor(theme, defaults, n, names, pAutoParams, false));
        box->SetBorderstyle(CmnThemeFooterOrnamentEltBorderstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetFillcolor(CmnThemeFooterOrnamentEltFillcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetFillstyle(CmnThemeFooterOrnamentEltFillstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetTextface(CmnThemeFooterOrnamentEltTextface(theme, defaults, n, names, pAutoParams, false));
        box->SetTextsize(CmnThemeFooterOrnamentEltTextsize(theme, defaults, n, names, pAutoParams, false));
        box->SetTextcolor(CmnThemeFooterOrnamentEltTextcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetTextalign(CmnThemeFooterOrnamentEltTextalign(theme, defaults, n, names, pAutoParams, false));
        box->SetPicpos(CmnThemeEltPicpos(theme, defaults, n, names, pAutoParams, false));
    }
    // The base grab runs after the properties are set, whether or not the box was found.
    CCmnThemedFormBoxGrab::ApplyLayout(theme, defaults, layoutEltName, form, boxId, names, pAutoParams);
}
