#pragma once

#include <QSizeF>

#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnMetricLength.h"

class CCmnDataExchange;
class QWidget;

// The spin box that edits one length in the unit the user chose in the
// preferences. A load converts the length to that unit (setting the box up for
// it on the first load), so a length edited here comes back in the user's unit.
class CCmnMetricWidget : public CCmnDoubleSpinBox
{
    Q_OBJECT
public:
    explicit CCmnMetricWidget(QWidget* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context, CCmnMetricLength& length);
};

// The user's preferred unit from the system settings; inches when there are
// none or the stored number is not a unit.
ECmnMeasurementUnit CmnPreferredMeasurementUnit();

// The room on the page that the lengths a window edits share, across and down in
// inches: the whole paper for the page's margins, the page inside its margins for a
// box's padding. Whoever opens the window and knows the page sets it; an empty size
// (the default) means that no page is known.
void CmnSetPageRoom(QWidget* window, const QSizeF& inches);
// The room of the window that holds the widget.
QSizeF CmnPageRoom(const QWidget* widget);

// Refuses, on save, two lengths of one direction (left and right, or top and
// bottom) that together take all of the room there (inches; 0 or less: no room is
// known, nothing is refused). The message holds "%1" for the room, which it names in
// the boxes' unit; the box of the larger length is focused with its number selected.
bool CmnDxLengthsLeaveRoom(CCmnDataExchange& context, const CCmnMetricLength& first, CCmnMetricWidget* firstBox,
                           const CCmnMetricLength& second, CCmnMetricWidget* secondBox, double room,
                           const QString& message);
