#pragma once

#include "support/VorlinTest.h"

#include "common/widgets/CmnScreen.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QQueue>
#include <QSplitter>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnMessageBoxPresenter.h"

namespace VorlinTest
{
// Gives a test's application what the program gives its own as it starts: the second
// click of a double-click never lands in a window that the first click opened.
void PrepareApplication();
// Run as each test's application is made, before any test shows a window.
inline const bool fApplicationPrepared = (qAddPreRoutine(PrepareApplication), true);
}

// Answers message boxes in place of the user while it lives. Tests queue the
// answers; every box shown is recorded. A box with no queued answer is answered
// with its escape button and counted in `unexpected`.
class CTestMessageBoxAnswerer : public CCmnMessageBoxPresenter
{
public:
    struct Shown
    {
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString checkBoxText; // empty when the box had no check box
        // The texts as the user reads them (see TestShownBoxText).
        QString shownText;
        QString shownInformativeText;
        // Its buttons' captions as shown (see TestShownCaption), in the box's order.
        QStringList shownCaptions;
    };

    CTestMessageBoxAnswerer();
    ~CTestMessageBoxAnswerer() override;
    int Exec(QMessageBox& box) override;

    // Queues an answer; with tick, the box's check box is ticked before answering.
    void Answer(QMessageBox::StandardButton button, bool tick = false);

    QList<Shown> shown;
    int unexpected = 0;
    // Looks at each box as the user sees it before it is answered: while set, every box
    // is shown (not modal) and handed to it, then answered and hidden.
    std::function<void(QMessageBox&)> inspect;

protected:
    // What the box shows, as recorded in `shown`.
    static Shown Describe(const QMessageBox& box);

private:
    // Gives the queued answer, or the escape when none is left.
    int Respond(QMessageBox& box, const Shown& s);

    struct Pending
    {
        QMessageBox::StandardButton button;
        bool tick;
    };
    QQueue<Pending> m_answers;
};

// Runs modal dialogs in place of the user while it lives. Each queued handler
// gets the next dialog, shown but not modal, and returns its result code; with no
// handler left the dialog is rejected and counted in `unexpected`.
class CTestDialogDriver : public CCmnDialogRunner
{
public:
    using Handler = std::function<int(QDialog&)>;

    CTestDialogDriver();
    ~CTestDialogDriver() override;
    int Exec(QDialog& dialog) override;

    void Then(Handler handler);

    // Presses OK: accept() runs the dialog's own checks; returns the result code,
    // which stays Rejected when the dialog refused to close.
    static int Accept(QDialog& dialog);
    static int Reject(QDialog& dialog);

    QStringList dialogClasses;
    int unexpected = 0;

private:
    QQueue<Handler> m_handlers;
};

// A file dialog handler that chooses the path (or cancels for an empty one) and
// records the dialog's caption and filters.
inline CTestDialogDriver::Handler ChooseFile(const QString& path, QStringList* seen = nullptr)
{
    return [path, seen](QDialog& dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(&dialog);
        if (!fileDialog)
            return int(QDialog::Rejected);
        if (seen)
            *seen << fileDialog->windowTitle() << fileDialog->nameFilters().join(QStringLiteral(";;"));
        if (path.isEmpty())
            return int(QDialog::Rejected);
        // Typed, as a user would: selectFile leaves a focused name box alone.
        const QFileInfo info(path);
        fileDialog->setDirectory(info.absolutePath());
        auto* nameEdit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameEdit)
            return int(QDialog::Rejected);
        nameEdit->setText(info.fileName());
        return int(QDialog::Accepted);
    };
}

// Reads the next popup menu that opens and chooses the entry of that text (or
// dismisses it): its entries, separators as "-", disabled ones after a "~", each
// without its access letter's mark ("&&" stays as written).
class CTestMenuPick
{
public:
    // Looks for the menu until one is open, so that it does not matter how many
    // events run before the menu opens. The entry is chosen with Return, or by typing
    // its access letter.
    void Choose(const QString& text, bool fByLetter = false);

