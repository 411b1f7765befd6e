#include "support/VorlinTest.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "SceneFixture.h"
#include "common/forms/CmnBoxTextFit.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/forms/CmnGraphicsSizedPixmapItem.h"
#include "common/forms/CmnGraphicsTextItem.h"

namespace
{
// A picture held as embedded PNG bytes, one colour.
CCmnPicture Picture(int width, int height, const QColor& colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    CCmnPicture picture;
    picture.imageBytes = bytes;
    return picture;
}

CCmnFormBoxPropTextsize Size(const QString& fontText)
{
    CCmnFormBoxPropTextsize size;
    size.fontText = fontText;
    return size;
}

CCmnFormBoxPropBorderstyle Border(int style, double inches, int roundness)
{
    CCmnFormBoxPropBorderstyle border;
    border.style = style;
    border.thickness = CCmnMetricLength(inches);
    border.roundness = roundness;
    return border;
}

QRectF SceneRectOf(const QGraphicsItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

bool Near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

bool Near(const QRectF& a, const QRectF& b)
{
    return Near(a.x(), b.x()) && Near(a.y(), b.y()) && Near(a.width(), b.width()) && Near(a.height(), b.height());
}

QString Describe(const QRectF& r)
{
    return QString("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// One root box filling a form of the given size at 100 units per inch, in a scene of
// that size.
class CBoxFixture
{
public:
    explicit CBoxFixture(const QSizeF& size, bool showPlaceholders = false, double unitsPerInch = 100)
        : scene(QRectF(QPointF(0, 0), size))
        , form(QPointF(0, 0), size, QSizeF(unitsPerInch, unitsPerInch))
    {
        paper = new QGraphicsRectItem(scene.sceneRect());
        paper->setPen(Qt::NoPen);
        scene.addItem(paper);
        box = form.NewRootBox(1, paper, 1, 1, 0);
        box->SetTextsize(Size(";30;"));
        form.SetShowPlaceholders(showPlaceholders);
    }
    void Layout()
    {
        form.SetDesignMode(false);
        form.UpdateLayout();
    }
    QImage Render() { return RenderScene(scene); }

    QGraphicsScene scene;
    QGraphicsRectItem* paper = nullptr;
    CCmnForm form;
    QSharedPointer<CCmnFormBox> box;
};
} // namespace

class CmnFormBoxUiTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultBoxCentresBlackText();
    void cornerRadius_data();
    void cornerRadius();
    void noBorderTakesNoRoom();
    void fillAndBorderDrawn();
    void photo_data();
    void photo();
    void stretchPhotoIsCropped();
    void placeholdersOnlyOnScreen();
    void tooSmallHidesEverything();
    void verticalAlignment_data();
    void verticalAlignment();
    void tallTextFitsTheBox();
    void lowBoxLineTakesPadding_data();
    void lowBoxLineTakesPadding();
    void lowBoxNameTakesSecondLine_data();
    void lowBoxNameTakesSecondLine();
    void borderYieldsToText_data();
    void borderYieldsToText();
    void paddingLeavingNoHeightGivesItsRoom();
    void longTextLaidOutAsFarAsShown_data();
    void longTextLaidOutAsFarAsShown();
    void leftAlignedText();
    void textPixelSize_data();
    void textPixelSize();
    void unchangedTextNotParsedAgain();
};

void CmnFormBoxUiTest::defaultBoxCentresBlackText()
{
    CBoxFixture f(QSizeF(400, 200));
    f.box->SetText("MMMM");
    f.Layout();
    for (CCmnGraphicsRectItemEx* item : {f.box->FillItem(), f.box->ClipItem(), f.box->BorderItem(), f.box->HoverItem()})
    {
        QVERIFY(item->isVisible());
        QCOMPARE(item->CornerRadius(), 0);
        QCOMPARE(SceneRectOf(item), QRectF(0, 0, 400, 200));
    }
    QVERIFY(!f.box->PhotoItem()->isVisible());
    CCmnGraphicsTextItem* text = f.box->TextItem();
    QVERIFY(text->isVisible());
    QCOMPARE(text->textWidth(), 400.0);
    QCOMPARE(text->font().pixelSize(), 41); // 30 points at 100 units per inch
    QCOMPARE(text->defaultTextColor(), QColor(Qt::black));

    const QImage image = f.Render();
    const QRect ink = InkedRect(image);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(std::abs(ink.center().x() - 200) <= 3, qPrintable(QString::number(ink.center().x())));
    QVERIFY2(std::abs(ink.center().y() - 100) <= 6, qPrintable(QString::number(ink.center().y())));
    // Black text on a transparent fill.
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    int darkest = 255;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    QVERIFY(darkest < 40);
}

void CmnFormBoxUiTest::cornerRadius_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("roundness");
    QTest::addColumn<int>("radius");
    // A 0.01 inch border (1 unit) on a 4 x 2 inch box: the frame is 399 x 199.
    QTest::newRow("medium") << QSizeF(400, 200) << 2 << 15;
    QTest::newRow("small") << QSizeF(400, 200) << 1 << 5;
    QTest::newRow("large") << QSizeF(400, 200) << 3 << 20;
    QTest::newRow("square") << QSizeF(400, 200) << 0 << 0;
    QTest::newRow("unknown") << QSizeF(400, 200) << 9 << 0;
    QTest::newRow("medium, narrow frame") << QSizeF(51, 200) << 2 << 10; // 0.2 x 50, truncated
}

void CmnFormBoxUiTest::cornerRadius()
{
    QFETCH(QSizeF, size);
    QFETCH(int, roundness);
    QFETCH(int, radius);
    CBoxFixture f(size);
    f.box->SetBorderstyle(Border(1, 0.01, roundness));
    CCmnFormBoxPropFillstyle fill;
    fill.style = Qt::SolidPattern;
    f.box->SetFillstyle(fill);
    CCmnFormBoxPropFillcolor colour;
    colour.color = Qt::red;
    f.box->SetFillcolor(colour);
    f.Layout();
    for (CCmnGraphicsRectItemEx* item : {f.box->FillItem(), f.box->ClipItem(), f.box->BorderItem(), f.box->HoverItem()})
        QCOMPARE(item->CornerRadius(), radius);
    QCOMPARE(f.box->FillItem()->rect(), QRectF(0, 0, size.width() - 1, size.height() - 1));
    QCOMPARE(f.box->FillItem()->pos(), QPointF(0.5, 0.5));

    const QImage image = f.Render();
    QCOMPARE(image.pixel(int(size.width() / 2), int(size.height() / 2)), qRgb(255, 0, 0));
    const QRgb corner = image.pixel(2, 2);
    if (radius >= 10)
        QCOMPARE(corner, qRgb(255, 255, 255));
    else if (radius == 0)
        QVERIFY(corner != qRgb(255, 255, 255));
}

void CmnFormBoxUiTest::noBorderTakesNoRoom()
{
    CBoxFixture f(QSizeF(400, 200));
    f.box->SetBorderstyle(Border(0, 0.2, 3));
    f.box->SetText("x");
    f.Layout();
    QCOMPARE(f.box->FillItem()->CornerRadius(), 0);
    QCOMPARE(SceneRectOf(f.box->FillItem()), QRectF(0, 0, 400, 200));
    QCOMPARE(f.box->BorderItem()->pen().style(), Qt::NoPen);
    QCOMPARE(f.box->TextItem()->textWidth(), 400.0);
    QCOMPARE(f.box->LeftInset(100), 0.0);
}

void CmnFormBoxUiTest::fillAndBorderDrawn()
{
    CBoxFixture f(QSizeF(200, 100));
    CCmnFormBoxPropFillstyle fill;
    fill.style = Qt::SolidPattern;
    fill.opacity = 50;
    f.box->SetFillstyle(fill);
    CCmnFormBoxPropFillcolor fillColour;
    fillColour.color = Qt::red;
    f.box->SetFillcolor(fillColour);
    f.box->SetBorderstyle(Border(1, 0.04, 0));
    CCmnFormBoxPropBordercolor borderColour;
    borderColour.color = Qt::blue;
    f.box->SetBordercolor(borderColour);
    f.Layout();
    QCOMPARE(f.box->FillItem()->opacity(), 0.5);
    QCOMPARE(f.box->BorderItem()->pen().widthF(), 4.0);
    QCOMPARE(f.box->BorderItem()->pen().color(), QColor(Qt::blue));

    const QImage image = f.Render();
    QCOMPARE(image.pixel(1, 50), qRgb(0, 0, 255));
    const QRgb inside = image.pixel(100, 50);
    QCOMPARE(qRed(inside), 255);
    QVERIFY(qGreen(inside) > 100 && qGreen(inside) < 160);

    // A style number the toolkit does not know still draws a line.
    f.box->SetBorderstyle(Border(77, 0.04, 0));
    f.form.UpdateLayout();
    QCOMPARE(f.box->BorderItem()->pen().style(), Qt::SolidLine);
}

void CmnFormBoxUiTest::photo_data()
{
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<double>("padding");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("scaling");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRectF>("photo");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("textArea");

    // A 300 x 100 content area, a gap of 0.1 inch (10 units).
    const QSizeF wide(300, 100);
    const QSize square(50, 50);
    QTest::newRow("normal left, 40 %") << wide << 0.0 << 1 << 1 << 40 << square << QRectF(0, 0, 100, 100)
                                       << QRectF(0, 0, 300, 100) << QRectF(110, 0, 190, 100);
    QTest::newRow("normal right, 40 %") << wide << 0.0 << 1 << 2 << 40 << square << QRectF(200, 0, 100, 100)
                                        << QRectF(0, 0, 300, 100) << QRectF(0, 0, 190, 100);
    QTest::newRow("normal top, 40 %") << wide << 0.0 << 1 << 3 << 40 << square << QRectF(130, 0, 40, 40)
                                      << QRectF(0, 0, 300, 100) << QRectF(0, 50, 300, 50);
    QTest::newRow("normal bottom, 40 %") << wide << 0.0 << 1 << 4 << 40 << square << QRectF(130, 60, 40, 40)
                                         << QRectF(0, 0, 300, 100) << QRectF(0, 0, 300, 50);
    QTest::newRow("normal centred, 50 %") << wide << 0.0 << 1 << 0 << 50 << square << QRectF(125, 25, 50, 50)
                                          << QRectF(0, 0, 300, 100) << QRectF(0, 0, 300, 100);
    QTest::newRow("normal left, tall picture") << wide << 0.0 << 1 << 1 << 100 << QSize(20, 80)
                                               << QRectF(0, 0, 25, 100) << QRectF(0, 0, 300, 100)
                                               << QRectF(35, 0, 265, 100);
    QTest::newRow("stretch centred") << wide << 0.0 << 2 << 0 << 100 << square << QRectF(0, -100, 300, 300)
                                     << QRectF(0, 0, 300, 100) << QRectF(0, 0, 300, 100);
    QTest::newRow("stretch left keeps the text") << wide << 0.0 << 2 << 1 << 40 << square
                                                 << QRectF(90, -10, 120, 120)
                                                 << QRectF(0, 0, 300, 100) << QRectF(0, 0, 300, 100);
    QTest::newRow("bleed in the padding") << wide << 0.1 << 3 << 1 << 40 << square << QRectF(0, -100, 300, 300)
                                          << QRectF(0, 0, 300, 100) << QRectF(10, 10, 280, 80);
    QTest::newRow("normal in the padding") << wide << 0.1 << 1 << 0 << 100 << square << QRectF(110, 10, 80, 80)
                                           << QRectF(10, 10, 280, 80) << QRectF(10, 10, 280, 80);
}

void CmnFormBoxUiTest::photo()
{
    QFETCH(QSizeF, box);
    QFETCH(double, padding);
    QFETCH(int, mode);
    QFETCH(int, alignment);
    QFETCH(int, scaling);
    QFETCH(QSize, picture);
    QFETCH(QRectF, photo);
    QFETCH(QRectF, frame);
    QFETCH(QRectF, textArea);

    CBoxFixture f(box);
    CCmnFormBoxPropPicpos picpos;
    picpos.mode = mode;
    picpos.alignment = alignment;
    picpos.scaling = scaling;
    picpos.gap = CCmnMetricLength(0.1);
    f.box->SetPicpos(picpos);
    CCmnFormBoxPropPadding pad;
    pad.left = pad.top = pad.right = pad.bottom = CCmnMetricLength(padding);
    f.box->SetPadding(pad);
    f.box->SetPicture(Picture(picture.width(), picture.height()));
    f.box->SetText("x");
    CCmnFormBoxPropTextalign align;
    align.vertical = 1; // top, so that the text item stands at the area's top
    align.horizontal = 1;
    f.box->SetTextalign(align);
    f.Layout();

    QVERIFY(f.box->PhotoItem()->isVisible());
    QVERIFY2(Near(SceneRectOf(f.box->PhotoItem()), photo), qPrintable(Describe(SceneRectOf(f.box->PhotoItem()))));
    QVERIFY2(Near(SceneRectOf(f.box->PhotoFrameItem()), frame),
             qPrintable(Describe(SceneRectOf(f.box->PhotoFrameItem()))));
    CCmnGraphicsTextItem* text = f.box->TextItem();
    QVERIFY(text->isVisible());
    const QString where = QString("%1, %2").arg(text->scenePos().x()).arg(text->scenePos().y());
    QVERIFY2(Near(text->scenePos().x(), textArea.x()), qPrintable(where));
    QVERIFY2(Near(text->scenePos().y(), textArea.y()), qPrintable(where));
    // The text is laid out in the area's width, drawn at the scale it was fitted at.
    QVERIFY(Near(text->textWidth() * text->scale(), textArea.width()));
}

void CmnFormBoxUiTest::stretchPhotoIsCropped()
{
    // A wide picture in a tall area covers the area's height and is cut left and right.
    CBoxFixture f(QSizeF(100, 300));
    CCmnFormBoxPropPicpos picpos;
    picpos.mode = 2;
    f.box->SetPicpos(picpos);
    f.box->SetPicture(Picture(200, 50));
    f.Layout();
    QVERIFY(Near(SceneRectOf(f.box->PhotoItem()), QRectF(-550, 0, 1200, 300)));
    const QImage image = f.Render();
    QCOMPARE(ColourRect(image, qRgb(255, 0, 0)), QRect(0, 0, 100, 300));

    // No photo mode shows none, and a picture that does not load shows none either.
    picpos.mode = 0;
    f.box->SetPicpos(picpos);
    f.form.UpdateLayout();
    QVERIFY(!f.box->PhotoItem()->isVisible());
    QVERIFY(!f.box->PhotoFrameItem()->isVisible());
    picpos.mode = 3;
    f.box->SetPicpos(picpos);
    CCmnPicture broken;
    broken.imageBytes = "not an image";
    f.box->SetPicture(broken);
    f.form.UpdateLayout();
    QVERIFY(!f.box->PhotoItem()->isVisible());
}

void CmnFormBoxUiTest::placeholdersOnlyOnScreen()
{
    for (const bool onScreen : {true, false})
    {
        CBoxFixture f(QSizeF(300, 100), onScreen);
        f.box->SetPlaceholderText("Click to set logo");
        f.Layout();
        CCmnGraphicsTextItem* text = f.box->TextItem();
        QCOMPARE(text->isVisible(), onScreen);
        const QImage image = f.Render();
        if (onScreen)
        {
            QCOMPARE(text->toPlainText(), QString("Click to set logo"));
            QCOMPARE(text->defaultTextColor(), QColor(Qt::blue));
            const QRect ink = InkedRect(image);
            QVERIFY(!ink.isEmpty());
            bool fBlue = false;
            for (int y = ink.top(); y <= ink.bottom() && !fBlue; ++y)
                for (int x = ink.left(); x <= ink.right() && !fBlue; ++x)
                    fBlue = qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 60;
            QVERIFY(fBlue);
        }
        else
        {
            QVERIFY(InkedRect(image).isEmpty());
        }

        // A box that shows something has no placeholder, and neither has one told not
        // to show it.
        f.box->SetText("Rex");
        f.form.UpdateLayout();
        QCOMPARE(text->toPlainText(), QString("Rex"));
        QCOMPARE(text->defaultTextColor(), QColor(Qt::black));
        f.box->SetText(QString());
        f.box->SetShowPlaceholder(false);
        f.form.UpdateLayout();
        QVERIFY(!text->isVisible());
        f.box->SetShowPlaceholder(true);
        f.box->SetPicture(Picture(10, 10));
        f.form.UpdateLayout();
        QVERIFY(!text->isVisible());
    }
}

void CmnFormBoxUiTest::tooSmallHidesEverything()
{
    CBoxFixture f(QSizeF(100, 100));
    f.box->SetText("x");
    f.box->SetPicture(Picture(10, 10));
    CCmnFormBoxPropPadding padding;
    padding.left = padding.right = CCmnMetricLength(0.6);
    f.box->SetPadding(padding);
    CCmnFormBoxPropSplit split;
    split.fSideBySide = true;
    f.box->SetSplit(split);
    const auto child = f.form.NewChildBox(2, 0, "child", 0, -1, f.box);
    child->SetText("y");
    child->SetPicture(Picture(10, 10));
    f.Layout();
    // The parent's padding leaves its child a negative width.
    QVERIFY(child->Rect().width() < 0);
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(child->FillItem()), static_cast<QGraphicsItem*>(child->ClipItem()),
                                static_cast<QGraphicsItem*>(child->PhotoFrameItem()), static_cast<QGraphicsItem*>(child->PhotoItem()),
                                static_cast<QGraphicsItem*>(child->TextItem()), static_cast<QGraphicsItem*>(child->BorderItem()),
                                static_cast<QGraphicsItem*>(child->HoverItem())})
        QVERIFY(!item->isVisible());
    // The parent's content area has no width either: no text, no photo, but its frame.
    QVERIFY(!f.box->TextItem()->isVisible());
    QVERIFY(f.box->FillItem()->isVisible());
}

