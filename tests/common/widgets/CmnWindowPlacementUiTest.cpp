// Window placement: precedence of explicit, remembered, default and current
// values, the anchors, keeping windows on the screen and the stored forms.
#include "support/VorlinTestUi.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnDialogEx.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnWindowPlacement.h"

Q_DECLARE_METATYPE(QMargins)

namespace
{
const QRect kScreen(0, 0, 1920, 1080);

// A dialog whose contents, as in the program's dialogs, are laid out only when it
// runs: before, its size is not the one it opens at.
class CContentsDialog : public CCmnDialogEx
{
public:
    CContentsDialog(QWidget* owner, const CCmnWindowPlacement& placement) : CCmnDialogEx(owner, CmnDefaultDialogFlags)
    {
        SetWindowPlacement(placement);
        auto* contents = new QLabel(QStringLiteral("Thornbury Stormcrest"));
        contents->setMinimumSize(520, 310);
        MainLayout()->addWidget(contents);
    }
};

// Puts the frames seen before a check back as they were after it.
class CSeenFramesKept
{
public:
    CSeenFramesKept()
    {
        CmnSaveWindowFrames();
        for (const QString& key : {ResizableKey(), FixedSizeKey()})
            m_kept.insert(key, QSettings().value(key));
    }
    ~CSeenFramesKept()
    {
        for (auto it = m_kept.constBegin(); it != m_kept.constEnd(); ++it)
            QSettings().setValue(it.key(), it.value());
        CmnRestoreWindowFrames();
    }
    static QString ResizableKey() { return QStringLiteral("windowframes/resizable"); }
    static QString FixedSizeKey() { return QStringLiteral("windowframes/fixedsize"); }

private:
    QHash<QString, QVariant> m_kept;
};

// Whether a frame lies inside a screen's area. The test platform moves a window whose
// client area would start left of or above 2 by 2 pixels, so that one placed on a
// monitor at negative coordinates may stand that much right of or below its place.
QString OutsideReason(const QRect& frame, const QRect& screen)
{
    const int slack = screen.left() < 0 || screen.top() < 0 ? 2 : 0;
    if (screen.adjusted(0, 0, slack, slack).contains(frame))
        return QString();
    return QStringLiteral("the frame %1,%2 %3x%4 is not inside the screen %5,%6 %7x%8")
        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(screen.x()).arg(screen.y()).arg(screen.width()).arg(screen.height());
}

// Runs the dialog as the program does, shown, and gives its frame as it was shown
// (and, with client, the size of what is inside the frame).
QRect ShownFrame(CCmnDialogEx& dialog, QSize* client = nullptr)
{
    CTestDialogDriver driver;
    QRect frame;
    driver.Then([&frame, client](QDialog& d) {
        frame = d.frameGeometry();
        if (client)
            *client = d.size();
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    return frame;
}

// A screen on which the toolkit keeps, of one window, the frame X11 gives a window the
// window manager has not finished framing: 1x1 at its client area's corner, as the
// toolkit keeps it until the window next moves or is resized.
class CUnfinishedFrameScreen : public CTestFixedScreen
{
public:
    CUnfinishedFrameScreen(const QRect& screen, const QWidget* unframed)
        : CTestFixedScreen(screen), m_unframed(unframed)
    {
    }
    QRect KeptFrame(const QWidget* window) const override
    {
        if (window != m_unframed)
            return CTestFixedScreen::KeptFrame(window);
        return QRect(window->geometry().topLeft(), QSize(1, 1));
    }

private:
    const QWidget* m_unframed;
};

// A geometry in the toolkit's saved form: frame, normal geometry, screen, maximised,
// full screen, the width of the screen it was saved on, then the client area.
QByteArray SavedGeometry(const QRect& frame, const QRect& normal, bool fMaximised, int screenWidth,
                         const QRect& client)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << normal << qint32(0)
           << quint8(fMaximised ? 1 : 0) << quint8(0) << qint32(screenWidth) << client;
    return bytes;
}

// A line of C++ without its comments (what follows "//", what lies between "/*" and
// "*/") and without the text between its quotes. fInComment says whether a comment is
// open as the line starts, and is left saying whether one is open as it ends.
QString CodeOf(const QString& line, bool& fInComment)
{
    QString code;
    QChar quote;
    for (int i = 0; i < line.size(); ++i)
    {
        const QChar c = line.at(i);
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        if (fInComment)
        {
            if (c == QLatin1Char('*') && next == QLatin1Char('/'))
            {
                fInComment = false;
                ++i;
            }
            continue;
        }
        if (!quote.isNull())
        {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
            {
                code += c;
                quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('/'))
            break;
        if (c == QLatin1Char('/') && next == QLatin1Char('*'))
        {
            fInComment = true;
            ++i;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        code += c;
    }
    return code;
}
}

class CCmnWindowPlacementUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void screenSize();
    void frameMargins_data();
    void frameMargins();
    void guessedFrame_data();
    void guessedFrame();
    void moveRectInside_data();
    void moveRectInside();
    void anchors_data();
    void anchors();
    void sizeFractions_data();
    void sizeFractions();
    void sharesOfTheScreenItOpensOn_data();
    void sharesOfTheScreenItOpensOn();
    void screenCentreIgnoresOrigin();
    void nothingSetLeavesWindowAlone();
    void defaultSizeKeepsCentre();
    void shownWindowGivenItsOwnSizeStays_data();
    void shownWindowGivenItsOwnSizeStays();
    void explicitPositionKeptOnScreen_data();
    void explicitPositionKeptOnScreen();
    void explicitBeforeRememberedAndDefault();
    void rememberedSize_data();
    void rememberedSize();
    void savedSizeIsEightBigEndianBytes();
    void rememberedPosition_data();
    void rememberedPosition();
    void rememberedGeometry();
    void explicitValuesSkipRememberedGeometry();
    void brokenGeometryFallsBack();
    void nothingSavedWithoutKeyOrFlag();
    void dialogRestoresAndSaves();
    void dialogWithoutPointOnItsOwner_data();
    void dialogWithoutPointOnItsOwner();
    void dialogOnPointWithItsFinalSize();
    void dialogOnItsOwnersScreen_data();
    void dialogOnItsOwnersScreen();
    void rememberedPlaceOnAScreenNoLongerThere_data();
    void rememberedPlaceOnAScreenNoLongerThere();
    void largerThanItsScreen_data();
    void largerThanItsScreen();
    void geometryFromAMuchWiderScreen();
    void maximisedOnAMuchWiderScreen();
    void onAnOwnerNotFramedYet_data();
    void onAnOwnerNotFramedYet();
    void keptOnTheMonitorItStandsOnBeforeFramed_data();
    void keptOnTheMonitorItStandsOnBeforeFramed();
    void positionRememberedBeforeFramed();
    void geometrySavedBeforeFramed();
    void frameReadInOnePlace();
    void framesKeptPerKind_data();
    void framesKeptPerKind();
};

void CCmnWindowPlacementUiTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VorlinTest"));
    QCoreApplication::setApplicationName(QStringLiteral("WindowPlacement"));
}

void CCmnWindowPlacementUiTest::init()
{
    QSettings().clear();
}

void CCmnWindowPlacementUiTest::screenSize()
{
    CTestFixedScreen screen(QRect(100, 50, 1280, 720));
    QCOMPARE(CmnAvailableScreenRect(), QRect(100, 50, 1280, 720));
    QCOMPARE(CmnAvailableScreenSize(), QSize(1280, 720));
}

void CCmnWindowPlacementUiTest::frameMargins_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QMargins>("margins");
    const QRect client(1500, 100, 705, 589);
    QTest::newRow("a window manager's frame") << QRect(1499, 80, 707, 613) << client << QMargins(1, 20, 1, 4);
    QTest::newRow("no frame") << client << client << QMargins();
    // Read while the window manager puts its frame round the window: the frame of a
    // window being replaced, or none yet.
    QTest::newRow("a frame of 0x0") << QRect(1500, 100, 0, 0) << client << QMargins();
    QTest::newRow("a frame of 1x1") << QRect(1499, 99, 1, 1) << client << QMargins();
    QTest::newRow("a frame off the window") << QRect(0, 0, 707, 614) << client << QMargins();
    QTest::newRow("a frame as large as a screen") << QRect(0, 0, 2800, 1600) << client << QMargins();
}

