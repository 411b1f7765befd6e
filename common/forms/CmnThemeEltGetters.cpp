/*
 * Resolves each box property of a theme element through a chain of generic layout elements: the
 * element's own value, then, for some getters, a header or footer section element and the shared
 * default element, and finally a built-in value. SProp ties each property's unset flag and value
 * member to its built-in getter, so one set of templates serves every property. The macros stamp
 * out public getters with one common argument list. fForceAutomatic skips only the element's own
 * value. Border style and text size get their own ornament rules.
 */
#include "common/forms/CmnThemeEltGetters.h"

#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/widgets/CmnFontDescription.h"

#include <QStringList>

using Layout = CCmnThemedFormBoxGenericLayout;

// The element names consulted as fall-backs: the shared default and the header and footer
// sections.
const QString CmnThemeDefaultEltName = QStringLiteral("CMN-DEFAULT");
const QString CmnThemeHeaderEltName = QStringLiteral("CMN-HEADER");
const QString CmnThemeFooterEltName = QStringLiteral("CMN-FOOTER");

// ---- Built-in values ------------------------------------------------------------

const CCmnFormBoxPropPadding& CmnBuiltInPadding()
{
    return CCmnFormBoxPropPadding::Preset_StdAllRound();
}

const CCmnFormBoxPropBordercolor& CmnBuiltInBordercolor()
{
    // Each built-in is a function-local static, created on the first call, so the returned
    // reference stays valid for the program's life.
    static const CCmnFormBoxPropBordercolor value;
    return value;
}

const CCmnFormBoxPropBorderstyle& CmnBuiltInBorderstyle()
{
    static const CCmnFormBoxPropBorderstyle value = [] {
        CCmnFormBoxPropBorderstyle style;
        style.style = 1;
        style.roundness = 2;
        style.thickness = CCmnMetricLength(0.01);
        return style;
    }();
    return value;
}

const CCmnFormBoxPropFillcolor& CmnBuiltInFillcolor()
{
    static const CCmnFormBoxPropFillcolor value;
    return value;
}

const CCmnFormBoxPropFillstyle& CmnBuiltInFillstyle()
{
    static const CCmnFormBoxPropFillstyle value;
    return value;
}

const CCmnFormBoxPropTextface& CmnBuiltInTextface()
{
    static const CCmnFormBoxPropTextface value;
    return value;
}

const CCmnFormBoxPropTextsize& CmnBuiltInTextsize()
{
    static const CCmnFormBoxPropTextsize value = [] {
        CCmnFormBoxPropTextsize size;
        // Sets only the middle of three semicolon-separated parts and leaves the outer parts
        // empty; OrnamentTextsize rewrites that same middle part.
        size.fontText = QStringLiteral(";11;");
        return size;
    }();
    return value;
}

const CCmnFormBoxPropTextcolor& CmnBuiltInTextcolor()
{
    static const CCmnFormBoxPropTextcolor value;
    return value;
}

const CCmnFormBoxPropTextalign& CmnBuiltInTextalign()
{
    static const CCmnFormBoxPropTextalign value;
    return value;
}

const CCmnFormBoxPropPicpos& CmnBuiltInPicpos()
{
    static const CCmnFormBoxPropPicpos value = [] {
        CCmnFormBoxPropPicpos picpos;
        picpos.mode = 3;
        picpos.alignment = 0;
        picpos.scaling = 100;
        return picpos;
    }();
    return value;
}

const CCmnMetricLength& CmnBuiltInBoxGap()
{
    static const CCmnMetricLength value(0.15);
    return value;
}

// ---- Look-up ----------------------------------------------------------------------

namespace
{
// One property of a layout set: its unset flag and its value.
template <class T>
struct SProp
{
    bool Layout::*unset;
    T Layout::*value;
    // The last step of every look-up chain for this property.
    const T& (*builtIn)();
};

// Null when EltAs finds no generic layout element by that name; every chain below then treats the
// element as having no value.
const Layout* FindLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name)
{
    const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(name, &defaults);
    return elt ? &elt->content : nullptr;
}

// The element's own value; false when it has none.
template <class T>
bool Own(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name, const SProp<T>& prop, T& out)
{
    const Layout* layout = FindLayout(theme, defaults, name);
    // An element that exists but flags this property unset counts the same as a missing element.
    if (!layout || layout->*prop.unset)
        return false;
    out = layout->*prop.value;
    return true;
}