void CmnFormBoxUiTest::verticalAlignment_data()
{
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("where");
    const QString marks = QStringLiteral("ẪN ỄM ỖC");
    QTest::newRow("middle") << 0 << "Rex" << "middle";
    QTest::newRow("top") << 1 << "Rex" << "top";
    QTest::newRow("bottom") << 2 << "Rex" << "bottom";
    QTest::newRow("unknown reads as top") << 7 << "Rex" << "top";
    // Marks reaching above the line, within the padding, move nothing: the lines are
    // placed as they would be without them.
    QTest::newRow("marks above the line, middle") << 0 << marks << "middle";
    QTest::newRow("marks above the line, bottom") << 2 << marks << "bottom";
}

void CmnFormBoxUiTest::verticalAlignment()
{
    QFETCH(int, vertical);
    QFETCH(QString, text);
    QFETCH(QString, where);
    CBoxFixture f(QSizeF(300, 200));
    CCmnFormBoxPropPadding padding;
    padding.top = padding.bottom = CCmnMetricLength(0.2);
    f.box->SetPadding(padding);
    f.box->SetText(text);
    CCmnFormBoxPropTextalign align;
    align.vertical = vertical;
    f.box->SetTextalign(align);
    f.Layout();
    CCmnGraphicsTextItem* item = f.box->TextItem();
    QCOMPARE(item->toPlainText(), text);
    const double th = item->TextRect().height() * item->scale();
    const double expected = where == "top" ? 20.0 : where == "bottom" ? 180.0 - th : 20.0 + (160.0 - th) / 2;
    QVERIFY2(Near(item->scenePos().y(), expected),
             qPrintable(QStringLiteral("%1, not %2").arg(item->scenePos().y()).arg(expected)));
    // The marks do reach beyond the lines, and stay inside the box.
    const QRectF ink = item->mapRectToScene(CmnTextInk(*item->document()));
    if (text != QLatin1String("Rex"))
        QVERIFY(ink.top() < item->mapToScene(item->TextRect().topLeft()).y());
    QVERIFY2(ink.top() >= 0.0 && ink.bottom() <= 200.0, qPrintable(Describe(ink)));
}

