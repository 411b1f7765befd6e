#pragma once

#include "common/printing/CmnPrintMargins.h"
#include "common/widgets/CmnDialogEx.h"

class CCmnCheckBox;
class CCmnLabel;
class CCmnMetricWidget;

// Edits page margins: the printer's own, the whole sheet, or four lengths shown
// and read back in the user's measurement unit. The dialog works on its own copy;
// the caller takes Margins() when exec() returns QDialog::Accepted. Given the
// paper's size as its page room (CmnSetPageRoom), it refuses four lengths that
// leave no room on the paper.
class CCmnPrintMarginsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CCmnPrintMarginsDialog(const CCmnPrintMargins& margins, QWidget* parent = nullptr);
    // Starts from the default margins.
    explicit CCmnPrintMarginsDialog(QWidget* parent = nullptr);

    const CCmnPrintMargins& Margins() const { return m_margins; }

    bool DataExchange(CCmnDataExchange& context) override;

public slots:
    void Slot_stateChanged_CheckBox_UseDefault(int state);
    void Slot_stateChanged_CheckBox_UseFullPage(int state);

private:
    void CreateContents();
    void UpdateEnabling();

    CCmnPrintMargins m_margins;
    CCmnCheckBox* m_useDefault = nullptr;
    CCmnCheckBox* m_fullPage = nullptr;
    // Left, right, top, bottom, as shown.
    CCmnLabel* m_labels[4] = {};
    CCmnMetricWidget* m_lengths[4] = {};
};
