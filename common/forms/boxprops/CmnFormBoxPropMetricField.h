#pragma once

#include "common/widgets/CmnMetricLength.h"

class CCmnDataExchange;
class CCmnMetricWidget;

// One length of a box-property editor in its metric widget. The widget shows a
// length converted to the user's unit and rounded to its decimals (0.1 inch shows
// as 0.25 cm); a length the user did not change is saved as it was loaded, in its
// own unit and to the last digit, so that OK on an untouched dialog changes no
// length. A loaded length is never converted in place.
class CCmnFormBoxPropMetricField
{
public:
    explicit CCmnFormBoxPropMetricField(CCmnMetricWidget* widget = nullptr)
        : m_widget(widget)
    {
    }

    CCmnMetricWidget* Widget() const { return m_widget; }
    bool DataExchange(CCmnDataExchange& context, CCmnMetricLength& length);

private:
    CCmnMetricWidget* m_widget;
    CCmnMetricLength m_loaded;
    CCmnMetricLength m_shown;
};
