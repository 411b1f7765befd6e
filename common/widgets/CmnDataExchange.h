#pragma once

#include <QString>

class CCmnDialogEx;
class CCmnTabDialog;
class QLineEdit;
class QListWidget;
class QWidget;
class QWizard;
class QWizardPage;

// The context of one data exchange of a dialog, tab, panel, wizard page or
// control: the direction, and where to send the user when a value is refused (the
// tab to bring forward, the window to parent the warning, the list row to
// select). It owns nothing and lives on the stack for one load or one save.
class CCmnDataExchange
{
public:
    // Not tied to a page (for example values moved between two tabs of a dialog).
    explicit CCmnDataExchange(bool fSave);
    CCmnDataExchange(bool fSave, CCmnDialogEx* dialog);
    CCmnDataExchange(bool fSave, CCmnTabDialog* tabDialog, QWidget* page);
    // The kit's wizards and wizard pages.
    CCmnDataExchange(bool fSave, QWizard* wizard, QWizardPage* page);

    bool IsSave() const { return save; }
    bool IsLoad() const { return !save; }
    // True when the transfer functions accept what the widgets hold unchecked.
    bool NoChecks() const { return noChecks; }

    // Refusals: focus the widget (a line edit gets its text selected first), show
    // the tab and list row, warn; Fail returns false so that a transfer function
    // can return its result directly.
    static bool Fail(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                     const QString& label, const QString& extra, QWidget* widget);
    static bool FailLineEdit(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                             const QString& label, const QString& extra, QLineEdit* edit);
    // As Fail, but asks whether to accept the value anyway; true on Yes.
    static bool AskContinue(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                            const QString& label, const QString& extra, QWidget* widget);
    static bool AskContinueLineEdit(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                                    const QString& label, const QString& extra, QLineEdit* edit);
    // As Fail, without a result.
    static void Warn(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                     const QString& label, const QString& extra, QWidget* widget);
    static void WarnLineEdit(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                             const QString& label, const QString& extra, QLineEdit* edit);
    // Brings the page forward in the tab dialog and selects the list row.
    static void ShowPlace(CCmnDataExchange& context);
    // The failure widget, else the dialog, else the wizard, else the tab dialog.
    static QWidget* MessageParent(const CCmnDataExchange& context);
    // "<p>message</p>" (the label message with the label, escaped, when both are
    // given), then the extra paragraph.
    static QString MessageText(const QString& message, const QString& labelMessage, const QString& label,
                               const QString& extra);

    bool save = false;
    // Every transfer accepts what the widget holds, as the per-call flag 0x40 does.
    bool noChecks = false;
    QWidget* failureWidget = nullptr;
    CCmnDialogEx* dialog = nullptr;
    CCmnTabDialog* tabDialog = nullptr;
    QWidget* tabPage = nullptr;
    QWizard* wizard = nullptr;
    QWizardPage* wizardPage = nullptr;
    QListWidget* listWidget = nullptr;
    int listRow = 0;

private:
    static void PrepareFailure(CCmnDataExchange& context, QWidget* widget);
};