// Never consults the default element: the element's own value unless fForce, else the built-in.
template <class T>
T EltOrBuiltIn(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name, bool fForce,
               const SProp<T>& prop)
{
    T value;
    if (!fForce && Own(theme, defaults, name, prop, value))
        return value;
    return prop.builtIn();
}

// As EltOrBuiltIn, with the default element in between. An element with padding unset under a
// default element that sets padding takes the default's padding. fForce skips only the element's
// own value, never the default's.
template <class T>
T EltOrDefault(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name, bool fForce,
               const SProp<T>& prop)
{
    T value;
    if (!fForce && Own(theme, defaults, name, prop, value))
        return value;
    if (Own(theme, defaults, CmnThemeDefaultEltName, prop, value))
        return value;
    return prop.builtIn();
}

// The ornament fall-back below the element's own value.
template <class T>
T OrnamentFallBack(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& section, bool fSectionUsed,
                   const SProp<T>& prop)
{
    T value;
    // The section element counts only when fSectionUsed is set, which the ornament getters take
    // from the box names.
    if (fSectionUsed && Own(theme, defaults, section, prop, value))
        return value;
    if (Own(theme, defaults, CmnThemeDefaultEltName, prop, value))
        return value;
    return prop.builtIn();
}

// Chain: the element unless fForce, then the section if used, then the default element, then the
// built-in.
template <class T>
T Ornament(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name, const QString& section,
           bool fSectionUsed, bool fForce, const SProp<T>& prop)
{
    T value;
    if (!fForce && Own(theme, defaults, name, prop, value))
        return value;
    return OrnamentFallBack(theme, defaults, section, fSectionUsed, prop);
}

// Declared early and defined after the property descriptors that they use.
CCmnFormBoxPropBorderstyle OrnamentBorderstyle(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name,
                                               const QString& section, bool fSectionUsed, bool fForce);
CCmnFormBoxPropTextsize OrnamentTextsize(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name,
                                         const QString& section, bool fSectionUsed, bool fForce);

// One descriptor per property; every getter in this file reaches layout values only through these.
const SProp<CCmnFormBoxPropPadding> s_padding = {&Layout::fUnsetPadding, &Layout::padding, CmnBuiltInPadding};
const SProp<CCmnFormBoxPropBordercolor> s_bordercolor = {&Layout::fUnsetBordercolor, &Layout::bordercolor,
                                                         CmnBuiltInBordercolor};
const SProp<CCmnFormBoxPropBorderstyle> s_borderstyle = {&Layout::fUnsetBorderstyle, &Layout::borderstyle,
                                                         CmnBuiltInBorderstyle};
const SProp<CCmnFormBoxPropFillcolor> s_fillcolor = {&Layout::fUnsetFillcolor, &Layout::fillcolor,
                                                     CmnBuiltInFillcolor};
const SProp<CCmnFormBoxPropFillstyle> s_fillstyle = {&Layout::fUnsetFillstyle, &Layout::fillstyle,
                                                     CmnBuiltInFillstyle};
const SProp<CCmnFormBoxPropTextface> s_textface = {&Layout::fUnsetTextface, &Layout::textface, CmnBuiltInTextface};
const SProp<CCmnFormBoxPropTextsize> s_textsize = {&Layout::fUnsetTextsize, &Layout::textsize, CmnBuiltInTextsize};
const SProp<CCmnFormBoxPropTextcolor> s_textcolor = {&Layout::fUnsetTextcolor, &Layout::textcolor,
                                                     CmnBuiltInTextcolor};
const SProp<CCmnFormBoxPropTextalign> s_textalign = {&Layout::fUnsetTextalign, &Layout::textalign,
                                                     CmnBuiltInTextalign};
const SProp<CCmnFormBoxPropPicpos> s_picpos = {&Layout::fUnsetPicpos, &Layout::picpos, CmnBuiltInPicpos};
const SProp<CCmnMetricLength> s_boxgap = {&Layout::fUnsetBoxgap, &Layout::boxgap, CmnBuiltInBoxGap};

