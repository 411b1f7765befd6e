/*
 * Runs the dialog that asks for one string. On first use, exec builds the prompt label and one
 * editor, chosen by the multi-line flag. Data exchange moves the trimmed value between the editor
 * and m_value. On save, unless the dialog is read-only, the validators run in order, and the first
 * message fails the exchange on whichever editor is present. Otherwise the mixin's own exchange
 * finishes the call.
 */
#include "common/widgets/CmnGetStringDialog.h"

#include <QVBoxLayout>

#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnTextEdit.h"

CCmnValidator::~CCmnValidator() = default;

QString CmnRunValidators(const QList<CCmnValidator*>& validators, const QVariant& value, QString* hint)
{
    if (hint)
        hint->clear();
    // Null entries are skipped. The loop stops at the first validator that returns a message, so
    // later validators neither run nor touch the hint.
    for (CCmnValidator* validator : validators)
    {
        if (!validator)
            continue;
        const QString message = validator->Validate(value, hint);
        if (!message.isEmpty())
            return message;
    }
    return QString();
}

CCmnGetStringDialog::CCmnGetStringDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
}

CCmnGetStringDialog::~CCmnGetStringDialog() = default;

void CCmnGetStringDialog::SetReadOnly(bool fReadOnly)
{
    m_fReadOnly = fReadOnly;
    // Each editor is updated only if it exists. Before the first exec only the flag is stored, and
    // exec calls this again once it has made the editor.
    if (m_lineEdit)
    {
        m_lineEdit->setReadOnly(fReadOnly);
        CCmnLineEdit::SetEnabledLook(m_lineEdit, !fReadOnly);
    }
    if (m_textEdit)
        m_textEdit->setReadOnly(fReadOnly);
    if (m_promptLabel)
        CCmnLabel::SetEnabledLook(m_promptLabel, !fReadOnly);
}

int CCmnGetStringDialog::exec()
{
    // While IsModalRunning reports true, no editor is created or changed and the base exec runs
    // directly.
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    if (!m_promptLabel)
    {
        m_promptLabel = new CCmnLabel;
        MainLayout()->addWidget(m_promptLabel);
    }
    // An editor is made only when none of its kind exists, so one made by a subclass or an earlier
    // exec is kept. Turning multi-line on after a line edit exists adds a text edit beside it.
    if (!m_lineEdit && !m_fMultiLine)
    {
        m_lineEdit = new CCmnLineEdit;
        MainLayout()->addWidget(m_lineEdit);
        // A read-only editor is not given the initial focus.
        if (!m_fReadOnly)
            SetInitialFocusWidget(m_lineEdit);
        SetReadOnly(m_fReadOnly);
    }
    if (!m_textEdit && m_fMultiLine)
    {
        m_textEdit = new CCmnTextEdit;
        m_textEdit->setAcceptRichText(false);
        MainLayout()->addWidget(m_textEdit);
        if (!m_fReadOnly)
            SetInitialFocusWidget(m_textEdit);
        SetReadOnly(m_fReadOnly);
    }
    // The prompt is copied on every exec, so a changed m_prompt shows on the next run.
    m_promptLabel->setText(m_prompt);
    return CCmnDialogEx::exec();
}

bool CCmnGetStringDialog::DataExchange(CCmnDataExchange& context)
{
    if (m_lineEdit)
    {
        // Only the first load also selects the whole text.
        const int flags = CmnDx_Trim | (IsFirstLoad(context) ? CmnDx_SelectAll : 0);
        if (!CmnDxLineEdit(context, m_value, m_lineEdit, flags))
            return false;
    }
    // When both editors exist, the text edit is exchanged after the line edit, so on save its text
    // is what ends up in m_value.
    if (m_textEdit && !CmnDxTextEdit(context, m_value, m_textEdit, CmnDx_Trim))
        return false;
    if (context.IsLoad())
    {
        if (m_lineEdit)
            m_lineEdit->setFocus(Qt::OtherFocusReason);
        if (m_textEdit)
            m_textEdit->setFocus(Qt::OtherFocusReason);
    }
    else if (!m_fReadOnly)
    {
        QString hint;
        const QString message = CmnRunValidators(m_validators, m_value, &hint);
        if (!message.isEmpty())
        {
            // The failure points at the line edit when there is one, and also when there is no
            // editor at all; otherwise it points at the text edit.
            if (m_lineEdit || !m_textEdit)
                return CCmnDataExchange::FailLineEdit(context, message, QString(), QString(), hint, m_lineEdit);
            return CCmnDataExchange::Fail(context, message, QString(), QString(), hint, m_textEdit);
        }
    }
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}