void CmnFormBoxUiTest::tallTextFitsTheBox()
{
    CBoxFixture f(QSizeF(200, 40));
    f.box->SetText("Rex<br/>Rex<br/>Rex<br/>Rex");
    for (const int vertical : {0, 2})
    {
        CCmnFormBoxPropTextalign align;
        align.vertical = vertical;
        f.box->SetTextalign(align);
        f.form.SetDesignMode(false);
        f.form.UpdateLayout();
        CCmnGraphicsTextItem* text = f.box->TextItem();
        // Drawn smaller or cut with an ellipsis: within the box, aligned as asked.
        const double th = text->boundingRect().height() * text->scale();
        QVERIFY2(th <= 40.5, qPrintable(QString::number(th)));
        if (vertical == 0)
            QVERIFY(Near(text->scenePos().y() + th / 2, 20.0));
        else
            QVERIFY(Near(text->scenePos().y() + th, 40.0));
    }
    // Nothing is drawn outside the frame.
    QGraphicsScene& scene = f.scene;
    scene.setSceneRect(-50, -100, 300, 240);
    const QImage image = RenderScene(scene);
    const QRect ink = InkedRect(image);
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.top() >= 100 && ink.bottom() < 140);
}

void CmnFormBoxUiTest::lowBoxLineTakesPadding_data()
{
    // A box of a chart's oldest generation on paper (1200 units per inch): a 10-point
    // name whose text area, inside a 0.01-inch border and the padding, is lower than a
    // line at the smallest legible size of 5 points.
    QTest::addColumn<int>("vertical");
    QTest::addColumn<double>("height");  // inches
    QTest::addColumn<double>("padding"); // inches, above and below
    QTest::addColumn<bool>("fLegible");
    QTest::newRow("middle: the padding above and below") << 0 << 0.14 << 0.03 << true;
    QTest::newRow("top: the padding below") << 1 << 0.14 << 0.03 << true;
    QTest::newRow("bottom: the padding above") << 2 << 0.14 << 0.03 << true;
    // Lower than the line, not than its letters: the line is set solid.
    QTest::newRow("padding too thin for the line: set solid") << 0 << 0.09 << 0.005 << true;
    QTest::newRow("top: set solid") << 1 << 0.095 << 0.005 << true;
    QTest::newRow("bottom: set solid") << 2 << 0.095 << 0.005 << true;
    QTest::newRow("padding too thin for the letters: drawn smaller") << 0 << 0.075 << 0.005 << false;
    QTest::newRow("no padding: drawn smaller") << 0 << 0.07 << 0.0 << false;
}

