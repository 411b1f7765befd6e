/*
 * Puts a theme's look onto a form's root box, then hands the same arguments to the base grab's
 * ApplyLayout. Padding and border style come from the layout element alone, with empty values when
 * it is missing or leaves them unset. Border colour, fill colour, fill style, text face, size and
 * colour use the OrDefault getters, while text alignment and picture position use the plain
 * getters. Every getter is called with fForceAutomatic false.
 */
#include "common/forms/CmnThemedFormRootBoxGrab.h"

#include "common/forms/CmnForm.h"
#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

void CCmnThemedFormRootBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults,
                                            const QString& layoutEltName, CCmnForm& form, int boxId,
                                            const CCmnThemedFormBoxNames& names,
                                            const CCmnThemedFormAutoParams* pAutoParams)
{
    // When the form has no box with this id, nothing is set here, but the base grab still runs
    // below.
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (box)
    {
        // The background has neither padding nor border unless its element sets them.
        const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(layoutEltName, &defaults);
        // These default-constructed values are what the box gets when the element is missing or
        // marks padding or border style unset.
        CCmnFormBoxPropPadding padding;
        CCmnFormBoxPropBorderstyle borderstyle;
        if (elt && !elt->content.fUnsetPadding)
            padding = elt->content.padding;
        if (elt && !elt->content.fUnsetBorderstyle)
            borderstyle = elt->content.borderstyle;
        const QString& n = layoutEltName;
        box->SetPadding(padding);
        box->SetBordercolor(CmnThemeEltOrDefaultBordercolor(theme, defaults, n, names, pAutoParams, false));
        box->SetBorderstyle(borderstyle);
        box->SetFillcolor(CmnThemeEltOrDefaultFillcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetFillstyle(CmnThemeEltOrDefaultFillstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetTextface(CmnThemeEltOrDefaultTextface(theme, defaults, n, names, pAutoParams, false));
        box->SetTextsize(CmnThemeEltOrDefaultTextsize(theme, defaults, n, names, pAutoParams, false));
        box->SetTextcolor(CmnThemeEltOrDefaultTextcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetTextalign(CmnThemeEltTextalign(theme, defaults, n, names, pAutoParams, false));
        box->SetPicpos(CmnThemeEltPicpos(theme, defaults, n, names, pAutoParams, false));
    }
    // This runs whether or not the box was found, so the base grab's work is always done after the
    // root-specific properties.
    CCmnThemedFormBoxGrab::ApplyLayout(theme, defaults, layoutEltName, form, boxId, names, pAutoParams);
}
