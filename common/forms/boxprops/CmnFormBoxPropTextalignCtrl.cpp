/*
 * Builds and drives the editor of a box's text alignment. CreateContents binds the edited value,
 * makes a horizontal and a vertical combo box side by side in one row, and hands that row to the
 * auto-or-manual base. DataExchange then moves the two fields between the bound value and the
 * combos before the base does its own exchange. DataExchange fails until CreateContents has made
 * the combos.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextalignCtrl.h"

#include <QBoxLayout>

#include "common/forms/boxprops/CmnFormBoxPropLists.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropTextalignCtrl::CCmnFormBoxPropTextalignCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropTextalignCtrl::CreateContents(const QString& label, int flags,
                                                                      CCmnFormBoxPropTextalign* value,
                                                                      const CCmnFormBoxPropTextalign& automaticValue)
{
    m_binding.Bind(value, automaticValue);
    QWidget* parent = CmnFormBoxPropHostWidget(this);
    m_horzCombo = CmnMakeTextAlignHorzComboBox(nullptr, QString(), parent);
    m_vertCombo = CmnMakeTextAlignVertComboBox(nullptr, QString(), parent);
    QBoxLayout* row = CmnMakeBoxLayout(CmnBox_Horizontal | CmnBox_NoMargins, m_horzCombo, m_vertCombo);
    // The row of two combos is the only grid item, placed at row 0, column 0.
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, {CmnFormBoxPropGridItem(row, 0, 0)});
}

void CCmnFormBoxPropTextalignCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    // Without a page, only the base's help is set.
    if (!page)
        return;
    page->SetWhatsThis(m_horzCombo, keyPrefix + QStringLiteral("TextAlignHorz"));
    page->SetWhatsThis(m_vertCombo, keyPrefix + QStringLiteral("TextAlignVert"));
}

bool CCmnFormBoxPropTextalignCtrl::DataExchange(CCmnDataExchange& context)
{
    CCmnFormBoxPropTextalign& source = m_binding.Source(context, *this);
    // Only the horizontal combo is checked for null, because CreateContents makes both together.
    // The horizontal field is exchanged first, and a failure in either field returns before the
    // base exchange.
    if (!m_horzCombo || !CmnDxTextAlignHorzComboBox(context, source.horizontal, m_horzCombo)
        || !CmnDxTextAlignVertComboBox(context, source.vertical, m_vertCombo))
        return false;
    return CCmnAutoOrManualCtrl::DataExchange(context);
}
