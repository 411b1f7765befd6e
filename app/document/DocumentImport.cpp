#include <QIODevice>

#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/import/BioAutomaticOrCustomImportColsPage.h"
#include "breeding/import/BioImportColsSettings.h"
#include "breeding/import/BioImportDelimitedText.h"
#include "breeding/import/BioImportProgressDialog.h"
#include "breeding/legacy/reader/BioLegacyFileSuffixes.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/exchange/CmnImportExportCSVWizardBase.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFileName.h"
#include "common/text/CmnPerFileHiddenSettings.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnProgressDialog.h"

namespace
{
const QString ColumnsKey = QStringLiteral("columns");
// Encoding page options: none; format page options: those of an import.
constexpr int kEncodingPageFlags = 0;
constexpr int kFormatPageFlags = 28;
constexpr int kMaxUserFields = 100;

// A column specification given as text (remembered or in an options file) becomes
// the custom choice when it reads.
bool TakeCustomColumns(CBioImportColsSettings& columns, const QString& text)
{
    CBioImportColsSpec spec;
    if (text.isEmpty() || !spec.FromText(text))
        return false;
    columns.Custom = spec;
    columns.Automatic = false;
    columns.CustomFromDeduced = false;
    return true;
}
}

QString CDocument::ImportFile(CCmnProgressDialog* progress, QString* message, QStringList* log, const QString& path,
                              QIODevice* file, CDocumentSettingsBundle* settings, QWidget* parent)
{
    // The older programs' files are known by their extensions, whatever they hold;
    // every other file is read as delimited text.
    if (BioLegacyIsLegacyFileSuffix(CmnFileExtension(path).toLower()))
        return ImportLegacyFile(progress, message, log, path, file, settings, parent);
    CCmnImportCSVWizard wizard(path, kEncodingPageFlags, kFormatPageFlags, parent);
    CBioImportColsSettings columns;
    wizard.AddPage(new CBioAutomaticOrCustomImportColsPage(&columns, wizard.HeaderLabelsPointer(),
                                                           wizard.DataRowsPointer()));

    CCmnFileSpecificHiddenSettings* remembered = CCmnFileSpecificHiddenSettings::Get();
    if (remembered)
        TakeCustomColumns(columns, remembered->Value(path, ColumnsKey).toString());

    wizard.HeadBytes() = file->read(CCmnImportCSVWizard::kHeadSize);
    if (!file->seek(0))
        return QStringLiteral("Unable to read file");

    wizard.DeduceTextFileSettings(path);
    TakeCustomColumns(columns, wizard.DeducedValue(ColumnsKey));

    if (wizard.ShowWizard())
    {
        // The wizard runs while the progress dialog waits hidden: reset also stops its
        // timer, which would show it (modal) over the wizard.
        if (progress)
        {
            progress->reset();
            progress->hide();
        }
        int result = 0;
        {
            CCmnBusyCursorSuspension idle;
            result = wizard.exec();
        }
        if (result != QDialog::Accepted)
            return QStringLiteral("!");
        if (progress)
            progress->show();
    }
    else
    {
        wizard.DeduceWithoutShowing();
        // The columns page never ran: its deduction is made here, so that a file
        // imported without the wizard is read as it would be with it.
        if (columns.Automatic)
            columns.Deduced.Deduce(wizard.HeaderLabels(), wizard.DataRows(), columns.Deduced.DateFormat);
    }

    if (!columns.Automatic && remembered)
        remembered->SetValue(path, ColumnsKey, columns.Custom.ToText());

    const QString note = QStringLiteral("%1 has a maximum of %2 user fields.")
                             .arg(CmnAppDescriptor()->ApplicationName())
                             .arg(kMaxUserFields);
    CCmnRegFieldContexts contexts = BioDefaultFieldContexts(0);
    const CCmnRegFieldContexts more = BioDefaultFieldContexts(3);
    contexts.nFirstMask |= more.nFirstMask;
    contexts.nSecondMask |= more.nSecondMask;

    QStringList lines;
    const QString charsetNote = wizard.CharsetNote();
    if (!charsetNote.isEmpty())
        lines.append(charsetNote);
    QString error;
    {
        CBioImportProgressDialog progressAdapter(progress);
        error = BioImportDelimitedText(*m_register, progress ? &progressAdapter : nullptr, lines, contexts,
                                       wizard.Encoding(), wizard.Format(), columns.Current(), file, kMaxUserFields,
                                       note);
    }
    if (log)
        log->append(lines);
    if (!error.isEmpty())
        return error;
    settings->fieldsSettings = m_register->FieldsSettings();
    return QString();
}