    QStringList entries;
    // The same with the marks of their access letters.
    QStringList lettered;
    int shown = 0;
    QTimer timer;
};

// Screens of fixed sizes and places, in place of the real ones while they live, for
// windows that must fit a screen of another size or open on another monitor. Each
// rectangle is a whole screen, all of it available; the first is the primary.
class CTestScreens : public CCmnScreen
{
public:
    explicit CTestScreens(const QVector<QRect>& screens)
    {
        for (const QRect& rect : screens)
            m_areas.append({rect, rect});
        CCmnScreen::Install(this);
    }
    // Screens whose available parts are smaller than the whole (task bars, docks).
    explicit CTestScreens(const QVector<CCmnScreenArea>& areas)
        : m_areas(areas)
    {
        CCmnScreen::Install(this);
    }
    ~CTestScreens() override { CCmnScreen::Install(nullptr); }
    CTestScreens(const CTestScreens&) = delete;
    CTestScreens& operator=(const CTestScreens&) = delete;
    QVector<CCmnScreenArea> Areas() const override { return m_areas; }

private:
    QVector<CCmnScreenArea> m_areas;
};

// One screen's area of a fixed size and place.
class CTestFixedScreen : public CTestScreens
{
public:
    explicit CTestFixedScreen(const QRect& rect) : CTestScreens({rect}) {}
};

// Screens of fixed sizes (as CTestScreens) on which, while they live, a window the test
// keeps off the screen (Unframe, before the window is shown) stands as a window does
// between its show and the window manager's frame round it: the toolkit reads no frame
// round it (its frameGeometry() and pos() give its client area, as they do under X11
// until the window manager reports the frame), and the frame it keeps of it is 1x1 at
// the client area's corner (KeptFrame). The frame it will stand in is the one the window
// manager gave the windows shown before: frame, taken as the one seen on windows of
// both kinds while they live.
class CTestUnframedScreens : public CTestScreens
{
public:
    CTestUnframedScreens(const QVector<QRect>& screens, const QMargins& frame = UsualFrame());
    ~CTestUnframedScreens() override;
    CTestUnframedScreens(const CTestUnframedScreens&) = delete;
    CTestUnframedScreens& operator=(const CTestUnframedScreens&) = delete;
    QRect KeptFrame(const QWidget* window) const override;

    // Keeps a window that is not shown yet off the screen, so that no frame comes round it.
    static void Unframe(QWidget* window);
    // The frame a window kept off the screen will stand in: its client area with the
    // frame round it.
    QRect FrameOf(const QWidget* window) const { return window->geometry().marginsAdded(m_frame); }
    // The frame X11's window manager of the tests' desktop (openbox) gives a window:
    // borders of a pixel, a title bar of 20 and a grip of 5 along the lower edge.
    static QMargins UsualFrame() { return QMargins(1, 20, 1, 5); }

private:
    QMargins m_frame;
    // The frames the settings kept before (invalid: none), and the frames seen before.
    QHash<QString, QVariant> m_keptFrames;
    QHash<QString, QVariant> m_seenFrames;
};

// The font the program gets on the desktop it is used on, Sans Serif at 9 points, in
// place of the test platform's own larger one (12 points) while it lives: a window is
// then checked at the text the user usually sees, and a CTestTextScale made after it
// gives the user's larger text.
class CTestDesktopFont
{
public:
    CTestDesktopFont() : m_platform(QApplication::font())
    {
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    }
    ~CTestDesktopFont() { QApplication::setFont(m_platform); }
    CTestDesktopFont(const CTestDesktopFont&) = delete;
    CTestDesktopFont& operator=(const CTestDesktopFont&) = delete;

private:
    QFont m_platform;
};

