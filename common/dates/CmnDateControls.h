#pragma once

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
