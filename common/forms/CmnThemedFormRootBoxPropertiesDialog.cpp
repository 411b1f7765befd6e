/*
 * Builds the properties dialog of a form's root box, with the picture, text and layout tabs made
 * by the base dialog. Its rows use the same getters that CCmnThemedFormRootBoxGrab applies. The
 * dialog's automatic values therefore match what the grab puts on the box. The two local getters
 * give the root's padding and border style only from its own element, and an empty value
 * otherwise.
 */
#include "common/forms/CmnThemedFormRootBoxPropertiesDialog.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

namespace
{
// The root's own border style, else no border at all.
CCmnFormBoxPropBorderstyle RootBorderstyle(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                                           const CCmnThemedFormBoxNames&, const CCmnThemedFormAutoParams*,
                                           bool fForceAutomatic)
{
    // The names and auto-parameter arguments are unused; only the element decides.
    const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(eltName, &defaults);
    // With fForceAutomatic set, the element is skipped, so the automatic border style of the root
    // is the empty, default-constructed one.
    if (!fForceAutomatic && elt && !elt->content.fUnsetBorderstyle)
        return elt->content.borderstyle;
    return CCmnFormBoxPropBorderstyle();
}

// The root's own padding, else none.
CCmnFormBoxPropPadding RootPadding(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                                   const CCmnThemedFormBoxNames&, const CCmnThemedFormAutoParams*,
                                   bool fForceAutomatic)
{
    const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(eltName, &defaults);
    // As with the border style, forcing automatic or an unset or missing element yields the
    // default-constructed padding.
    if (!fForceAutomatic && elt && !elt->content.fUnsetPadding)
        return elt->content.padding;
    return CCmnFormBoxPropPadding();
}
} // namespace

CCmnThemedFormRootBoxPropertiesDialog::CCmnThemedFormRootBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
    const QString& layoutEltName, const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
    const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, layoutEltName, dataEltName, boxNames,
                                           pAutoParams, parent)
{
    // The three help pages for the picture, text and layout tabs, in the order MakeGenericTabs
    // takes them.
    MakeGenericTabs(QStringLiteral("CCmnThemedFormRootBoxPropertiesDialog_Pic.html"),
                    QStringLiteral("CCmnThemedFormRootBoxPropertiesDialog_Text.html"),
                    QStringLiteral("CCmnThemedFormRootBoxPropertiesDialog_Layout.html"));
}

void CCmnThemedFormRootBoxPropertiesDialog::BuildRows()
{
    // Every getter here matches the one CCmnThemedFormRootBoxGrab::ApplyLayout uses for that
    // property, so a row's automatic value is what the grab would apply.
    SGenericGetters getters;
    getters.picpos = &CmnThemeEltPicpos;
    getters.textsize = &CmnThemeEltOrDefaultTextsize;
    getters.textcolor = &CmnThemeEltOrDefaultTextcolor;
    getters.textface = &CmnThemeEltOrDefaultTextface;
    getters.textalign = &CmnThemeEltTextalign;
    // Border style and padding use the local getters so their automatic value is none, not the
    // OrDefault fallback.
    getters.borderstyle = &RootBorderstyle;
    getters.fillstyle = &CmnThemeEltOrDefaultFillstyle;
    getters.bordercolor = &CmnThemeEltOrDefaultBordercolor;
    getters.fillcolor = &CmnThemeEltOrDefaultFillcolor;
    getters.padding = &RootPadding;
    AddGenericRows(getters);
}
