#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Composing display texts from parts.

// The non-empty items joined by " &middot;&nbsp;" (HTML).
QString CmnHtmlJoinMiddleDot(const QStringList& list);
// The first item, empty or not, then every later non-empty item after the separator.
QString CmnJoinFirstAndNonEmpty(const QStringList& list, const QString& separator);
// Runs of non-empty items joined by the item separator; an empty item ends a group,
// and the item after it opens the next group after the group separator.
QString CmnJoinGroups(const QStringList& list, const QString& itemSeparator, const QString& groupSeparator);
// The template with every "[key]" replaced by the table's value for the key (matched
// exactly), or by the default when the table has none. A "[" without a closing "]"
// ends the result with "!!"; a "]" alone is ordinary text.
QString CmnReplaceBracketKeys(const QString& templateText, const QHash<QString, QString>& table,
                              const QString& defaultValue);
// "a, b c" with the empty parts and their separators left out.
QString CmnJoinThreeParts(const QString& a, const QString& b, const QString& c);
