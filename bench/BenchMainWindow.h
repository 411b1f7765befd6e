#pragma once

// What the benchmarks that time the program's main window share: the program
// started as its own start starts it, offscreen and unattended, and a file opened in
// the window until the window is drawn.

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QString>

#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "bench/BenchSupport.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnMessageBoxPresenter.h"

// The program's start up to its application object, offscreen: before QApplication.
// BenchStopProgram after the application object is gone.
inline void BenchStartProgram()
{
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CmnAppStartup(AppDescriptor());
    AppCreateSettings();
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void BenchStopProgram()
{
    AppDestroySettings();
}

// While it lives, every message box is answered with `answer` and every dialog is
// rejected, as if nobody sat at the screen.
class CBenchUnattended
{
public:
    explicit CBenchUnattended(QMessageBox::StandardButton answer)
        : m_messages(answer)
    {
        CCmnMessageBoxPresenter::Install(&m_messages);
        CCmnDialogRunner::Install(&m_dialogs);
    }

    ~CBenchUnattended()
    {
        CCmnMessageBoxPresenter::Install(nullptr);
        CCmnDialogRunner::Install(nullptr);
    }

    CBenchUnattended(const CBenchUnattended&) = delete;
    CBenchUnattended& operator=(const CBenchUnattended&) = delete;

private:
    class CMessages : public CCmnMessageBoxPresenter
    {
    public:
        explicit CMessages(QMessageBox::StandardButton answer)
            : m_answer(answer)
        {
        }
        int Exec(QMessageBox&) override { return m_answer; }

    private:
        const QMessageBox::StandardButton m_answer;
    };

    class CDialogs : public CCmnDialogRunner
    {
    public:
        int Exec(QDialog&) override { return QDialog::Rejected; }
    };

    CMessages m_messages;
    CDialogs m_dialogs;
};

// The window at 1280 x 800, shown but on no screen.
inline void BenchShowMainWindow(CMainWindow& window)
{
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();
}

// Opens the file in the window and draws the window: the time that passed and the
// processor time it took, in ms. False when the file did not open or the window drew
// nothing. The document is left unmodified, so that the next open asks nothing.
inline bool BenchOpenAndDraw(CMainWindow& window, const QString& path, double& ms, double& cpuMs)
{
    QElapsedTimer timer;
    const double cpu = BenchCpuMs();
    timer.start();
    if (!window.LoadDocument(path, CMainWindow::Load_NoSaveQuestion) || !window.HasDocument())
        return false;
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ms = BenchMs(timer);
    cpuMs = BenchCpuMs() - cpu;
    window.Document()->SetModified(false);
    window.DocumentWidget()->SetSettingsModified(false);
    return !shot.isNull();
}