// A frame that does not hold the window with room to spare is not one: the next
// window planned with its margins would have its corner where its centre belongs.
void CCmnWindowPlacementUiTest::frameMargins()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, client);
    QFETCH(QMargins, margins);
    QCOMPARE(CmnFrameMargins(frame, client), margins);
}

void CCmnWindowPlacementUiTest::guessedFrame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QMargins>("seenResizable");
    QTest::addColumn<QMargins>("seenFixed");
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<QRect>("ownerFrame");
    QTest::addColumn<int>("ownerState");
    QTest::addColumn<QMargins>("guess");
    const int resizable = ECmnFrameKindResizable;
    const int fixed = ECmnFrameKindFixedSize;
    // A window manager that draws a grip along the lower edge of a window the user can
    // resize, and none on a message box, whose size is fixed.
    const QMargins dialogFrame(1, 20, 1, 5);
    const QMargins boxFrame(1, 20, 1, 1);
    const QRect client(100, 100, 1000, 600);
    const QRect framed = client.marginsAdded(QMargins(4, 30, 4, 4));
    const QRect titleOnly = client.marginsAdded(QMargins(0, 30, 0, 0));
    const QRect gripped = client.marginsAdded(dialogFrame);
    const int none = Qt::WindowNoState;
    QTest::newRow("the frame a dialog had") << resizable << dialogFrame << QMargins() << resizable << framed << none
                                            << dialogFrame;
    QTest::newRow("the owner's frame") << resizable << QMargins() << QMargins() << resizable << framed << none
                                       << QMargins(4, 30, 4, 4);
    QTest::newRow("a maximised owner") << resizable << QMargins() << QMargins() << resizable << titleOnly
                                       << int(Qt::WindowMaximized) << QMargins();
    QTest::newRow("a full screen owner") << resizable << QMargins() << QMargins() << resizable << client
                                         << int(Qt::WindowFullScreen) << QMargins();
    QTest::newRow("no owner") << resizable << QMargins() << QMargins() << resizable << QRect() << none << QMargins();
    QTest::newRow("an owner being framed") << resizable << QMargins() << QMargins() << resizable
                                           << QRect(100, 100, 0, 0) << none << QMargins();
    // A frame seen on one kind of window is not the guess for the other: the window
    // would move by the difference once framed.
    QTest::newRow("a message box after a dialog") << fixed << dialogFrame << boxFrame << resizable << gripped
                                                  << none << boxFrame;
    QTest::newRow("a dialog after a message box") << resizable << dialogFrame << boxFrame << resizable << gripped
                                                  << none << dialogFrame;
    QTest::newRow("a dialog from a message box") << resizable << dialogFrame << boxFrame << fixed
                                                 << client.marginsAdded(boxFrame) << none << dialogFrame;
    // The first of its kind: a frame of the other kind, as one of this kind has it.
    QTest::newRow("the first message box, a dialog seen") << fixed << dialogFrame << QMargins() << resizable
                                                          << framed << none << boxFrame;
    QTest::newRow("the first message box, on its owner") << fixed << QMargins() << QMargins() << resizable
                                                         << gripped << none << boxFrame;
    QTest::newRow("the first message box, on a message box") << fixed << QMargins() << QMargins() << fixed
                                                             << client.marginsAdded(boxFrame) << none << boxFrame;
    QTest::newRow("the first dialog, on its owner") << resizable << QMargins() << boxFrame << resizable << gripped
                                                    << none << dialogFrame;
    QTest::newRow("the first dialog, a message box seen") << resizable << QMargins() << boxFrame << fixed
                                                          << client.marginsAdded(boxFrame) << none << boxFrame;
}

// The frame of a window not framed yet: that of the last window of its kind the window
// system framed, else its owner's of its kind, else a frame of the other kind, but not
// the frame of a maximised owner, which has lost its borders.
void CCmnWindowPlacementUiTest::guessedFrame()
{
    QFETCH(int, kind);
    QFETCH(QMargins, seenResizable);
    QFETCH(QMargins, seenFixed);
    QFETCH(int, ownerKind);
    QFETCH(QRect, ownerFrame);
    QFETCH(int, ownerState);
    QFETCH(QMargins, guess);
    CCmnSeenFrames seen;
    seen.resizable = seenResizable;
    seen.fixedSize = seenFixed;
    QCOMPARE(CmnGuessFrameMargins(ECmnFrameKind(kind), seen, ECmnFrameKind(ownerKind), ownerFrame,
                                  QRect(100, 100, 1000, 600), Qt::WindowStates(ownerState)),
             guess);
}

void CCmnWindowPlacementUiTest::moveRectInside_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("over the right edge") << QRect(1900, 10, 300, 100) << QRect(1620, 10, 300, 100);
    QTest::newRow("over the left edge") << QRect(-50, 10, 300, 100) << QRect(0, 10, 300, 100);
    QTest::newRow("over the bottom") << QRect(10, 1000, 300, 100) << QRect(10, 980, 300, 100);
    QTest::newRow("over the top") << QRect(10, -5, 300, 100) << QRect(10, 0, 300, 100);
    QTest::newRow("inside") << QRect(10, 20, 300, 100) << QRect(10, 20, 300, 100);
    // Of a rectangle larger than the bounds the left and top edges stay inside: they
    // hold a window's title bar.
    QTest::newRow("wider than the bounds") << QRect(-10, 0, 3000, 100) << QRect(0, 0, 3000, 100);
    QTest::newRow("wider, over the right edge") << QRect(500, 0, 3000, 100) << QRect(0, 0, 3000, 100);
    QTest::newRow("taller than the bounds") << QRect(0, 200, 100, 2000) << QRect(0, 0, 100, 2000);
}

