#include "common/widgets/CmnMetricWidget.h"

#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnWidgetHelpers.h"

ECmnMeasurementUnit CmnPreferredMeasurementUnit()
{
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    const int unit = settings ? settings->MeasurementUnit() : 0;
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
        if (suffix().isEmpty())
            CmnSetUpLengthSpinBox(this, unit, -1, -1, 0, 0);
        length.SetUnit(unit);
    }
    return CmnDxDoubleSpinBox(context, length.value, this);
}
