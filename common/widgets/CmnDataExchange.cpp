/*
 * Carries out the refusal steps of a data exchange. Each Fail, Warn or AskContinue variant first
 * focuses the widget and brings its tab and list row forward, then shows a message whose parent is
 * picked from the context and whose text MessageText builds. The LineEdit variants select the
 * edit's text before passing the call on. Fail wraps Warn and returns false, while AskContinue
 * asks a yes-or-no question in place of the warning.
 */
#include "common/widgets/CmnDataExchange.h"

#include <QLineEdit>
#include <QListWidget>
#include <QWizard>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/widgets/CmnDialogEx.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnTabDialog.h"

CCmnDataExchange::CCmnDataExchange(bool fSave)
    : save(fSave)
{
}

CCmnDataExchange::CCmnDataExchange(bool fSave, CCmnDialogEx* dialog)
    : save(fSave)
    , dialog(dialog)
{
}

CCmnDataExchange::CCmnDataExchange(bool fSave, CCmnTabDialog* tabDialog, QWidget* page)
    : save(fSave)
    , tabDialog(tabDialog)
    , tabPage(page)
{
}

CCmnDataExchange::CCmnDataExchange(bool fSave, QWizard* wizard, QWizardPage* page)
    : save(fSave)
    , wizard(wizard)
    , wizardPage(page)
{
}

QWidget* CCmnDataExchange::MessageParent(const CCmnDataExchange& context)
{
    // The failure widget, when set, wins over every window in the context; with none of these set
    // and no tab dialog either, the result is null.
    if (context.failureWidget)
        return context.failureWidget;
    if (context.dialog)
        return context.dialog;
    if (context.wizard)
        return context.wizard;
    return context.tabDialog;
}

QString CCmnDataExchange::MessageText(const QString& message, const QString& labelMessage, const QString& label,
                                      const QString& extra)
{
    QString text = QStringLiteral("<p>");
    // Both the label and the label message are needed; with either empty, the plain message is
    // used. Otherwise each "%1" in the label message is replaced by the escaped label.
    if (!label.isEmpty() && !labelMessage.isEmpty())
        text += QString(labelMessage).replace(QStringLiteral("%1"), CmnHtmlEscape(label)); // a field's name as written
    else
        text += message;
    text += QStringLiteral("</p>");
    if (!extra.isEmpty())
    {
        // Extra text that already opens a paragraph is appended as it is; otherwise it is wrapped,
        // so "See help." becomes "<p>See help.</p>".
        if (extra.startsWith(QStringLiteral("<p>")))
            text += extra;
        else
            text += QStringLiteral("<p>") + extra + QStringLiteral("</p>");
    }
    return text;
}

void CCmnDataExchange::ShowPlace(CCmnDataExchange& context)
{
    // The tab page and the list row are shown independently; a context with neither changes
    // nothing.
    if (context.tabDialog)
        context.tabDialog->SetCurrentTab(context.tabPage);
    if (context.listWidget)
        context.listWidget->setCurrentRow(context.listRow);
}

void CCmnDataExchange::PrepareFailure(CCmnDataExchange& context, QWidget* widget)
{
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
    ShowPlace(context);
    // Bringing a page forward gives that page its own first focus: the refused
    // widget takes it back.
    if (widget && context.tabDialog)
        widget->setFocus(Qt::OtherFocusReason);
}

bool CCmnDataExchange::Fail(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                            const QString& label, const QString& extra, QWidget* widget)
{
    Warn(context, message, labelMessage, label, extra, widget);
    return false;
}

bool CCmnDataExchange::FailLineEdit(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                                    const QString& label, const QString& extra, QLineEdit* edit)
{
    // Selecting the text first lets the user type over the refused value at once.
    if (edit)
        edit->selectAll();
    return Fail(context, message, labelMessage, label, extra, edit);
}

void CCmnDataExchange::Warn(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                            const QString& label, const QString& extra, QWidget* widget)
{
    PrepareFailure(context, widget);
    // The warning's title is the application name, unlike AskContinue, whose title is the parent's
    // window title, or empty when no parent is found.
    CmnMessageBoxOk(QMessageBox::Warning, MessageParent(context), CmnAppDescriptor()->ApplicationName(),
                    MessageText(message, labelMessage, label, extra));
}

void CCmnDataExchange::WarnLineEdit(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                                    const QString& label, const QString& extra, QLineEdit* edit)
{
    if (edit)
        edit->selectAll();
    Warn(context, message, labelMessage, label, extra, edit);
}

bool CCmnDataExchange::AskContinue(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                                   const QString& label, const QString& extra, QWidget* widget)
{
    PrepareFailure(context, widget);
    // The built message comes first, then a fixed request for confirmation, translated in the
    // QWidget context.
    const QString question = QWidget::tr("<p>%1</p><p>Do you wish to continue anyway?</p>")
                                 .arg(MessageText(message, labelMessage, label, extra));
    QWidget* parent = MessageParent(context);
    // Only an explicit Yes accepts the value; any other answer returns false.
    return CmnMessageBoxYesNo(QMessageBox::Question, true, parent, parent ? parent->windowTitle() : QString(),
                              question) == QMessageBox::Yes;
}

bool CCmnDataExchange::AskContinueLineEdit(CCmnDataExchange& context, const QString& message,
                                           const QString& labelMessage, const QString& label, const QString& extra,
                                           QLineEdit* edit)
{
    if (edit)
        edit->selectAll();
    return AskContinue(context, message, labelMessage, label, extra, edit);
}
