/*
 * Builds and drives the border editor: three rows stacked in one grid column under the
 * automatic-or-custom base. CreateContents must run first, because it binds the owner's value and
 * creates the widgets that SetWhatsThis and DataExchange use. Each exchange asks the binding which
 * value to use, then moves style, roundness and thickness between that value and the widgets. Only
 * after all three succeed does it hand over to the base class.
 */
#include "common/forms/boxprops/CmnFormBoxPropBorderstyleCtrl.h"

#include <QBoxLayout>

#include "common/forms/boxprops/CmnFormBoxPropLists.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropBorderstyleCtrl::CCmnFormBoxPropBorderstyleCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents
CCmnFormBoxPropBorderstyleCtrl::CreateContents(const QString& label, int flags, CCmnFormBoxPropBorderstyle* value,
                                               const CCmnFormBoxPropBorderstyle& automaticValue)
{
    // Binding comes first, so the widgets created below exchange with this value and its automatic
    // copy.
    m_binding.Bind(value, automaticValue);
    QWidget* parent = CmnFormBoxPropHostWidget(this);
    m_styleCombo = CmnMakePenStyleComboBox(parent);
    m_roundnessCombo = CmnMakeBorderRoundnessComboBox(nullptr, QString(), parent);
    m_thickness = CCmnFormBoxPropMetricField(new CCmnMetricWidget(parent));
    m_thickLabel = new CCmnLabel(tr("thick"), parent);
    // The thickness widget and its "thick" label share one margin-free row, so the row lines up
    // with the combos above it in the third grid row.
    QBoxLayout* thicknessRow = CmnMakeBoxLayout(CmnBox_Horizontal | CmnBox_NoMargins, CCmnLayoutItem::Modifier(1),
                                                ThicknessWidget(), m_thickLabel);
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {},
                                                {CmnFormBoxPropGridItem(m_styleCombo, 0, 0),
                                                 CmnFormBoxPropGridItem(m_roundnessCombo, 1, 0),
                                                 CmnFormBoxPropGridItem(thicknessRow, 2, 0)});
}

void CCmnFormBoxPropBorderstyleCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    // The base class gets its help text even without a page; only the help for each field needs
    // one.
    if (!page)
        return;
    page->SetWhatsThis(m_styleCombo, keyPrefix + QStringLiteral("BorderStyle"));
    page->SetWhatsThis(m_roundnessCombo, keyPrefix + QStringLiteral("BorderRoundness"));
    page->SetWhatsThis(ThicknessWidget(), keyPrefix + QStringLiteral("BorderThickness"));
}

bool CCmnFormBoxPropBorderstyleCtrl::DataExchange(CCmnDataExchange& context)
{
    CCmnFormBoxPropBorderstyle& source = m_binding.Source(context, *this);
    // No combo exists before CreateContents, so the exchange fails then. The chain stops at the
    // first field that fails and leaves the later fields unexchanged, and the base exchange does
    // not run.
    if (!m_styleCombo || !CmnDxPenStyleComboBox(context, source.style, m_styleCombo)
        || !CmnDxBorderRoundnessComboBox(context, source.roundness, m_roundnessCombo)
        || !m_thickness.DataExchange(context, source.thickness))
        return false;
    return CCmnAutoOrManualCtrl::DataExchange(context);
}
