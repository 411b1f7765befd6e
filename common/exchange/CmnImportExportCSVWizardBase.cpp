/*
 * Drives the CSV import and export wizards around two shared choices, the text encoding and the
 * CSV format, each automatic or custom. An options file can fix custom values and hide the wizard
 * through ApplyDeducedValues. exec takes up the values remembered under m_key for choices still
 * marked fCustomFollows, runs the pages, and writes the custom values back only when the user
 * finishes. The import wizard's pages and DeduceWithoutShowing share the head bytes, sample text
 * and lines, header labels and data rows as members, and each stage reads what the one before it
 * produced.
 */
#include "common/exchange/CmnImportExportCSVWizardBase.h"

#include <QCoreApplication>

#include "common/exchange/CmnCSVRecordReader.h"
#include "common/text/CmnPerFileHiddenSettings.h"
#include "common/text/CmnTextEncoding.h"

namespace
{
// Translates under this file's own context, so these strings are looked up apart from those of
// other files.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnImportExportCSVWizardBase", text);
}

// The same key names are used for the options file (DeducedValue) and the per-file settings, so a
// value is found under one name in either.
const QString kEncodingKey = QStringLiteral("textencoding");
const QString kFormatKey = QStringLiteral("csvformat");
}

CCmnImportExportCSVWizardBase::CCmnImportExportCSVWizardBase(const QString& key, QWidget* parent,
                                                             Qt::WindowFlags flags)
    : CCmnWizardEx(parent, flags)
    , m_key(key)
{
}

void CCmnImportExportCSVWizardBase::ApplyDeducedValues()
{
    // An empty value leaves m_fShowWizard as it was; otherwise toInt gives 0 for text that is not
    // a number, so "no" hides the wizard just as "0" does, while "1" shows it.
    const QString show = DeducedValue(QStringLiteral("showwizard"));
    if (!show.isEmpty())
        m_fShowWizard = show.toInt() != 0;
}

void CCmnImportExportCSVWizardBase::ApplyDeducedChoices(TCmnAutomaticOrCustomTextEncoding& encoding,
                                                        TCmnAutomaticOrCustomCSVFormat& format, bool fFixCustom)
{
    const QString encodingText = DeducedValue(kEncodingKey);
    CCmnTextEncoding parsedEncoding;
    // Only text that parses replaces the custom value and turns Automatic off; empty or unparsable
    // text leaves the whole choice untouched.
    if (!encodingText.isEmpty() && parsedEncoding.FromString(encodingText))
    {
        encoding.custom = parsedEncoding;
        encoding.fAutomatic = false;
        // Clearing fCustomFollows makes LoadRememberedChoices, which acts only while it is set,
        // skip this choice; without fFixCustom the flag stays as it was.
        if (fFixCustom)
            encoding.fCustomFollows = false;
    }
    // The format is handled the same way, whether or not the encoding parsed.
    const QString formatText = DeducedValue(kFormatKey);
    CCmnCSVFormat parsedFormat;
    if (!formatText.isEmpty() && parsedFormat.FromString(formatText))
    {
        format.custom = parsedFormat;
        format.fAutomatic = false;
        if (fFixCustom)
            format.fCustomFollows = false;
    }
}

void CCmnImportExportCSVWizardBase::LoadRememberedChoices(TCmnAutomaticOrCustomTextEncoding& encoding,
                                                          TCmnAutomaticOrCustomCSVFormat& format)
{
    const CCmnFileSpecificHiddenSettings* settings = CCmnFileSpecificHiddenSettings::Get();
    // Without a settings store nothing is loaded and both choices stay as they are.
    if (!settings)
        return;
    // Only a choice still marked fCustomFollows takes up the stored value, and only if FromString
    // accepts it; a refused entry leaves the choice unchanged.
    if (encoding.fCustomFollows)
    {
        CCmnTextEncoding remembered;
        if (remembered.FromString(settings->Value(m_key, kEncodingKey).toString()))
            encoding.FixCustom(remembered);
    }
    if (format.fCustomFollows)
    {
        CCmnCSVFormat remembered;
        if (remembered.FromString(settings->Value(m_key, kFormatKey).toString()))
            format.FixCustom(remembered);
    }
}

void CCmnImportExportCSVWizardBase::StoreRememberedChoices(const TCmnAutomaticOrCustomTextEncoding& encoding,
                                                           const TCmnAutomaticOrCustomCSVFormat& format)
{
    CCmnFileSpecificHiddenSettings* settings = CCmnFileSpecificHiddenSettings::Get();
    // Without a settings store nothing is remembered.
    if (!settings)
        return;
    // A choice left at Automatic keeps what an earlier run remembered.
    if (!encoding.fAutomatic)
        settings->SetValue(m_key, kEncodingKey, encoding.custom.ToString());
    if (!format.fAutomatic)
        settings->SetValue(m_key, kFormatKey, format.custom.ToString());
}