// Text larger by a factor while it lives, as a user's larger text setting gives it
// (QT_FONT_DPI=144 is 1.5): the application font scaled, for the windows made after.
class CTestTextScale
{
public:
    explicit CTestTextScale(qreal scale) : m_usual(QApplication::font())
    {
        QFont font = m_usual;
        font.setPointSizeF(m_usual.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~CTestTextScale() { QApplication::setFont(m_usual); }
    CTestTextScale(const CTestTextScale&) = delete;
    CTestTextScale& operator=(const CTestTextScale&) = delete;

private:
    QFont m_usual;
};

// What the user reads of a box's text (or, with informative, of its informative
// text): as its label renders it, rich text without its markup, plain text as it is.
QString TestShownBoxText(const QMessageBox& box, bool informative = false);
// A button's or menu entry's caption as shown: a single "&" marks the shortcut letter
// and is not shown, "&&" shows one.
QString TestShownCaption(const QString& text);
// A control's name in a fault: its class and its caption as shown, or its object name.
QString TestControlName(const QWidget* w);

// Clicks the first link of a shown label where the user sees it: the mouse goes
// over the label until the label says a link is under it, and clicks there. False
// when no link was found.
bool TestClickLink(QLabel* label);

// One notch of the mouse wheel, down or up, with the pointer at a point of a window,
// delivered as the window system delivers it: spontaneous, to the innermost widget
// under the pointer. Only such an event gives the focus to a control the wheel turns
// over, and goes on to the parents when a widget leaves it (QApplication::sendEvent
// would do neither).
void TestTurnWheel(QWidget* window, const QPoint& point, bool fDown = true);
// Keys typed into a widget one character at a time, as QTest::keyClicks types them,
// also characters no key of the test's keyboard map names (digits of other scripts).
void TestTypeText(QWidget* widget, const QString& text);
// A press and release of a mouse button (the left one unless told) at a screen point of
// a window, delivered as the window system delivers them, at its time (milliseconds):
// two such clicks of the left button close enough in time and place make a
// double-click, in whichever windows they land.
void TestClickAt(QWindow* window, const QPoint& global, int time, Qt::MouseButton button = Qt::LeftButton);
// What a window that appears under a still pointer is told before the next click.
enum ETestPointerNews
{
    TestPointerNews_None,
    // The window system's word that the pointer entered the window.
    TestPointerNews_Enter,
    // A move of the window system's without a time (0).
    TestPointerNews_MoveWithoutTime,
    // A move of the window system's with a time from before the first click (1), as
    // the time of the pointer's last move may be.
    TestPointerNews_MoveBeforeClick,
    // A move of the window system's at the given time, the window's own.
    TestPointerNews_MoveAtTime,
    // The toolkit's own move to the widget under the pointer, which no window system sent.
    TestPointerNews_ToolkitMove,
    // All of them, in that order.
    TestPointerNews_All,
};
// Tells a shown window that the pointer stands at a screen point over it, as the
// window system and the toolkit tell a window that appeared there.
void TestTellPointerOver(QWindow* window, const QPoint& global, ETestPointerNews news, int time);
// What the second click of a double-click changes in a window that the first click
// opened, or an empty list where it changes nothing. The second click lands at the
// middle of a control of each kind (a text, a tick box or option, a drop-down, a number
// box, a list's first row, a tab not shown, a slider, and last the window's way out:
// its Cancel, else another button of its button box), 100 and 350 ms after a first
// click there in another window, the window told of the pointer as when it appears
// under it. Whether it is shown, where its focus is, each control's value, any button
// pressed and any mouse button's event that reaches its controls count.
QStringList TestSecondClickFaults(QWidget* window);
// Drags a splitter's handle (1 for the one between its first two panes) by dx pixels
// (dy for a vertical one) with the mouse, as the user does: the splitter then says
// that it was moved.
void TestDragSplitterHandle(QSplitter* splitter, int handle, int distance);
// What a control shows as its value: whether a tick box, an option or a group box is
// ticked, a text box's text, a drop-down's current item and text, a spin box's text,
// a slider's value; empty for any other control.
QString TestControlValue(QWidget* control);

// Why a window is not what the user sees, or an empty list when it is: it is shown,
// lies inside its screen, each of the given children (buttons, views, editors that
// matter) is visible in that same window, not zero-sized, shown whole by its parents
// and the window, its text not cut (see TestCutText), not covered by another control
// of the window, and a grab of the window is not blank (one colour). Waits for the
// window to be exposed and its layouts to have run first. Offscreen windows are on a
// virtual screen as well.
// A child is covered where the shown part of a control (as TestShownControls counts
// them, what a scroll area holds too) painted after it meets its own shown part, and
// neither holds the other. Hidden controls (a stacked widget's other pages) and the
// toolkit's own parts do not cover.
QStringList TestUnseenReasons(QWidget* window, const QList<QWidget*>& children = {});
// How a control's own text or box is cut, or an empty text when it is whole: a
// word-wrapped label narrower than its longest word or lower than its text needs at
// its width; a one-line label, a button (check box, radio button), a line edit, a
// drop-down, a spin box or a group box (its title or its contents) smaller than its
// least size. The line edit inside a drop-down or spin box is the box's part.
QString TestCutText(const QWidget* control);
// The controls of a window that the user reads or uses, as shown now: labels with
// text, buttons, check boxes, editors, combo and spin boxes, group boxes and scroll
// areas; not what a scroll area holds (it is reached by scrolling) nor the toolkit's
// own parts of tab bars, scroll bars, line edits, drop-downs, spin boxes and dock
// title bars.
QList<QWidget*> TestShownControls(QWidget* window);
// Whether an image shows nothing: every pixel (or all but a few stray ones) of one colour.
bool TestIsBlank(const QImage& image);

// Resizes a shown top-level window as a window system does that keeps to the resize
// step the toolkit asks of it where it scales the program's pixels (QT_SCALE_FACTOR):
// one scaled pixel, rounded to the screen's pixels (two at 1.5). A size between two
// steps is taken down to the lower one, the steps counted from nothing or, with
// fFromLeastSize, from the window's least size, as some window systems count them.
// Returns the size the window has then, its layouts run.
QSize TestTakeWindowSystemSteps(QWidget* window, bool fFromLeastSize);
// The size such a window system leaves of a size the window asks for.
QSize TestSizeAfterWindowSystemSteps(const QWidget* window, const QSize& size, bool fFromLeastSize);

// A window frame as a run keeps it for the next in the settings ("windowframes/..."):
// its sides, then the scale of the program's pixels it was seen at.
QByteArray TestKeptFrame(const QMargins& frame, double scale);

// Why a window's frame is not centred on a point (within tolerance pixels each way),
// or an empty text when it is.
QString TestOffCentreReason(const QRect& frame, const QPoint& centre, int tolerance);
// Where a window belongs centred when no click and no remembered place gives it one:
// on the frame of the shown window it belongs to, else on the primary screen's
// available area (fixed screens a test put in place of the real ones count).
QPoint TestOwnerCentre(const QWidget* window);

// Fails the test, naming the frame, when a window's frame is not centred on a point.
#define VORLIN_VERIFY_CENTRED(frame, centre, tolerance)                                                           \
    do                                                                                                            \
    {                                                                                                             \
        const QString vorlinOff_ = TestOffCentreReason(frame, centre, tolerance);                                 \
        QVERIFY2(vorlinOff_.isEmpty(), qPrintable(vorlinOff_));                                                  \
    } while (false)

// Fails the test, naming every reason, when a window is not what the user sees.
#define VORLIN_VERIFY_SEEN(window, ...)                                                                           \
    do                                                                                                            \
    {                                                                                                             \
        const QStringList vorlinUnseen_ = TestUnseenReasons(window, QList<QWidget*>{__VA_ARGS__});                \
        QVERIFY2(vorlinUnseen_.isEmpty(), qPrintable(vorlinUnseen_.join(QStringLiteral("; "))));               \
    } while (false)
