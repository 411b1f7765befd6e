#include "support/VorlinTest.h"

#include <cmath>
#include <limits>

#include <QSignalSpy>

#include "SceneFixture.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/forms/CmnGraphicsTextItem.h"

Q_DECLARE_METATYPE(CCmnFormBoxEvent*)

namespace
{
CCmnFormBoxPropSplit Split(bool horizontal, double gapInches, const QVector<double>& fractions = {},
                           bool draggable = false)
{
    CCmnFormBoxPropSplit split;
    split.fSideBySide = horizontal;
    split.gap = CCmnMetricLength(gapInches);
    split.fractions = fractions;
    split.fEqualParts = fractions.isEmpty();
    split.fMovableDividers = draggable;
    return split;
}

QRectF Rect(const QSharedPointer<CCmnFormBox>& box)
{
    return box->Rect();
}

// A cell of a chart's column: a 10-point text in a 0.01-inch border, with the padding
// given all round.
void StyleCell(const QSharedPointer<CCmnFormBox>& box, double paddingInches = 0.0)
{
    CCmnFormBoxPropTextsize size;
    size.fontText = QStringLiteral(";10;");
    box->SetTextsize(size);
    CCmnFormBoxPropBorderstyle border;
    border.style = 1;
    border.thickness = CCmnMetricLength(0.01);
    box->SetBorderstyle(border);
    if (paddingInches > 0.0)
    {
        CCmnFormBoxPropPadding padding;
        padding.left = padding.right = padding.top = padding.bottom = CCmnMetricLength(paddingInches);
        box->SetPadding(padding);
    }
}

// Compares rectangles to a millionth of a unit.
bool Near(const QRectF& a, const QRectF& b)
{
    const auto near = [](double x, double y) { return std::abs(x - y) < 1e-6; };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}
} // namespace

// Records the box events while they live.
class CEventRecorder : public QObject
{
    Q_OBJECT

public:
    explicit CEventRecorder(CCmnForm& form)
    {
        connect(&form, &CCmnForm::SignalBoxEvent, this, &CEventRecorder::Record);
    }
    QList<QPair<int, int>> events; // kind, box id
    bool fHadMouseEvent = false;
    bool fHadMenuEvent = false;

public slots:
    void Record(CCmnFormBoxEvent* event)
    {
        events.append(qMakePair(event->kind, event->boxId));
        fHadMouseEvent = fHadMouseEvent || event->pMouseEvent;
        fHadMenuEvent = fHadMenuEvent || event->pContextMenuEvent;
    }
};

class CmnFormUiTest : public QObject
{
    Q_OBJECT

private slots:
    void rootCentred_data();
    void rootCentred();
    void oneChildTakesInnerRect();
    void equalParts_data();
    void equalParts();
    void fractions_data();
    void fractions();
    void gapYieldsToText_data();
    void gapYieldsToText();
    void gapYieldsToTwoLines_data();
    void gapYieldsToTwoLines();
    void ordering();
    void onlyChangedBoxesAreLaidOut();
    void layoutAlwaysTerminates();
    void dividersPlacedOnce();
    void dividerDrag();
    void dividerDragClampedAndLive();
    void dividerDragInTinyBox();
    void dividerDragOnInheritedSplit();
    void boxEvents();
    void clicksDisabled();
    void hoverHighlightModes();
};

void CmnFormUiTest::rootCentred_data()
{
    QTest::addColumn<QRectF>("form");
    QTest::addColumn<double>("fw");
    QTest::addColumn<double>("fh");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("half") << QRectF(0, 0, 200, 100) << 0.5 << 0.5 << QRectF(50, 25, 100, 50);
    QTest::newRow("whole, offset") << QRectF(10, 20, 200, 100) << 1.0 << 1.0 << QRectF(10, 20, 200, 100);
    QTest::newRow("wide") << QRectF(0, 0, 200, 100) << 1.0 << 0.2 << QRectF(0, 40, 200, 20);
}

void CmnFormUiTest::rootCentred()
{
    QFETCH(QRectF, form);
    QFETCH(double, fw);
    QFETCH(double, fh);
    QFETCH(QRectF, expected);
    CCmnForm f(form.topLeft(), form.size(), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, fw, fh, -3);
    QCOMPARE(root->Z(), 0.0);
    f.SetDesignMode(false);
    QCOMPARE(f.UpdateLayout(), 1);
    QCOMPARE(Rect(root), expected);
}

