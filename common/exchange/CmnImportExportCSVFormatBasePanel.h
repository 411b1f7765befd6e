#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/exchange/CmnAutomaticOrCustom.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/widgets/CmnAutomaticOrCustomPanel.h"
#include "common/widgets/CmnWizard.h"

class CCmnCheckBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnRadioButton;

using TCmnAutomaticOrCustomCSVFormat = TCmnAutomaticOrCustom<CCmnCSVFormat>;

// The "Column Formatting" page of the text import and export: separator, quote
// character and its escape style, comment character, header line and blank
// stripping, either the automatic format or, with Customize ticked, a custom one.
class CCmnImportExportCSVFormatBasePanel : public CCmnAutomaticOrCustomPanel
{
    Q_OBJECT
public:
    enum EFlags
    {
        Flag_Import = 1,       // "Has header line (column labels)"
        Flag_Export = 2,       // "Write header line (column labels)"
        Flag_Standard = 4,     // passed by both callers; no effect
        Flag_Comment = 8,      // the "Comment:" row is shown
        Flag_StripSpaces = 16, // the "Strip spaces" check box is shown
    };

    CCmnImportExportCSVFormatBasePanel(const QString& description, const QString& helpPage, int flags,
                                       TCmnAutomaticOrCustomCSVFormat* choice, QBoxLayout* hostLayout,
                                       QObject* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;
    void EnableCustomControls(bool fEnable) override;
    // Leaving Customize saves the controls into the custom value (a refused entry
    // is reported), then the controls show the value now in force.
    void OnCustomChanged(bool fCustom) override;
    // Moves the custom value (fCustom) or the automatic one, stopping at the first
    // refused entry; saving the automatic value moves nothing.
    bool ExchangeFormat(CCmnDataExchange& context, bool fCustom);

    CCmnLineEdit* SeparatorEdit() const { return m_separatorEdit; }
    CCmnLineEdit* QuoteEdit() const { return m_quoteEdit; }
    CCmnRadioButton* DoubledRadio() const { return m_doubledRadio; }
    CCmnRadioButton* BackslashRadio() const { return m_backslashRadio; }
    CCmnLineEdit* CommentEdit() const { return m_commentEdit; }
    CCmnCheckBox* HeaderCheck() const { return m_headerCheck; }
    CCmnCheckBox* StripCheck() const { return m_stripCheck; }
    // The export's note on what an empty quote box writes, shown while the box is
    // empty; none on the import's page.
    CCmnLabel* QuoteNote() const { return m_quoteNote; }

protected:
    int m_nFlags;
    TCmnAutomaticOrCustomCSVFormat* m_choice;

private:
    CCmnLineEdit* m_separatorEdit = nullptr;
    CCmnLineEdit* m_quoteEdit = nullptr;
    CCmnRadioButton* m_doubledRadio = nullptr;
    CCmnRadioButton* m_backslashRadio = nullptr;
    CCmnLineEdit* m_commentEdit = nullptr;
    CCmnCheckBox* m_headerCheck = nullptr;
    CCmnCheckBox* m_stripCheck = nullptr;
    CCmnLabel* m_quoteNote = nullptr;

    void UpdateQuoteNote();
};

// The import's page: the automatic format is deduced from the sample lines each
// time the page is entered by Next; Next splits the sample into the header labels
// and data rows that the column page reads.
class CCmnImportCSVFormatPanel : public CCmnImportExportCSVFormatBasePanel
{
    Q_OBJECT
public:
    CCmnImportCSVFormatPanel(const QString& description, const QString& helpPage, int flags,
                             TCmnAutomaticOrCustomCSVFormat* choice, const QStringList* sampleLines,
                             QStringList* headerLabels, QList<QStringList>* dataRows, QBoxLayout* hostLayout,
                             QObject* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;
    void DeduceFormat();
    void SplitSample();

private:
    const QStringList* m_sampleLines;
    QStringList* m_headerLabels;
    QList<QStringList>* m_dataRows;
};

class CCmnExportCSVFormatPanel : public CCmnImportExportCSVFormatBasePanel
{
    Q_OBJECT
public:
    CCmnExportCSVFormatPanel(const QString& description, const QString& helpPage, int flags,
                             TCmnAutomaticOrCustomCSVFormat* choice, QBoxLayout* hostLayout,
                             QObject* parent = nullptr);
};

class CCmnImportCSVFormatPage : public CCmnWizardPanelPage
{
    Q_OBJECT
public:
    CCmnImportCSVFormatPage(int flags, TCmnAutomaticOrCustomCSVFormat* choice, const QStringList* sampleLines,
                            QStringList* headerLabels, QList<QStringList>* dataRows, QWidget* parent = nullptr);

    void SaveInitialValues() override { m_snapshot = *m_choice; }
    void RestoreInitialValues() override { *m_choice = m_snapshot; }
    CCmnImportCSVFormatPanel* FormatPanel() const { return m_panel; }

private:
    TCmnAutomaticOrCustomCSVFormat* m_choice;
    TCmnAutomaticOrCustomCSVFormat m_snapshot;
    CCmnImportCSVFormatPanel* m_panel;
};

class CCmnExportCSVFormatPage : public CCmnWizardPanelPage
{
    Q_OBJECT
public:
    CCmnExportCSVFormatPage(int flags, TCmnAutomaticOrCustomCSVFormat* choice, QWidget* parent = nullptr);

    void SaveInitialValues() override { m_snapshot = *m_choice; }
    void RestoreInitialValues() override { *m_choice = m_snapshot; }
    CCmnExportCSVFormatPanel* FormatPanel() const { return m_panel; }

private:
    TCmnAutomaticOrCustomCSVFormat* m_choice;
    TCmnAutomaticOrCustomCSVFormat m_snapshot;
    CCmnExportCSVFormatPanel* m_panel;
};
