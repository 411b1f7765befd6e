// The step a dialog takes as it opens, taken again when the dialog arrives on a screen
// whose fonts make it want another size before the user has it, and not otherwise.
#include "support/VorlinTestUi.h"

#include <QDataStream>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "common/widgets/CmnDialog.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnScreen.h"

namespace
{
// A dialog whose text wraps, so that the size it wants follows its font.
class CWrappedTextDialog : public CCmnDialog
{
public:
    explicit CWrappedTextDialog(QWidget* owner) : CCmnDialog(owner, CmnDefaultDialogFlags)
    {
        label = new CCmnLabel(QStringLiteral("Thornbury Stormcrest, out of Kilnmoor Rosalind by Ashgrove Distant "
                                             "Thunder, bred by the Merrowdale kennel. ")
                                  .repeated(6),
                              this);
        label->setWordWrap(true);
        (new QVBoxLayout(this))->addWidget(label);
    }
    CCmnLabel* label;
};

// As at the start of the first run: no frame seen yet, none kept from an earlier run.
void ForgetFramesSeen()
{
    QByteArray none;
    QDataStream stream(&none, QIODevice::WriteOnly);
    stream << qint32(0) << qint32(0) << qint32(0) << qint32(0) << double(qApp->devicePixelRatio());
    QSettings().setValue(QStringLiteral("windowframes/resizable"), none);
    QSettings().setValue(QStringLiteral("windowframes/fixedsize"), none);
    CmnRestoreWindowFrames();
}

// Keeps a window from ever being the active one.
class CActivationSwallower : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

// A window to own the dialog, shown on one fixed screen with the desktop's font.
struct COwnerOnScreen
{
    CTestFixedScreen screen{QRect(0, 0, 1600, 1000)};
    CTestDesktopFont desktopFont;
    QWidget owner;

    bool Shown()
    {
        owner.setGeometry(300, 200, 1000, 600);
        owner.show();
        return QTest::qWaitForWindowExposed(&owner);
    }
};
} // namespace

class CCmnOpeningFitUiTest : public QObject
{
    Q_OBJECT
private slots:
    void placedAgainByTheFrameItGets_data();
    void placedAgainByTheFrameItGets();
    void placedAtAPointTakesItsLayoutsSize();
    void screenChangeBeforeTheUserHasIt_data();
    void screenChangeBeforeTheUserHasIt();
    void grownBeforeFramed_data();
    void grownBeforeFramed();
};

void CCmnOpeningFitUiTest::screenChangeBeforeTheUserHasIt_data()
{
    QTest::addColumn<qreal>("fontScale"); // of the fonts on the screen it arrives on
    QTest::addColumn<QPoint>("passing");  // a place the window manager puts it meanwhile, or (-1, -1)
    QTest::newRow("larger fonts") << 1.5 << QPoint(-1, -1);
    QTest::newRow("larger fonts, passing through the corner") << 1.5 << QPoint(0, 0);
    QTest::newRow("the same fonts, passing through the corner") << 1.0 << QPoint(0, 0);
}

// Larger fonts on the screen it arrives on: the dialog is sized for them and centred on
// its owner again, its text whole. The same fonts: nothing it wants has changed, and a
// place the window manager passes it through as it frames the window is no reason to
// move it (placed again with a frame read meanwhile, it had its corner on the owner's
// centre).
void CCmnOpeningFitUiTest::screenChangeBeforeTheUserHasIt()
{
    QFETCH(qreal, fontScale);
    QFETCH(QPoint, passing);
    COwnerOnScreen fixture;
    QVERIFY(fixture.Shown());
    QWidget& owner = fixture.owner;

    CWrappedTextDialog dialog(&owner);
    dialog.show();
    const QRect opened = dialog.geometry();
    VORLIN_VERIFY_CENTRED(dialog.frameGeometry(), owner.frameGeometry().center(), 1);
    if (CmnIsPointGiven(passing))
        dialog.move(passing);
    const QRect before = dialog.geometry();
    if (fontScale != 1.0)
    {
        QFont font = dialog.font();
        font.setPointSizeF(font.pointSizeF() * fontScale);
        dialog.setFont(font);
    }
    QEvent change(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&dialog, &change);
    QTest::qWait(20);

    if (fontScale == 1.0)
    {
        QCOMPARE(dialog.geometry(), before);
        return;
    }
    QVERIFY2(dialog.height() > opened.height(),
             qPrintable(QStringLiteral("%1 px high, as it opened").arg(dialog.height())));
    VORLIN_VERIFY_CENTRED(dialog.frameGeometry(), owner.frameGeometry().center(), 1);
    VORLIN_VERIFY_SEEN(&dialog, dialog.label);
}

// A placement that gives only a point gives no size: the dialog still opens at the
// size its layout asks for, centred on the point.
void CCmnOpeningFitUiTest::placedAtAPointTakesItsLayoutsSize()
{
    COwnerOnScreen fixture;
    QVERIFY(fixture.Shown());
    QWidget& owner = fixture.owner;
    CWrappedTextDialog dialog(&owner);
    const QPoint click(700, 450);
    dialog.SetWindowPlacement(CCmnWindowPlacement().SetPosition(ECmnWindowAnchorCentre, click));
    dialog.show();
    QCoreApplication::processEvents();
    VORLIN_VERIFY_CENTRED(dialog.frameGeometry(), click, 1);
    VORLIN_VERIFY_SEEN(&dialog, dialog.label);
    QCOMPARE(dialog.height(), dialog.layout()->totalHeightForWidth(dialog.width()));
}

