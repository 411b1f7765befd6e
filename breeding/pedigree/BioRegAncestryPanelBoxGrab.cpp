/*
 * Lays out the box that holds an ancestry panel. When the form has that box, padding and border
 * style come from the generic layout element only where the element sets them, and otherwise fall
 * to zero. Colours, text, alignment and picture position come through the theme getters, which
 * take the defaults theme as well. The base grab's layout then runs for the box id, whether or not
 * the box exists.
 */
#include "breeding/pedigree/BioRegAncestryPanelBoxGrab.h"

#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

void CBioRegAncestryPanelBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& n,
                                              CCmnForm& form, int boxId, const CCmnThemedFormBoxNames& names,
                                              const CCmnThemedFormAutoParams* pAutoParams)
{
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (box)
    {
        const auto* pElt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(n, &defaults);
        // Without an element in the theme or the defaults, a default-constructed layout is used,
        // and its own unset flags then decide the padding and border below.
        const CCmnThemedFormBoxGenericLayout own = pElt ? pElt->content : CCmnThemedFormBoxGenericLayout();
        CCmnFormBoxPropPadding padding;
        // Zero padding on all four sides is what the box keeps when the element leaves padding
        // unset.
        padding.left = padding.top = padding.right = padding.bottom = CCmnMetricLength(0.0);
        if (!own.fUnsetPadding)
            padding = own.padding;
        box->SetPadding(padding);
        box->SetBordercolor(CmnThemeEltOrDefaultBordercolor(theme, defaults, n, names, pAutoParams, false));
        // Style 0, no roundness and zero thickness make up the border used when the element leaves
        // the border style unset.
        CCmnFormBoxPropBorderstyle borderstyle;
        borderstyle.style = 0;
        borderstyle.roundness = 0;
        borderstyle.thickness = CCmnMetricLength(0.0);
        box->SetBorderstyle(own.fUnsetBorderstyle ? borderstyle : own.borderstyle);
        box->SetFillcolor(CmnThemeEltOrDefaultFillcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetFillstyle(CmnThemeEltOrDefaultFillstyle(theme, defaults, n, names, pAutoParams, false));
        box->SetTextface(CmnThemeEltOrDefaultTextface(theme, defaults, n, names, pAutoParams, false));
        box->SetTextsize(CmnThemeEltOrDefaultTextsize(theme, defaults, n, names, pAutoParams, false));
        box->SetTextcolor(CmnThemeEltOrDefaultTextcolor(theme, defaults, n, names, pAutoParams, false));
        box->SetTextalign(CmnThemeEltOrDefaultTextalign(theme, defaults, n, names, pAutoParams, false));
        box->SetPicpos(CmnThemeEltPicpos(theme, defaults, n, names, pAutoParams, false));
    }
    // This runs after the box's own properties are set, and it runs even when the form has no box
    // with this id.
    CCmnThemedFormBoxGrab::ApplyLayout(theme, defaults, n, form, boxId, names, pAutoParams);
}
