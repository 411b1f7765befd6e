#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/exchange/CmnAutomaticOrCustom.h"
#include "common/text/CmnTextEncoding.h"
#include "common/widgets/CmnAutomaticOrCustomPanel.h"
#include "common/widgets/CmnWizard.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;

using TCmnAutomaticOrCustomTextEncoding = TCmnAutomaticOrCustom<CCmnTextEncoding>;

// The "Character Encoding" page of the text import and export: the character set,
// line endings and byte-order mark a file is read or written with, either the
// automatic value or, with Customize ticked, a custom one the user sets.
class CCmnImportExportTextEncodingBasePanel : public CCmnAutomaticOrCustomPanel
{
    Q_OBJECT
public:
    enum EFlags
    {
        Flag_Import = 1,
        Flag_Export = 2,
    };

    CCmnImportExportTextEncodingBasePanel(const QString& description, const QString& helpPage, int flags,
                                          TCmnAutomaticOrCustomTextEncoding* choice, QBoxLayout* hostLayout,
                                          QObject* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;
    // Leaving Customize keeps what the controls hold as the custom value, then
    // the controls show the value now in force.
    void OnCustomChanged(bool fCustom) override;
    // Moves the custom value (fCustom) or the automatic one; saving the automatic
    // value moves nothing, since it never comes from the controls.
    bool ExchangeEncoding(CCmnDataExchange& context, bool fCustom);

    CCmnComboBox* CharsetCombo() const { return m_charsetCombo; }
    CCmnComboBox* LineEndingCombo() const { return m_lineEndingCombo; }
    CCmnCheckBox* BomCheck() const { return m_bomCheck; }

protected:
    int m_nFlags;
    TCmnAutomaticOrCustomTextEncoding* m_choice;

private:
    void ExchangeCharset(CCmnDataExchange& context, QString& charset);

    CCmnLabel* m_charsetLabel;
    CCmnComboBox* m_charsetCombo;
    CCmnLabel* m_lineEndingLabel;
    CCmnComboBox* m_lineEndingCombo;
    CCmnCheckBox* m_bomCheck;
};

// The import's page: the automatic value is worked out from the file's first bytes
// each time the page is entered; Next decodes those bytes into the sample lines.
class CCmnImportTextEncodingPanel : public CCmnImportExportTextEncodingBasePanel
{
    Q_OBJECT
public:
    CCmnImportTextEncodingPanel(const QString& description, const QString& helpPage, int flags,
                                TCmnAutomaticOrCustomTextEncoding* choice, const QByteArray* headBytes,
                                QString* sampleText, QStringList* sampleLines, QBoxLayout* hostLayout,
                                QObject* parent = nullptr);

    // On Next a sample that is plainly not text in the chosen character set (it
    // holds NUL characters) is refused with a message, so that the user chooses
    // another character set instead of importing rubbish.
    bool DataExchange(CCmnDataExchange& context) override;
    void DeduceEncoding();
    void DecodeSample();

private:
    const QByteArray* m_headBytes;
    QString* m_sampleText;
    QStringList* m_sampleLines;
};

class CCmnExportTextEncodingPanel : public CCmnImportExportTextEncodingBasePanel
{
    Q_OBJECT
public:
    CCmnExportTextEncodingPanel(const QString& description, const QString& helpPage, int flags,
                                TCmnAutomaticOrCustomTextEncoding* choice, QBoxLayout* hostLayout,
                                QObject* parent = nullptr);
};

class CCmnImportTextEncodingPage : public CCmnWizardPanelPage
{
    Q_OBJECT
public:
    CCmnImportTextEncodingPage(int flags, TCmnAutomaticOrCustomTextEncoding* choice, const QByteArray* headBytes,
                               QString* sampleText, QStringList* sampleLines, QWidget* parent = nullptr);

    void SaveInitialValues() override { m_snapshot = *m_choice; }
    void RestoreInitialValues() override { *m_choice = m_snapshot; }
    CCmnImportTextEncodingPanel* EncodingPanel() const { return m_panel; }

private:
    TCmnAutomaticOrCustomTextEncoding* m_choice;
    TCmnAutomaticOrCustomTextEncoding m_snapshot;
    CCmnImportTextEncodingPanel* m_panel;
};

class CCmnExportTextEncodingPage : public CCmnWizardPanelPage
{
    Q_OBJECT
public:
    CCmnExportTextEncodingPage(int flags, TCmnAutomaticOrCustomTextEncoding* choice, QWidget* parent = nullptr);

    void SaveInitialValues() override { m_snapshot = *m_choice; }
    void RestoreInitialValues() override { *m_choice = m_snapshot; }
    CCmnExportTextEncodingPanel* EncodingPanel() const { return m_panel; }

private:
    TCmnAutomaticOrCustomTextEncoding* m_choice;
    TCmnAutomaticOrCustomTextEncoding m_snapshot;
    CCmnExportTextEncodingPanel* m_panel;
};
