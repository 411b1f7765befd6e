/*
 * Ties length editing to the user's preferred unit. A load converts the length into that unit
 * before the spin box shows it. A save checks that two lengths of one direction leave room on the
 * page, which the window stores as a dynamic property.
 */
#include "common/widgets/CmnMetricWidget.h"

#include <QVariant>

#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnWidgetHelpers.h"

ECmnMeasurementUnit CmnPreferredMeasurementUnit()
{
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    const int unit = settings ? settings->MeasurementUnit() : 0;
    // Only 0 to 2 match an ECmnMeasurementUnit, so any other stored number gives inches.
    return (unit >= 0 && unit <= 2) ? ECmnMeasurementUnit(unit) : ECmnMeasurementUnit::Inches;
}

CCmnMetricWidget::CCmnMetricWidget(QWidget* parent)
    : CCmnDoubleSpinBox(parent)
{
}

bool CCmnMetricWidget::DataExchange(CCmnDataExchange& context, CCmnMetricLength& length)
{
    if (context.IsLoad())
    {
        const ECmnMeasurementUnit unit = CmnPreferredMeasurementUnit();
        // The box is set up for the unit only while its suffix is empty.
        if (suffix().isEmpty())
            CmnSetUpLengthSpinBox(this, unit, -1, -1, 0, 0);
        // Converting before the exchange makes the box show, and a save return, the value in the
        // preferred unit.
        length.SetUnit(unit);
    }
    return CmnDxDoubleSpinBox(context, length.value, this);
}

namespace
{
// The dynamic property of a window that holds its page room.
const char* const PageRoomProperty = "cmnPageRoom";
}

void CmnSetPageRoom(QWidget* window, const QSizeF& inches)
{
    if (window)
        window->setProperty(PageRoomProperty, inches);
}

QSizeF CmnPageRoom(const QWidget* widget)
{
    return widget ? widget->window()->property(PageRoomProperty).toSizeF() : QSizeF();
}

bool CmnDxLengthsLeaveRoom(CCmnDataExchange& context, const CCmnMetricLength& first, CCmnMetricWidget* firstBox,
                           const CCmnMetricLength& second, CCmnMetricWidget* secondBox, double room,
                           const QString& message)
{
    // Writing !(room > 0.0) also lets a NaN room pass without a check.
    if (context.IsLoad() || context.NoChecks() || !(room > 0.0) || !firstBox || !secondBox)
        return true;
    const double firstInches = first.ToUnits(1.0);
    const double secondInches = second.ToUnits(1.0);
    if (firstInches + secondInches < room)
        return true;
    // Example: room 8.5 in, lengths 4 in and 5 in; 9 is not below 8.5, so the second box is
    // refused. On equal lengths the first box is refused.
    CCmnMetricWidget* box = secondInches > firstInches ? secondBox : firstBox;
    CCmnMetricLength shown(0.0, CmnPreferredMeasurementUnit());
    // FromUnits at 1 unit per inch takes the room as inches, so 8.5 is shown as 21.59 when the
    // preferred unit is centimeters.
    shown.FromUnits(room, 1.0);
    box->selectAll();
    return CCmnDataExchange::Fail(context, message.arg(CmnSpinBoxNumberText(box, shown.value)), QString(), QString(),
                                  QString(), box);
}
