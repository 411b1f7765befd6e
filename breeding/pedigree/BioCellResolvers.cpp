/*
 * Resolves each look property of an ancestor cell from the theme's cell layout element, whose
 * layouts sit at up to three levels indexed by ELevel. Levels finds the element and gathers its
 * (n, g), n and default layouts. SettingLayout scans a range of levels for the first whose fUnset
 * flag for the property is clear. Resolve reads that layout's member, or else calls a fallback.
 * The CHAIN3 and CHAIN2 macros stamp out the entry points per property, fForce moving the scan's
 * start one level down, and the edit helpers fetch or create an element to change.
 */
#include "breeding/pedigree/BioCellResolvers.h"

#include <QtGlobal>

#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/themes/CmnTheme.h"

namespace
{
using Layout = CCmnThemedFormBoxGenericLayout;

// The levels, most specific first.
enum ELevel
{
    Level_GenOfGens = 0,
    Level_Gens = 1,
    Level_Default = 2,
    Level_None = 3, // past the last level: the fall-back alone
};

struct SCellLevels
{
    // Indexed by ELevel; all three stay null when the element is not found, so every resolver then
    // answers with its fallback.
    const Layout* levels[3] = {nullptr, nullptr, nullptr};
};

// n indexes genLayouts and gensLayouts as n - 1, so it is held to 1..6: 0 becomes 1 and 9 becomes
// 6.
int ClampN(int n)
{
    return qBound(1, n, 6);
}

// Bounded by the clamped n: with n = 3, g = 5 becomes 2 and g = -1 becomes 0.
int ClampG(int n, int g)
{
    return qBound(0, g, ClampN(n) - 1);
}

// Reads only: absent layouts are not created.
SCellLevels Levels(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, int n, int g)
{
    SCellLevels result;
    const auto* pElt = theme.EltAs<CBioThemedFormWithAncestryPanelsCellLayoutElt>(eltName, &defaults);
    if (!pElt)
        return result;
    const CBioThemedFormWithAncestryPanelsCellLayout& cell = pElt->content;
    n = ClampN(n);
    g = ClampG(n, g);
    // The per-generation and per-n layouts are reached through pointers that can be null, which
    // SettingLayout skips; the cell default is a member and always present.
    result.levels[Level_GenOfGens] = cell.genLayouts[n - 1][g].data();
    result.levels[Level_Gens] = cell.gensLayouts[n - 1].data();
    result.levels[Level_Default] = &cell.defaultLayout;
    return result;
}

// The first layout of the levels from..to that sets the property, or null.
const Layout* SettingLayout(const SCellLevels& levels, int from, int to, bool Layout::*unset)
{
    // The range is inclusive. With from = Level_None (3) and to = Level_Default (2) the loop never
    // runs and null is returned, which is how a forced default-level resolver reaches its
    // fallback.
    for (int level = from; level <= to; ++level)
    {
        const Layout* pLayout = levels.levels[level];
        // A layout sets the property when its fUnset flag for it is false.
        if (pLayout && !(pLayout->*unset))
            return pLayout;
    }
    return nullptr;
}

template <class T, class FFallback>
T Resolve(const SCellLevels& levels, int from, int to, bool Layout::*unset, T Layout::*value, FFallback fallback)
{
    // The fallback runs only when no level in the range sets the property.
    const Layout* pLayout = SettingLayout(levels, from, to, unset);
    return pLayout ? pLayout->*value : fallback();
}

const CCmnThemedFormBoxNames& NoNames()
{
    // An empty names object, built once and handed to every form-default getter.
    static const CCmnThemedFormBoxNames s_names;
    return s_names;
}

// Builds the fallback lambda, which reads the property from the CmnThemeDefaultEltName element
// through the theme and defaults theme it captures by reference.
#define FORM_DEFAULT(Getter) [&] { return Getter(theme, defaults, CmnThemeDefaultEltName, NoNames(), nullptr, false); }

} // namespace