void CCmnWindowPlacementUiTest::moveRectInside()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(CmnMoveRectInside(rect, kScreen), expected);
}

void CCmnWindowPlacementUiTest::anchors_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPoint>("topLeft");
    // A 41 x 21 frame on (100, 100): halves truncate (20 and 10).
    QTest::newRow("centre") << 0 << QPoint(80, 90);
    QTest::newRow("top centre") << 1 << QPoint(80, 100);
    QTest::newRow("bottom centre") << 2 << QPoint(80, 79);
    QTest::newRow("right centre") << 3 << QPoint(59, 90);
    QTest::newRow("left centre") << 4 << QPoint(100, 90);
    QTest::newRow("top right") << 5 << QPoint(59, 100);
    QTest::newRow("top left") << 6 << QPoint(100, 100);
    QTest::newRow("bottom right") << 7 << QPoint(59, 79);
    QTest::newRow("bottom left") << 8 << QPoint(100, 79);
}

void CCmnWindowPlacementUiTest::anchors()
{
    QFETCH(int, anchor);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CCmnWindowPlacement::FrameTopLeft(ECmnWindowAnchor(anchor), QPoint(100, 100), QSize(41, 21)), topLeft);

    // The same through Restore, with a window that has no frame.
    CTestFixedScreen screen(kScreen);
    QWidget window;
    window.setGeometry(0, 0, 41, 21);
    CCmnWindowPlacement().SetPosition(ECmnWindowAnchor(anchor), QPoint(100, 100)).Restore(&window);
    QCOMPARE(window.geometry(), QRect(topLeft, QSize(41, 21)));
}

void CCmnWindowPlacementUiTest::sizeFractions_data()
{
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<QSize>("size");
    QTest::newRow("half and a quarter") << 0.5 << 0.25 << QSize(960, 270);
    QTest::newRow("whole screen") << 1.0 << 1.0 << QSize(1920, 1080);
    QTest::newRow("smallest") << 0.1 << 0.1 << QSize(192, 108);
    QTest::newRow("truncated") << 0.333 << 0.333 << QSize(639, 359);
    QTest::newRow("too small") << 0.05 << 0.5 << QSize(-1, -1);
    QTest::newRow("too large") << 0.5 << 1.5 << QSize(-1, -1);
    QTest::newRow("not a number") << qQNaN() << 0.5 << QSize(-1, -1);
}

void CCmnWindowPlacementUiTest::sizeFractions()
{
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(QSize, size);
    CTestFixedScreen screen(kScreen);
    QCOMPARE(CCmnWindowPlacement::SizeFromFractions(fx, fy), size);
    QCOMPARE(CCmnWindowPlacement().SetSize(QSize(5, 5)).SetSizeFractions(fx, fy).Size(), size);
    QCOMPARE(CCmnWindowPlacement().SetDefaultSizeFractions(fx, fy).DefaultSize(), size);
}

void CCmnWindowPlacementUiTest::sharesOfTheScreenItOpensOn_data()
{
    QTest::addColumn<bool>("fDefault"); // the default size, else the explicit one
    QTest::addColumn<QPoint>("point");  // (-1, -1): none, the window goes on its owner
    QTest::newRow("default size, on its owner") << true << QPoint(-1, -1);
    QTest::newRow("explicit size, on its owner") << false << QPoint(-1, -1);
    QTest::newRow("default size, at a click") << true << QPoint(2000, 400);
}

// A size given as a share of the screen is a share of the screen the window opens on,
// not of the primary one.
void CCmnWindowPlacementUiTest::sharesOfTheScreenItOpensOn()
{
    QFETCH(bool, fDefault);
    QFETCH(QPoint, point);
    const QRect primary(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1366, 768);
    CTestScreens screens({primary, right});
    QWidget owner;
    owner.setGeometry(right.adjusted(100, 100, -100, -100));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CCmnWindowPlacement placement;
    if (fDefault)
        placement.SetDefaultSizeFraction(0.5);
    else
        placement.SetSizeFraction(0.5);
    if (CmnIsPointGiven(point))
        placement.SetPosition(ECmnWindowAnchorCentre, point);
    QWidget window(&owner, Qt::Dialog);
    placement.Restore(&window);
    QCOMPARE(window.size(), QSize(683, 384));
    QVERIFY(right.contains(window.frameGeometry()));
}

void CCmnWindowPlacementUiTest::screenCentreIgnoresOrigin()
{
    CTestFixedScreen screen(QRect(100, 50, 1921, 1081));
    QCOMPARE(CCmnWindowPlacement::ScreenCentre(), QPoint(960, 540));
    const CCmnWindowPlacement placement = CCmnWindowPlacement().SetPositionScreenCentre();
    QCOMPARE(placement.Position(), QPoint(960, 540));
    QCOMPARE(placement.Anchor(), ECmnWindowAnchorCentre);
}

void CCmnWindowPlacementUiTest::nothingSetLeavesWindowAlone()
{
    CTestFixedScreen screen(kScreen);
    QWidget window;
    window.setGeometry(-500, -500, 200, 100); // even off the screen
    CCmnWindowPlacement().Restore(&window);
    QCOMPARE(window.geometry(), QRect(-500, -500, 200, 100));
    CCmnWindowPlacement().Restore(nullptr);
}

void CCmnWindowPlacementUiTest::defaultSizeKeepsCentre()
{
    CTestFixedScreen screen(kScreen);
    QWidget window;
    window.setGeometry(500, 400, 200, 100); // middle (600, 450)
    CCmnWindowPlacement().SetDefaultSize(QSize(400, 300)).Restore(&window);
    QCOMPARE(window.geometry(), QRect(400, 300, 400, 300));

    // Moved inside the screen when the new size does not fit around the centre.
    window.setGeometry(0, 0, 100, 100);
    CCmnWindowPlacement().SetDefaultSize(QSize(400, 300)).Restore(&window);
    QCOMPARE(window.geometry(), QRect(0, 0, 400, 300));
}

void CCmnWindowPlacementUiTest::shownWindowGivenItsOwnSizeStays_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("fFramed"); // false: shown, with no frame read round it yet
    QTest::newRow("even size") << QRect(500, 400, 300, 200) << true;
    QTest::newRow("odd size") << QRect(501, 401, 301, 201) << true;
    QTest::newRow("even size, not framed yet") << QRect(500, 400, 300, 200) << false;
    QTest::newRow("odd size, not framed yet") << QRect(501, 401, 301, 201) << false;
}

