#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "common/widgets/CmnDialogEx.h"

class CCmnLabel;
class CCmnLineEdit;
class CCmnTextEdit;

// A check of an entered value: the message for the user, empty when the value is
// acceptable. A validator may also set a hint, which goes with its message.
class CCmnValidator
{
public:
    virtual ~CCmnValidator();
    virtual QString Validate(const QVariant& value, QString* hint) = 0;
};

// Clears the hint, asks the validators in order and returns the first message
// (empty when all accept).
QString CmnRunValidators(const QList<CCmnValidator*>& validators, const QVariant& value, QString* hint);

// Asks the user for one string: a prompt above a line edit (or a plain-text
// editor), with validators that must all accept the trimmed text before OK
// closes the dialog. The caller sets the value, prompt and validators, runs exec
// and reads the value back after acceptance. The dialog does not own its
// validators. Subclasses may create their own editor before the first exec.
class CCmnGetStringDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnGetStringDialog(QWidget* parent = nullptr);
    ~CCmnGetStringDialog() override;

    // The text is shown greyed and cannot be changed; no validator runs.
    void SetReadOnly(bool fReadOnly);
    bool IsReadOnly() const { return m_fReadOnly; }
    // Takes effect at the next exec that creates the editors.
    void SetMultiLine(bool fMultiLine) { m_fMultiLine = fMultiLine; }

    int exec() override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnLineEdit* LineEdit() const { return m_lineEdit; }
    CCmnTextEdit* TextEdit() const { return m_textEdit; }
    CCmnLabel* PromptLabel() const { return m_promptLabel; }

    QString m_value;
    QString m_prompt;
    QList<CCmnValidator*> m_validators;

protected:
    bool m_fReadOnly = false;
    bool m_fMultiLine = false;
    CCmnLineEdit* m_lineEdit = nullptr;
    CCmnTextEdit* m_textEdit = nullptr;
    CCmnLabel* m_promptLabel = nullptr;
};
