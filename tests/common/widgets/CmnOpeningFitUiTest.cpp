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

VORLIN_TEST_MAIN(CCmnOpeningFitUiTest)
#include "CmnOpeningFitUiTest.moc"
