/*
 * Works out the themed text size and alignment of the pedigree chart's title and details boxes and
 * applies their layout. Both grabs' ApplyLayout look up their box in the form, set its frame, fill
 * and text properties through ApplyHeaderBoxLayout, then call the base grab's ApplyLayout. The
 * exported getters are the same ones the two properties dialogs put in place of the header
 * defaults, so the dialog and the drawn box agree.
 */
#include "breeding/pedigree/BioRegPedigreeTitleBoxGrab.h"

#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

namespace
{
// The generic layout of element name, looked up in theme with defaults passed along; null when
// EltAs finds no element of that type.
const CCmnThemedFormBoxGenericLayout* LayoutOf(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name)
{
    const auto* pElt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(name, &defaults);
    return pElt ? &pElt->content : nullptr;
}

// Own element first unless fForce is set; otherwise header, then default element, then the
// built-in size, and only that inherited value is scaled. Example with percent 160: an own size is
// returned as set, but when the title element leaves it unset and the header has 10, the result is
// 10 scaled to 16.
CCmnFormBoxPropTextsize HeaderBoxTextsize(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                                          const CCmnThemedFormBoxNames& names, bool fForce, int percent)
{
    const CCmnThemedFormBoxGenericLayout* pOwn = LayoutOf(theme, defaults, eltName);
    if (!fForce && pOwn && !pOwn->fUnsetTextsize)
        return pOwn->textsize;
    CCmnFormBoxPropTextsize value = CmnBuiltInTextsize();
    const CCmnThemedFormBoxGenericLayout* pHeader =
        names.fHeaderSectionUsed ? LayoutOf(theme, defaults, CmnThemeHeaderEltName) : nullptr;
    const CCmnThemedFormBoxGenericLayout* pDefault = LayoutOf(theme, defaults, CmnThemeDefaultEltName);
    if (pHeader && !pHeader->fUnsetTextsize)
        value = pHeader->textsize;
    else if (pDefault && !pDefault->fUnsetTextsize)
        value = pDefault->textsize;
    value.ScaleByPercent(percent);
    return value;
}

void ApplyHeaderBoxLayout(CCmnFormBox& box, const CCmnTheme& theme, const CCmnTheme& defaults, const QString& n,
                          const CCmnThemedFormBoxNames& names, const CCmnThemedFormAutoParams* pAutoParams,
                          const CCmnFormBoxPropTextsize& textsize, const CCmnFormBoxPropTextalign& textalign)
{
    // Every property except text size and alignment falls back as for a header ornament, with
    // fForce false; those two are passed in so each box can differ.
    box.SetPadding(CmnThemeHeaderOrnamentEltPadding(theme, defaults, n, names, pAutoParams, false));
    box.SetBordercolor(CmnThemeHeaderOrnamentEltBordercolor(theme, defaults, n, names, pAutoParams, false));
    box.SetBorderstyle(CmnThemeHeaderOrnamentEltBorderstyle(theme, defaults, n, names, pAutoParams, false));
    box.SetFillcolor(CmnThemeHeaderOrnamentEltFillcolor(theme, defaults, n, names, pAutoParams, false));
    box.SetFillstyle(CmnThemeHeaderOrnamentEltFillstyle(theme, defaults, n, names, pAutoParams, false));
    box.SetTextface(CmnThemeHeaderOrnamentEltTextface(theme, defaults, n, names, pAutoParams, false));
    box.SetTextsize(textsize);
    box.SetTextcolor(CmnThemeHeaderOrnamentEltTextcolor(theme, defaults, n, names, pAutoParams, false));
    box.SetTextalign(textalign);
}
} // namespace

CCmnFormBoxPropTextsize BioPedigreeTitleEltTextsize(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                    const QString& eltName, const CCmnThemedFormBoxNames& names,
                                                    const CCmnThemedFormAutoParams*, bool fForceAutomatic)
{
    return HeaderBoxTextsize(theme, defaults, eltName, names, fForceAutomatic, 160);
}

CCmnFormBoxPropTextsize BioPedigreeDetailsEltTextsize(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                      const QString& eltName, const CCmnThemedFormBoxNames& names,
                                                      const CCmnThemedFormAutoParams*, bool fForceAutomatic)
{
    return HeaderBoxTextsize(theme, defaults, eltName, names, fForceAutomatic, 80);
}

CCmnFormBoxPropTextalign BioPedigreeDetailsEltTextalign(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                        const QString& eltName, const CCmnThemedFormBoxNames&,
                                                        const CCmnThemedFormAutoParams*, bool fForceAutomatic)
{
    // Unlike the text size, this fall-back skips the header and default elements and goes straight
    // to a fixed alignment.
    const CCmnThemedFormBoxGenericLayout* pOwn = LayoutOf(theme, defaults, eltName);
    if (!fForceAutomatic && pOwn && !pOwn->fUnsetTextalign)
        return pOwn->textalign;
    CCmnFormBoxPropTextalign leftTop;
    leftTop.horizontal = 1;
    leftTop.vertical = 1;
    return leftTop;
}

void CBioRegPedigreeTitleBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& n,
                                              CCmnForm& form, int boxId, const CCmnThemedFormBoxNames& names,
                                              const CCmnThemedFormAutoParams* pAutoParams)
{
    // When the form has no box of that id only the property setting is skipped; the base
    // ApplyLayout still runs with the same arguments.
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (box)
        ApplyHeaderBoxLayout(*box, theme, defaults, n, names, pAutoParams,
                             BioPedigreeTitleEltTextsize(theme, defaults, n, names, pAutoParams, false),
                             CmnThemeHeaderOrnamentEltTextalign(theme, defaults, n, names, pAutoParams, false));
    CBioRegThemedFormBoxGrab::ApplyLayout(theme, defaults, n, form, boxId, names, pAutoParams);
}

void CBioRegPedigreeDetailsBoxGrab::ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& n,
                                                CCmnForm& form, int boxId, const CCmnThemedFormBoxNames& names,
                                                const CCmnThemedFormAutoParams* pAutoParams)
{
    const QSharedPointer<CCmnFormBox> box = form.Box(boxId);
    if (box)
        ApplyHeaderBoxLayout(*box, theme, defaults, n, names, pAutoParams,
                             BioPedigreeDetailsEltTextsize(theme, defaults, n, names, pAutoParams, false),
                             BioPedigreeDetailsEltTextalign(theme, defaults, n, names, pAutoParams, false));
    CBioRegThemedFormBoxGrab::ApplyLayout(theme, defaults, n, form, boxId, names, pAutoParams);
}
