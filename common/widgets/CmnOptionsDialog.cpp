/*
 * Adds the Reset All button to the options dialog and handles its click. CreateExtraButtons puts
 * the button into the base dialog's button box. A click asks the user to confirm, then calls the
 * subclass's ResetAll, records that a reset happened and closes the dialog as accepted.
 */
#include "common/widgets/CmnOptionsDialog.h"

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPushButton.h"

CCmnOptionsDialog::CCmnOptionsDialog(QWidget* parent)
    : CCmnTabDialog(parent, CmnDefaultDialogFlags)
    , m_resetButtonText(tr("Reset All"))
    , m_resetConfirmation(
          tr("<p>This will reset all preferences to their default settings.</p><p>Are you sure about that?</p>"))
{
    setWindowTitle(CmnAppDescriptor()->PreferencesName(true));
}

void CCmnOptionsDialog::CreateExtraButtons(QVBoxLayout*)
{
    // Nothing is added when the flag is cleared before the buttons are created or when the dialog
    // has no button box. ResetButton then stays null.
    if (!m_fShowResetButton || !ButtonBox())
        return;
    m_resetButton = new CCmnPushButton(m_resetButtonText);
    ButtonBox()->addButton(m_resetButton, QDialogButtonBox::ActionRole);
    connect(m_resetButton, &QPushButton::clicked, this, &CCmnOptionsDialog::Slot_clicked_ResetButton);
}

void CCmnOptionsDialog::Slot_clicked_ResetButton()
{
    // Any answer other than Yes, including closing the message box, leaves the data and the dialog
    // untouched.
    if (CmnMessageBoxYesNo(QMessageBox::Question, true, this, CmnAppDescriptor()->ApplicationName(),
                           m_resetConfirmation) != QMessageBox::Yes)
        return;
    ResetAll();
    m_fResetDone = true;
    // The values typed into the pages are discarded.
    QDialog::accept();
}