// Rather than be drawn too small to read, the one line of a low box grows into the
// box's padding, then is set solid, its letters never past its border.
void CmnFormBoxUiTest::lowBoxLineTakesPadding()
{
    QFETCH(int, vertical);
    QFETCH(double, height);
    QFETCH(double, padding);
    QFETCH(bool, fLegible);
    const double u = 1200;
    CBoxFixture f(QSizeF(3 * u, height * u), false, u);
    f.box->SetTextsize(Size(";10;"));
    f.box->SetBorderstyle(Border(1, 0.01, 0));
    CCmnFormBoxPropPadding pad;
    pad.top = pad.bottom = CCmnMetricLength(padding);
    f.box->SetPadding(pad);
    CCmnFormBoxPropTextalign align;
    align.vertical = vertical;
    f.box->SetTextalign(align);
    f.box->SetText("Thornbury Stormcrest KR-0345371");
    f.Layout();

    CCmnGraphicsTextItem* text = f.box->TextItem();
    QVERIFY(text->isVisible());
    QCOMPARE(text->toPlainText(), QStringLiteral("Thornbury Stormcrest KR-0345371"));
    const double areaHeight = (height - 0.02 - 2 * padding) * u;
    const double minimumPixels = 5.0 / 72 * u;
    const double drawnPixels = text->font().pixelSize() * text->scale();
    const double th = text->boundingRect().height() * text->scale();
    // The box is lower than the line: the line fills the text area at least.
    QVERIFY2(th >= areaHeight - 0.5, qPrintable(QString::number(th)));
    QCOMPARE(drawnPixels >= minimumPixels - 1e-6, fLegible);
    // Within the border, from 0.01 inch to the height less 0.01 inch: the line, or
    // the letters of a line set solid.
    double top = text->scenePos().y();
    double bottom = top + th;
    if (th > (height - 0.02) * u + 0.5)
    {
        const QRectF ink = CmnFirstLineInk(*text->document());
        QVERIFY(!ink.isEmpty());
        bottom = top + ink.bottom() * text->scale();
        top += ink.top() * text->scale();
    }
    QVERIFY2(top >= 0.01 * u - 0.5 && bottom <= (height - 0.01) * u + 0.5,
             qPrintable(QStringLiteral("%1 to %2").arg(top).arg(bottom)));
}