// A shown window placed again about its own middle at the size it has does not creep
// up and left, however often it is placed; nor down by half its title bar where the
// window manager has not framed it yet.
void CCmnWindowPlacementUiTest::shownWindowGivenItsOwnSizeStays()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, fFramed);
    std::unique_ptr<CTestScreens> screens;
    CTestUnframedScreens* unframed = nullptr;
    if (fFramed)
        screens.reset(new CTestFixedScreen(kScreen));
    else
        screens.reset(unframed = new CTestUnframedScreens({kScreen}));
    QWidget owner;
    owner.setGeometry(100, 100, 1200, 800);
    owner.show();
    QWidget window(&owner, Qt::Dialog);
    window.setGeometry(geometry);
    if (unframed)
        CTestUnframedScreens::Unframe(&window);
    window.show();
    if (!unframed)
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto frame = [&window, unframed] { return unframed ? unframed->FrameOf(&window) : window.frameGeometry(); };
    const QRect shown = frame();
    for (int placing = 1; placing <= 3; ++placing)
    {
        CCmnWindowPlacement().SetSize(window.size()).Restore(&window);
        QCOMPARE(frame(), shown);
    }
}

void CCmnWindowPlacementUiTest::explicitPositionKeptOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("centred") << QSize(300, 200) << QPoint(800, 500) << QRect(650, 400, 300, 200);
    QTest::newRow("near the corner") << QSize(300, 200) << QPoint(1900, 50) << QRect(1620, 0, 300, 200);
    // No larger than the screen less room for a frame the window system has not
    // reported yet.
    QTest::newRow("larger than the screen") << QSize(3000, 2000) << QPoint(1900, 1000)
                                            << QRect(16, 48, 1920 - 16, 1080 - 48);
}

void CCmnWindowPlacementUiTest::explicitPositionKeptOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    QFETCH(QRect, geometry);
    CTestFixedScreen screen(kScreen);
    QWidget window;
    window.setGeometry(0, 0, 10, 10);
    CCmnWindowPlacement().SetSize(size).SetPosition(ECmnWindowAnchorCentre, position).Restore(&window);
    QCOMPARE(window.geometry(), geometry);
}

void CCmnWindowPlacementUiTest::explicitBeforeRememberedAndDefault()
{
    CTestFixedScreen screen(kScreen);
    QSettings().setValue(QStringLiteral("dialog/size"), QByteArray::fromHex("0000032000000258"));
    QWidget window;
    window.setGeometry(0, 0, 10, 10);
    CCmnWindowPlacement()
        .RememberSize(QStringLiteral("dialog"))
        .SetSize(QSize(200, 100))
        .SetDefaultSize(QSize(400, 300))
        .SetDefaultPosition(ECmnWindowAnchorTopLeft, QPoint(20, 30))
        .Restore(&window);
    QCOMPARE(window.geometry(), QRect(20, 30, 200, 100));
}

void CCmnWindowPlacementUiTest::rememberedSize_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("size");
    QTest::newRow("inside the screen") << QSize(800, 600) << QSize(800, 600);
    // Left on a larger screen: as large as this one allows (less a guessed frame of
    // 16x48), not the default.
    QTest::newRow("full width") << QSize(1920, 600) << QSize(1904, 600);
    QTest::newRow("full height") << QSize(800, 1080) << QSize(800, 1032);
    QTest::newRow("larger both ways") << QSize(2560, 1440) << QSize(1904, 1032);
    QTest::newRow("zero") << QSize(0, 600) << QSize(400, 300);
    QTest::newRow("nothing stored") << QSize() << QSize(400, 300);
}

void CCmnWindowPlacementUiTest::rememberedSize()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, size);
    CTestFixedScreen screen(kScreen);
    if (stored.isValid() || stored.width() == 0)
    {
        QWidget old;
        old.resize(stored);
        CCmnWindowPlacement().RememberSize(QStringLiteral("recorddialog")).Save(&old);
    }
    QWidget window;
    window.setGeometry(100, 100, 50, 50);
    CCmnWindowPlacement()
        .RememberSize(QStringLiteral("recorddialog"))
        .SetDefaultSize(QSize(400, 300))
        .SetDefaultPosition(ECmnWindowAnchorTopLeft, QPoint(10, 10))
        .Restore(&window);
    QCOMPARE(window.size(), size);
    QCOMPARE(window.pos(), QPoint(10, 10));
}

void CCmnWindowPlacementUiTest::savedSizeIsEightBigEndianBytes()
{
    QWidget window;
    window.resize(0x0102, 0x0304);
    window.move(0x0506, 0x0708);
    CCmnWindowPlacement().RememberSize(QStringLiteral("a")).Save(&window);
    CCmnWindowPlacement().RememberPosition(QStringLiteral("b")).Save(&window);
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("a/size")).toByteArray(), QByteArray::fromHex("0000010200000304"));
    QCOMPARE(settings.value(QStringLiteral("b/position")).toByteArray(), QByteArray::fromHex("0000050600000708"));
    QVERIFY(!settings.contains(QStringLiteral("a/geometry")));
    QVERIFY(!settings.contains(QStringLiteral("a/position")));
}

void CCmnWindowPlacementUiTest::rememberedPosition_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("top left corner of the frame") << QByteArray::fromHex("0000006400000032") << QPoint(100, 50);
    QTest::newRow("x zero") << QByteArray::fromHex("0000000000000032") << QPoint(0, 50);
    // A frame left partly off the screen comes back whole on it.
    QTest::newRow("partly left of the screen") << QByteArray::fromHex("FFFFFF9C00000032") << QPoint(0, 50);
    QTest::newRow("truncated") << QByteArray::fromHex("00000064") << QPoint(700, 500);
}

void CCmnWindowPlacementUiTest::rememberedPosition()
{
    QFETCH(QByteArray, stored);
    QFETCH(QPoint, position);
    CTestFixedScreen screen(kScreen);
    QSettings().setValue(QStringLiteral("box/position"), stored);
    QWidget window;
    window.setGeometry(0, 0, 200, 100);
    CCmnWindowPlacement()
        .RememberPosition(QStringLiteral("box"))
        .SetDefaultPosition(ECmnWindowAnchorCentre, QPoint(800, 550))
        .Restore(&window);
    QCOMPARE(window.pos(), position);
    QCOMPARE(window.size(), QSize(200, 100));
}

void CCmnWindowPlacementUiTest::rememberedGeometry()
{
    CTestFixedScreen screen(kScreen);
    {
        QWidget old;
        old.setGeometry(120, 130, 640, 480);
        CCmnWindowPlacement().RememberGeometry(QStringLiteral("preview")).Save(&old);
    }
    QVERIFY(QSettings().contains(QStringLiteral("preview/geometry")));
    QVERIFY(!QSettings().contains(QStringLiteral("preview/size")));
    QWidget window;
    window.setGeometry(0, 0, 10, 10);
    CCmnWindowPlacement()
        .RememberGeometry(QStringLiteral("preview"))
        .SetDefaultSizeFraction(0.75)
        .Restore(&window);
    QCOMPARE(window.geometry(), QRect(120, 130, 640, 480));
}