// Unlike the other ornament properties, border style skips the default element: the element, then
// the section if used, then the built-in.
CCmnFormBoxPropBorderstyle OrnamentBorderstyle(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name,
                                               const QString& section, bool fSectionUsed, bool fForce)
{
    CCmnFormBoxPropBorderstyle value;
    if (!fForce && Own(theme, defaults, name, s_borderstyle, value))
        return value;
    if (fSectionUsed && Own(theme, defaults, section, s_borderstyle, value))
        return value;
    return CmnBuiltInBorderstyle();
}

// The element's own size is used as it stands. A size found further down the chain (section,
// default or built-in) is enlarged to 140 percent for the ornament.
CCmnFormBoxPropTextsize OrnamentTextsize(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& name,
                                         const QString& section, bool fSectionUsed, bool fForce)
{
    CCmnFormBoxPropTextsize value;
    if (!fForce && Own(theme, defaults, name, s_textsize, value))
        return value;
    value = OrnamentFallBack(theme, defaults, section, fSectionUsed, s_textsize);
    // Only the size part changes: an empty face stays empty, so that the box's text
    // face still decides the face.
    QString scaled = value.fontText;
    // The code relies on ScaleByPercent changing the copy named scaled; only its size is read
    // back, and value.fontText keeps its other parts.
    CCmnFormBoxPropTextsize::ScaleByPercent(scaled, 140);
    QStringList parts = value.fontText.split(QLatin1Char(';'));
    // Pads to three parts so that text without semicolons still has a size slot. An empty fontText
    // becomes ";n;", and "Arial" becomes "Arial;n;". Parts beyond the third are kept.
    while (parts.size() < 3)
        parts.append(QString());
    // CCmnFontDescription parses the scaled text, and its size becomes the new middle part.
    parts[1] = QString::number(CCmnFontDescription(scaled).size);
    value.fontText = parts.join(QLatin1Char(';'));
    return value;
}
} // namespace

// The common parameter list of every public getter. The auto-params pointer has no name and is
// never read here.
#define CMN_THEME_GETTER_ARGS                                                                                  \
    const CCmnTheme &theme, const CCmnTheme &defaults, const QString &eltName, const CCmnThemedFormBoxNames &names, \
        const CCmnThemedFormAutoParams *, bool fForceAutomatic

// The element-or-built-in getters cover all eleven properties. The default-element getters below
// leave out border style, picture position and box gap. The header and footer ornament getters
// leave out picture position and box gap.
#define CMN_ELT_GETTER(Type, Name, prop)                              \
    Type Name(CMN_THEME_GETTER_ARGS)                                  \
    {                                                                 \
        Q_UNUSED(names)                                               \
        return EltOrBuiltIn(theme, defaults, eltName, fForceAutomatic, prop); \
    }
CMN_ELT_GETTER(CCmnFormBoxPropPadding, CmnThemeEltPadding, s_padding)
CMN_ELT_GETTER(CCmnFormBoxPropBordercolor, CmnThemeEltBordercolor, s_bordercolor)
CMN_ELT_GETTER(CCmnFormBoxPropBorderstyle, CmnThemeEltBorderstyle, s_borderstyle)
CMN_ELT_GETTER(CCmnFormBoxPropFillcolor, CmnThemeEltFillcolor, s_fillcolor)
CMN_ELT_GETTER(CCmnFormBoxPropFillstyle, CmnThemeEltFillstyle, s_fillstyle)
CMN_ELT_GETTER(CCmnFormBoxPropTextface, CmnThemeEltTextface, s_textface)
CMN_ELT_GETTER(CCmnFormBoxPropTextsize, CmnThemeEltTextsize, s_textsize)
CMN_ELT_GETTER(CCmnFormBoxPropTextcolor, CmnThemeEltTextcolor, s_textcolor)
CMN_ELT_GETTER(CCmnFormBoxPropTextalign, CmnThemeEltTextalign, s_textalign)
CMN_ELT_GETTER(CCmnFormBoxPropPicpos, CmnThemeEltPicpos, s_picpos)
CMN_ELT_GETTER(CCmnMetricLength, CmnThemeEltBoxGap, s_boxgap)
#undef CMN_ELT_GETTER