void CmnFormBoxUiTest::lowBoxNameTakesSecondLine_data()
{
    // A cell of a chart on paper (1200 units per inch), an inch wide, 0.25 inch high,
    // with a 0.01-inch border and 0.05-inch padding: a 10-point name too wide for one
    // line at 5 points, whose two lines (0.163 inch) are higher than the text area
    // (0.13 inch) and fit it with the padding the alignment passes over.
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fWhole");
    const QString name = QStringLiteral("SH. CH. Brackenhythe Gulliver's Travels");
    QTest::newRow("middle: the padding above and below") << 0 << name << true;
    QTest::newRow("top: the padding below") << 1 << name << true;
    QTest::newRow("bottom: the padding above") << 2 << name << true;
    QTest::newRow("marks above and below") << 0 << QStringLiteral("ẪN ỄM ỖC ĢIRTS ĶĻAVIŅŠ") << true;
    QTest::newRow("three lines: cut after the second")
        << 0 << QStringLiteral("SH. CH. Brackenhythe Gulliver's Travels of Thornbury Hollyford") << false;
}

// The two lines of a name too wide for one line at 5 points take the padding before
// the name is cut, its letters and marks within the box's border.
void CmnFormBoxUiTest::lowBoxNameTakesSecondLine()
{
    QFETCH(int, vertical);
    QFETCH(QString, text);
    QFETCH(bool, fWhole);
    const double u = 1200;
    const double height = 0.25 * u;
    CBoxFixture f(QSizeF(u, height), false, u);
    f.box->SetTextsize(Size(";10;"));
    f.box->SetBorderstyle(Border(1, 0.01, 0));
    CCmnFormBoxPropPadding pad;
    pad.left = pad.right = pad.top = pad.bottom = CCmnMetricLength(0.05);
    f.box->SetPadding(pad);
    CCmnFormBoxPropTextalign align;
    align.vertical = vertical;
    f.box->SetTextalign(align);
    f.box->SetText(text);
    f.Layout();

    CCmnGraphicsTextItem* item = f.box->TextItem();
    QVERIFY(item->isVisible());
    QVERIFY2(f.box->DrawnTextPoints() >= 5.0 - 1e-6, qPrintable(QString::number(f.box->DrawnTextPoints())));
    const QString shown = item->toPlainText();
    QCOMPARE(f.box->DrawnTextCut(), !fWhole);
    if (!fWhole)
    {
        QVERIFY2(shown.endsWith(QChar(CmnEllipsis)) && text.startsWith(shown.chopped(1).trimmed()), qPrintable(shown));
        QCOMPARE(item->document()->firstBlock().layout()->lineCount(), 2);
    }
    else
    {
        QCOMPARE(shown, text);
        QCOMPARE(item->document()->firstBlock().layout()->lineCount(), 2);
    }
    // The lines and their marks within the border; within the text area on the side
    // the alignment does not pass over.
    const QTextDocument& document = *item->document();
    const double margin = document.documentMargin();
    const QRectF lines = item->mapRectToScene(
        QRectF(0.0, margin, 1.0, document.size().height() - 2 * margin).united(CmnTextInk(document)));
    QVERIFY2(lines.height() > 0.13 * u, qPrintable(Describe(lines)));
    QVERIFY2(lines.top() >= 0.01 * u - 0.5 && lines.bottom() <= height - 0.01 * u + 0.5, qPrintable(Describe(lines)));
    if (vertical == 1)
        QVERIFY2(lines.top() >= 0.06 * u - 0.5, qPrintable(Describe(lines)));
    if (vertical == 2)
        QVERIFY2(lines.bottom() <= height - 0.06 * u + 0.5, qPrintable(Describe(lines)));
}

