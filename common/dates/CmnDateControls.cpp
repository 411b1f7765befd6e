/*
 * Builds the Qt widgets and actions used to pick date patterns, date enumerations and grouping
 * periods, and to type a date. The three combo box families pass each enumeration's number of
 * values to the factory helper and its highest value to the getter, which clamps to it. Period
 * actions are created in ECmnDatePeriod order, so an action's position in its group is its period
 * value; CmnCheckDatePeriodAction and CmnDatePeriodActionIndex both rely on that. Pattern items
 * and the line edit's placeholder show CCmnDate::FormatDisplayText of the pattern.
 */
#include "common/dates/CmnDateControls.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

#include "common/dates/CmnDateSpan.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLineEdit.h"

CCmnComboBox* CmnMakeDateFormatComboBox(const QStringList& patterns, bool showExample, bool showPartialExamples,
                                        const CCmnDate& sample, QWidget* parent)
{
    auto* combo = new CCmnComboBox(parent);
    // The partial examples come from copies cut down to their month and to their year, so the
    // sample itself is unchanged. With 17 May 1987 and "[mm/[dd/]]yyyy" the item reads "mm/dd/yyyy
    // E.g. '05/17/1987' or '05/1987' or '1987'".
    CCmnDate month = sample;
    month.ToMonth();
    CCmnDate year = sample;
    year.ToYear();
    const QString example = QCoreApplication::translate("CmnDateControls", " E.g. '%1'");
    const QString alternative = QCoreApplication::translate("CmnDateControls", " or '%1'");
    for (const QString& pattern : patterns) {
        QString text = CCmnDate::FormatDisplayText(pattern);
        if (showExample) {
            // Examples are always written in the Gregorian calendar, whatever calendar the sample
            // was given in.
            text += example.arg(sample.ToString(pattern, ECmnCalendar::Gregorian));
            if (showPartialExamples) {
                text += alternative.arg(month.ToString(pattern, ECmnCalendar::Gregorian));
                text += alternative.arg(year.ToString(pattern, ECmnCalendar::Gregorian));
            }
        }
        // The item data is the bracketed pattern, not the display text, so reading the selection
        // returns a pattern that Parse and ToString accept.
        combo->addItem(text, pattern);
    }
    return combo;
}

// ---- Enumeration combo boxes ------------------------------------------------------

CCmnComboBox* CmnMakeDateSpanUnitComboBox(const QList<int>* values, bool plural, const QString& prefix,
                                          QWidget* parent)
{
    // 3 is the number of ECmnDateSpanUnit values, Days to Years.
    return CmnMakeEnumComboBox(CmnEnumComboValues(values, 3), prefix, parent,
                               [plural](int v) { return CmnDateSpanUnitText(ECmnDateSpanUnit(v), plural); });
}

ECmnDateSpanUnit CmnDateSpanUnitComboBoxValue(QComboBox* combo)
{
    // 2 (Years) is the highest span unit and the clamp bound for stray item data.
    return ECmnDateSpanUnit(CmnEnumComboBoxValue(combo, 2));
}

void CmnSetDateSpanUnitComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxDateSpanUnitComboBox(CCmnDataExchange& context, ECmnDateSpanUnit& value, QComboBox* combo,
                               const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

CCmnComboBox* CmnMakeDatePeriodComboBox(const QList<int>* values, bool plural, const QString& prefix,
                                        QWidget* parent)
{
    // 6 is the number of ECmnDatePeriod values, Century to Month.
    return CmnMakeEnumComboBox(CmnEnumComboValues(values, 6), prefix, parent,
                               [plural](int v) { return CmnDatePeriodText(ECmnDatePeriod(v), plural); });
}

ECmnDatePeriod CmnDatePeriodComboBoxValue(QComboBox* combo)
{
    // 5 (Month) is the highest period and the clamp bound.
    return ECmnDatePeriod(CmnEnumComboBoxValue(combo, 5));
}

void CmnSetDatePeriodComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxDatePeriodComboBox(CCmnDataExchange& context, ECmnDatePeriod& value, QComboBox* combo,
                             const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

CCmnComboBox* CmnMakeDateSpanPrecisionComboBox(const QList<int>* values, const QString& prefix, QWidget* parent)
{
    // 3 is the number of ECmnDateSpanPrecision values.
    return CmnMakeEnumComboBox(CmnEnumComboValues(values, 3), prefix, parent,
                               [](int v) { return CmnDateSpanPrecisionText(ECmnDateSpanPrecision(v)); });
}

ECmnDateSpanPrecision CmnDateSpanPrecisionComboBoxValue(QComboBox* combo)
{
    // 2 (Year) is the highest precision and the clamp bound.
    return ECmnDateSpanPrecision(CmnEnumComboBoxValue(combo, 2));
}

void CmnSetDateSpanPrecisionComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxDateSpanPrecisionComboBox(CCmnDataExchange& context, ECmnDateSpanPrecision& value, QComboBox* combo,
                                    const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

// ---- Period actions ------------------------------------------------------------------

QActionGroup* CmnMakeDatePeriodActionGroup(QObject* receiver, const char* slot, const QString& statusTipFormat)
{
    auto* group = new QActionGroup(receiver);
    // Runs over the periods in enum order, which makes each action's index in the group equal to
    // its ECmnDatePeriod value.
    for (int period = 0; period < 6; ++period)
    {
        const QString text = CmnDatePeriodText(ECmnDatePeriod(period), false);
        auto* action = new QAction(QCoreApplication::translate("CmnDateControls", "By %1").arg(text), receiver);
        action->setCheckable(true);
        // statusTipFormat is const, so it is copied before replace, which changes the string in
        // place; every literal "%1" becomes the period in lower case, such as "month".
        action->setStatusTip(QString(statusTipFormat).replace(QStringLiteral("%1"), text.toLower()));
        group->addAction(action);
        // With no receiver or no slot the action is still created and checkable, only left
        // unconnected.
        if (receiver && slot)
            QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    }
    return group;
}

void CmnCheckDatePeriodAction(QActionGroup* group, int index)
{
    if (!group)
        return;
    const QList<QAction*> actions = group->actions();
    // An index of -1 or past the six actions is ignored instead of asserting inside QList::at.
    if (index >= 0 && index < actions.size())
        actions.at(index)->setChecked(true);
}

bool CmnDatePeriodActionIndex(QActionGroup* group, QAction* action, int* index)
{
    if (!group)
        return false;
    // indexOf yields -1 for a null action or for one belonging to another group.
    const int position = group->actions().indexOf(action);
    if (position < 0)
        return false;
    // index may be null when the caller only needs to know whether the action is in the group.
    if (index)
        *index = position;
    return true;
}

// ---- Date-entry line edit ---------------------------------------------------------------

CCmnLineEdit* CmnMakeDateLineEdit(const QString& format, QWidget* parent)
{
    QString pattern = format;
    if (pattern.isEmpty())
    {
        const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
        // The user's entry pattern is used when settings exist; otherwise the built-in default, so
        // the placeholder is never empty.
        pattern = settings ? settings->DateEntryPattern() : CmnDefaultDateEntryPattern();
    }
    auto* edit = new CCmnLineEdit(parent);
    edit->setPlaceholderText(CCmnDate::FormatDisplayText(pattern));
    return edit;
}
