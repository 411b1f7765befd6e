// The pixmap widget: its size in characters, and where it paints the picture,
// the caption and the two texts.
#include "support/VorlinTestUi.h"

#include <QPainter>
#include <QSignalSpy>

#include "common/widgets/CmnPixmapWidget.h"

namespace
{
// Builds a pixmap of one solid colour, so that the tests can find the painted picture in a grab by
// an exact colour match.
QPixmap Filled(int w, int h, const QColor& colour)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

// The bounding rectangle of the pixels of the colour (exact match).
QRect Area(const QImage& image, const QColor& colour)
{
    // A default QRect is null, and `|=` with a null rect gives the other rect, so the union starts
    // at the first matching pixel; if no pixel matches, the result stays null and isValid() is
    // false.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The pixels of the dark placeholder text.
QRect OtherArea(const QImage& image, const QColor& background)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            // Grey to black text pixels, not the red ones nor their soft edges.
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when its three channels are within 20 of each other (grey, not red)
            // and its red is below 160 (dark). The background is excluded by name, because it may
            // be grey as well.
            if (c != background && qAbs(c.red() - c.green()) < 20 && qAbs(c.green() - c.blue()) < 20
                && c.red() < 160)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

// Rows holding a strongly red pixel (anti-aliased text included).
QRect RedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            // Red above 150 with green and blue under 100 picks the body of red text and its
            // darker soft edges, while grey or black pixels fail the green and blue test.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}
}

class CCmnPixmapWidgetUiTest : public QObject
{
    Q_OBJECT
private slots:
    void sizeInCharacters();
    void fitRect_data();
    void fitRect();
    void nothingToShow();
    void textsWithoutPicture();
    void pictureFitsArea_data();
    void pictureFitsArea();
    void captionBelowPicture();
    void clickEmits();
};

void CCmnPixmapWidgetUiTest::sizeInCharacters()
{
    // The constructor's size is in characters. Thirty columns by ten lines gives a hint of
    // averageCharWidth * 30 by height * 10 of the widget's font, and the minimum size hint is the
    // same.
    CCmnPixmapWidget widget(QSize(30, 10));
    const QFontMetrics metrics(widget.font());
    QCOMPARE(widget.sizeHint(), QSize(metrics.averageCharWidth() * 30, metrics.height() * 10));
    QCOMPARE(widget.minimumSizeHint(), widget.sizeHint());
    QCOMPARE(widget.frameStyle(), 0);
    QCOMPARE(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // A picture of any size leaves the hint unchanged: the hint depends only on the character size
    // and the font.
    widget.m_pixmap = Filled(10, 10, Qt::red);
    QCOMPARE(widget.sizeHint(), QSize(metrics.averageCharWidth() * 30, metrics.height() * 10));
    // With the point size doubled, the hint's height follows the new font's line height, so the
    // hint is worked out from the current font on each call.
    QFont big = widget.font();
    big.setPointSize(big.pointSize() * 2);
    widget.setFont(big);
    QCOMPARE(widget.sizeHint().height(), QFontMetrics(big).height() * 10);
}

void CCmnPixmapWidgetUiTest::fitRect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRectF>("expected");
    // An area of 100 x 50 at (10, 20).
    QTest::newRow("wider: full width, centred vertically") << QSize(40, 10) << QRectF(10, 32.5, 100, 25);
    // A 10 x 20 picture is scaled by 50 / 20 = 2.5 to 25 x 50, then moved right (100 - 25) / 2 =
    // 37.5, giving x = 47.5.
    QTest::newRow("taller: full height, centred horizontally") << QSize(10, 20) << QRectF(47.5, 20, 25, 50);
    // A 2 x 1 picture has the area's own ratio, so it is enlarged by 50 to fill the whole area:
    // small pictures grow as well as shrink.
    QTest::newRow("small: scaled up") << QSize(2, 1) << QRectF(10, 20, 100, 50);
}

void CCmnPixmapWidgetUiTest::fitRect()
{
    QFETCH(QSize, picture);
    // QTEST compares the result with the current row's "expected" column.
    QTEST(CmnFitPictureRect(picture, 10, 20, 100, 50), "expected");
}

void CCmnPixmapWidgetUiTest::nothingToShow()
{
    CCmnPixmapWidget widget(QSize(10, 5));
    widget.resize(100, 60);
    const QImage image = widget.grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    // With no picture, caption or text set, every pixel matches the corner's colour, so the
    // matching area is the whole image.
    QVERIFY(Area(image, background) == image.rect());
}

void CCmnPixmapWidgetUiTest::textsWithoutPicture()
{
    CCmnPixmapWidget widget(QSize(10, 5));
    widget.resize(300, 200);
    widget.m_errorText = QStringLiteral("Cannot read file");
    widget.m_placeholderText = QStringLiteral("Click to choose a photo");
    const QImage image = widget.grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    // The error text is found by its red pixels and the placeholder by its dark grey ones; each
    // rect is null if that text was not drawn.
    const QRect red = RedArea(image);
    const QRect other = OtherArea(image, background);
    QVERIFY(red.isValid());
    QVERIFY(other.isValid());
    // The error text stands above the placeholder, the pair centred vertically.
    QVERIFY(red.bottom() < other.top());
    const int above = red.top();
    // The gap below the placeholder, measured from its last row to the image's last row, which
    // mirrors red.top() above the error text.
    const int below = image.height() - 1 - other.bottom();
    // A slack of 6 pixels allows for the uneven blank space a font leaves above and below its
    // glyphs.
    QVERIFY2(qAbs(above - below) <= 6, qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
    // Each line is centred horizontally.
    QVERIFY(qAbs(red.left() - (image.width() - 1 - red.right())) <= 3);
}

void CCmnPixmapWidgetUiTest::pictureFitsArea_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("expected");
    // In a 100 x 100 widget, 40 x 10 scales to 100 x 25, with its top at (100 - 25) / 2 = 37.5,
    // expected as 38. The tall row is the same case turned, and 5 x 5 grows to fill the widget.
    QTest::newRow("wide") << QSize(40, 10) << QRect(0, 38, 100, 25);
    QTest::newRow("tall") << QSize(10, 40) << QRect(38, 0, 25, 100);
    QTest::newRow("small") << QSize(5, 5) << QRect(0, 0, 100, 100);
}

void CCmnPixmapWidgetUiTest::pictureFitsArea()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, expected);
    CCmnPixmapWidget widget(QSize(10, 5));
    widget.resize(100, 100);
    widget.m_pixmap = Filled(picture.width(), picture.height(), Qt::blue);
    const QRect area = Area(widget.grab().toImage(), QColor(Qt::blue));
    // Each edge and size may differ by 1 pixel from the expected value, to allow for rounding of
    // the half-pixel positions.
    QVERIFY2(qAbs(area.left() - expected.left()) <= 1 && qAbs(area.top() - expected.top()) <= 1
                 && qAbs(area.width() - expected.width()) <= 1 && qAbs(area.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(area.left()).arg(area.top()).arg(area.width()).arg(area.height())));
}