void CmnFormBoxUiTest::borderYieldsToText_data()
{
    QTest::addColumn<bool>("fYields");
    QTest::addColumn<double>("height"); // inches
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fBorder");
    QTest::addColumn<bool>("fLegible");
    // A 10-point name in a box with a 0.01-inch border and thin padding: at 0.07 inch
    // the letters of a 5-point line (0.069 inch) fit the box only without its border.
    const QString name = QStringLiteral("Thornbury Stormcrest KR-0345371");
    QTest::newRow("room for the border") << true << 0.1 << name << true << true;
    QTest::newRow("no room for the border") << true << 0.07 << name << false << true;
    QTest::newRow("a border that stays") << false << 0.07 << name << true << false;
    QTest::newRow("no room even without the border") << true << 0.05 << name << false << false;
    // An empty box of the same kind looks like the others.
    QTest::newRow("empty, room for the border") << true << 0.1 << QString() << true << false;
    QTest::newRow("empty, no room for the border") << true << 0.07 << QString() << false << false;
}

// A border that gives way to the text is left out where a line of the text would
// otherwise be drawn smaller than legible; its room goes to the letters.
void CmnFormBoxUiTest::borderYieldsToText()
{
    QFETCH(bool, fYields);
    QFETCH(double, height);
    QFETCH(QString, text);
    QFETCH(bool, fBorder);
    QFETCH(bool, fLegible);
    const double u = 1200;
    CBoxFixture f(QSizeF(3 * u, height * u), false, u);
    f.box->SetTextsize(Size(";10;"));
    f.box->SetBorderstyle(Border(1, 0.01, 2));
    CCmnFormBoxPropPadding pad;
    pad.top = pad.bottom = CCmnMetricLength(0.005);
    f.box->SetPadding(pad);
    f.box->SetBorderYieldsToText(fYields);
    f.box->SetText(text);
    f.Layout();

    QCOMPARE(f.box->BorderItem()->pen().style() != Qt::NoPen, fBorder);
    // Without its border the box draws square corners.
    QCOMPARE(f.box->FillItem()->CornerRadius() > 0, fBorder);
    if (text.isEmpty())
        return;
    CCmnGraphicsTextItem* item = f.box->TextItem();
    QVERIFY(item->isVisible());
    QCOMPARE(f.box->DrawnTextPoints() >= 5.0 - 1e-6, fLegible);
    // The letters lie within the box, or within its border where it has one.
    const QRectF ink = CmnFirstLineInk(*item->document());
    QVERIFY(!ink.isEmpty());
    const double inset = fBorder ? 0.01 * u : 0.0;
    const double top = item->scenePos().y() + ink.top() * item->scale();
    const double bottom = item->scenePos().y() + ink.bottom() * item->scale();
    QVERIFY2(top >= inset - 0.5 && bottom <= height * u - inset + 0.5,
             qPrintable(QStringLiteral("%1 to %2").arg(top).arg(bottom)));
}

