// Placing windows on the screen area, and the size formatter.
#include "support/VorlinTestUi.h"

#include <QDialog>

#include "common/shell/CmnPlaceWindow.h"

// The screen areas below lie under a menu bar 22 pixels high. A window larger than the
// area, as every window of the program, is no larger than the area less the room a
// usual frame takes, which the window system has not reported yet: 16 by 48 pixels.
class CCmnPlaceWindowUiTest : public QObject
{
    Q_OBJECT
private slots:
    void centreWindowOn_data();
    void centreWindowOn();
    void resizeWindowAroundCentre_data();
    void resizeWindowAroundCentre();
    void placeWindow_data();
    void placeWindow();
    void windowWithoutParentIsLeftAlone();
    void formatMegabytes_data();
    void formatMegabytes();
};

void CCmnPlaceWindowUiTest::centreWindowOn_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("topLeft");
    // The window is 800 by 600 at (300, 300); centring it on (800, 500) puts the top left at (800
    // - 400, 500 - 300).
    QTest::newRow("inside") << QPoint(800, 500) << QPoint(400, 200);
    // (100, 100) would give (-300, -200), so the window is pushed back to the area's top left, (0,
    // 22).
    QTest::newRow("near the top left corner") << QPoint(100, 100) << QPoint(0, 22);
    // (1590, 990) would give (1190, 690); the right edge is held to 1600, giving 1600 - 800 = 800,
    // and the bottom to 22 + 999, giving 1021 - 600 = 421.
    QTest::newRow("near the bottom right corner") << QPoint(1590, 990) << QPoint(800, 421);
    QTest::newRow("odd sizes truncate") << QPoint(801, 501) << QPoint(401, 201);
    // Only (-1, -1) means no point; the next two rows each have a single -1 and still move the
    // window.
    QTest::newRow("no point given: stays") << QPoint(-1, -1) << QPoint(300, 300);
    // Left of or above the screen is a real point, on a monitor there or not.
    QTest::newRow("left of the screen") << QPoint(-1, 500) << QPoint(0, 200);
    QTest::newRow("above the screen") << QPoint(800, -5) << QPoint(400, 22);
}

void CCmnPlaceWindowUiTest::centreWindowOn()
{
    QFETCH(QPoint, centre);
    QFETCH(QPoint, topLeft);
    CTestFixedScreen screen(QRect(0, 22, 1600, 999)); // bottom edge 1020
    QWidget parent;
    QDialog window(&parent);
    window.setGeometry(300, 300, 800, 600);
    CmnCentreWindowOn(&window, centre);
    QCOMPARE(window.pos(), topLeft);
    QCOMPARE(window.size(), QSize(800, 600));
}

void CCmnPlaceWindowUiTest::resizeWindowAroundCentre_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("geometry");
    // The left edge moves by half the change in width, truncated: 300 + (400 - 600) / 2 = 200, and
    // the top likewise: 300 + (200 - 400) / 2 = 200.
    QTest::newRow("grows around its centre") << QPoint(300, 300) << QSize(600, 400) << QRect(200, 200, 600, 400);
    // 300 + (400 - 201) / 2 = 300 + 99 = 399, and 300 + (200 - 101) / 2 = 349.
    QTest::newRow("shrinks, halves truncated") << QPoint(300, 300) << QSize(201, 101) << QRect(399, 349, 201, 101);
    QTest::newRow("kept on the screen") << QPoint(300, 300) << QSize(1200, 900) << QRect(0, 22, 1200, 900);
    // 2000 by 1200 is cut to 1600 - 16 by 999 - 48, that is 1584 by 951, and then kept on the area
    // at (0, 22).
    QTest::newRow("larger than the screen") << QPoint(300, 300) << QSize(2000, 1200) << QRect(0, 22, 1584, 951);
    // Starting from x 900 the window would reach past 1600, so it is moved left to 1600 - 1584 =
    // 16.
    QTest::newRow("larger than the screen, overflowing right")
        << QPoint(900, 300) << QSize(2000, 1200) << QRect(16, 22, 1584, 951);
    // Only the width is cut; the height of 300 stays, and y is 300 + (200 - 300) / 2 = 250.
    QTest::newRow("wider than the screen, centred below") << QPoint(300, 300) << QSize(2000, 300)
                                                           << QRect(0, 250, 1584, 300);
    // y becomes 800 + (200 - 600) / 2 = 600, whose bottom passes 1021, so y is set to 1021 - 600 =
    // 421.
    QTest::newRow("overflowing bottom") << QPoint(300, 800) << QSize(400, 600) << QRect(300, 421, 400, 600);
    // A size with no width, or an invalid size, leaves the window as it was.
    QTest::newRow("no width") << QPoint(300, 300) << QSize(0, 400) << QRect(300, 300, 400, 200);
    QTest::newRow("invalid") << QPoint(300, 300) << QSize() << QRect(300, 300, 400, 200);
}

