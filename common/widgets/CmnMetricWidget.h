#pragma once

#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnMetricLength.h"

class CCmnDataExchange;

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
