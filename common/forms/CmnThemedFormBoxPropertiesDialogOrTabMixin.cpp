/*
 * Holds the shared state and row bookkeeping of the themed box-properties dialogs and tabs. The
 * constructor records the two themes, the primary element name, the box names and the auto params.
 * LayoutEltForEdit and DataEltForEdit bring elements into the working theme. The Add...Row
 * functions, all made by one macro, seed a panel control from the edited layout's unset flag and
 * two getter calls, then record the panel and property. WriteBackRows later walks those records
 * and copies each panel value into the layout that EditedLayout returns, so every recorded panel
 * must still exist when it runs.
 */
#include "common/forms/CmnThemedFormBoxPropertiesDialogOrTabMixin.h"

#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

// Only pointers to the themes, box names and auto params are kept, so all of them must outlive the
// mixin. The primary name is the first entry of the edited list.
CCmnThemedFormBoxPropertiesDialogOrTabMixin::CCmnThemedFormBoxPropertiesDialogOrTabMixin(
    CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& eltName,
    const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams)
    : m_pWorkingTheme(&workingTheme)
    , m_pDefaultsTheme(&defaultsTheme)
    , m_eltName(eltName)
    , m_editedEltNames{eltName}
    , m_pBoxNames(&boxNames)
    , m_pAutoParams(pAutoParams)
{
}

CCmnThemedFormBoxPropertiesDialogOrTabMixin::~CCmnThemedFormBoxPropertiesDialogOrTabMixin() = default;

// Keeps the edited list free of duplicates, in first-added order. For example, adding the primary
// name again leaves the list as just that one name.
void CCmnThemedFormBoxPropertiesDialogOrTabMixin::AddEditedEltName(const QString& name)
{
    if (!m_editedEltNames.contains(name))
        m_editedEltNames.append(name);
}

CCmnThemedFormBoxGenericLayoutElt* CCmnThemedFormBoxPropertiesDialogOrTabMixin::LayoutEltForEdit(const QString& name)
{
    auto* elt = m_pWorkingTheme->EltForEditAs<CCmnThemedFormBoxGenericLayoutElt>(name, m_pDefaultsTheme);
    // A null result with no element of that name in either theme means the name is new, so a blank
    // element is made. If an element of another kind holds the name, it is left alone and null is
    // returned.
    if (!elt && !m_pWorkingTheme->Elt(name, m_pDefaultsTheme))
    {
        elt = new CCmnThemedFormBoxGenericLayoutElt(name);
        // The new element goes into the working theme, so the next call finds it through
        // EltForEditAs instead of making another.
        m_pWorkingTheme->AddElt(elt);
    }
    return elt;
}

CCmnThemedFormBoxGenericDataElt* CCmnThemedFormBoxPropertiesDialogOrTabMixin::DataEltForEdit(const QString& name)
{
    // This is the same lookup as LayoutEltForEdit, for a data element. A missing name gets a blank
    // data element, and a name held by another kind gives null.
    auto* elt = m_pWorkingTheme->EltForEditAs<CCmnThemedFormBoxGenericDataElt>(name, m_pDefaultsTheme);
    if (!elt && !m_pWorkingTheme->Elt(name, m_pDefaultsTheme))
    {
        elt = new CCmnThemedFormBoxGenericDataElt(name);
        m_pWorkingTheme->AddElt(elt);
    }
    return elt;
}

CCmnThemedFormBoxGenericLayout& CCmnThemedFormBoxPropertiesDialogOrTabMixin::EditedLayout()
{
    // An element of that name but of another kind is not ours to change: the rows
    // then edit a scratch set that is never stored.
    static CCmnThemedFormBoxGenericLayout scratch;
    // The element is looked up on every call, so each row and the write-back reach the element
    // that the working theme holds at that moment.
    CCmnThemedFormBoxGenericLayoutElt* elt = LayoutEltForEdit(m_eltName);
    if (!elt)
    {
        // The scratch set is reset on every fallback call, so edits from an earlier call never
        // show up as starting values. It is one static, shared by every instance.
        scratch = CCmnThemedFormBoxGenericLayout();
        return scratch;
    }
    return elt->content;
}