void CCmnOpeningFitUiTest::placedAgainByTheFrameItGets_data()
{
    QTest::addColumn<bool>("activated");
    QTest::newRow("made the active window") << true;
    // As a window manager does that keeps the focus where the user last clicked.
    QTest::newRow("never made the active window") << false;
}

// The first window of a run (the first run, where no frame was kept from an earlier
// one) is placed before the window system has framed any: by a guess at its frame, a
// usual title bar and border. The frame it gets, which arrives after it was placed,
// leaves it another room: as soon as the frame is known, it is sized and placed again
// by that frame, before the user has it, whether or not it is made the active window.
// A dialog taller than the screen then fills the room its real frame leaves, centred.
void CCmnOpeningFitUiTest::placedAgainByTheFrameItGets()
{
    QFETCH(bool, activated);
    const QRect available(0, 0, 1024, 560);
    CTestFixedScreen screen(available);
    CTestDesktopFont desktopFont;
    ForgetFramesSeen();
    CWrappedTextDialog dialog(nullptr);
    dialog.label->setText(dialog.label->text().repeated(6));
    QVERIFY2(CmnWindowFrameMargins(&dialog).isNull(), "a frame seen before is still the guess");
    CActivationSwallower swallower;
    if (!activated)
        dialog.installEventFilter(&swallower);

    // Shown where the window system does not frame it yet, then framed.
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.show();
    QCoreApplication::processEvents();
    const QSize guessed = dialog.size();
    dialog.hide();
    dialog.setAttribute(Qt::WA_DontShowOnScreen, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QMargins frame = CmnFrameMargins(dialog.frameGeometry(), dialog.geometry());
    QVERIFY2(!frame.isNull(), "the test platform gives the window no frame");
    if (activated)
    {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dialog, &activate);
    }
    QCoreApplication::processEvents();

    QVERIFY2(dialog.height() != guessed.height(),
             qPrintable(QStringLiteral("%1 px high, as placed by the guess").arg(dialog.height())));
    QCOMPARE(dialog.frameGeometry().height(), available.height());
    VORLIN_VERIFY_CENTRED(dialog.frameGeometry(), available.center(), 1);
}

void CCmnOpeningFitUiTest::grownBeforeFramed_data()
{
    // Room between the dialog's frame and the screen's right edge; -1: the dialog stands
    // where it opened, in the middle of the screen.
    QTest::addColumn<int>("fromRight");
    QTest::newRow("in the middle of the screen") << -1;
    // The toolkit grows it rightwards, past the screen's edge.
    QTest::newRow("near the screen's right edge") << 50;
}

// A dialog whose contents ask for more room before the window manager has framed it
// grows about the middle of the frame it will stand in, as far as its screen allows,
// and stays inside the screen: it neither drops by half its title bar (grown about its
// client area's middle) nor jumps up and left (about the corner of its client area),
// nor stays where the toolkit grew it past the screen's edge.
void CCmnOpeningFitUiTest::grownBeforeFramed()
{
    QFETCH(int, fromRight);
    const QRect screen(0, 0, 1600, 1000);
    CTestUnframedScreens screens({screen});
    CTestDesktopFont desktopFont;
    CWrappedTextDialog dialog(nullptr);
    CTestUnframedScreens::Unframe(&dialog);
    dialog.show();
    QCoreApplication::processEvents();
    if (fromRight >= 0)
        dialog.move(screen.right() - fromRight - dialog.width(), dialog.y());
    const QRect before = screens.FrameOf(&dialog);

    // As the program's dialogs grow for new contents, before their layouts have run:
    // the toolkit grows the window rightwards as it runs them.
    dialog.label->setMinimumWidth(dialog.label->width() + 300);
    CCmnOpeningFit::GrowToLayout(&dialog);
    QCoreApplication::processEvents();

    const QRect after = screens.FrameOf(&dialog);
    const QString where = QStringLiteral("the frame %1,%2 %3x%4, before %5,%6 %7x%8")
                              .arg(after.x()).arg(after.y()).arg(after.width()).arg(after.height())
                              .arg(before.x()).arg(before.y()).arg(before.width()).arg(before.height());
    QVERIFY2(after.width() >= before.width() + 300, qPrintable(where));
    QVERIFY2(screen.contains(after), qPrintable(where + QStringLiteral(": not inside the screen")));
    if (fromRight < 0)
        VORLIN_VERIFY_CENTRED(after, before.center(), 1);
    else
    {
        QVERIFY2(after.right() == screen.right(),
                 qPrintable(where + QStringLiteral(": not moved in only as far as it must")));
        QVERIFY2(qAbs(after.center().y() - before.center().y()) <= 1,
                 qPrintable(where + QStringLiteral(": its middle moved from %1 to %2 down the screen")
                                        .arg(before.center().y())
                                        .arg(after.center().y())));
    }
}

VORLIN_TEST_MAIN(CCmnOpeningFitUiTest)
#include "CmnOpeningFitUiTest.moc"
