#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/exchange/CmnImportExportCSVFormatBasePanel.h"
#include "common/exchange/CmnImportExportTextEncodingBasePanel.h"
#include "common/widgets/CmnWizard.h"

// The base of the text import and export wizards: whether the caller shows the
// wizard at all (an options file can say no), and the path of the file, under which
// the user's custom choices are remembered.
class CCmnImportExportCSVWizardBase : public CCmnWizardEx
{
    Q_OBJECT
public:
    CCmnImportExportCSVWizardBase(const QString& key, QWidget* parent, Qt::WindowFlags flags);

    // Reads "showwizard": 0, or any text that is not a non-zero number, hides the
    // wizard.
    void ApplyDeducedValues() override;

    bool ShowWizard() const { return m_fShowWizard; }
    const QString& Key() const { return m_key; }

protected:
    // Before the wizard runs: a custom value remembered for the file is taken up,
    // unless something (an options file) fixed one already.
    void LoadRememberedChoices(TCmnAutomaticOrCustomTextEncoding& encoding, TCmnAutomaticOrCustomCSVFormat& format);
    // After it was finished: the custom values in force are remembered for the file.
    void StoreRememberedChoices(const TCmnAutomaticOrCustomTextEncoding& encoding,
                                const TCmnAutomaticOrCustomCSVFormat& format);
    // Takes "textencoding" and "csvformat" of the options file as custom values.
    void ApplyDeducedChoices(TCmnAutomaticOrCustomTextEncoding& encoding, TCmnAutomaticOrCustomCSVFormat& format,
                             bool fFixCustom);

    bool m_fShowWizard = true;
    QString m_key;
};

// "Import CSV": the character encoding and column formatting of a text file to
// import, deduced from the file's first bytes (which the caller puts in
// HeadBytes()), with the header labels and data rows of that sample for the column
// page that the caller adds.
class CCmnImportCSVWizard : public CCmnImportExportCSVWizardBase
{
    Q_OBJECT
public:
    // The import reads this much of the file for the sample.
    static constexpr int kHeadSize = 10000;

    CCmnImportCSVWizard(const QString& importFilePath, int encodingPageFlags, int formatPageFlags,
                        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int exec() override;
    void ApplyDeducedValues() override;
    // When the wizard is not shown: the same deductions its pages make (encoding
    // from the head bytes, the sample lines, the format from them, the header labels
    // and data rows), so that a file imported without the wizard is read as it
    // would be with it. Custom values fixed by the options file stay in force.
    void DeduceWithoutShowing();

    // When the character set in force is the automatic one and the file's bytes were
    // not valid in the locale's (an 8-bit file where the locale's is UTF-8), so that
    // the locale's 8-bit charset was deduced instead: a note for the import's messages
    // that says which one the file was read in. Empty otherwise.
    QString CharsetNote() const;

    QByteArray& HeadBytes() { return m_headBytes; }
    TCmnAutomaticOrCustomTextEncoding& EncodingChoice() { return m_encoding; }
    TCmnAutomaticOrCustomCSVFormat& FormatChoice() { return m_format; }
    const CCmnTextEncoding& Encoding() const { return m_encoding.Current(); }
    const CCmnCSVFormat& Format() const { return m_format.Current(); }
    const QString& SampleText() const { return m_sampleText; }
    const QStringList& SampleLines() const { return m_sampleLines; }
    const QStringList& HeaderLabels() const { return m_headerLabels; }
    const QList<QStringList>& DataRows() const { return m_dataRows; }
    // For the column page, which reads them when it is entered.
    QStringList* HeaderLabelsPointer() { return &m_headerLabels; }
    QList<QStringList>* DataRowsPointer() { return &m_dataRows; }
    CCmnImportTextEncodingPage* EncodingPage() const { return m_encodingPage; }
    CCmnImportCSVFormatPage* FormatPage() const { return m_formatPage; }

private:
    TCmnAutomaticOrCustomTextEncoding m_encoding;
    TCmnAutomaticOrCustomCSVFormat m_format;
    QByteArray m_headBytes;
    QString m_sampleText;
    QStringList m_sampleLines;
    QStringList m_headerLabels;
    QList<QStringList> m_dataRows;
    CCmnImportTextEncodingPage* m_encodingPage;
    CCmnImportCSVFormatPage* m_formatPage;
};

// "Export CSV": the character encoding and column formatting of a text file to
// write. The caller may replace the automatic values before running it.
class CCmnExportCSVWizard : public CCmnImportExportCSVWizardBase
{
    Q_OBJECT
public:
    CCmnExportCSVWizard(const QString& key, int encodingPageFlags, int formatPageFlags, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    int exec() override;
    void ApplyDeducedValues() override;

    TCmnAutomaticOrCustomTextEncoding& EncodingChoice() { return m_encoding; }
    TCmnAutomaticOrCustomCSVFormat& FormatChoice() { return m_format; }
    const CCmnTextEncoding& Encoding() const { return m_encoding.Current(); }
    const CCmnCSVFormat& Format() const { return m_format.Current(); }
    CCmnExportTextEncodingPage* EncodingPage() const { return m_encodingPage; }
    CCmnExportCSVFormatPage* FormatPage() const { return m_formatPage; }

private:
    TCmnAutomaticOrCustomTextEncoding m_encoding;
    TCmnAutomaticOrCustomCSVFormat m_format;
    CCmnExportTextEncodingPage* m_encodingPage;
    CCmnExportCSVFormatPage* m_formatPage;
};