// Each generated AddXRow reads the unset flag to choose whether the row starts automatic. It calls
// the getter twice: fForceAutomatic false gives the value in force, true gives the fall-back
// value. Both go through valueOf to the panel control, and the panel with its property is recorded
// for WriteBackRows. For example, AddTextcolorRow hands the control Colour(current), the color
// member of the getter's result.
#define CMN_ADD_ROW(Name, Type, unsetFlag, addCtrl, valueOf, prop)                                                 \
    void CCmnThemedFormBoxPropertiesDialogOrTabMixin::Name(CCmnFormBoxPropertiesPanel* panel,                      \
                                                          TCmnThemeGetter<Type> getter, const CCmnGridCell& cell,  \
                                                          const QString& label)                                    \
    {                                                                                                              \
        const bool fAutomatic = EditedLayout().unsetFlag;                                                                \
        const Type current = getter(*m_pWorkingTheme, *m_pDefaultsTheme, m_eltName, *m_pBoxNames, m_pAutoParams,  \
                                    false);                                                                        \
        const Type automatic = getter(*m_pWorkingTheme, *m_pDefaultsTheme, m_eltName, *m_pBoxNames,               \
                                      m_pAutoParams, true);                                                        \
        panel->addCtrl(fAutomatic, valueOf(current), valueOf(automatic), label, cell);                            \
        m_rows.append({panel, CCmnThemedFormBoxGenericLayout::prop});                                              \
    }

namespace
{
// Passes the value through unchanged, for controls that take the whole property.
template <typename T>
const T& Same(const T& value)
{
    return value;
}
// Picks the color member out of the colour properties, for the colour controls.
template <typename T>
QColor Colour(const T& value)
{
    return value.color;
}
// Picks fontText out of the face and size properties, for the font controls.
template <typename T>
QString FontText(const T& value)
{
    return value.fontText;
}
} // namespace

// AddBoxgapRow uses the single-metric control, so WriteBackRows reads the box gap back from that
// control's slot.
CMN_ADD_ROW(AddPaddingRow, CCmnFormBoxPropPadding, fUnsetPadding, AddPaddingCtrl, Same, Padding)
CMN_ADD_ROW(AddBordercolorRow, CCmnFormBoxPropBordercolor, fUnsetBordercolor, AddBordercolorCtrl, Colour, Bordercolor)
CMN_ADD_ROW(AddBorderstyleRow, CCmnFormBoxPropBorderstyle, fUnsetBorderstyle, AddBorderstyleCtrl, Same, Borderstyle)
CMN_ADD_ROW(AddFillcolorRow, CCmnFormBoxPropFillcolor, fUnsetFillcolor, AddFillcolorCtrl, Colour, Fillcolor)
CMN_ADD_ROW(AddFillstyleRow, CCmnFormBoxPropFillstyle, fUnsetFillstyle, AddFillstyleCtrl, Same, Fillstyle)
CMN_ADD_ROW(AddTextfaceRow, CCmnFormBoxPropTextface, fUnsetTextface, AddTextfaceCtrl, FontText, Textface)
CMN_ADD_ROW(AddTextsizeRow, CCmnFormBoxPropTextsize, fUnsetTextsize, AddTextsizeCtrl, FontText, Textsize)
CMN_ADD_ROW(AddTextcolorRow, CCmnFormBoxPropTextcolor, fUnsetTextcolor, AddTextcolorCtrl, Colour, Textcolor)
CMN_ADD_ROW(AddTextalignRow, CCmnFormBoxPropTextalign, fUnsetTextalign, AddTextalignCtrl, Same, Textalign)
CMN_ADD_ROW(AddPicposRow, CCmnFormBoxPropPicpos, fUnsetPicpos, AddPicposCtrl, Same, Picpos)
CMN_ADD_ROW(AddBoxgapRow, CCmnMetricLength, fUnsetBoxgap, AddSinglemetricCtrl, Same, Boxgap)

#undef CMN_ADD_ROW

void CCmnThemedFormBoxPropertiesDialogOrTabMixin::AddOwnRow(CCmnFormBoxPropertiesPanel* panel,
                                                            CCmnThemedFormBoxGenericLayout::EProperty prop)
{
    // The caller has already placed the editor, so only the record is kept. WriteBackRows then
    // treats it like a generated row.
    m_rows.append({panel, prop});
}

