/*
 * Builds the HTML for straight lines and for tree connectors between boxes on a page of absolutely
 * positioned elements. Each connector function makes a CLinePen, works out where its bars and
 * spine fall from the boxes and the fractions, and then adds horizontal and vertical lines through
 * it. Every line ends in Line, which turns a rectangle into an empty "div" placed by its four
 * offsets from the page edges. A line is centred on a coordinate by starting it half a thickness
 * (h) before it, and the extra t or h added to lengths makes lines overlap where they meet.
 */
#include "common/text/CmnHtmlLines.h"

#include "common/text/CmnHtml.h"

#include <algorithm>

namespace
{
// General form with six significant digits, "." as decimal point, never localised.
QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

QString Line(const QSizeF& page, double x, double y, double width, double height, const QString& colour)
{
    // The right and bottom offsets run from the line's far edge to the page's far edge; for a page
    // 20 wide, x 2 and width 5, right is 13, so the div spans 2 to 7 em.
    const double right = page.width() - x - width;
    const double bottom = page.height() - y - height;
    const QString style = QLatin1String("left:") + Number(x) + QLatin1String("em;top:") + Number(y)
        + QLatin1String("em;right:") + Number(right) + QLatin1String("em;bottom:") + Number(bottom)
        + QLatin1String("em;border-width:0px;background-color:") + colour
        + QLatin1String(";padding:0px;position:absolute;");
    // Zero border and padding keep the div exactly the size its offsets give, filled only by the
    // background colour.
    return CmnHtmlDiv({{QStringLiteral("style"), style}}, QString());
}

double Right(const QRectF& box)
{
    return box.x() + box.width();
}

double Bottom(const QRectF& box)
{
    return box.y() + box.height();
}

double CentreX(const QRectF& box)
{
    return box.x() + box.width() * 0.5;
}

double CentreY(const QRectF& box)
{
    return box.y() + box.height() * 0.5;
}

// The lines of one connector, all of the same page, colour and thickness.
class CLinePen
{
public:
    CLinePen(const QSizeF& page, const QString& colour, double thickness)
        : t(thickness)
        , h(thickness * 0.5)
        , m_page(page)
        , m_colour(colour)
    {
    }

    // Lines are appended to m_html in call order, and Html returns them all as one string, so one
    // pen holds one connector.
    void Hz(double x, double y, double length) { m_html += CmnHtmlHorizontalLine(m_page, {x, y}, m_colour, length, t); }
    void Vt(double x, double y, double length) { m_html += CmnHtmlVerticalLine(m_page, {x, y}, m_colour, length, t); }
    QString Html() const { return m_html; }

    const double t; // the thickness
    const double h; // half of it

private:
    QSizeF m_page;
    QString m_colour;
    QString m_html;
};
} // namespace

QString CmnHtmlHorizontalLine(const QSizeF& page, const QPointF& topLeft, const QString& colour, double length,
                              double thickness)
{
    return Line(page, topLeft.x(), topLeft.y(), length, thickness, colour);
}

QString CmnHtmlVerticalLine(const QSizeF& page, const QPointF& topLeft, const QString& colour, double length,
                            double thickness)
{
    return Line(page, topLeft.x(), topLeft.y(), thickness, length, colour);
}

QString CmnHtmlConnectPairSideways(const QSizeF& page, const QRectF& a, const QRectF& b, const QRectF& c,
                                   const QString& colour, double thickness, double f, bool stem)
{
    CLinePen pen(page, colour, thickness);
    const double t = pen.t;
    const double h = pen.h;
    // The bar stands the fraction f of the way from C's right edge to A's left edge; with C ending
    // at 4, A starting at 10 and f 0.5, mx is 7.
    const double mx = Right(c) + f * (a.x() - Right(c));
    // Starting at mx - h with length a.x - mx + t + h, the line runs from the bar's left edge to t
    // inside A; with t 0.2, mx 7 and A at 10, it covers 6.9 to 10.2.
    pen.Hz(mx - h, CentreY(a) - h, a.x() - mx + t + h);
    pen.Hz(mx - h, CentreY(b) - h, b.x() - mx + t + h);
    // The bar runs from half a thickness above A's centre to half below B's, covering both
    // horizontal lines, so A's centre must lie above B's.
    pen.Vt(mx - h, CentreY(a) - h, CentreY(b) - CentreY(a) + t);
    if (stem)
        pen.Hz(Right(c) - t, CentreY(c) - h, mx - Right(c) + t + h);
    return pen.Html();
}

QString CmnHtmlConnectPairDown(const QSizeF& page, const QRectF& a, const QRectF& b, const QRectF& c,
                               const QString& colour, double thickness, double f, bool stem)
{
    CLinePen pen(page, colour, thickness);
    const double t = pen.t;
    const double h = pen.h;
    // The bar's height is measured from A's bottom, and both drops end at my + h, so B's drop
    // stretches or shrinks when B's bottom differs from A's.
    const double my = Bottom(a) + f * (c.y() - Bottom(a));
    pen.Vt(CentreX(a) - h, Bottom(a) - t, my - Bottom(a) + t + h);
    pen.Vt(CentreX(b) - h, Bottom(b) - t, my - Bottom(b) + t + h);
    pen.Hz(CentreX(a) - h, my - h, CentreX(b) - CentreX(a) + t);
    if (stem) {
        // The stem leaves the bar midway between A and B, wherever C stands.
        const double m = CentreX(a) + (CentreX(b) - CentreX(a)) * 0.5;
        pen.Vt(m - h, my - h, c.y() - my + t + h);
    }
    return pen.Html();
}