void CCmnPlaceWindowUiTest::resizeWindowAroundCentre()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QRect, geometry);
    CTestFixedScreen screen(QRect(0, 22, 1600, 999));
    QWidget parent;
    QDialog window(&parent);
    window.setGeometry(QRect(pos, QSize(400, 200)));
    CmnResizeWindowAroundCentre(&window, size);
    QCOMPARE(window.geometry(), geometry);
}

void CCmnPlaceWindowUiTest::placeWindow_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("both") << QPoint(800, 500) << QSize(600, 400) << QRect(500, 300, 600, 400);
    QTest::newRow("both, kept on the screen") << QPoint(10, 10) << QSize(600, 400) << QRect(0, 22, 600, 400);
    // The size is cut to 1584 by 951 and centred on (800, 500): 800 - 792 = 8 and 500 - 475 = 25.
    QTest::newRow("both, larger than the screen") << QPoint(800, 500) << QSize(2000, 1200)
                                                  << QRect(8, 25, 1584, 951);
    QTest::newRow("taller than the screen, centred across") << QPoint(800, 500) << QSize(600, 1200)
                                                            << QRect(500, 25, 600, 951);
    // With no size, the current 400 by 200 is centred on (800, 500), giving a top left of (600,
    // 400).
    QTest::newRow("no size: centre only") << QPoint(800, 500) << QSize() << QRect(600, 400, 400, 200);
    // With no centre, the window grows around its own centre, as in the resize rows.
    QTest::newRow("no centre given: resize only") << QPoint(-1, -1) << QSize(600, 400) << QRect(200, 200, 600, 400);
    QTest::newRow("neither") << QPoint(-1, -1) << QSize() << QRect(300, 300, 400, 200);
}

void CCmnPlaceWindowUiTest::placeWindow()
{
    QFETCH(QPoint, centre);
    QFETCH(QSize, size);
    QFETCH(QRect, geometry);
    CTestFixedScreen screen(QRect(0, 22, 1600, 999));
    QWidget parent;
    QDialog window(&parent);
    window.setGeometry(300, 300, 400, 200);
    CmnPlaceWindow(&window, centre, size);
    QCOMPARE(window.geometry(), geometry);
}

void CCmnPlaceWindowUiTest::windowWithoutParentIsLeftAlone()
{
    CTestFixedScreen screen(QRect(0, 22, 1600, 999));
    QDialog window;
    window.setGeometry(300, 300, 400, 200);
    // A dialog without a parent keeps its geometry through all three calls.
    CmnCentreWindowOn(&window, QPoint(800, 500));
    CmnResizeWindowAroundCentre(&window, QSize(600, 400));
    CmnPlaceWindow(&window, QPoint(800, 500), QSize(600, 400));
    QCOMPARE(window.geometry(), QRect(300, 300, 400, 200));
    // A null window must be accepted without a crash.
    CmnPlaceWindow(nullptr, QPoint(800, 500), QSize(600, 400));
}

void CCmnPlaceWindowUiTest::formatMegabytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0.0Mb";
    // Bytes are counted up to the next tenth of 1048576, so a single byte already shows 0.1Mb.
    QTest::newRow("one byte") << qint64(1) << "0.1Mb";
    // A tenth is 104857.6 bytes, so 104857 stays at 0.1Mb and 104858 goes to 0.2Mb.
    QTest::newRow("just under a tenth") << qint64(104857) << "0.1Mb";
    QTest::newRow("just over a tenth") << qint64(104858) << "0.2Mb";
    QTest::newRow("one megabyte") << qint64(1048576) << "1.0Mb";
    QTest::newRow("one byte more") << qint64(1048577) << "1.1Mb";
    // 5 * 1024 * 1048576 bytes is 5120 megabytes; the qint64 first operand keeps the product in 64
    // bits.
    QTest::newRow("large") << qint64(5) * 1024 * 1048576 << "5120.0Mb";
    QTest::newRow("negative") << qint64(-5) << "0.0Mb";
}

void CCmnPlaceWindowUiTest::formatMegabytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CmnFormatMegabytes(bytes), text);
}

VORLIN_TEST_MAIN(CCmnPlaceWindowUiTest)
#include "CmnPlaceWindowUiTest.moc"