// ---- Import --------------------------------------------------------------------

CCmnImportCSVWizard::CCmnImportCSVWizard(const QString& importFilePath, int encodingPageFlags, int formatPageFlags,
                                         QWidget* parent, Qt::WindowFlags flags)
    : CCmnImportExportCSVWizardBase(importFilePath, parent, flags)
{
    // OR-ing 1 marks the page as the import's (Flag_Import in the panels' enums). The pages get
    // pointers to the members, so the sample lines the encoding page decodes are what the format
    // page reads next.
    m_encodingPage = new CCmnImportTextEncodingPage(encodingPageFlags | 1, &m_encoding, &m_headBytes,
                                                    &m_sampleText, &m_sampleLines);
    AddPage(m_encodingPage);
    m_formatPage =
        new CCmnImportCSVFormatPage(formatPageFlags | 1, &m_format, &m_sampleLines, &m_headerLabels, &m_dataRows);
    AddPage(m_formatPage);
    setWindowTitle(Tr("Import CSV"));
}

void CCmnImportCSVWizard::ApplyDeducedValues()
{
    // With fFixCustom set, a value the options file names is not replaced by a remembered one when
    // exec loads.
    ApplyDeducedChoices(m_encoding, m_format, true);
    CCmnImportExportCSVWizardBase::ApplyDeducedValues();
}

int CCmnImportCSVWizard::exec()
{
    // Remembered values are loaded before the pages show them and stored only on Accepted; a
    // cancelled run leaves the settings untouched.
    LoadRememberedChoices(m_encoding, m_format);
    const int result = CCmnWizardEx::exec();
    if (result != QDialog::Accepted)
        return result;
    StoreRememberedChoices(m_encoding, m_format);
    return result;
}

void CCmnImportCSVWizard::DeduceWithoutShowing()
{
    // Repeats the pages' steps in their order, each using the last one's result: detect the
    // encoding, decode the head bytes with the encoding in force, deduce the format from those
    // lines while keeping the automatic comment character, then split labels and rows with the
    // format in force.
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(m_headBytes);
    m_encoding.SetDeduced(encoding);
    m_sampleLines = CmnDecodeSampleLines(m_headBytes, m_encoding.Current(), &m_sampleText);
    CCmnCSVFormat format;
    format.Deduce(m_sampleLines, m_format.automatic.chComment);
    m_format.SetDeduced(format);
    m_headerLabels = m_format.Current().HeaderFields(m_sampleLines);
    m_dataRows = m_format.Current().DataRows(m_sampleLines);
}

QString CCmnImportCSVWizard::CharsetNote() const
{
    // Without a byte-order mark the detection names a charset of its own only when
    // the locale's does not fit the bytes.
    const CCmnTextEncoding& deduced = m_encoding.automatic;
    if (!m_encoding.fAutomatic || deduced.fBom || deduced.charset == QLatin1String("LOCALE"))
        return QString();
    // Both names go through CmnResolveEncodingName, so the locale's charset is shown by its
    // resolved name and not as "LOCALE".
    return Tr("The file is not %1 text, so it was read in the character set %2. If letters look wrong, import it "
              "again and choose its character set under Customize on the Character Encoding page.")
        .arg(CmnResolveEncodingName(QStringLiteral("LOCALE")), CmnResolveEncodingName(deduced.charset));
}

// ---- Export --------------------------------------------------------------------

CCmnExportCSVWizard::CCmnExportCSVWizard(const QString& key, int encodingPageFlags, int formatPageFlags,
                                         QWidget* parent, Qt::WindowFlags flags)
    : CCmnImportExportCSVWizardBase(key, parent, flags)
{
    // OR-ing 2 marks the export page (Flag_Export); the export has no sample, so its pages take
    // only the two choices.
    m_encodingPage = new CCmnExportTextEncodingPage(encodingPageFlags | 2, &m_encoding);
    AddPage(m_encodingPage);
    m_formatPage = new CCmnExportCSVFormatPage(formatPageFlags | 2, &m_format);
    AddPage(m_formatPage);
    setWindowTitle(Tr("Export CSV"));
}

void CCmnExportCSVWizard::ApplyDeducedValues()
{
    // With fFixCustom false the fCustomFollows flags are left as they were, so
    // LoadRememberedChoices can still apply a remembered value to a choice whose flag is set.
    ApplyDeducedChoices(m_encoding, m_format, false);
    CCmnImportExportCSVWizardBase::ApplyDeducedValues();
}

int CCmnExportCSVWizard::exec()
{
    LoadRememberedChoices(m_encoding, m_format);
    const int result = CCmnWizardEx::exec();
    if (result != QDialog::Accepted)
        return result;
    StoreRememberedChoices(m_encoding, m_format);
    return result;
}