void CmnFormUiTest::oneChildTakesInnerRect()
{
    CCmnForm f(QPointF(0, 0), QSizeF(400, 200), QSizeF(100, 50));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    CCmnFormBoxPropPadding padding;
    padding.left = CCmnMetricLength(0.1);
    padding.top = CCmnMetricLength(0.2);
    padding.right = CCmnMetricLength(0.3);
    padding.bottom = CCmnMetricLength(0.4);
    root->SetPadding(padding);
    CCmnFormBoxPropBorderstyle border;
    border.style = 1;
    border.thickness = CCmnMetricLength(0.1);
    root->SetBorderstyle(border);
    const auto child = f.NewChildBox(2, 0, "child", 0, -1, root);
    QCOMPARE(child->Z(), 1.0);
    f.SetDesignMode(false);
    QCOMPARE(f.UpdateLayout(), 2);
    // Left 10 + 10, top 10 + 5, right 30 + 10, bottom 20 + 5 (x per 100, y per 50).
    QCOMPARE(Rect(child), QRectF(20, 15, 400 - 20 - 40, 200 - 15 - 25));

    // A border style of 0 takes no room, whatever its thickness.
    border.style = 0;
    border.thickness = CCmnMetricLength(0.5);
    root->SetBorderstyle(border);
    f.UpdateLayout();
    QCOMPARE(Rect(child), QRectF(10, 10, 400 - 10 - 30, 200 - 10 - 20));
}

void CmnFormUiTest::equalParts_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QVector<double>>("fractions");
    QTest::addColumn<QList<QRectF>>("expected");
    // A 300 x 150 box, gap 30 units; fractions are ignored with equal parts.
    QTest::newRow("side by side") << true << QVector<double>()
                                  << QList<QRectF>({{0, 0, 80, 150}, {110, 0, 80, 150}, {220, 0, 80, 150}});
    QTest::newRow("fractions ignored") << true << QVector<double>({0.1, 0.1, 0.8})
                                       << QList<QRectF>({{0, 0, 80, 150}, {110, 0, 80, 150}, {220, 0, 80, 150}});
    QTest::newRow("stacked") << false << QVector<double>()
                             << QList<QRectF>({{0, 0, 300, 30}, {0, 60, 300, 30}, {0, 120, 300, 30}});
}

