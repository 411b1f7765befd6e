/*
 * Edits one highlight, held in m_highlight, through a combo of seven presets plus "Custom...",
 * which opens the highlight dialog on a copy of the value. After every change, whether from the
 * combo, the dialog or SetHighlight, the combo's edit shows the value's preset name and the
 * sample, when there is one, is redrawn. DataExchange moves the value between the control and its
 * owner's field.
 */
#include "common/forms/boxprops/CmnHighlightCtrl.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "common/forms/boxprops/CmnHighlightDialog.h"
#include "common/forms/boxprops/CmnHighlightSampleWidget.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
// The presets in the order of the combo's items.
CCmnHighlight Preset(int index)
{
    // Index 0 and any index beyond the six listed give the default value, which is the "None"
    // preset.
    CCmnHighlight value;
    switch (index)
    {
    case 1:
        value.fBold = true;
        break;
    case 2:
        value.fItalic = true;
        break;
    case 3:
        value.fUnderline = true;
        break;
    case 4:
        value.textColor = QColor(Qt::red);
        break;
    case 5:
        value.textColor = QColor(Qt::green);
        break;
    case 6:
        value.textColor = QColor(Qt::blue);
        break;
    default:
        break;
    }
    return value;
}

constexpr int kPresetCount = 7;
}

CCmnHighlightCtrl::CCmnHighlightCtrl(QObject* host, int dialogFlags, const QString& sampleText, int arrangement,
                                     const QString& labelText)
    : CCmnCtrl(host)
    , m_nDialogFlags(dialogFlags)
    , m_sampleText(sampleText.isEmpty() ? tr("Sample") : sampleText)
    , m_nArrangement(arrangement)
{
    QWidget* parent = HostWidget();
    m_combo = new CCmnComboBox(parent);
    m_combo->setMaxVisibleItems(30);
    m_combo->setMinimumContentsLength(15);
    CmnSetComboBoxReadOnlyEdit(m_combo);
    // Item names come from each preset's PresetName, so item i has the same text the edit shows
    // whenever the value equals Preset(i); the eighth item reads "Custom...", while a value that
    // matches no preset shows as "Custom".
    for (int index = 0; index < kPresetCount; ++index)
        m_combo->addItem(Preset(index).PresetName());
    m_combo->addItem(tr("Custom..."));
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, &CCmnHighlightCtrl::Slot_activated_ComboBox);

    QBoxLayout* layout = nullptr;
    // Arrangement 0 builds no label or sample, so m_label and m_sample stay null, and the later
    // uses of m_sample check for that.
    if (arrangement == 0)
        layout = CmnMakeBoxLayout(CmnBox_Horizontal, m_combo);
    else
    {
        if (!labelText.isEmpty())
        {
            const QString text = arrangement == 3 ? QStringLiteral(" ") + labelText : labelText;
            m_label = new CCmnLabel(text + QStringLiteral(":"), parent);
        }
        m_sample = new CCmnHighlightSampleWidget(dialogFlags & CCmnHighlightDialog::Flag_DecorationFirst, m_sampleText,
                                                 parent);
        // The sample only displays the value and takes no input.
        m_sample->setEnabled(false);
        QBoxLayout* sampleRow = CmnMakeBoxLayout(CmnBox_Horizontal, m_label, m_sample);
        switch (arrangement)
        {
        case 1:
            layout = CmnMakeBoxLayout(CmnBox_Vertical, sampleRow, m_combo);
            break;
        case 2:
            layout = CmnMakeBoxLayout(CmnBox_Vertical, m_combo, sampleRow);
            break;
        case 3:
            layout = CmnMakeBoxLayout(CmnBox_Horizontal, m_combo, sampleRow);
            break;
        default:
            layout = CmnMakeBoxLayout(CmnBox_Horizontal, sampleRow, m_combo);
            break;
        }
    }
    SetLayout(layout);
    RefreshComboText();
    RefreshSample();
}

QWidget* CCmnHighlightCtrl::HostWidget() const
{
    return qobject_cast<QWidget*>(Host());
}

void CCmnHighlightCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key)
{
    if (!page)
        return;
    page->SetWhatsThis(m_combo, key);
    if (m_sample)
        page->SetWhatsThis(m_sample, key);
}

bool CCmnHighlightCtrl::DataExchange(CCmnDataExchange& context, CCmnHighlight* value)
{
    if (context.IsLoad())
    {
        if (value)
            SetHighlight(*value);
    }
    else
        GetHighlight(value);
    return true;
}

bool CCmnHighlightCtrl::GetHighlight(CCmnHighlight* value) const
{
    if (!value)
        return false;
    *value = m_highlight;
    return true;
}

void CCmnHighlightCtrl::SetHighlight(const CCmnHighlight& value)
{
    m_highlight = value;
    RefreshComboText();
    RefreshSample();
}

void CCmnHighlightCtrl::RefreshSample()
{
    if (m_sample)
        m_sample->SetHighlight(m_highlight);
}

void CCmnHighlightCtrl::RefreshComboText()
{
    // Only a combo with a line edit gets this text. Example: a value that is both bold and red
    // shows "Custom".
    if (QLineEdit* edit = m_combo->lineEdit())
        edit->setText(m_highlight.PresetName());
}

void CCmnHighlightCtrl::Slot_activated_ComboBox(int nIndex)
{
    // Indices 0 to 6 choose a preset directly; index 7, "Custom...", opens the dialog.
    if (nIndex >= 0 && nIndex < kPresetCount)
        m_highlight = Preset(nIndex);
    else
    {
        // The dialog starts from the current value and hands its value back only when it is
        // accepted, so cancelling keeps the old value.
        CCmnHighlightDialog dialog(m_nDialogFlags, m_sampleText, m_combo);
        dialog.m_highlight = m_highlight;
        if (dialog.exec() == QDialog::Accepted)
            m_highlight = dialog.m_highlight;
    }
    // This runs even after a cancel, so the edit shows the value's name and not the text of the
    // item that was activated.
    RefreshComboText();
    RefreshSample();
}
