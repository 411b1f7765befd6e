/*
 * Builds and drives the fill-style editor: a brush-style combo above an opacity row, under the
 * automatic-or-custom base. The opacity widgets follow the combo. Index 0, the no-fill style,
 * disables them, both through the index-change slot and through the IsCustomWidgetEnabled
 * override. CreateContents must run before the slot or the enable check is used, because both
 * dereference the widgets it creates. DataExchange checks only the style combo.
 */
#include "common/forms/boxprops/CmnFormBoxPropFillstyleCtrl.h"

#include <QBoxLayout>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropFillstyleCtrl::CCmnFormBoxPropFillstyleCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropFillstyleCtrl::CreateContents(const QString& label, int flags,
                                                                      CCmnFormBoxPropFillstyle* value,
                                                                      const CCmnFormBoxPropFillstyle& automaticValue)
{
    m_binding.Bind(value, automaticValue);
    QWidget* parent = CmnFormBoxPropHostWidget(this);
    m_styleCombo = CmnMakeBrushStyleComboBox(parent);
    // Sized for the usual styles rather than the longest name, which would make
    // its column, and every dialog with a fill style, far wider than the rest; the
    // open list shows every name in full.
    m_styleCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_styleCombo->setMinimumContentsLength(12);
    m_opacityLabel = new CCmnLabel(tr("Opacity:"), parent);
    m_opacity = new CCmnSpinBox(parent);
    // The range holds the value to a percent, and the single step of 5 moves it through 0, 5, and
    // so on up to 100.
    m_opacity->setRange(0, 100);
    m_opacity->setSingleStep(5);
    m_opacity->setSuffix(QStringLiteral("%"));
    m_opacityLabel->setBuddy(m_opacity);
    // Connected only after the opacity widgets exist, because the slot dereferences both of them.
    connect(m_styleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnFormBoxPropFillstyleCtrl::Slot_currentIndexChanged_Style);
    QBoxLayout* opacityRow =
        CmnMakeBoxLayout(CmnBox_Horizontal | CmnBox_NoMargins, m_opacityLabel, CCmnLayoutItem::Modifier(1), m_opacity);
    return CCmnAutoOrManualCtrl::CreateContents(
        label, flags, {}, {CmnFormBoxPropGridItem(m_styleCombo, 0, 0), CmnFormBoxPropGridItem(opacityRow, 1, 0)});
}

void CCmnFormBoxPropFillstyleCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    if (!page)
        return;
    page->SetWhatsThis(m_styleCombo, keyPrefix + QStringLiteral("FillStyle"));
    page->SetWhatsThis(m_opacity, keyPrefix + QStringLiteral("FillOpacity"));
}

bool CCmnFormBoxPropFillstyleCtrl::DataExchange(CCmnDataExchange& context)
{
    CCmnFormBoxPropFillstyle& source = m_binding.Source(context, *this);
    // Both fields are exchanged whatever the style, so a save with no fill still writes the spin
    // box's opacity. The base exchange runs only when both succeed.
    if (!m_styleCombo || !CmnDxBrushStyleComboBox(context, source.style, m_styleCombo)
        || !CmnDxSpinBox(context, source.opacity, m_opacity))
        return false;
    return CCmnAutoOrManualCtrl::DataExchange(context);
}

bool CCmnFormBoxPropFillstyleCtrl::IsCustomWidgetEnabled(QWidget* widget)
{
    if (widget == m_opacityLabel || widget == m_opacity)
        return m_styleCombo->currentIndex() > 0;
    return true;
}

void CCmnFormBoxPropFillstyleCtrl::Slot_currentIndexChanged_Style(int nIndex)
{
    // A disabled combo keeps the opacity widgets disabled whatever the index is.
    const bool fEnable = m_styleCombo->isEnabled() && nIndex > 0;
    m_opacityLabel->setEnabled(fEnable);
    m_opacity->setEnabled(fEnable);
}