void CCmnWindowPlacementUiTest::explicitValuesSkipRememberedGeometry()
{
    CTestFixedScreen screen(kScreen);
    {
        QWidget old;
        old.setGeometry(120, 130, 640, 480);
        CCmnWindowPlacement().RememberGeometry(QStringLiteral("preview")).Save(&old);
    }
    const CCmnWindowPlacement placement =
        CCmnWindowPlacement().RememberGeometry(QStringLiteral("preview")).SetSize(QSize(300, 200));
    QWidget window;
    window.setGeometry(500, 400, 100, 100); // middle (550, 450)
    placement.Restore(&window);
    QCOMPARE(window.geometry(), QRect(400, 350, 300, 200));
    // Still written on save.
    window.setGeometry(10, 20, 300, 200);
    placement.Save(&window);
    QWidget check;
    QVERIFY(check.restoreGeometry(QSettings().value(QStringLiteral("preview/geometry")).toByteArray()));
    QCOMPARE(check.geometry(), QRect(10, 20, 300, 200));
}

void CCmnWindowPlacementUiTest::brokenGeometryFallsBack()
{
    CTestFixedScreen screen(kScreen);
    QSettings().setValue(QStringLiteral("preview/geometry"), QByteArray("not a geometry"));
    QSettings().setValue(QStringLiteral("preview/size"), QByteArray::fromHex("0000010000000100"));
    QWidget window;
    window.setGeometry(0, 0, 10, 10);
    CCmnWindowPlacement()
        .RememberGeometry(QStringLiteral("preview"))
        .SetDefaultSize(QSize(500, 400))
        .SetDefaultPositionScreenCentre()
        .Restore(&window);
    // Neither the broken geometry nor the separate size key is used.
    QCOMPARE(window.geometry(), QRect(710, 340, 500, 400));
}

void CCmnWindowPlacementUiTest::nothingSavedWithoutKeyOrFlag()
{
    QWidget window;
    window.resize(100, 100);
    CCmnWindowPlacement().Save(&window);
    CCmnWindowPlacement().RememberSize(QString()).Save(&window);
    CCmnWindowPlacement().RememberSize(QStringLiteral("x")).Save(nullptr);
    QVERIFY(QSettings().allKeys().isEmpty());
}

void CCmnWindowPlacementUiTest::dialogRestoresAndSaves()
{
    CTestFixedScreen screen(kScreen);
    {
        CCmnDialog dialog;
        dialog.SetWindowPlacement(
            CCmnWindowPlacement().RememberSize(QStringLiteral("selectdialog")).SetDefaultSize(QSize(420, 320)));
        QCOMPARE(dialog.size(), QSize(420, 320));
        dialog.resize(500, 350);
    }
    QCOMPARE(QSettings().value(QStringLiteral("selectdialog/size")).toByteArray(),
             QByteArray::fromHex("000001F40000015E"));
    CCmnDialog dialog;
    dialog.SetWindowPlacement(
        CCmnWindowPlacement().RememberSize(QStringLiteral("selectdialog")).SetDefaultSize(QSize(420, 320)));
    QCOMPARE(dialog.size(), QSize(500, 350));
}

void CCmnWindowPlacementUiTest::dialogWithoutPointOnItsOwner_data()
{
    QTest::addColumn<bool>("fOwner");
    QTest::addColumn<QString>("remembered"); // size or geometry
    QTest::newRow("size remembered") << true << "size";
    QTest::newRow("geometry remembered") << true << "geometry";
    QTest::newRow("nothing remembered") << true << "";
    QTest::newRow("no owner") << false << "size";
}

