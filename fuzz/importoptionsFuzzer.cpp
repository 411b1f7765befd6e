// The options file that may lie beside a delimited file to import (herd-vor.txt beside
// herd.csv), read by the document's import as the program reads it: the input up to
// its first form feed is the options file, the rest the file to import. Whatever the
// options say (the character set, the column formatting, the columns, whether the
// wizard is shown) and whatever the file, the import either ends with a message and
// leaves no animal behind, or gives a register whose every parent link names an animal
// of the register, where no animal is its own ancestor, and whose list of all animals
// is the one the register makes of its records itself. When the wizard is shown the
// user takes what it deduced: Next on every page, then Finish.
#include "FuzzRegister.h"
#include "FuzzSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QWizard>

#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnMessageBoxPresenter.h"
#include "common/widgets/CmnWizard.h"

namespace
{
// A message while a page is left is cancelled.
class CUnattendedMessages : public CCmnMessageBoxPresenter
{
public:
    int Exec(QMessageBox&) override { return QMessageBox::Cancel; }
};

// The wizard is taken as it stands: Next on every page, then Finish; a page that cannot
// be left cancels it. Any other dialog is cancelled.
class CAcceptingWizard : public CCmnDialogRunner
{
public:
    int Exec(QDialog& dialog) override
    {
        auto* wizard = qobject_cast<QWizard*>(&dialog);
        if (!wizard)
            return QDialog::Rejected;
        wizard->setAttribute(Qt::WA_DontShowOnScreen);
        wizard->show();
        while (wizard->nextId() != -1)
        {
            const int page = wizard->currentId();
            wizard->next();
            if (wizard->currentId() == page)
                break;
        }
        if (wizard->nextId() == -1 && wizard->button(QWizard::FinishButton))
            wizard->button(QWizard::FinishButton)->click();
        const int result = wizard->isVisible() ? int(QDialog::Rejected) : wizard->result();
        wizard->hide();
        return result;
    }
};

QString g_dataPath;
QString g_optionsPath;

// The offscreen platform says at every wizard shown that it cannot size windows by
// their contents; the log keeps everything else.
QtMessageHandler g_defaultHandler = nullptr;
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("does not support propagateSizeHints")))
        g_defaultHandler(type, context, text);
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // An options file of a few lines and the head of a file to import.
    FuzzDefaultMaxLen(argc, argv, 8192);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    static int appArgc = 1;
    static char name[] = "vorlin-fuzz";
    static char* appArgv[] = {name, nullptr};
    new QApplication(appArgc, appArgv); // lives for the whole run
    g_defaultHandler = qInstallMessageHandler(DropSizeHintNotes);
    FuzzInitialize();
    CBioTerminologySettings::CreateGlobal();
    static CUnattendedMessages messages;
    static CAcceptingWizard dialogs;
    CCmnMessageBoxPresenter::Install(&messages);
    CCmnDialogRunner::Install(&dialogs);
    const QString folder =
        QDir::temp().filePath(QStringLiteral("vorlin-fuzz-importoptions-%1").arg(QCoreApplication::applicationPid()));
    FUZZ_CHECK(QDir().mkpath(folder));
    g_dataPath = QDir(folder).filePath(QStringLiteral("herd.csv"));
    g_optionsPath = CCmnWizardEx::OptionsFilePath(g_dataPath);
    FUZZ_CHECK(g_optionsPath == QDir(folder).filePath(QStringLiteral("herd-vor.txt")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzBytes(data, size);
    const int split = input.indexOf('\f');
    QByteArray file = split < 0 ? QByteArray() : input.mid(split + 1);
    {
        QFile options(g_optionsPath);
        FUZZ_CHECK(options.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray text = split < 0 ? input : input.left(split);
        FUZZ_CHECK(options.write(text) == text.size());
    }
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);

    CDocument document;
    CDocumentSettingsBundle settings;
    QString message;
    QStringList log;
    const QString error = document.ImportFile(nullptr, &message, &log, g_dataPath, &buffer, &settings, nullptr);
    CBioReg& reg = *document.Register();
    if (!error.isEmpty())
        FUZZ_CHECK(reg.RecordCount() == 0);
    else
        FuzzCheckRegisterSound(reg);
    return 0;
}