// Padding that leaves a box's text no height gives the text its room, as it does to a
// single line: the name is drawn within the box rather than not at all.
void CmnFormBoxUiTest::paddingLeavingNoHeightGivesItsRoom()
{
    const double u = 1200;
    CBoxFixture f(QSizeF(3 * u, 0.1 * u), false, u);
    f.box->SetTextsize(Size(";10;"));
    CCmnFormBoxPropPadding pad;
    pad.top = pad.bottom = CCmnMetricLength(0.06);
    f.box->SetPadding(pad);
    f.box->SetText("Thornbury Stormcrest");
    f.Layout();
    CCmnGraphicsTextItem* text = f.box->TextItem();
    QVERIFY(text->isVisible());
    QCOMPARE(text->toPlainText(), QStringLiteral("Thornbury Stormcrest"));
    QVERIFY2(f.box->DrawnTextPoints() >= 5.0 - 1e-6, qPrintable(QString::number(f.box->DrawnTextPoints())));
    const QRectF ink = CmnFirstLineInk(*text->document());
    const double top = text->scenePos().y() + ink.top() * text->scale();
    const double bottom = text->scenePos().y() + ink.bottom() * text->scale();
    QVERIFY2(top >= -0.5 && bottom <= 0.1 * u + 0.5, qPrintable(QStringLiteral("%1 to %2").arg(top).arg(bottom)));
}

