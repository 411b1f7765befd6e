// What comes after the reader: the data file, from its decompressed stream (compressed
// here), is opened in the main window as the user opens it; the pedigree chart of its
// first animals is built and the window with the chart and the list of animals drawn,
// offscreen. Nothing may crash, and no input may hold the program up: each one has a
// time limit, counted in the processor time of this thread so that a busy machine does
// not make a slow input of a quick one.
#include "FuzzDocument.h"
#include "FuzzSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>

#include <cstdio>
#include <ctime>

#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegInteractive.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnMessageBoxPresenter.h"

namespace
{
// The processor time one input may take grows with its size: a small file needs 0.1 to
// 0.3 s with the sanitizers, and the largest seed (long texts, 285 kB) 1.2 s alone and
// 2 s beside eleven other fuzzers on eight cores, which a fixed limit of 2 s failed. A
// second plus ten per megabyte leaves three times that, and still stops a small input
// that would keep the user waiting.
constexpr double TimeLimitBaseSeconds = 1.0;
constexpr double TimeLimitSecondsPerMegabyte = 10.0;
// The animals whose chart is built, from the first.
constexpr int ChartsShown = 3;

// Nobody answers: a message is cancelled, a dialog rejected.
class CUnattendedMessages : public CCmnMessageBoxPresenter
{
public:
    int Exec(QMessageBox&) override { return QMessageBox::Cancel; }
};

class CUnattendedDialogs : public CCmnDialogRunner
{
public:
    int Exec(QDialog&) override { return QDialog::Rejected; }
};

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

CMainWindow* g_window = nullptr;
QString g_path;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CmnAppStartup(AppDescriptor());
    AppCreateSettings();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    new QApplication(*argc, *argv); // lives for the whole run
    static CUnattendedMessages messages;
    static CUnattendedDialogs dialogs;
    CCmnMessageBoxPresenter::Install(&messages);
    CCmnDialogRunner::Install(&dialogs);
    BioInstallRecordDialogs();
    BioSetTermFlag(BioTerm_Name, true, false);
    BioSetTermFlag(BioTerm_Title, true, false);
    BioSetTermFlag(BioTerm_Suffix, true, false);
    g_path = QDir::temp().filePath(QStringLiteral("vorlin-fuzz-chart-%1.vor").arg(QCoreApplication::applicationPid()));
    g_window = new CMainWindow; // lives for the whole run
    g_window->setAttribute(Qt::WA_DontShowOnScreen);
    g_window->resize(1024, 700);
    g_window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const double start = ThreadSeconds();
    {
        QFile file(g_path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray bytes = FuzzCompressStream(FuzzBytes(data, size));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    if (g_window->LoadDocument(g_path, CMainWindow::Load_NoSaveQuestion) && g_window->HasDocument())
    {
        CBioRegThemedFormInterface* chart = g_window->DocumentWidget()->PedigreeInterface();
        FUZZ_CHECK(chart != nullptr);
        const QVector<int> recNos = g_window->Document()->Register()->UsedRecNos();
        for (int i = 0; i < recNos.size() && i < ChartsShown; ++i)
        {
            chart->ShowRecord(recNos.at(i));
            QCoreApplication::processEvents();
        }
        // The window as the user sees it: the last chart and the list beside it.
        FUZZ_CHECK(!g_window->grab().toImage().isNull());
        // Nothing is to be saved; the next file replaces this one without a question.
        g_window->Document()->SetModified(false);
        g_window->DocumentWidget()->SetSettingsModified(false);
    }
    const double seconds = ThreadSeconds() - start;
    const double limit = TimeLimitBaseSeconds + TimeLimitSecondsPerMegabyte * double(size) / 1e6;
    if (seconds > limit)
        std::fprintf(stderr, "the input of %zu bytes took %.1f s of processor time (limit %.1f s)\n", size, seconds,
                     limit);
    FUZZ_CHECK(seconds <= limit);
    return 0;
}
