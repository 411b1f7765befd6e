/*
 * Imports a data file from the older programs into the register. The file is loaded whole from the
 * caller's device, then conversion options are asked in a modal dialog while the progress dialog
 * is hidden, and only after acceptance are the animals converted, with their messages collected in
 * lines. The options are exchanged with the settings before the dialog and again once it is
 * accepted. Success returns an empty text and gives the bundle the register's fields settings;
 * every failure or cancellation returns a non-empty text.
 */
#include <QIODevice>

#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/import/BioImportProgressDialog.h"
#include "breeding/legacy/conversion/BioImportLegacyAnimals.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParams.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParamsDialog.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/reader/BioLegacyFileSuffixes.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminology.h"
#include "common/text/CmnFileName.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnProgressDialog.h"

QString CDocument::ImportLegacyFile(CCmnProgressDialog* progress, QString* message, QStringList* log,
                                    const QString& path, QIODevice* file, CDocumentSettingsBundle* settings,
                                    QWidget* parent)
{
    // The older file is only read, from the device the caller opened read-only.
    CBioLegacyDataImport_KvDoc legacy;
    const QString loadError = legacy.LoadFile(file);
    if (!loadError.isEmpty())
    {
        // Only the extension decides which program the message names: the Kv suffixes name one
        // program, every other legacy suffix names the other.
        const QString program = BioLegacyIsKvFileSuffix(CmnFileExtension(path).toLower()) ? QStringLiteral("Kestrova")
                                                                                          : QStringLiteral("Lothmere");
        return QStringLiteral("Unable to load file - %1. Please check that the file is a valid pedigree database "
                              "created using %2 (any version).")
            .arg(loadError, program);
    }

    CBioLegacyDataImportParams params;
    // The options start from the loaded file, with the default contexts of kinds 0, 1 and 4.
    params.InitFromDoc(legacy, BioDefaultFieldContexts(0), BioDefaultFieldContexts(1), BioDefaultFieldContexts(4));
    // The call with true comes only after acceptance, so a cancelled dialog never reaches it.
    params.ExchangeSettings(false, path);
    {
        // The options are asked while the progress dialog waits hidden: reset also
        // stops its timer, which would show it (modal) over them.
        if (progress)
        {
            progress->reset();
            progress->hide();
        }
        CBioLegacyDataImportParamsDialog dialog(params, parent);
        int result = 0;
        {
            // The suspension is scoped to exec alone, so the busy cursor is back before the
            // conversion starts.
            CCmnBusyCursorSuspension idle;
            result = dialog.exec();
        }
        // The progress dialog stays hidden on this path.
        if (result != QDialog::Accepted)
            return QStringLiteral("Import cancelled");
        // The dialog edits its own copy, which is taken back only on acceptance.
        params = dialog.Params();
    }
    params.ExchangeSettings(true, path);
    if (progress)
        progress->show();

    QStringList lines;
    QString error;
    {
        CBioImportProgressDialog progressAdapter(progress);
        // With no progress dialog the converter gets null rather than an adapter around a null
        // pointer.
        error = BioImportLegacyAnimals(*m_register, legacy, params, &lines, progress ? &progressAdapter : nullptr);
    }
    // The lines reach the log even when the conversion fails.
    if (log)
        log->append(lines);
    if (!error.isEmpty())
        return error;
    // What the conversion left out is listed in the messages; the user is told once
    // that there is something to read there.
    if (message && !lines.isEmpty())
    {
        // With a count of 1 the text reads "1 animal was imported"; with 5, "5 animals were
        // imported", the word plural and lower-case, and escaped because the message is rich text.
        const int count = m_register->RecordCount();
        const QString animals =
            BioTermText(BioTerm_Animal, BioTermFlag_Lower | (count == 1 ? 0 : BioTermFlag_Plural));
        *message += QStringLiteral("<p>%1 %2 %3 imported, but not everything in the file could be taken over as "
                                   "it stands.</p><p>The Messages window lists each case (%4 in all).</p>")
                        .arg(QString::number(count), CmnHtmlEscape(animals),
                             count == 1 ? QStringLiteral("was") : QStringLiteral("were"), QString::number(lines.size()));
    }
    // The bundle takes the register's fields settings only on success.
    settings->fieldsSettings = m_register->FieldsSettings();
    return QString();
}
