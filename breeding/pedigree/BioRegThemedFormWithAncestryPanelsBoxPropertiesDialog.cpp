/*
 * Builds the properties dialog for the ancestry panel box. The constructor makes the base class's
 * generic Photo, Text and Layout tabs and gives each tab a help page. BuildRows fills the rows
 * through a table of getter functions. Text, fill, colour and picture rows use the shared
 * theme-element getters. Border style and padding use local resolvers that read only the element's
 * own generic layout and otherwise yield a zero border or zero padding.
 */
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsBoxPropertiesDialog.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

namespace
{
// What the panel box draws when its element leaves the border or padding unset;
// the same as the box grab puts on the box.
CCmnFormBoxPropBorderstyle NoBorder()
{
    // Style 0, roundness 0 and zero thickness, so nothing is drawn round the panel box.
    CCmnFormBoxPropBorderstyle none;
    none.style = 0;
    none.roundness = 0;
    none.thickness = CCmnMetricLength(0.0);
    return none;
}

CCmnFormBoxPropPadding NoPadding()
{
    CCmnFormBoxPropPadding none;
    none.left = none.top = none.right = none.bottom = CCmnMetricLength(0.0);
    return none;
}

// The element is looked up by name with the defaults theme passed along as the fallback. The
// result is null when there is no element of this layout type, and the callers then take the
// no-border or no-padding value.
const CCmnThemedFormBoxGenericLayout* OwnLayout(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                const QString& eltName)
{
    const auto* elt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(eltName, &defaults);
    return elt ? &elt->content : nullptr;
}

// The box names and auto-params are accepted only to match the getter signature and are ignored.
// With fForceAutomatic true the result is always NoBorder(). For example, an element that sets a 1
// pt border returns that border for the current value, but its automatic value is still no border.
CCmnFormBoxPropBorderstyle PanelBorderstyle(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                                            const CCmnThemedFormBoxNames&, const CCmnThemedFormAutoParams*,
                                            bool fForceAutomatic)
{
    const CCmnThemedFormBoxGenericLayout* own = OwnLayout(theme, defaults, eltName);
    // A row counts as the element's own only when the element exists and the row is not flagged
    // unset.
    if (!fForceAutomatic && own && !own->fUnsetBorderstyle)
        return own->borderstyle;
    return NoBorder();
}

CCmnFormBoxPropPadding PanelPadding(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& eltName,
                                    const CCmnThemedFormBoxNames&, const CCmnThemedFormAutoParams*,
                                    bool fForceAutomatic)
{
    // Uses the same rule as the border: the element's own padding when it is set, and zero on all
    // four sides otherwise, including the automatic value.
    const CCmnThemedFormBoxGenericLayout* own = OwnLayout(theme, defaults, eltName);
    if (!fForceAutomatic && own && !own->fUnsetPadding)
        return own->padding;
    return NoPadding();
}
} // namespace

CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog::CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog(
    CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName, const QString& dataEltName,
    const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(workingTheme, defaultsTheme, layoutEltName, dataEltName, boxNames,
                                           pAutoParams, parent)
{
    // The three help pages are given in tab order: Photo, Text, Layout.
    MakeGenericTabs(QStringLiteral("CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog_Pic.html"),
                    QStringLiteral("CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog_Text.html"),
                    QStringLiteral("CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog_Layout.html"));
}

void CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog::BuildRows()
{
    // Each member is a function pointer that the generic rows call for their current and automatic
    // values. The picture-position getter is the only one that is not an "OrDefault" variant.
    SGenericGetters getters;
    getters.picpos = &CmnThemeEltPicpos;
    getters.textsize = &CmnThemeEltOrDefaultTextsize;
    getters.textcolor = &CmnThemeEltOrDefaultTextcolor;
    getters.textface = &CmnThemeEltOrDefaultTextface;
    getters.textalign = &CmnThemeEltOrDefaultTextalign;
    // The two local resolvers replace the shared default fallback for the frame and the padding.
    getters.borderstyle = &PanelBorderstyle;
    getters.fillstyle = &CmnThemeEltOrDefaultFillstyle;
    getters.bordercolor = &CmnThemeEltOrDefaultBordercolor;
    getters.fillcolor = &CmnThemeEltOrDefaultFillcolor;
    getters.padding = &PanelPadding;
    AddGenericRows(getters);
}
