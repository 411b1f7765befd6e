#pragma once

#include "common/text/CmnHtml.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Grid tables: the entries laid out row by row over several column groups (2 to 16,
// never more than there are entries), with an optional number column. Texts are
// written as given (escape user text first); the cells, rows and tags follow each
// other without blanks. An empty list gives an empty table element.

using CmnHtmlTextPair = QPair<QString, QString>;
using CmnHtmlTextPairs = QList<CmnHtmlTextPair>;

// A table of (first, second) pairs: each entry takes a group of two cells (three
// with its number). The heading row ("#" when numbered, then the two heading
// texts, per group) is written when either heading text is set.
QString CmnHtmlPairsTable(const CmnHtmlAttributes& tableAttributes, const CmnHtmlAttributes& rowAttributes,
                          const CmnHtmlAttributes& headingCellAttributes, const CmnHtmlAttributes& cellAttributes,
                          const CmnHtmlTextPair& heading, const CmnHtmlTextPairs& pairs, int columns, bool numbered);
QString CmnHtmlPairsTable(const CmnHtmlTextPair& heading, const CmnHtmlTextPairs& pairs, int columns, bool numbered);

// A table of single texts, one cell per entry (two with its number); no heading.
QString CmnHtmlListTable(const CmnHtmlAttributes& tableAttributes, const CmnHtmlAttributes& rowAttributes,
                         const CmnHtmlAttributes& cellAttributes, const QStringList& texts, int columns,
                         bool numbered);
QString CmnHtmlListTable(const QStringList& texts, int columns, bool numbered);
