/*
 * Applies a header ornament's theme properties to its box on the form, then hands over to the base
 * grab's ApplyLayout. The base step runs whether or not the box was found.
 */
#include "common/forms/CmnThemedFormHeaderOrnamentBoxGrab.h"

#include "common/forms/CmnForm.h"
#include "common/forms/CmnThemeEltGetters.h"

void CCmnThemedFormHeaderOrnamentBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                      const QString& layoutEltName, CCmnForm& form, int boxId,
                                                      const CCmnThemedFormBoxNames& names,
                                                      const CCmnThemedFormAutoParams* pAutoParams)
{
    // A box id the form does not hold gives a null pointer. In that case every setter is skipped,
    // but the base ApplyLayout below still runs.
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (box)
    {
        const QString& n = layoutEltName;
        // Each getter receives the same theme, defaults, element name, box names and auto params,
        // with false as the last argument. Only the picture position comes from the generic getter
        // rather than a header-ornament one.
        box->SetPadding(CmnThemeHeaderOrnamentEltPadding(theme, defaults, n, names, pAutoParams, false));
        box->SetBordercolor(CmnThemeHeaderOrnamentEltBordercolor(theme, defaults, n, names, pAutoParams, false));
        box->SetBorderstyle(CmnThemeHeaderOrnamentEltBorderstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetFillcolor(CmnThemeHeaderOrnamentEltFillcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetFillstyle(CmnThemeHeaderOrnamentEltFillstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetTextface(CmnThemeHeaderOrnamentEltTextface(theme, defaults, n, names, pAutoParams, false));
        box->SetTextsize(CmnThemeHeaderOrnamentEltTextsize(theme, defaults, n, names, pAutoParams, false));
        box->SetTextcolor(CmnThemeHeaderOrnamentEltTextcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetTextalign(CmnThemeHeaderOrnamentEltTextalign(theme, defaults, n, names, pAutoParams, false));
        box->SetPicpos(CmnThemeEltPicpos(theme, defaults, n, names, pAutoParams, false));
    }
    // Runs after the setters, so the base works on a box whose properties are already set.
    CCmnThemedFormBoxGrab::ApplyLayout(theme, defaults, layoutEltName, form, boxId, names, pAutoParams);
}
