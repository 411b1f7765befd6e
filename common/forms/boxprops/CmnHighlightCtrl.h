#pragma once

#include <QString>

#include "common/forms/boxprops/CmnHighlight.h"
#include "common/widgets/CmnCtrl.h"

class CCmnComboBox;
class CCmnDataExchange;
class CCmnHighlightSampleWidget;
class CCmnLabel;

// The compact highlight editor of settings pages: a combo of the presets ("None",
// "Bold", ..., "Blue") whose last entry, "Custom...", opens the highlight dialog,
// with an optional label and a sample beside it. The combo shows the name of the
// value's preset, or "Custom" for any other value.
//
// Arrangements: 0 the combo alone; 1 label and sample above the combo; 2 below
// it; 3 the combo, then label and sample (the label with a leading blank); any
// other value label and sample, then the combo.
class CCmnHighlightCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // The dialog flags are those of CCmnHighlightDialog; an empty sample text
    // shows "Sample".
    CCmnHighlightCtrl(QObject* host, int dialogFlags, const QString& sampleText, int arrangement,
                      const QString& labelText);

    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) override;
    // Load shows the value; save copies the control's value out (nothing for a
    // null pointer). Never refuses.
    bool DataExchange(CCmnDataExchange& context, CCmnHighlight* value);

    bool GetHighlight(CCmnHighlight* value) const;
    void SetHighlight(const CCmnHighlight& value);
    void RefreshSample();
    void RefreshComboText();

    const CCmnHighlight& Highlight() const { return m_highlight; }
    int DialogFlags() const { return m_nDialogFlags; }
    const QString& SampleText() const { return m_sampleText; }
    int Arrangement() const { return m_nArrangement; }
    CCmnComboBox* Combo() const { return m_combo; }
    CCmnLabel* Label() const { return m_label; }
    CCmnHighlightSampleWidget* Sample() const { return m_sample; }

public slots:
    void Slot_activated_ComboBox(int nIndex);

private:
    QWidget* HostWidget() const;

    int m_nDialogFlags;
    QString m_sampleText;
    int m_nArrangement;
    CCmnComboBox* m_combo = nullptr;
    CCmnLabel* m_label = nullptr;
    CCmnHighlightSampleWidget* m_sample = nullptr;
    CCmnHighlight m_highlight;
};
