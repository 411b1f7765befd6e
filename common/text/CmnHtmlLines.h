#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Straight lines on an HTML page of absolutely positioned elements, and tree
// connectors between boxes on such a page. A line is an empty "div" with a
// background colour whose four edges are offsets from the page edges. Everything
// is in em, x to the right and y downwards; a box is (x, y, width, height).
// A line that meets a box reaches the thickness inside the box's edge; a line that
// meets a bar reaches half the thickness beyond the bar's centre line.

// A line from the top-left point, length to the right, thickness down.
QString CmnHtmlHorizontalLine(const QSizeF& page, const QPointF& topLeft, const QString& colour, double length,
                              double thickness);
// A line from the top-left point, thickness to the right, length down.
QString CmnHtmlVerticalLine(const QSizeF& page, const QPointF& topLeft, const QString& colour, double length,
                            double thickness);

// C to the left of A (upper) and B (lower): a bar at the fraction f of the gap
// between C and A, lines to A and B, and with stem a line from C to the bar.
QString CmnHtmlConnectPairSideways(const QSizeF& page, const QRectF& upper, const QRectF& lower,
                                   const QRectF& single, const QString& colour, double thickness, double fraction,
                                   bool stem);
// C below A (left) and B (right): a bar at the fraction f of the gap between A
// and C, lines from A and B, and with stem a line from the bar's middle down to C.
QString CmnHtmlConnectPairDown(const QSizeF& page, const QRectF& left, const QRectF& right, const QRectF& single,
                               const QString& colour, double thickness, double fraction, bool stem);
// Two parents A and B above the children: the parents' bar at the fraction u of
// the gap, the children's bar at the fraction v, a stem between them.
QString CmnHtmlConnectFamilyDown(const QSizeF& page, const QRectF& left, const QRectF& right,
                                 const QList<QRectF>& children, const QString& colour, double thickness,
                                 double parentsFraction, double childrenFraction);
// The boxes to the right of P: a stub from P to a spine, and a line to each box.
QString CmnHtmlConnectListSideways(const QSizeF& page, const QRectF& parent, const QList<QRectF>& children,
                                   const QString& colour, double thickness, double fraction);
// The boxes below P and indented: a spine down from P, and a line to each box.
QString CmnHtmlConnectListIndented(const QSizeF& page, const QRectF& parent, const QList<QRectF>& children,
                                   const QString& colour, double thickness, double fraction);