QString CmnHtmlConnectFamilyDown(const QSizeF& page, const QRectF& a, const QRectF& b,
                                 const QList<QRectF>& children, const QString& colour, double thickness, double u,
                                 double v)
{
    CLinePen pen(page, colour, thickness);
    const double t = pen.t;
    const double h = pen.h;
    const double mid = CentreX(a) + (CentreX(b) - CentreX(a)) * 0.5;
    double top = 0;
    // Seeding the range with mid makes the children's bar always reach under the stem, even when
    // every child lies to one side.
    double minX = mid;
    double maxX = mid;
    for (int i = 0; i < children.size(); ++i) {
        const QRectF& k = children.at(i);
        top = i == 0 ? k.y() : std::min(top, k.y());
        minX = std::min(minX, CentreX(k));
        maxX = std::max(maxX, CentreX(k));
    }
    // Both bars are measured from A's bottom edge, for B too.
    const double gap = top - Bottom(a);
    // With A's bottom at 5, the highest child's top at 9, u 0.25 and v 0.75, the gap is 4, y1 is 6
    // and y2 is 8.
    const double y1 = Bottom(a) + u * gap;
    const double y2 = Bottom(a) + v * gap;
    pen.Vt(CentreX(a) - h, Bottom(a) - t, y1 - Bottom(a) + t + h);
    pen.Vt(CentreX(b) - h, Bottom(b) - t, y1 - Bottom(b) + t + h);
    pen.Hz(CentreX(a) - h, y1 - h, CentreX(b) - CentreX(a) + t);
    pen.Vt(mid - h, y1 - h, y2 - y1 + t);
    pen.Hz(minX - h, y2 - h, maxX - minX + t);
    for (const QRectF& k : children)
        pen.Vt(CentreX(k) - h, y2 - h, k.y() - y2 + t + h);
    return pen.Html();
}

QString CmnHtmlConnectListSideways(const QSizeF& page, const QRectF& p, const QList<QRectF>& children,
                                   const QString& colour, double thickness, double f)
{
    CLinePen pen(page, colour, thickness);
    const double t = pen.t;
    const double h = pen.h;
    double minLeft = 0;
    double minCy = 0;
    double maxCy = 0;
    for (int i = 0; i < children.size(); ++i) {
        const QRectF& k = children.at(i);
        // Each range is seeded from the first child, not from 0, so that the start value never
        // wins over the children's coordinates.
        minLeft = i == 0 ? k.x() : std::min(minLeft, k.x());
        minCy = i == 0 ? CentreY(k) : std::min(minCy, CentreY(k));
        maxCy = i == 0 ? CentreY(k) : std::max(maxCy, CentreY(k));
    }
    const double mx = Right(p) + f * (minLeft - Right(p));

    // Where the stub leaves P and how far the spine runs, from where the children's
    // centres lie against P's band.
    const double bandTop = p.y() + h;
    const double bandBottom = Bottom(p) - h;
    double y = CentreY(p);
    double top = minCy;
    double bottom = maxCy;
    // When all centres lie below the band, the stub leaves at P's centre and the spine is extended
    // up to it. When the topmost centre falls in the band, the stub goes straight to that child.
    // When all lie above, the spine is extended down to P's centre. When the lowest falls in the
    // band, the stub goes straight to it. Otherwise the children straddle the band and the spine
    // already passes P's centre. For example, with P spanning 0 to 4, h 0.1 and centres 2 and 7,
    // the stub is at 2 and the spine runs 2 to 7.
    if (minCy > bandBottom) {
        top = CentreY(p);
    } else if (minCy >= bandTop) {
        y = minCy;
    } else if (maxCy < bandTop) {
        bottom = CentreY(p);
    } else if (maxCy <= bandBottom) {
        y = maxCy;
    }
    pen.Hz(Right(p) - t, y - h, mx - Right(p) + t + h);
    pen.Vt(mx - h, top - h, bottom - top + t);
    for (const QRectF& k : children)
        pen.Hz(mx - h, CentreY(k) - h, k.x() - mx + t + h);
    return pen.Html();
}

QString CmnHtmlConnectListIndented(const QSizeF& page, const QRectF& p, const QList<QRectF>& children,
                                   const QString& colour, double thickness, double f)
{
    CLinePen pen(page, colour, thickness);
    const double t = pen.t;
    const double h = pen.h;
    double minLeft = 0;
    double maxCy = 0;
    for (int i = 0; i < children.size(); ++i) {
        const QRectF& k = children.at(i);
        minLeft = i == 0 ? k.x() : std::min(minLeft, k.x());
        maxCy = std::max(maxCy, CentreY(k));
    }
    // The spine stands the fraction f of the way from P's left edge to the leftmost child's left
    // edge; with p.x 2, minLeft 4 and f 0.5 it is at 3.
    const double mx = p.x() + f * (minLeft - p.x());
    // The spine starts t inside P's bottom and ends h past the lowest child's centre, so the last
    // branch meets it fully.
    pen.Vt(mx - h, Bottom(p) - t, maxCy - Bottom(p) + t + h);
    for (const QRectF& k : children)
        pen.Hz(mx - h, CentreY(k) - h, k.x() - mx + t + h);
    return pen.Html();
}
