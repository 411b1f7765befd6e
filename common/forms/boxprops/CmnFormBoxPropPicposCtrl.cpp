/*
 * Builds the photo-position editor. CreateContents binds the value, makes a mode combo, an
 * alignment combo, a scaling spin box and a gap field, and lays them out as captioned rows.
 * DataExchange then moves the four fields between those widgets and the bound source before the
 * base control takes its turn. It fails until CreateContents has made the widgets.
 */
#include "common/forms/boxprops/CmnFormBoxPropPicposCtrl.h"

#include "common/forms/boxprops/CmnFormBoxPropLists.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropPicposCtrl::CCmnFormBoxPropPicposCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropPicposCtrl::CreateContents(const QString& label, int flags,
                                                                   CCmnFormBoxPropPicpos* value,
                                                                   const CCmnFormBoxPropPicpos& automaticValue)
{
    // The binding holds the edited value and the automatic one; DataExchange later asks it which
    // one to use as the source.
    m_binding.Bind(value, automaticValue);
    QWidget* parent = CmnFormBoxPropHostWidget(this);
    m_modeCombo = CmnMakePicposModeComboBox(nullptr, QString(), parent);
    m_alignCombo = CmnMakePicposAlignComboBox(nullptr, QString(), parent);
    m_scaling = new CCmnSpinBox(parent);
    // Save writes scaling as a qint8, which holds up to 127, so the range 0 to 100 keeps every
    // value within what can be stored.
    m_scaling->setRange(0, 100);
    m_scaling->setSingleStep(5);
    m_scaling->setSuffix(QStringLiteral("%"));
    m_gap = CCmnFormBoxPropMetricField(new CCmnMetricWidget(parent));

    QList<CCmnGridLayoutItem> items;
    const QList<QPair<QString, QWidget*>> rows{{tr("Mode:"), m_modeCombo},
                                               {tr("Alignment:"), m_alignCombo},
                                               {tr("Scaling:"), m_scaling},
                                               {tr("Gap:"), GapWidget()}};
    for (int row = 0; row < rows.size(); ++row)
    {
        auto* caption = new CCmnLabel(rows.at(row).first, parent);
        // The buddy lets the caption's mnemonic move focus to the widget in the same row.
        caption->setBuddy(rows.at(row).second);
        items.append(CmnFormBoxPropGridItem(caption, row, 0));
        items.append(CmnFormBoxPropGridItem(rows.at(row).second, row, 1));
    }
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, items);
}

void CCmnFormBoxPropPicposCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    if (!page)
        return;
    page->SetWhatsThis(m_modeCombo, keyPrefix + QStringLiteral("PicposMode"));
    page->SetWhatsThis(m_alignCombo, keyPrefix + QStringLiteral("PicposAlign"));
    page->SetWhatsThis(m_scaling, keyPrefix + QStringLiteral("PicposScaling"));
    page->SetWhatsThis(GapWidget(), keyPrefix + QStringLiteral("PicposGap"));
}

bool CCmnFormBoxPropPicposCtrl::DataExchange(CCmnDataExchange& context)
{
    CCmnFormBoxPropPicpos& source = m_binding.Source(context, *this);
    // A null mode combo means the widgets were never made. The fields are exchanged in order, and
    // the first failure skips the remaining fields and the base exchange.
    if (!m_modeCombo || !CmnDxPicposModeComboBox(context, source.mode, m_modeCombo)
        || !CmnDxPicposAlignComboBox(context, source.alignment, m_alignCombo)
        || !CmnDxSpinBox(context, source.scaling, m_scaling) || !m_gap.DataExchange(context, source.gap))
        return false;
    return CCmnAutoOrManualCtrl::DataExchange(context);
}