void CmnFormBoxUiTest::longTextLaidOutAsFarAsShown_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("vertical");
    QTest::newRow("one word, middle") << "Amber" << 0;
    QTest::newRow("words, bottom") << "Amber " << 2;
    QTest::newRow("markup, middle") << "<b>Amber</b> &amp; " << 0;
}

// A record text of a million characters: the box lays out only the start it can show
// and keeps its text whole.
void CmnFormBoxUiTest::longTextLaidOutAsFarAsShown()
{
    QFETCH(QString, unit);
    QFETCH(int, vertical);
    QString html;
    while (html.size() < 1000000)
        html += unit;
    CBoxFixture f(QSizeF(300, 100));
    f.box->SetText(html);
    CCmnFormBoxPropTextalign align;
    align.vertical = vertical;
    f.box->SetTextalign(align);
    f.Layout();
    QCOMPARE(f.box->Text().size(), html.size());
    CCmnGraphicsTextItem* text = f.box->TextItem();
    QVERIFY(text->isVisible());
    const QString shown = text->toPlainText();
    QVERIFY2(shown.size() <= 16384, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.startsWith(QStringLiteral("Amber")));
    // What the box shows of it is elided like any text too long for it.
    QVERIFY(shown.endsWith(QChar(CmnEllipsis)));
    QVERIFY(text->boundingRect().height() * text->scale() <= 100.5);
    QVERIFY(!InkedRect(f.Render()).isEmpty());
}

void CmnFormBoxUiTest::leftAlignedText()
{
    CBoxFixture centred(QSizeF(400, 100));
    centred.box->SetText("M");
    centred.Layout();
    CBoxFixture left(QSizeF(400, 100));
    left.box->SetText("M");
    CCmnFormBoxPropTextalign align;
    align.horizontal = 1;
    left.box->SetTextalign(align);
    left.Layout();
    const QRect inkLeft = InkedRect(left.Render());
    const QRect inkCentred = InkedRect(centred.Render());
    QVERIFY(inkLeft.left() < 20);
    QVERIFY(std::abs(inkCentred.center().x() - 200) <= 3);
}

void CmnFormBoxUiTest::textPixelSize_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("uy");
    QTest::addColumn<int>("pixels");
    QTest::newRow("built-in 11 points") << "" << ";11;" << 0.0 << 100.0 << 15;
    QTest::newRow("scaled by half") << "" << ";11;" << 0.5 << 100.0 << 22;
    QTest::newRow("face gives the size") << "DejaVu Sans;20;" << ";11;" << 0.0 << 100.0 << 27;
    QTest::newRow("printer resolution") << "" << ";11;" << 0.0 << 600.0 << 91;
}

void CmnFormBoxUiTest::textPixelSize()
{
    QFETCH(QString, face);
    QFETCH(QString, size);
    QFETCH(double, scale);
    QFETCH(double, uy);
    QFETCH(int, pixels);
    CCmnForm form(QPointF(0, 0), QSizeF(100, 100), QSizeF(100, uy));
    QGraphicsScene scene;
    auto* paper = new QGraphicsRectItem();
    scene.addItem(paper);
    const auto box = form.NewRootBox(1, paper, 1, 1, 0);
    CCmnFormBoxPropTextface textface;
    textface.fontText = face;
    box->SetTextface(textface);
    box->SetTextsize(Size(size));
    CCmnFormBoxPropTextscale textscale;
    textscale.scale = scale;
    box->SetTextscale(textscale);
    QCOMPARE(box->TextPixelSize(), pixels);
    box->SetText("x");
    form.SetDesignMode(false);
    form.UpdateLayout();
    QCOMPARE(box->TextItem()->font().pixelSize(), pixels);
}

void CmnFormBoxUiTest::unchangedTextNotParsedAgain()
{
    CBoxFixture f(QSizeF(300, 100));
    f.box->SetText("<b>Rex</b>");
    f.Layout();
    const int revision = f.box->TextItem()->document()->revision();
    f.box->MarkChanged();
    QCOMPARE(f.form.UpdateLayout(), 1);
    QCOMPARE(f.box->TextItem()->document()->revision(), revision);
    f.box->SetText("<b>Max</b>");
    f.form.UpdateLayout();
    QVERIFY(f.box->TextItem()->document()->revision() != revision);
    QCOMPARE(f.box->TextItem()->toPlainText(), QString("Max"));
}

VORLIN_TEST_MAIN(CmnFormBoxUiTest)
#include "CmnFormBoxUiTest.moc"
