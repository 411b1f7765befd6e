#pragma once

#include <QList>
#include <QStringList>

#include "common/dates/CmnDate.h"

class CCmnComboBox;
class QWidget;

// A combo box offering date patterns, one item per pattern in order. The item text is
// the pattern without its brackets, optionally followed by the sample date written
// with it (" E.g. '05/17/1987'") and, with partial examples, by the sample's month and
// year (" or '05/1987' or '1987'"); the item data is the pattern itself.
CCmnComboBox* CmnMakeDateFormatComboBox(const QStringList& patterns, bool showExample, bool showPartialExamples,
                                        const CCmnDate& sample, QWidget* parent);

class CCmnDataExchange;
class CCmnLineEdit;
class QAction;
class QActionGroup;
class QComboBox;
class QObject;

// Combo boxes for the date enumerations, one family per enumeration: a factory
// (every value in order without a list; the prefix goes before each text; the
// value is the item data; at most 20 items visible at a time), a value getter
// (the current item's data clamped to the enumeration, 0 when nothing is
// current), an index setter (an item index; out of range does nothing) and a data
// exchange by item data that writes the value back only when it succeeds.

CCmnComboBox* CmnMakeDateSpanUnitComboBox(const QList<int>* values, bool plural, const QString& prefix,
                                          QWidget* parent);
ECmnDateSpanUnit CmnDateSpanUnitComboBoxValue(QComboBox* combo);
void CmnSetDateSpanUnitComboBoxIndex(QComboBox* combo, int index);
bool CmnDxDateSpanUnitComboBox(CCmnDataExchange& context, ECmnDateSpanUnit& value, QComboBox* combo,
                               const QString& label = QString());

CCmnComboBox* CmnMakeDatePeriodComboBox(const QList<int>* values, bool plural, const QString& prefix,
                                        QWidget* parent);
ECmnDatePeriod CmnDatePeriodComboBoxValue(QComboBox* combo);
void CmnSetDatePeriodComboBoxIndex(QComboBox* combo, int index);
bool CmnDxDatePeriodComboBox(CCmnDataExchange& context, ECmnDatePeriod& value, QComboBox* combo,
                             const QString& label = QString());

CCmnComboBox* CmnMakeDateSpanPrecisionComboBox(const QList<int>* values, const QString& prefix, QWidget* parent);
ECmnDateSpanPrecision CmnDateSpanPrecisionComboBoxValue(QComboBox* combo);
void CmnSetDateSpanPrecisionComboBoxIndex(QComboBox* combo, int index);
bool CmnDxDateSpanPrecisionComboBox(CCmnDataExchange& context, ECmnDateSpanPrecision& value, QComboBox* combo,
                                    const QString& label = QString());

// Six checkable actions "By Century" ... "By Month" in one group, all owned by the
// receiver; each status tip is the format with %1 the period in lower case; each
// action's triggered() goes to the receiver's slot (a SLOT() signature).
QActionGroup* CmnMakeDatePeriodActionGroup(QObject* receiver, const char* slot, const QString& statusTipFormat);
// Checks the group's action at the index; an index outside the group does nothing.
void CmnCheckDatePeriodAction(QActionGroup* group, int index);
// The position of the action in the group; false when it is not there.
bool CmnDatePeriodActionIndex(QActionGroup* group, QAction* action, int* index);

// A line edit for typing a date: its placeholder is the pattern without its
// brackets ("mm/dd/yyyy" for "[mm/[dd/]]yyyy"); an empty format means the user's
// date-entry pattern. Reading the typed date is CmnDxLineEditDate's.
CCmnLineEdit* CmnMakeDateLineEdit(const QString& format, QWidget* parent);