#define CMN_ELT_OR_DEFAULT_GETTER(Type, Name, prop)                   \
    Type Name(CMN_THEME_GETTER_ARGS)                                  \
    {                                                                 \
        Q_UNUSED(names)                                               \
        return EltOrDefault(theme, defaults, eltName, fForceAutomatic, prop); \
    }
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropPadding, CmnThemeEltOrDefaultPadding, s_padding)
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropBordercolor, CmnThemeEltOrDefaultBordercolor, s_bordercolor)
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropFillcolor, CmnThemeEltOrDefaultFillcolor, s_fillcolor)
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropFillstyle, CmnThemeEltOrDefaultFillstyle, s_fillstyle)
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropTextface, CmnThemeEltOrDefaultTextface, s_textface)
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropTextsize, CmnThemeEltOrDefaultTextsize, s_textsize)
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropTextcolor, CmnThemeEltOrDefaultTextcolor, s_textcolor)
CMN_ELT_OR_DEFAULT_GETTER(CCmnFormBoxPropTextalign, CmnThemeEltOrDefaultTextalign, s_textalign)
#undef CMN_ELT_OR_DEFAULT_GETTER

#define CMN_ORNAMENT_GETTERS(Section, section, flag)                                                                \
    CCmnFormBoxPropPadding CmnTheme##Section##OrnamentEltPadding(CMN_THEME_GETTER_ARGS)                             \
    {                                                                                                               \
        return Ornament(theme, defaults, eltName, section, names.flag, fForceAutomatic, s_padding);                 \
    }                                                                                                               \
    CCmnFormBoxPropBordercolor CmnTheme##Section##OrnamentEltBordercolor(CMN_THEME_GETTER_ARGS)                     \
    {                                                                                                               \
        return Ornament(theme, defaults, eltName, section, names.flag, fForceAutomatic, s_bordercolor);             \
    }                                                                                                               \
    CCmnFormBoxPropBorderstyle CmnTheme##Section##OrnamentEltBorderstyle(CMN_THEME_GETTER_ARGS)                     \
    {                                                                                                               \
        return OrnamentBorderstyle(theme, defaults, eltName, section, names.flag, fForceAutomatic);                 \
    }                                                                                                               \
    CCmnFormBoxPropFillcolor CmnTheme##Section##OrnamentEltFillcolor(CMN_THEME_GETTER_ARGS)                         \
    {                                                                                                               \
        return Ornament(theme, defaults, eltName, section, names.flag, fForceAutomatic, s_fillcolor);               \
    }                                                                                                               \
    CCmnFormBoxPropFillstyle CmnTheme##Section##OrnamentEltFillstyle(CMN_THEME_GETTER_ARGS)                         \
    {                                                                                                               \
        return Ornament(theme, defaults, eltName, section, names.flag, fForceAutomatic, s_fillstyle);               \
    }                                                                                                               \
    CCmnFormBoxPropTextface CmnTheme##Section##OrnamentEltTextface(CMN_THEME_GETTER_ARGS)                           \
    {                                                                                                               \
        return Ornament(theme, defaults, eltName, section, names.flag, fForceAutomatic, s_textface);                \
    }                                                                                                               \
    CCmnFormBoxPropTextsize CmnTheme##Section##OrnamentEltTextsize(CMN_THEME_GETTER_ARGS)                           \
    {                                                                                                               \
        return OrnamentTextsize(theme, defaults, eltName, section, names.flag, fForceAutomatic);                    \
    }                                                                                                               \
    CCmnFormBoxPropTextcolor CmnTheme##Section##OrnamentEltTextcolor(CMN_THEME_GETTER_ARGS)                         \
    {                                                                                                               \
        return Ornament(theme, defaults, eltName, section, names.flag, fForceAutomatic, s_textcolor);               \
    }                                                                                                               \
    CCmnFormBoxPropTextalign CmnTheme##Section##OrnamentEltTextalign(CMN_THEME_GETTER_ARGS)                         \
    {                                                                                                               \
        return Ornament(theme, defaults, eltName, section, names.flag, fForceAutomatic, s_textalign);               \
    }
CMN_ORNAMENT_GETTERS(Header, CmnThemeHeaderEltName, fHeaderSectionUsed)
CMN_ORNAMENT_GETTERS(Footer, CmnThemeFooterEltName, fFooterSectionUsed)
#undef CMN_ORNAMENT_GETTERS
#undef CMN_THEME_GETTER_ARGS