void CmnFormUiTest::equalParts()
{
    QFETCH(bool, horizontal);
    QFETCH(QVector<double>, fractions);
    QFETCH(QList<QRectF>, expected);
    CCmnForm f(QPointF(0, 0), QSizeF(300, 150), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    CCmnFormBoxPropSplit split = Split(horizontal, 0.3, fractions);
    split.fEqualParts = true;
    root->SetSplit(split);
    QList<QSharedPointer<CCmnFormBox>> children;
    for (int i = 0; i < 3; ++i)
        children.append(f.NewChildBox(2 + i, 0, "part", 0, -1, root));
    f.SetDesignMode(false);
    f.UpdateLayout();
    for (int i = 0; i < 3; ++i)
        QVERIFY2(Near(Rect(children.at(i)), expected.at(i)), qPrintable(QString::number(i)));
}

void CmnFormUiTest::fractions_data()
{
    QTest::addColumn<QVector<double>>("stored");
    QTest::addColumn<QVector<double>>("widths");
    // A 400-unit wide box, no gap, three children.
    QTest::newRow("as stored") << QVector<double>({0.2, 0.3, 0.5}) << QVector<double>({80, 120, 200});
    QTest::newRow("one missing") << QVector<double>({0.5, 0.3}) << QVector<double>({200, 120, 80});
    QTest::newRow("two missing") << QVector<double>({0.5}) << QVector<double>({200, 100, 100});
    QTest::newRow("none stored") << QVector<double>() << QVector<double>({400.0 / 3, 400.0 / 3, 400.0 / 3});
    QTest::newRow("automatic part") << QVector<double>({0.2, -1, 0.4}) << QVector<double>({80, 160, 160});
    QTest::newRow("not a number") << QVector<double>({std::nan(""), 0.5, 0.25}) << QVector<double>({100, 200, 100});
    QTest::newRow("infinite") << QVector<double>({0.25, std::numeric_limits<double>::infinity(), 0.5})
                              << QVector<double>({100, 100, 200});
    QTest::newRow("above one") << QVector<double>({0.25, 0.5, 3.0}) << QVector<double>({100, 200, 100});
    QTest::newRow("extra fractions") << QVector<double>({0.25, 0.25, 0.5, 0.9}) << QVector<double>({100, 100, 200});
}

void CmnFormUiTest::fractions()
{
    QFETCH(QVector<double>, stored);
    QFETCH(QVector<double>, widths);
    CCmnForm f(QPointF(0, 0), QSizeF(400, 100), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    CCmnFormBoxPropSplit split = Split(true, 0, stored);
    split.fEqualParts = false;
    root->SetSplit(split);
    QList<QSharedPointer<CCmnFormBox>> children;
    for (int i = 0; i < 3; ++i)
        children.append(f.NewChildBox(2 + i, 0, "part", 0, -1, root));
    f.SetDesignMode(false);
    f.UpdateLayout();
    double x = 0;
    for (int i = 0; i < 3; ++i)
    {
        const QRectF r = Rect(children.at(i));
        QVERIFY2(std::isfinite(r.width()), qPrintable(QString::number(i)));
        QVERIFY2(std::abs(r.width() - widths.at(i)) < 1e-6, qPrintable(QString("%1: %2").arg(i).arg(r.width())));
        QVERIFY(std::abs(r.x() - x) < 1e-6);
        x += r.width();
    }
    // The stored split itself is not changed by laying out.
    QCOMPARE(root->EffectiveSplit().fractions.size(), stored.size());
}

void CmnFormUiTest::gapYieldsToText_data()
{
    QTest::addColumn<bool>("fYields");
    QTest::addColumn<double>("spare"); // the height beyond the children's legible lines, per gap, in units
    QTest::addColumn<QString>("gap");  // "kept", "narrowed" or "none"
    // Ten stacked children with a 10-point text and a 0.01-inch border at 1200 units
    // per inch, 60 units (0.05 inch) apart.
    QTest::newRow("room for the lines and the gap") << true << 80.0 << "kept";
    QTest::newRow("room for the lines, less for the gap") << true << 30.0 << "narrowed";
    QTest::newRow("no room for the lines") << true << -20.0 << "none";
    QTest::newRow("a gap that does not give way") << false << -20.0 << "kept";
}

// A gap that gives way to the text narrows as far as the children need to hold a
// line at the legible size within their borders, and no further.
void CmnFormUiTest::gapYieldsToText()
{
    QFETCH(bool, fYields);
    QFETCH(double, spare);
    QFETCH(QString, gap);
    const double u = 1200;
    const int n = 10;
    const double gapUnits = 0.05 * u;
    // The children's need, from one laid out alone.
    double need = 0.0;
    {
        CCmnForm probe(QPointF(0, 0), QSizeF(u, u), QSizeF(u, u));
        QGraphicsRectItem paper;
        const auto box = probe.NewRootBox(1, &paper, 1, 1, 0);
        StyleCell(box);
        need = box->LegibleLineBoxHeight(u);
    }
    // A line at 5 points with a border above and below.
    QVERIFY2(need > (5.0 / 72 + 0.02) * u && need < (1.3 * 5.0 / 72 + 0.02) * u, qPrintable(QString::number(need)));
    const double height = n * need + (n - 1) * spare;
    CCmnForm f(QPointF(0, 0), QSizeF(u, height), QSizeF(u, u));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    root->SetSplit(Split(false, 0.05));
    root->SetGapYieldsToText(fYields);
    QList<QSharedPointer<CCmnFormBox>> children;
    for (int i = 0; i < n; ++i)
    {
        children.append(f.NewChildBox(2 + i, 0, "cell", 0, -1, root));
        StyleCell(children.last());
        children.last()->SetText(QStringLiteral("Thornbury Stormcrest"));
    }
    f.SetDesignMode(false);
    f.UpdateLayout();
    const double laidOutGap = Rect(children.at(1)).top() - Rect(children.at(0)).bottom();
    const double childHeight = Rect(children.at(0)).height();
    if (gap == QLatin1String("kept"))
        QVERIFY2(std::abs(laidOutGap - gapUnits) < 1e-6, qPrintable(QString::number(laidOutGap)));
    else if (gap == QLatin1String("none"))
        QVERIFY2(std::abs(laidOutGap) < 1e-6, qPrintable(QString::number(laidOutGap)));
    else
    {
        QVERIFY2(std::abs(laidOutGap - spare) < 1e-6, qPrintable(QString::number(laidOutGap)));
        QVERIFY2(std::abs(childHeight - need) < 1e-6, qPrintable(QString::number(childHeight)));
    }
    // The children still fill the box.
    QVERIFY(std::abs(Rect(children.last()).bottom() - height) < 1e-6);
}

void CmnFormUiTest::gapYieldsToTwoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("spare"); // the height beyond the children's two legible lines, per gap, in units
    QTest::addColumn<QString>("gap");  // "kept" or "narrowed"
    QTest::addColumn<QString>("other"); // the gap once every child's text is the other kind
    // Ten stacked children with a 10-point text, a 0.01-inch border and 0.02-inch
    // padding, an inch wide, at 1200 units per inch, 60 units (0.05 inch) apart. The
    // long name takes two lines at 5 points, the short one one.
    QTest::newRow("two lines, room for them with less gap") << "long" << 30.0 << "narrowed" << "kept";
    QTest::newRow("two lines, room for them and the gap") << "long" << 80.0 << "kept" << "kept";
    QTest::newRow("two lines that no gap makes room for") << "long" << -20.0 << "kept" << "kept";
    QTest::newRow("one line, with the room for two") << "short" << 30.0 << "kept" << "narrowed";
}

// A gap that gives way to the text narrows as far as the children need to hold the
// two lines of a name too wide for one at the legible size, where that is enough,
// with their padding given up: the name is shown whole at 5 points. It follows the
// children's text as it changes.
void CmnFormUiTest::gapYieldsToTwoLines()
{
    QFETCH(QString, text);
    QFETCH(double, spare);
    QFETCH(QString, gap);
    QFETCH(QString, other);
    const double u = 1200;
    const int n = 10;
    const double gapUnits = 0.05 * u;
    const QString longName = QStringLiteral("SH. CH. Brackenhythe Gulliver's Travels");
    const QString shortName = QStringLiteral("Rex");
    // The children's need for two lines, from one laid out alone.
    double need = 0.0;
    {
        CCmnForm probe(QPointF(0, 0), QSizeF(u, u), QSizeF(u, u));
        QGraphicsRectItem paper;
        const auto box = probe.NewRootBox(1, &paper, 1, 1, 0);
        StyleCell(box, 0.02);
        box->SetText(longName);
        need = box->LegibleTwoLinesBoxHeight(u, u - box->LeftInset(u) - box->RightInset(u));
        QCOMPARE(box->LegibleTwoLinesBoxHeight(u, 20 * u), 0.0);
    }
    // Two lines at 5 points with a border above and below.
    QVERIFY2(need > (2 * 5.0 / 72 + 0.02) * u && need < (2 * 1.3 * 5.0 / 72 + 0.02) * u,
             qPrintable(QString::number(need)));
    const double height = n * need + (n - 1) * spare;
    CCmnForm f(QPointF(0, 0), QSizeF(u, height), QSizeF(u, u));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    root->SetSplit(Split(false, 0.05));
    root->SetGapYieldsToText(true);
    QList<QSharedPointer<CCmnFormBox>> children;
    for (int i = 0; i < n; ++i)
    {
        children.append(f.NewChildBox(2 + i, 0, "cell", 0, -1, root));
        StyleCell(children.last(), 0.02);
        children.last()->SetText(text == QLatin1String("long") ? longName : shortName);
    }
    f.SetDesignMode(false);
    const auto check = [&](const QString& expected, const QString& shown) {
        f.UpdateLayout();
        const double laidOutGap = Rect(children.at(1)).top() - Rect(children.at(0)).bottom();
        if (expected == QLatin1String("kept"))
            QVERIFY2(std::abs(laidOutGap - gapUnits) < 1e-6, qPrintable(QString::number(laidOutGap)));
        else
        {
            QVERIFY2(std::abs(laidOutGap - spare) < 1e-6, qPrintable(QString::number(laidOutGap)));
            QVERIFY2(std::abs(Rect(children.at(0)).height() - need) < 1e-6,
                     qPrintable(QString::number(Rect(children.at(0)).height())));
        }
        // The children still fill the box.
        QVERIFY(std::abs(Rect(children.last()).bottom() - height) < 1e-6);
        // Where the name has room for its two lines, it is shown whole at 5 points.
        if (shown == longName && Rect(children.at(0)).height() >= need - 1e-6)
            for (const QSharedPointer<CCmnFormBox>& child : children)
            {
                QCOMPARE(child->TextItem()->toPlainText(), longName);
                QVERIFY2(child->DrawnTextPoints() >= 5.0 - 1e-6, qPrintable(QString::number(child->DrawnTextPoints())));
                QVERIFY(!child->DrawnTextCut());
            }
    };
    check(gap, text == QLatin1String("long") ? longName : shortName);
    if (QTest::currentTestFailed())
        return;
    // Every child's text changed, and nothing else: the gap follows.
    const QString otherName = text == QLatin1String("long") ? shortName : longName;
    for (const QSharedPointer<CCmnFormBox>& child : children)
        child->SetText(otherName);
    check(other, otherName);
}

void CmnFormUiTest::ordering()
{
    CCmnForm f(QPointF(0, 0), QSizeF(300, 100), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    root->SetSplit(Split(true, 0));
    const auto right = f.NewChildBox(2, 1, "right", 0, -1, root);
    const auto left = f.NewChildBox(3, -1, "left", 0, -1, root);
    const auto middleA = f.NewChildBox(4, 0, "middle a", 0, -1, root);
    const auto middleB = f.NewChildBox(5, 0, "middle b", 0, -1, root);
    f.SetDesignMode(false);
    f.UpdateLayout();
    QCOMPARE(Rect(left).x(), 0.0);
    QCOMPARE(Rect(middleA).x(), 75.0);
    QCOMPARE(Rect(middleB).x(), 150.0);
    QCOMPARE(Rect(right).x(), 225.0);
    QCOMPARE(root->Children().first().box, left);
}

void CmnFormUiTest::onlyChangedBoxesAreLaidOut()
{
    CCmnForm f(QPointF(0, 0), QSizeF(300, 100), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    const auto a = f.NewChildBox(2, 0, "a", 0, -1, root);
    const auto b = f.NewChildBox(3, 0, "b", 0, -1, root);
    const auto c = f.NewChildBox(4, 0, "c", 0, -1, b);
    f.SetDesignMode(false);
    QCOMPARE(f.UpdateLayout(), 4);
    QCOMPARE(f.UpdateLayout(), 0);

    // The same text, picture or placeholder again changes nothing.
    a->SetText(QString());
    a->SetPicture(CCmnPicture());
    a->SetShowPlaceholder(true);
    QCOMPARE(f.UpdateLayout(), 0);

    a->SetText("<b>x</b>");
    QCOMPARE(f.UpdateLayout(), 1);
    b->SetFillcolor(CCmnFormBoxPropFillcolor());
    QCOMPARE(f.UpdateLayout(), 2);
    root->SetTextcolor(CCmnFormBoxPropTextcolor());
    QCOMPARE(f.UpdateLayout(), 4);
    f.SetShowPlaceholders(true);
    QCOMPARE(f.UpdateLayout(), 4);
    QCOMPARE(f.UpdateLayout(), 0);
    QVERIFY(c->LaidOutOnce());
}

void CmnFormUiTest::layoutAlwaysTerminates()
{
    // A deep chain: every box is laid out once, in as many passes as it is deep.
    CCmnForm f(QPointF(0, 0), QSizeF(300, 100), QSizeF(100, 100));
    QGraphicsRectItem paper;
    QSharedPointer<CCmnFormBox> box = f.NewRootBox(1, &paper, 1, 1, 0);
    for (int id = 2; id <= 60; ++id)
        box = f.NewChildBox(id, 0, "deep", 0, 0, box);
    f.SetDesignMode(false);
    QCOMPARE(f.UpdateLayout(), 60);
    QCOMPARE(f.UpdateLayout(), 0);

    // A box replaced under its id leaves children whose parent is no longer in the
    // form; they are never laid out, and the layout still ends.
    CCmnForm g(QPointF(0, 0), QSizeF(300, 100), QSizeF(100, 100));
    const auto root = g.NewRootBox(1, &paper, 1, 1, 0);
    const auto middle = g.NewChildBox(2, 0, "middle", 0, -1, root);
    g.NewChildBox(3, 0, "leaf", 0, -1, middle);
    g.NewChildBox(2, 0, "replacement", 0, -1, root);
    g.SetDesignMode(false);
    QVERIFY(g.UpdateLayout() >= 2);
    QCOMPARE(g.UpdateLayout(), 0);

    // A child of a box of another form is refused.
    QVERIFY(!g.NewChildBox(9, 0, "stranger", 0, -1, box));
    QVERIFY(!g.NewChildBox(9, 0, "orphan", 0, -1, QSharedPointer<CCmnFormBox>()));
}

void CmnFormUiTest::dividersPlacedOnce()
{
    CCmnForm f(QPointF(0, 0), QSizeF(400, 200), QSizeF(100, 100));
    QGraphicsScene scene(0, 0, 400, 200);
    auto* paper = new QGraphicsRectItem(scene.sceneRect());
    scene.addItem(paper);
    const auto root = f.NewRootBox(1, paper, 1, 1, 0);
    CCmnFormBoxPropSplit split = Split(true, 0.2, {0.25, 0.25, 0.5}, true);
    split.dividerColor = Qt::red;
    root->SetSplit(split);
    QList<QSharedPointer<CCmnFormBox>> children;
    for (int i = 0; i < 3; ++i)
        children.append(f.NewChildBox(2 + i, i, "part", 0, -1, root));
    // A split without draggable dividers gets none.
    children.first()->SetSplit(Split(false, 0));
    f.NewChildBox(5, 0, "a", 0, -1, children.first());
    f.NewChildBox(6, 0, "b", 0, -1, children.first());

    f.SetDesignMode(true);
    QCOMPARE(f.Dividers().size(), 2);
    f.SetDesignMode(true);
    QCOMPARE(f.Dividers().size(), 2);
    for (const CCmnForm::SDivider& d : f.Dividers())
    {
        QCOMPARE(d.boxId, 1);
        QVERIFY(!d.pItem->isVisible());
    }
    f.UpdateLayout();

    // Inner width 400 - 2 gaps of 20 = 360: parts 90, 90, 180 at x 0, 110, 220.
    QCOMPARE(Rect(children.at(1)), QRectF(110, 0, 90, 200));
    const CCmnForm::SDivider& first = f.Dividers().at(0);
    QCOMPARE(first.index, 0);
    CCmnGraphicsRectItemEx* item = first.pItem;
    QVERIFY(item->isVisible());
    QCOMPARE(item->pos(), QPointF(100, 0));  // in the middle of the gap
    QCOMPARE(item->rect(), QRectF(-2.5, 0, 5, 200));
    QCOMPARE(item->zValue(), 20.0);
    QCOMPARE(item->opacity(), 0.5);
    QCOMPARE(item->brush().color(), QColor(Qt::red));
    QCOMPARE(item->Mode(), int(CCmnGraphicsRectItemEx::Mode_Horizontally));
    QCOMPARE(f.Dividers().at(1).pItem->pos(), QPointF(210, 0));

    // Limits: the minimum fraction (0.01) of the full width, 4 units, plus half a gap.
    item->setPos(0, 50);
    QCOMPARE(item->pos(), QPointF(14, 0));
    item->setPos(1000, 50);
    QCOMPARE(item->pos(), QPointF(186, 0));

    // Outside design mode the dividers are hidden.
    f.SetDesignMode(false);
    QVERIFY(!item->isVisible());
    QCOMPARE(f.Dividers().size(), 2);
}

void CmnFormUiTest::dividerDrag()
{
    CSceneView sv(QRectF(0, 0, 400, 200));
    CCmnForm f(QPointF(0, 0), QSizeF(400, 200), QSizeF(100, 100));
    const auto root = f.NewRootBox(1, sv.paper, 1, 1, 0);
    root->SetSplit(Split(false, 0.2, {0.5, 0.5}, true));
    const auto top = f.NewChildBox(2, 0, "top", 0, -1, root);
    const auto bottom = f.NewChildBox(3, 0, "bottom", 0, -1, root);
    f.SetDesignMode(true);
    f.UpdateLayout();
    QSignalSpy moved(&f, &CCmnForm::SignalDividerMoved);
    CCmnGraphicsRectItemEx* divider = f.Dividers().first().pItem;
    QCOMPARE(divider->pos(), QPointF(0, 100));

    // Released where it was: nothing changes but the signal.
    sv.Press(QPointF(200, 100));
    sv.Release(QPointF(200, 100));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first(), QVariantList({1, 0}));
    QCOMPARE(root->EffectiveSplit().fractions, QVector<double>({0.5, 0.5}));

    // Dragged down by 36 units: the upper part grows by 36 of the 180 to share.
    sv.Press(QPointF(200, 100));
    sv.Drag(QPointF(200, 110));
    sv.Drag(QPointF(200, 136));
    QCOMPARE(moved.size(), 1);
    sv.Release(QPointF(200, 136));
    QCOMPARE(moved.size(), 2);
    const QVector<double> fractions = root->EffectiveSplit().fractions;
    QVERIFY(std::abs(fractions.at(0) - 0.7) < 1e-9);
    QVERIFY(std::abs(fractions.at(1) - 0.3) < 1e-9);
    QVERIFY(std::abs(fractions.at(0) + fractions.at(1) - 1.0) < 1e-12);
    QVERIFY(Near(Rect(top), QRectF(0, 0, 400, 126)));
    QVERIFY(Near(Rect(bottom), QRectF(0, 146, 400, 54)));
    QCOMPARE(divider->pos(), QPointF(0, 136));
}

void CmnFormUiTest::dividerDragClampedAndLive()
{
    CSceneView sv(QRectF(0, 0, 400, 200));
    CCmnForm f(QPointF(0, 0), QSizeF(400, 200), QSizeF(100, 100));
    const auto root = f.NewRootBox(1, sv.paper, 1, 1, 0);
    CCmnFormBoxPropSplit split = Split(true, 0, {0.5, 0.5}, true);
    split.minimumFraction = 0.1;
    split.fLiveDividers = true;
    root->SetSplit(split);
    const auto left = f.NewChildBox(2, 0, "left", 0, -1, root);
    f.NewChildBox(3, 0, "right", 0, -1, root);
    f.SetDesignMode(true);
    f.UpdateLayout();
    QSignalSpy moved(&f, &CCmnForm::SignalDividerMoved);

    // Live: every position is applied and reported, the release is not.
    sv.Press(QPointF(200, 100));
    sv.Drag(QPointF(220, 100));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(Rect(left).width(), 220.0);
    sv.Drag(QPointF(390, 100)); // beyond the limit 400 - 0.1 x 400
    QCOMPARE(moved.size(), 2);
    QCOMPARE(Rect(left).width(), 360.0);
    sv.Release(QPointF(390, 100));
    QCOMPARE(moved.size(), 2);
    QVERIFY(std::abs(root->EffectiveSplit().fractions.at(1) - 0.1) < 1e-9);
    // Laying out again afterwards reports nothing.
    root->MarkChanged();
    f.UpdateLayout();
    QCOMPARE(moved.size(), 2);
}

void CmnFormUiTest::dividerDragInTinyBox()
{
    CCmnForm f(QPointF(0, 0), QSizeF(10, 100), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    // Two gaps of 10 units in a box 10 units wide: no room to share.
    root->SetSplit(Split(true, 0.1, {0.2, 0.3, 0.5}, true));
    for (int i = 0; i < 3; ++i)
        f.NewChildBox(2 + i, 0, "part", 0, -1, root);
    f.SetDesignMode(true);
    f.UpdateLayout();
    QSignalSpy moved(&f, &CCmnForm::SignalDividerMoved);
    f.Slot_divider_moved(f.Dividers().first().pItem, QPointF(3, 0));
    QCOMPARE(moved.size(), 0);
    const QVector<double> fractions = root->EffectiveSplit().fractions;
    QCOMPARE(fractions, QVector<double>({0.2, 0.3, 0.5}));

    // Exactly no room either.
    root->SetSplit(Split(true, 0.05, {0.2, 0.3, 0.5}, true));
    f.UpdateLayout();
    f.Slot_divider_moved(f.Dividers().first().pItem, QPointF(3, 0));
    QCOMPARE(moved.size(), 0);
    for (double fraction : root->EffectiveSplit().fractions)
        QVERIFY(std::isfinite(fraction));

    // Items that are no divider, and drags outside design mode, are ignored.
    CCmnGraphicsRectItemEx stranger;
    f.Slot_divider_moved(&stranger, QPointF(3, 0));
    f.SetDesignMode(false);
    f.Slot_divider_moved(f.Dividers().first().pItem, QPointF(3, 0));
    QCOMPARE(moved.size(), 0);
}

void CmnFormUiTest::dividerDragOnInheritedSplit()
{
    CCmnForm f(QPointF(0, 0), QSizeF(400, 100), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    root->SetSplit(Split(true, 0, {0.5, 0.5}, true));
    const auto inner = f.NewChildBox(2, 0, "inner", 0, -1, root);
    inner->InheritProperty(CCmnFormBox::Prop_Split);
    QCOMPARE(inner->PropertyState(CCmnFormBox::Prop_Split), 1);
    const auto a = f.NewChildBox(3, 0, "a", 0, -1, inner);
    f.NewChildBox(4, 0, "b", 0, -1, inner);
    // The root has one child only: no divider of its own.
    f.SetDesignMode(true);
    f.UpdateLayout();
    QCOMPARE(f.Dividers().size(), 1);
    QCOMPARE(f.Dividers().first().boxId, 2);
    // The root's one child takes the first fraction, and divides it in turn.
    QCOMPARE(Rect(inner).width(), 200.0);
    QCOMPARE(Rect(a).width(), 100.0);

    QSignalSpy moved(&f, &CCmnForm::SignalDividerMoved);
    f.Slot_divider_moved(f.Dividers().first().pItem, QPointF(50, 0));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first(), QVariantList({2, 0}));
    // The set split up the tree is changed in place.
    QCOMPARE(root->EffectiveSplit().fractions, QVector<double>({0.25, 0.75}));
    QCOMPARE(Rect(a).width(), 50.0);

    // A box on the defaults has no split to change.
    inner->InheritProperty(CCmnFormBox::Prop_Split);
    root->InheritProperty(CCmnFormBox::Prop_Split);
    f.Slot_divider_moved(f.Dividers().first().pItem, QPointF(300, 0));
    QCOMPARE(moved.size(), 1);
}

void CmnFormUiTest::boxEvents()
{
    CSceneView sv(QRectF(0, 0, 400, 200));
    CCmnForm f(QPointF(0, 0), QSizeF(400, 200), QSizeF(100, 100));
    const auto root = f.NewRootBox(1, sv.paper, 1, 1, 0);
    root->SetContextMenu(true);
    root->SetSplit(Split(true, 0));
    const auto clickable = f.NewChildBox(2, 0, "clickable", CCmnForm::Child_Clickable, -1, root);
    const auto plain = f.NewChildBox(3, 0, "plain", 0, -1, root);
    QVERIFY(clickable->Clickable() && clickable->ContextMenu());
    QVERIFY(!plain->Clickable() && !plain->ContextMenu());
    f.SetDesignMode(false);
    f.UpdateLayout();
    CEventRecorder recorder(f);

    sv.Press(QPointF(100, 100));
    sv.Release(QPointF(100, 100));
    sv.ContextMenu(QPointF(100, 100));
    // Over a box that forwards neither, the request goes to the box below.
    sv.Press(QPointF(300, 100));
    sv.Release(QPointF(300, 100));
    sv.ContextMenu(QPointF(300, 100));
    QCOMPARE(recorder.events, (QList<QPair<int, int>>({{0, 2}, {1, 2}, {1, 1}})));
    QVERIFY(recorder.fHadMouseEvent);
    QVERIFY(recorder.fHadMenuEvent);
    QCOMPARE(clickable->HoverItem()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!plain->HoverItem()->hasCursor());

    // An item that is no box's hover item is ignored.
    CCmnGraphicsRectItemEx stranger;
    f.Slot_box_mousePressEvent(&stranger, nullptr);
    QCOMPARE(recorder.events.size(), 3);
}

void CmnFormUiTest::clicksDisabled()
{
    CSceneView sv(QRectF(0, 0, 400, 200));
    CCmnForm f(QPointF(0, 0), QSizeF(400, 200), QSizeF(100, 100));
    const auto root = f.NewRootBox(1, sv.paper, 1, 1, 0);
    const auto box = f.NewChildBox(2, 0, "box", CCmnForm::Child_Clickable, -1, root);
    f.SetDesignMode(false);
    f.UpdateLayout();
    CEventRecorder recorder(f);

    f.SetClicksDisabled(true);
    sv.Press(QPointF(100, 100));
    sv.Release(QPointF(100, 100));
    sv.ContextMenu(QPointF(100, 100));
    QCOMPARE(recorder.events, (QList<QPair<int, int>>({{1, 2}})));
    QCOMPARE(box->HoverItem()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(box->HoverItem()->acceptHoverEvents());

    f.SetClicksDisabled(false);
    sv.Press(QPointF(100, 100));
    sv.Release(QPointF(100, 100));
    QCOMPARE(recorder.events.size(), 2);
}

void CmnFormUiTest::hoverHighlightModes()
{
    CCmnForm f(QPointF(0, 0), QSizeF(400, 200), QSizeF(100, 100));
    QGraphicsRectItem paper;
    const auto root = f.NewRootBox(1, &paper, 1, 1, 0);
    const auto showing = f.NewChildBox(2, 0, "showing", CCmnForm::Child_Clickable | CCmnForm::Child_HoverShowing, -1,
                                       root);
    const auto never = f.NewChildBox(3, 0, "never", CCmnForm::Child_Clickable | CCmnForm::Child_HoverNever, -1, root);
    const auto always = f.NewChildBox(4, 0, "always", CCmnForm::Child_Clickable, -1, root);
    QCOMPARE(showing->HoverHighlightMode(), 1);
    QCOMPARE(never->HoverHighlightMode(), 0);
    QCOMPARE(always->HoverHighlightMode(), 2);
    f.SetDesignMode(false);
    f.UpdateLayout();
    QVERIFY(!showing->HoverItem()->HighlightOnHover());
    QVERIFY(!never->HoverItem()->HighlightOnHover());
    QVERIFY(always->HoverItem()->HighlightOnHover());

    showing->SetPlaceholderText("Click to set logo");
    f.UpdateLayout();
    QVERIFY(showing->HoverItem()->HighlightOnHover());
    showing->SetShowPlaceholder(false);
    f.UpdateLayout();
    QVERIFY(!showing->HoverItem()->HighlightOnHover());
    showing->SetText("x");
    f.UpdateLayout();
    QVERIFY(showing->HoverItem()->HighlightOnHover());

    // The hover outline: solid, the box's outline colour, 0.05 inch.
    const QPen pen = always->HoverItem()->HoverPen();
    QCOMPARE(pen.color(), QColor("#A7A9FF"));
    QCOMPARE(pen.widthF(), 5.0);
    QCOMPARE(always->HoverItem()->pen().style(), Qt::NoPen);
}

VORLIN_TEST_MAIN(CmnFormUiTest)
#include "CmnFormUiTest.moc"