void CCmnThemedFormBoxPropertiesDialogOrTabMixin::WriteBackRows()
{
    using EProp = CCmnFormBoxPropertiesPanel::EProp;
    // The layout is fetched once, before the loop, and every row writes into that same set.
    CCmnThemedFormBoxGenericLayout& layout = EditedLayout();
    // Rows are written in the order they were added. If two rows edit one property, the later
    // row's value is the one kept.
    for (const SRow& row : qAsConst(m_rows))
    {
        CCmnFormBoxPropertiesPanel* p = row.panel;
        switch (row.prop)
        {
        case CCmnThemedFormBoxGenericLayout::Padding:
            layout.fUnsetPadding = p->IsAutomatic(EProp::Prop_Padding);
            if (!layout.fUnsetPadding)
                layout.padding = p->m_padding;
            break;
        case CCmnThemedFormBoxGenericLayout::Bordercolor:
            layout.fUnsetBordercolor = p->IsAutomatic(EProp::Prop_Bordercolor);
            if (!layout.fUnsetBordercolor)
                layout.bordercolor.color = p->m_bordercolor;
            break;
        case CCmnThemedFormBoxGenericLayout::Borderstyle:
            layout.fUnsetBorderstyle = p->IsAutomatic(EProp::Prop_Borderstyle);
            if (!layout.fUnsetBorderstyle)
                layout.borderstyle = p->m_borderstyle;
            break;
        case CCmnThemedFormBoxGenericLayout::Fillcolor:
            layout.fUnsetFillcolor = p->IsAutomatic(EProp::Prop_Fillcolor);
            if (!layout.fUnsetFillcolor)
                layout.fillcolor.color = p->m_fillcolor;
            break;
        case CCmnThemedFormBoxGenericLayout::Fillstyle:
            layout.fUnsetFillstyle = p->IsAutomatic(EProp::Prop_Fillstyle);
            if (!layout.fUnsetFillstyle)
                layout.fillstyle = p->m_fillstyle;
            break;
        case CCmnThemedFormBoxGenericLayout::Textface:
            layout.fUnsetTextface = p->IsAutomatic(EProp::Prop_Textface);
            if (!layout.fUnsetTextface)
                layout.textface.fontText = p->m_textface;
            break;
        case CCmnThemedFormBoxGenericLayout::Textsize:
            layout.fUnsetTextsize = p->IsAutomatic(EProp::Prop_Textsize);
            if (!layout.fUnsetTextsize)
                layout.textsize.fontText = p->m_textsize;
            break;
        case CCmnThemedFormBoxGenericLayout::Textcolor:
            layout.fUnsetTextcolor = p->IsAutomatic(EProp::Prop_Textcolor);
            if (!layout.fUnsetTextcolor)
                layout.textcolor.color = p->m_textcolor;
            break;
        case CCmnThemedFormBoxGenericLayout::Textalign:
            layout.fUnsetTextalign = p->IsAutomatic(EProp::Prop_Textalign);
            if (!layout.fUnsetTextalign)
                layout.textalign = p->m_textalign;
            break;
        // No generated Add row covers Textscale, so this case is reached only through AddOwnRow.
        case CCmnThemedFormBoxGenericLayout::Textscale:
            layout.fUnsetTextscale = p->IsAutomatic(EProp::Prop_Textscale);
            if (!layout.fUnsetTextscale)
                layout.textscale.scale = p->m_textscale;
            break;
        case CCmnThemedFormBoxGenericLayout::Picpos:
            layout.fUnsetPicpos = p->IsAutomatic(EProp::Prop_Picpos);
            if (!layout.fUnsetPicpos)
                layout.picpos = p->m_picpos;
            break;
        case CCmnThemedFormBoxGenericLayout::Boxgap:
            // The box gap is edited by the panel's single-metric control, so both its automatic
            // state and its value are read from the Prop_Singlemetric slot.
            layout.fUnsetBoxgap = p->IsAutomatic(EProp::Prop_Singlemetric);
            if (!layout.fUnsetBoxgap)
                layout.boxgap = p->m_singlemetric;
            break;
        // A property with no case here is not written back.
        default:
            break;
        }
    }
}
