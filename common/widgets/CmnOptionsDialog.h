#pragma once

#include "common/widgets/CmnTabDialog.h"

class CCmnPushButton;

// A tab dialog with a "Reset All" button: after a confirmation it puts defaults
// into the data the dialog edits (ResetAll) and closes as accepted, without
// saving the pages. The base of the preferences and document settings dialogs.
class CCmnOptionsDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    explicit CCmnOptionsDialog(QWidget* parent = nullptr);

    virtual void ResetAll() = 0;
    void CreateExtraButtons(QVBoxLayout* layout) override;

    bool IsResetDone() const { return m_fResetDone; }
    CCmnPushButton* ResetButton() const { return m_resetButton; }

    bool m_fShowResetButton = true;
    QString m_resetButtonText;
    QString m_resetConfirmation;

public slots:
    void Slot_clicked_ResetButton();

private:
    bool m_fResetDone = false;
    CCmnPushButton* m_resetButton = nullptr;
};
