#include "common/dates/CmnDateControls.h"

#include <QCoreApplication>

#include "common/widgets/CmnComboBox.h"

CCmnComboBox* CmnMakeDateFormatComboBox(const QStringList& patterns, bool showExample, bool showPartialExamples,
                                        const CCmnDate& sample, QWidget* parent)
{
    auto* combo = new CCmnComboBox(parent);
    CCmnDate month = sample;
    month.ToMonth();
    CCmnDate year = sample;
    year.ToYear();
    const QString example = QCoreApplication::translate("CmnDateControls", " E.g. '%1'");
    const QString alternative = QCoreApplication::translate("CmnDateControls", " or '%1'");
    for (const QString& pattern : patterns) {
        QString text = CCmnDate::FormatDisplayText(pattern);
        if (showExample) {
            text += example.arg(sample.ToString(pattern, ECmnCalendar::Gregorian));
            if (showPartialExamples) {
                text += alternative.arg(month.ToString(pattern, ECmnCalendar::Gregorian));
                text += alternative.arg(year.ToString(pattern, ECmnCalendar::Gregorian));
            }
        }
        combo->addItem(text, pattern);
    }
    return combo;
}