// The member names of the layout are lower case; spell the chains out per property.
#define CHAIN3(Type, Prop, member, Fallback)                                                                       \
    Type BioCellSpecificGenOfGens##Prop(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, \
                                        int n, int g, bool fForce)                                                 \
    {                                                                                                              \
        return Resolve(Levels(theme, defaults, eltName, n, g), fForce ? Level_Gens : Level_GenOfGens,              \
                       Level_Default, &Layout::fUnset##Prop, &Layout::member, Fallback);                           \
    }                                                                                                              \
    Type BioCellSpecificGens##Prop(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,      \
                                   int n, bool fForce)                                                             \
    {                                                                                                              \
        return Resolve(Levels(theme, defaults, eltName, n, 0), fForce ? Level_Default : Level_Gens, Level_Default, \
                       &Layout::fUnset##Prop, &Layout::member, Fallback);                                          \
    }                                                                                                              \
    Type BioCellDefault##Prop(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,           \
                              bool fForce)                                                                         \
    {                                                                                                              \
        return Resolve(Levels(theme, defaults, eltName, 1, 0), fForce ? Level_None : Level_Default, Level_Default, \
                       &Layout::fUnset##Prop, &Layout::member, Fallback);                                          \
    }

// Each CHAIN3 line defines three resolvers ending at the cell default. Forcing moves the start
// down one level: the (n, g) resolver starts at the n level, the n resolver at the default, and
// the default resolver at Level_None, where the scan is empty and the fallback answers.
CHAIN3(CCmnFormBoxPropBorderstyle, Borderstyle, borderstyle, [] { return CmnBuiltInBorderstyle(); })
CHAIN3(CCmnFormBoxPropBordercolor, Bordercolor, bordercolor, FORM_DEFAULT(CmnThemeEltOrDefaultBordercolor))
CHAIN3(CCmnFormBoxPropFillcolor, Fillcolor, fillcolor, FORM_DEFAULT(CmnThemeEltOrDefaultFillcolor))
CHAIN3(CCmnFormBoxPropFillstyle, Fillstyle, fillstyle, FORM_DEFAULT(CmnThemeEltOrDefaultFillstyle))
CHAIN3(CCmnFormBoxPropTextcolor, Textcolor, textcolor, FORM_DEFAULT(CmnThemeEltOrDefaultTextcolor))
CHAIN3(CCmnFormBoxPropTextalign, Textalign, textalign, [] { return CmnBuiltInTextalign(); })

// Font face and size have no generation level.
#define CHAIN2(Type, Prop, member, Fallback)                                                                       \
    Type BioCellSpecificGens##Prop(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,      \
                                   int n, bool fForce)                                                             \
    {                                                                                                              \
        return Resolve(Levels(theme, defaults, eltName, n, 0), fForce ? Level_Default : Level_Gens, Level_Default, \
                       &Layout::fUnset##Prop, &Layout::member, Fallback);                                          \
    }                                                                                                              \
    Type BioCellDefault##Prop(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,           \
                              bool fForce)                                                                         \
    {                                                                                                              \
        return Resolve(Levels(theme, defaults, eltName, 1, 0), fForce ? Level_None : Level_Default, Level_Default, \
                       &Layout::fUnset##Prop, &Layout::member, Fallback);                                          \
    }

CHAIN2(CCmnFormBoxPropTextface, Textface, textface, FORM_DEFAULT(CmnThemeEltOrDefaultTextface))
CHAIN2(CCmnFormBoxPropTextsize, Textsize, textsize, FORM_DEFAULT(CmnThemeEltOrDefaultTextsize))

// A cell shows no photo unless a level asks for one.
CCmnFormBoxPropPicpos BioCellSpecificGenOfGensPicpos(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                     const QString& eltName, int n, int g, bool fForce)
{
    // The chain stops at the n level, so the cell default is never read; the fallback is a freshly
    // constructed layout's photo position.
    return Resolve(Levels(theme, defaults, eltName, n, g), fForce ? Level_Gens : Level_GenOfGens, Level_Gens,
                   &Layout::fUnsetPicpos, &Layout::picpos, [] { return Layout().picpos; });
}

CCmnFormBoxPropPicpos BioCellSpecificGensPicpos(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                const QString& eltName, int n, bool fForce)
{
    // Forced, the start Level_None lies past the end Level_Gens, so the answer is always that
    // fallback.
    return Resolve(Levels(theme, defaults, eltName, n, 0), fForce ? Level_None : Level_Gens, Level_Gens,
                   &Layout::fUnsetPicpos, &Layout::picpos, [] { return Layout().picpos; });
}

// Padding is resolved at the (n, g) level alone. The factor shrinks with n: n = 1 gives 6 * 0.6 /
// 6 = 0.6, n = 4 gives 0.3 and n = 6 gives 0.1.
CCmnFormBoxPropPadding BioCellSpecificGenOfGensPadding(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                       const QString& eltName, int n, int g, bool fForce)
{
    // Smaller cells, smaller padding.
    const double factor = (7 - ClampN(n)) * 0.6 / 6;
    // Forced, the scan is empty and the scaled form-default padding is used, each side scaled by
    // the same factor.
    return Resolve(Levels(theme, defaults, eltName, n, g), fForce ? Level_None : Level_GenOfGens, Level_GenOfGens,
                   &Layout::fUnsetPadding, &Layout::padding, [&] {
                       CCmnFormBoxPropPadding padding = CmnThemeEltOrDefaultPadding(
                           theme, defaults, CmnThemeDefaultEltName, NoNames(), nullptr, false);
                       padding.left = padding.left.Scaled(factor);
                       padding.top = padding.top.Scaled(factor);
                       padding.right = padding.right.Scaled(factor);
                       padding.bottom = padding.bottom.Scaled(factor);
                       return padding;
                   });
}

// Interpolates linearly from t - 1 at g = 0 to b - 1 at g = n - 1. For n = 4, b = 0.5 / 2 + 0.5 =
// 0.75 and t = 2 * 0.22 + 1 = 1.44, so g = 0 gives 0.44 and g = 3 gives -0.25. For n = 6 the scale
// runs from 0 down to -0.375.
double BioCellGenerationScale(int n, int g)
{
    n = ClampN(n);
    g = ClampG(n, g);
    // n - 1 is the divisor below, so a single generation gets no scaling.
    if (n < 2)
        return 0.0;
    // qMax keeps the divisor at least 1 for n = 2, where b becomes 1.0 and the parents get 0.88.
    const double b = 0.5 / qMax(1, n - 2) + 0.5;
    const double t = qMax(0, 6 - n) * 0.22 + 1;
    return (n - 1 - g) * (t - b) / (n - 1) + b - 1;
}

double BioCellSpecificGenOfGensTextscale(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                                         int n, int g, bool fForce)
{
    // The resolved property is a struct; only its scale is returned. The fallback passes n and g
    // unclamped, since BioCellGenerationScale clamps them itself.
    const CCmnFormBoxPropTextscale scale =
        Resolve(Levels(theme, defaults, eltName, n, g), fForce ? Level_None : Level_GenOfGens, Level_GenOfGens,
                &Layout::fUnsetTextscale, &Layout::textscale, [&] {
                    CCmnFormBoxPropTextscale generation;
                    generation.scale = BioCellGenerationScale(n, g);
                    return generation;
                });
    return scale.scale;
}

CCmnMetricLength BioCellSpecificGensBoxGap(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                                           int n, bool fForce)
{
    // Gap factor: n = 1 gives 0.4, n = 4 gives 3 * 0.4 / 6 = 0.2, and n = 6 about 0.067. Forced,
    // no theme is consulted at all.
    const double factor = (7 - ClampN(n)) * 0.4 / 6;
    if (fForce)
        return CmnBuiltInBoxGap().Scaled(factor);
    // Only the n level can set the gap; the cell default is not read.
    return Resolve(Levels(theme, defaults, eltName, n, 0), Level_Gens, Level_Gens, &Layout::fUnsetBoxgap,
                   &Layout::boxgap, [&] {
                       return CmnThemeEltBoxGap(theme, defaults, CmnThemeDefaultEltName, NoNames(), nullptr, false)
                           .Scaled(factor);
                   });
}

bool BioCellBoxGapIsChosen(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, int n)
{
    // The pointer converts to true exactly when the n-level layout sets the gap.
    return SettingLayout(Levels(theme, defaults, eltName, n, 0), Level_Gens, Level_Gens, &Layout::fUnsetBoxgap);
}

bool BioCellBorderstyleIsChosen(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName, int n,
                                int g)
{
    // True when any of the three levels sets the border style.
    return SettingLayout(Levels(theme, defaults, eltName, n, g), Level_GenOfGens, Level_Default,
                         &Layout::fUnsetBorderstyle);
}

namespace
{
// Returns the element to edit, or null. An element found for editing is cast to TElt, giving null
// for another kind. If the read-only lookup still finds the name, nothing is created and null is
// returned. Only a name unknown to both lookups gets a new TElt, with nothing set, added to the
// theme.
template <class TElt>
TElt* EltForEdit(CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName)
{
    if (CCmnThemeElt* elt = theme.EltForEdit(eltName, &defaults))
        return dynamic_cast<TElt*>(elt);
    if (theme.Elt(eltName, &defaults))
        return nullptr;
    auto* elt = new TElt(eltName);
    theme.AddElt(elt);
    return elt;
}
} // namespace

CBioThemedFormWithAncestryPanelsCellLayout* BioCellLayoutForEdit(CCmnTheme& theme, const CCmnTheme& defaults,
                                                                 const QString& eltName)
{
    auto* elt = EltForEdit<CBioThemedFormWithAncestryPanelsCellLayoutElt>(theme, defaults, eltName);
    // A null element passes through as a null record.
    return elt ? &elt->content : nullptr;
}

CBioThemedFormWithAncestryPanelsCellData* BioCellDataForEdit(CCmnTheme& theme, const CCmnTheme& defaults,
                                                             const QString& eltName)
{
    auto* elt = EltForEdit<CBioThemedFormWithAncestryPanelsCellDataElt>(theme, defaults, eltName);
    return elt ? &elt->content : nullptr;
}
