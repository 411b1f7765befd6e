/*
 * Exchanges one length with its widget, keeping both the loaded length and the shown one so that
 * an unchanged widget saves the loaded length back.
 */
#include "common/forms/boxprops/CmnFormBoxPropMetricField.h"

#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnMetricWidget.h"

bool CCmnFormBoxPropMetricField::DataExchange(CCmnDataExchange& context, CCmnMetricLength& length)
{
    if (!m_widget)
        return false;
    if (context.IsLoad())
    {
        m_loaded = length;
        m_shown = length;
        if (!m_widget->DataExchange(context, m_shown))
            return false;
        // The shown length takes the widget's rounded number, so an untouched widget compares
        // equal to it on save.
        m_shown.value = m_widget->value();
        return true;
    }
    CCmnMetricLength typed = m_shown;
    if (!m_widget->DataExchange(context, typed))
        return false;
    length = typed == m_shown ? m_loaded : typed;
    return true;
}