void CCmnPixmapWidgetUiTest::captionBelowPicture()
{
    CCmnPixmapWidget widget(QSize(10, 5));
    widget.resize(200, 100);
    widget.m_pixmap = Filled(10, 10, Qt::blue);
    widget.m_caption = QStringLiteral("photo.jpg");
    const QImage image = widget.grab().toImage();
    const QRect picture = Area(image, QColor(Qt::blue));
    // The caption takes one line of the widget's font at the bottom.
    const int captionHeight = QFontMetrics(widget.font()).height();
    QVERIFY(picture.bottom() < image.height() - captionHeight + 2);
    // The picture takes the height left over, 100 minus one line, within 3 pixels. It is centred
    // across the width of 200.
    QVERIFY(qAbs(picture.height() - (100 - captionHeight)) <= 3);
    QVERIFY(qAbs(picture.left() - (200 - picture.width()) / 2) <= 1);
    // The caption is drawn under the picture.
    bool fCaption = false;
    // Any pixel below the picture that differs from the bottom-left corner counts as caption ink.
    // The loops stop at the first one found.
    for (int y = picture.bottom() + 1; y < image.height() && !fCaption; ++y)
        for (int x = 0; x < image.width() && !fCaption; ++x)
            fCaption = image.pixelColor(x, y) != image.pixelColor(0, image.height() - 1);
    QVERIFY(fCaption);
}

void CCmnPixmapWidgetUiTest::clickEmits()
{
    CCmnPixmapWidget widget(QSize(10, 5));
    QSignalSpy spy(&widget, &CCmnPixmapWidget::clicked);
    // A press alone, with no release, is enough for the widget to emit clicked once.
    QTest::mousePress(&widget, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

VORLIN_TEST_MAIN(CCmnPixmapWidgetUiTest)
#include "CmnPixmapWidgetUiTest.moc"