// A dialog given no point opens on the centre of the window it belongs to, with its
// remembered size as with its first; not at the screen's corner, where a window
// stands before it is shown. Without an owner it goes on the centre of the screen.
void CCmnWindowPlacementUiTest::dialogWithoutPointOnItsOwner()
{
    QFETCH(bool, fOwner);
    QFETCH(QString, remembered);
    CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
    QWidget owner;
    owner.setGeometry(300, 150, 800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QPoint expected = fOwner ? owner.frameGeometry().center() : QPoint(799, 499);

    CCmnWindowPlacement placement;
    if (remembered == QLatin1String("size"))
        placement.RememberSize(QStringLiteral("recorddialog"));
    else if (remembered == QLatin1String("geometry"))
        placement.RememberGeometry(QStringLiteral("preview")).SetDefaultSizeFraction(0.75);
    for (int opening = 1; opening <= 2; ++opening)
    {
        CContentsDialog dialog(fOwner ? &owner : nullptr, placement);
        QSize client;
        const QRect frame = ShownFrame(dialog, &client);
        VORLIN_VERIFY_CENTRED(frame, expected, 1);
        QVERIFY(frame.width() >= 520 && frame.height() >= 310);
        if (remembered == QLatin1String("geometry"))
            QCOMPARE(client, QSize(1200, 750));
    }
}

// A dialog given a point is centred on it with the size its contents give it, on
// its first opening as on the next, which takes the remembered size.
void CCmnWindowPlacementUiTest::dialogOnPointWithItsFinalSize()
{
    CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
    QWidget owner;
    owner.setGeometry(100, 100, 1200, 800);
    owner.show();
    const QPoint point(600, 450);
    const CCmnWindowPlacement placement =
        CCmnWindowPlacement().SetPosition(ECmnWindowAnchorCentre, point).RememberSize(QStringLiteral("layouttest"));
    for (int opening = 1; opening <= 2; ++opening)
    {
        CContentsDialog dialog(&owner, placement);
        const QRect frame = ShownFrame(dialog);
        QVERIFY2(frame.width() >= 520 && frame.height() >= 310, qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        VORLIN_VERIFY_CENTRED(frame, point, 1);
    }
}

void CCmnWindowPlacementUiTest::dialogOnItsOwnersScreen_data()
{
    QTest::addColumn<QRect>("other"); // a monitor beside the primary one, at (0, 0)
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("point"); // (-1, -1): none, the dialog goes on its owner
    const QRect right(1366, 0, 1366, 768);
    const QRect left(-1366, 0, 1366, 768);
    QTest::newRow("owner on the right screen") << right << QRect(1500, 100, 1000, 600) << QPoint(-1, -1);
    QTest::newRow("owner on the right screen, click near its edge")
        << right << QRect(1500, 100, 1000, 600) << QPoint(2700, 700);
    QTest::newRow("owner left of the primary") << left << QRect(-1200, 100, 1000, 600) << QPoint(-1, -1);
    QTest::newRow("owner left of the primary, click near its edge")
        << left << QRect(-1300, 50, 1200, 700) << QPoint(-1350, 20);
    QTest::newRow("owner across both, centre on the right") << right << QRect(1000, 100, 1000, 600)
                                                           << QPoint(-1, -1);
}

// Two monitors side by side, the primary one at (0, 0): a dialog opens on the screen
// of the window it belongs to (the one that holds its centre, or the click on it),
// centred there and inside that screen, never pushed onto the primary one.
void CCmnWindowPlacementUiTest::dialogOnItsOwnersScreen()
{
    QFETCH(QRect, other);
    QFETCH(QRect, owner);
    QFETCH(QPoint, point);
    const QRect primary(0, 0, 1366, 768);
    CTestScreens screens({primary, other});
    QWidget window;
    window.setGeometry(owner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const bool fPoint = CmnIsPointGiven(point);
    const QPoint centre = fPoint ? point : window.frameGeometry().center();
    const QRect screen = other.contains(centre) ? other : primary;

    CCmnWindowPlacement placement;
    if (fPoint)
        placement.SetPosition(ECmnWindowAnchorCentre, point);
    for (int opening = 1; opening <= 2; ++opening)
    {
        CContentsDialog dialog(&window, placement);
        const QRect frame = ShownFrame(dialog);
        const QString outside = OutsideReason(frame, screen);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        // Centred on the point unless the screen's edge is in the way (halves of odd
        // sizes and the test platform's shift, see OutsideReason, allowed for).
        if (screen.adjusted(frame.width() / 2, frame.height() / 2, -frame.width() / 2, -frame.height() / 2)
                .contains(centre))
            VORLIN_VERIFY_CENTRED(frame, centre, 2);
    }
}

void CCmnWindowPlacementUiTest::rememberedPlaceOnAScreenNoLongerThere_data()
{
    QTest::addColumn<QString>("remembered"); // position or geometry
    QTest::addColumn<QRect>("left");         // the window's frame when it was last closed
    QTest::addColumn<QString>("comes");      // where it comes back: "there", "inside" or "owner"
    // Two monitors, the primary at (0, 0) and the owner's right of it (1366, 0).
    QTest::newRow("position on a monitor no longer attached, right")
        << "position" << QRect(3000, 200, 520, 310) << "owner";
    QTest::newRow("position on a monitor no longer attached, left")
        << "position" << QRect(-1500, 300, 520, 310) << "owner";
    QTest::newRow("position on the other monitor") << "position" << QRect(200, 200, 520, 310) << "owner";
    QTest::newRow("position on the owner's monitor") << "position" << QRect(1700, 150, 520, 310) << "there";
    QTest::newRow("geometry on a monitor no longer attached, above")
        << "geometry" << QRect(1600, -900, 900, 600) << "owner";
    QTest::newRow("geometry on the other monitor") << "geometry" << QRect(100, 100, 900, 600) << "owner";
    QTest::newRow("geometry partly off the owner's monitor") << "geometry" << QRect(2300, 500, 900, 600)
                                                               << "inside";
    QTest::newRow("geometry on the owner's monitor") << "geometry" << QRect(1500, 60, 900, 600) << "there";
}

// A place remembered on a monitor that is no longer attached, or on another monitor
// than the one the window it belongs to stands on now, gives way to the centre of that
// window, the window keeping its size; one partly off the owner's monitor is brought
// inside it; one on it stands.
void CCmnWindowPlacementUiTest::rememberedPlaceOnAScreenNoLongerThere()
{
    QFETCH(QString, remembered);
    QFETCH(QRect, left);
    QFETCH(QString, comes);
    const QRect primary(0, 0, 1366, 768);
    const QRect right(1366, 0, 1366, 768);
    CTestScreens screens({primary, right});
    QWidget owner;
    owner.setGeometry(1500, 100, 1000, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    CCmnWindowPlacement placement;
    if (remembered == QLatin1String("position"))
        placement.RememberPosition(QStringLiteral("boxdialog"));
    else
        placement.RememberGeometry(QStringLiteral("preview")).SetDefaultSizeFraction(0.5);
    {
        // Saved as it was left.
        QWidget old;
        old.setGeometry(left);
        placement.Save(&old);
    }
    CContentsDialog dialog(&owner, placement);
    QSize client;
    const QRect frame = ShownFrame(dialog, &client);
    const QString outside = OutsideReason(frame, right);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    if (remembered == QLatin1String("geometry"))
        QCOMPARE(client, left.size());
    if (comes == QLatin1String("there"))
        // Saved from a window never shown, whose frame was its client area: the test
        // platform's frame of 2 pixels comes round it.
        QVERIFY2((frame.topLeft() - left.topLeft()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("at %1,%2").arg(frame.x()).arg(frame.y())));
    else if (comes == QLatin1String("inside"))
        QCOMPARE(frame.bottomRight(), right.bottomRight()); // moved in only as far as needed
    else
        VORLIN_VERIFY_CENTRED(frame, owner.frameGeometry().center(), 1);
}

void CCmnWindowPlacementUiTest::largerThanItsScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("point"); // (-1, -1): none, the dialog goes on its owner
    QTest::newRow("small screen, centred on its owner") << QRect(0, 0, 1024, 560) << QPoint(-1, -1);
    QTest::newRow("small screen, click near the bottom") << QRect(0, 0, 1024, 560) << QPoint(900, 540);
    QTest::newRow("a monitor left of the primary") << QRect(-1024, 0, 1024, 560) << QPoint(-100, 500);
}

// A window that asks for more than its screen is no larger than the screen less room
// for its frame, and its top-left corner, with the title bar, is on the screen; so is
// its bottom edge with the buttons.
void CCmnWindowPlacementUiTest::largerThanItsScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, point);
    const QRect primary(0, 0, 1024, 560);
    CTestScreens screens(screen == primary ? QVector<QRect>{primary} : QVector<QRect>{primary, screen});
    QWidget owner;
    owner.setGeometry(screen.adjusted(10, 10, -10, -10));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CCmnWindowPlacement placement;
    placement.SetSize(QSize(1400, 900)).RememberSize(QStringLiteral("recorddialog"));
    if (CmnIsPointGiven(point))
        placement.SetPosition(ECmnWindowAnchorCentre, point);
    CContentsDialog dialog(&owner, placement);
    const QRect frame = ShownFrame(dialog);
    const QString outside = OutsideReason(frame, screen);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    QVERIFY2((frame.topLeft() - screen.topLeft()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("top left %1,%2").arg(frame.x()).arg(frame.y())));
}

// A geometry saved on a screen much wider than this one, which the toolkit's own
// restore refuses: it is still the user's, and comes back inside this screen.
void CCmnWindowPlacementUiTest::geometryFromAMuchWiderScreen()
{
    const QRect savedClient(402, 100, 1500, 1000);
    const QByteArray bytes = SavedGeometry(QRect(400, 80, 1504, 1024), savedClient, false, 3840, savedClient);
    QWidget probe;
    QVERIFY(!probe.restoreGeometry(bytes));
    QSettings().setValue(QStringLiteral("preview/geometry"), bytes);

    const QRect primary(0, 0, 1366, 768);
    CTestScreens screens({primary});
    QWidget owner;
    owner.setGeometry(100, 100, 1000, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CContentsDialog dialog(&owner, CCmnWindowPlacement().RememberGeometry(QStringLiteral("preview")));
    QSize client;
    const QRect frame = ShownFrame(dialog, &client);
    const QString outside = OutsideReason(frame, primary);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    // As large as the screen allows less the frame it had, its title bar (20 pixels
    // above the client area, as saved) at the screen's top.
    QCOMPARE(client, QSize(1366 - 4, 768 - 24));
    QCOMPARE(dialog.geometry().top(), 20);
}

// A window left maximised on a screen much wider than this one, whose geometry the
// toolkit's own restore refuses, comes back maximised, with the place it goes back to
// when the user restores it inside this screen.
void CCmnWindowPlacementUiTest::maximisedOnAMuchWiderScreen()
{
    const QByteArray bytes =
        SavedGeometry(QRect(0, 0, 3840, 2160), QRect(402, 100, 1500, 1000), true, 3840, QRect(0, 20, 3840, 2140));
    QWidget probe;
    QVERIFY(!probe.restoreGeometry(bytes));
    QSettings().setValue(QStringLiteral("mainwindow/geometry"), bytes);

    const QRect primary(0, 0, 1366, 768);
    CTestScreens screens({primary});
    QWidget window;
    CCmnWindowPlacement().RememberGeometry(QStringLiteral("mainwindow")).Restore(&window);
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    const QRect normal = window.normalGeometry();
    QVERIFY2(primary.contains(normal), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(normal.x())
                                                      .arg(normal.y())
                                                      .arg(normal.width())
                                                      .arg(normal.height())));
}

void CCmnWindowPlacementUiTest::framesKeptPerKind_data()
{
    QTest::addColumn<QByteArray>("resizable");
    QTest::addColumn<QByteArray>("fixedSize");
    QTest::addColumn<bool>("taken");
    // A window manager that draws a grip along the lower edge of a window the user can
    // resize, and none on a message box, whose size is fixed.
    const QMargins dialogFrame(1, 20, 1, 5);
    const QMargins boxFrame(1, 20, 1, 1);
    const double scale = qApp->devicePixelRatio();
    QTest::newRow("as the last run kept them") << TestKeptFrame(dialogFrame, scale) << TestKeptFrame(boxFrame, scale)
                                               << true;
    // Seen where the program's pixels had another size: not this run's frames.
    QTest::newRow("seen at another scale") << TestKeptFrame(dialogFrame, scale * 1.5)
                                           << TestKeptFrame(boxFrame, scale * 1.5) << false;
    QTest::newRow("a side wider than any frame") << TestKeptFrame(QMargins(1, 20, 1, 5000), scale)
                                                 << TestKeptFrame(QMargins(-1, 20, 1, 1), scale) << false;
    QTest::newRow("cut short") << TestKeptFrame(dialogFrame, scale).left(12) << TestKeptFrame(boxFrame, scale).left(20)
                               << false;
    QTest::newRow("no number") << TestKeptFrame(dialogFrame, qQNaN()) << QByteArray("frame") << false;
}

// The frames the window manager gave each kind of window in the last run, kept in the
// settings, place this run's first window of each kind before any is framed: a message
// box, whose size is fixed, by the frame of a message box, a dialog by that of a dialog.
// Frames that do not read whole, or were seen at another scale, leave the guess as it
// was.
void CCmnWindowPlacementUiTest::framesKeptPerKind()
{
    QFETCH(QByteArray, resizable);
    QFETCH(QByteArray, fixedSize);
    QFETCH(bool, taken);
    CSeenFramesKept kept;
    CCmnMessageBoxEx box(QMessageBox::Information, QString(), QStringLiteral("Corriedale Moss has been deleted."),
                         nullptr, QMessageBox::Ok, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    CContentsDialog dialog(nullptr, CCmnWindowPlacement());
    // As they are placed: the toolkit fixes a message box's size as it shows it.
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    QCOMPARE(int(CmnFrameKindOf(&box)), int(ECmnFrameKindFixedSize));
    QCOMPARE(int(CmnFrameKindOf(&dialog)), int(ECmnFrameKindResizable));
    const QMargins dialogBefore = CmnWindowFrameMargins(&dialog);
    const QMargins boxBefore = CmnWindowFrameMargins(&box);

    QSettings().setValue(CSeenFramesKept::ResizableKey(), resizable);
    QSettings().setValue(CSeenFramesKept::FixedSizeKey(), fixedSize);
    CmnRestoreWindowFrames();

    QCOMPARE(CmnWindowFrameMargins(&dialog), taken ? QMargins(1, 20, 1, 5) : dialogBefore);
    QCOMPARE(CmnWindowFrameMargins(&box), taken ? QMargins(1, 20, 1, 1) : boxBefore);
    if (!taken)
        return;
    // Kept again for the next run as they were taken.
    QSettings().clear();
    CmnSaveWindowFrames();
    QCOMPARE(QSettings().value(CSeenFramesKept::ResizableKey()).toByteArray(), resizable);
    QCOMPARE(QSettings().value(CSeenFramesKept::FixedSizeKey()).toByteArray(), fixedSize);
}

void CCmnWindowPlacementUiTest::onAnOwnerNotFramedYet_data()
{
    QTest::addColumn<bool>("fBox");
    // Whether the toolkit reads the owner's frame itself, only the frame it keeps being
    // unfinished; else it reads none round it, as between the owner's show and the
    // window manager's frame round it.
    QTest::addColumn<bool>("fFrameRead");
    QTest::newRow("message box") << true << true;
    QTest::newRow("dialog") << false << true;
    QTest::newRow("message box, no frame read round the owner") << true << false;
    QTest::newRow("dialog, no frame read round either") << false << false;
}

// A box or a dialog over a window whose frame the toolkit read before the window
// manager had finished framing it is centred on that window, as the user sees it,
// not on its client area's top-left corner, nor on its client area.
void CCmnWindowPlacementUiTest::onAnOwnerNotFramedYet()
{
    QFETCH(bool, fBox);
    QFETCH(bool, fFrameRead);
    const QRect screenRect(0, 0, 1600, 1000);
    QWidget owner;
    owner.setGeometry(300, 150, 800, 600);
    std::unique_ptr<CTestScreens> screen;
    std::unique_ptr<CTestUnframedScreens> unframed;
    QPoint centre;
    if (fFrameRead)
    {
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        centre = owner.frameGeometry().center();
        screen.reset(new CUnfinishedFrameScreen(screenRect, &owner));
    }
    else
    {
        unframed.reset(new CTestUnframedScreens({screenRect}));
        CTestUnframedScreens::Unframe(&owner);
        owner.show();
        centre = unframed->FrameOf(&owner).center();
    }
    QRect frame;
    if (fBox)
    {
        CTestMessageBoxAnswerer answerer;
        answerer.inspect = [&frame, centre](QMessageBox& box) {
            // Placed by the frame it gets, once the window system has framed it.
            if (QTest::qWaitForWindowExposed(&box))
                static_cast<void>(QTest::qWaitFor(
                    [&box, centre] { return TestOffCentreReason(box.frameGeometry(), centre, 1).isEmpty(); }, 1000));
            frame = box.frameGeometry();
        };
        answerer.Answer(QMessageBox::Ok);
        CmnMessageBoxOk(QMessageBox::Warning, &owner, QString(),
                        QStringLiteral("\"31/02/2020\" is not a date: February 2020 has 29 days."));
        QCOMPARE(answerer.unexpected, 0);
    }
    else
    {
        CContentsDialog dialog(&owner, CCmnWindowPlacement());
        if (unframed)
            CTestUnframedScreens::Unframe(&dialog);
        frame = ShownFrame(dialog);
        if (unframed)
            frame = unframed->FrameOf(&dialog);
    }
    QVERIFY(frame.isValid());
    VORLIN_VERIFY_CENTRED(frame, centre, 1);
}

void CCmnWindowPlacementUiTest::keptOnTheMonitorItStandsOnBeforeFramed_data()
{
    QTest::addColumn<QRect>("moved"); // where the dialog's own code put its client area
    QTest::addColumn<QRect>("owner"); // the client area of its owner; invalid for none
    QTest::addColumn<bool>("fUpper"); // whether it belongs on the upper monitor
    const QRect offEvery(3000, 300, 600, 400);
    // More of its client area on the lower monitor, more of its frame, with the title
    // bar, on the upper one.
    QTest::newRow("across both, more of its frame on the upper") << QRect(300, 805, 600, 400) << QRect() << true;
    QTest::newRow("across both, its corner on the upper") << QRect(300, 950, 600, 400) << QRect() << false;
    // Off every monitor: it comes onto the one its owner stands on.
    QTest::newRow("off every monitor, its owner's frame's middle on the upper")
        << offEvery << QRect(300, 700, 800, 600) << true;
    QTest::newRow("off every monitor, its owner's corner on the upper")
        << offEvery << QRect(300, 950, 800, 600) << false;
}

// Two monitors, one above the other. A dialog its own code moved before it was shown
// opens whole on the monitor it stands on, or, off every monitor, on the one its owner
// stands on: the one that holds more of its frame, or its frame's middle, the title bar
// the window manager will put round it counted, though no frame is read round either
// window yet; not the one that holds the corner of its client area.
void CCmnWindowPlacementUiTest::keptOnTheMonitorItStandsOnBeforeFramed()
{
    QFETCH(QRect, moved);
    QFETCH(QRect, owner);
    QFETCH(bool, fUpper);
    const QRect upper(0, 0, 1600, 1000);
    const QRect lower(0, 1000, 1600, 1000);
    CTestUnframedScreens screens({upper, lower});
    QWidget ownerWindow;
    if (owner.isValid())
    {
        ownerWindow.setGeometry(owner);
        CTestUnframedScreens::Unframe(&ownerWindow);
        ownerWindow.show();
    }
    CContentsDialog dialog(owner.isValid() ? &ownerWindow : nullptr, CCmnWindowPlacement());
    CTestUnframedScreens::Unframe(&dialog);
    dialog.setGeometry(moved);
    ShownFrame(dialog);
    const QString outside = OutsideReason(screens.FrameOf(&dialog), fUpper ? upper : lower);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
}

// A dialog closed before the window manager had framed it is remembered by the corner
// of the frame it stands in, not by the corner of its client area: opened again, it
// stands where it stood, not a title bar's height lower each time.
void CCmnWindowPlacementUiTest::positionRememberedBeforeFramed()
{
    CTestUnframedScreens screens({kScreen});
    const CCmnWindowPlacement placement = CCmnWindowPlacement().RememberPosition(QStringLiteral("boxdialog"));
    QRect first;
    for (int opening = 1; opening <= 3; ++opening)
    {
        CContentsDialog dialog(nullptr, CCmnWindowPlacement());
        CTestUnframedScreens::Unframe(&dialog);
        dialog.SetWindowPlacement(placement);
        ShownFrame(dialog);
        const QRect frame = screens.FrameOf(&dialog);
        if (opening == 1)
            first = frame;
        else
            QCOMPARE(frame, first);
    }
}

// A geometry saved while the window manager had not finished framing the window, its
// frame kept as 1x1 at the client area's corner, comes back as the user left it: the
// client area where it stood and at its size, here as large as the screen allows
// inside the frame windows get; not squeezed by the room left for a frame of unknown
// size.
void CCmnWindowPlacementUiTest::geometrySavedBeforeFramed()
{
    const QRect primary(0, 0, 1366, 768);
    const QMargins frame = CTestUnframedScreens::UsualFrame();
    const QRect client = primary.marginsRemoved(frame);
    QSettings().setValue(QStringLiteral("preview/geometry"),
                         SavedGeometry(QRect(client.topLeft(), QSize(1, 1)), client, false, primary.width(), client));
    CTestUnframedScreens screens({primary}, frame);
    CContentsDialog dialog(nullptr, CCmnWindowPlacement());
    CTestUnframedScreens::Unframe(&dialog);
    dialog.SetWindowPlacement(CCmnWindowPlacement().RememberGeometry(QStringLiteral("preview")));
    ShownFrame(dialog);
    QCOMPARE(dialog.geometry(), client);
}

// The frame the toolkit keeps of a window is read in one place of the program,
// CCmnScreen::KeptFrame, and the rest reads it through CmnWindowFrame and the frame
// margins, which take an unfinished frame for what it is (and through which the tests
// stand in for it). Every other reading of frameGeometry() in the program's code, its
// comments aside, is named by its file and line.
void CCmnWindowPlacementUiTest::frameReadInOnePlace()
{
    const QDir root(QStringLiteral(VORLIN_SOURCE_DIR));
    const QRegularExpression read(QStringLiteral("\\bframeGeometry\\b"));
    // A function's definition starts a line, as the program's code is laid out.
    const QRegularExpression definition(QStringLiteral("^[A-Za-z_].*\\("));
    QStringList others;
    int kept = 0;
    int files = 0;
    for (const QString& folder : {QStringLiteral("common"), QStringLiteral("breeding"), QStringLiteral("app")})
    {
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            const QString name = root.relativeFilePath(path);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            ++files;
            const QByteArray bytes = file.readAll();
            if (!bytes.contains("frameGeometry"))
                continue;
            const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
            bool fInComment = false;
            QString function;
            for (int i = 0; i < lines.size(); ++i)
            {
                const QString code = CodeOf(lines.at(i), fInComment);
                if (definition.match(code).hasMatch())
                    function = code;
                if (!read.match(code).hasMatch())
                    continue;
                if (name == QLatin1String("common/widgets/CmnScreen.cpp")
                    && function.contains(QLatin1String("CCmnScreen::KeptFrame(")))
                    ++kept;
                else
                    others << QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(lines.at(i).trimmed());
            }
        }
    }
    QVERIFY2(files > 100, qPrintable(QStringLiteral("%1 files of the program read").arg(files)));
    QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("frameGeometry() read besides CCmnScreen::KeptFrame: ")
                                          + others.join(QStringLiteral("; "))));
    QVERIFY2(kept == 1, qPrintable(QStringLiteral("CCmnScreen::KeptFrame reads frameGeometry() %1 times, not once")
                                       .arg(kept)));
}

VORLIN_TEST_MAIN(CCmnWindowPlacementUiTest)
#include "CmnWindowPlacementUiTest.moc"
