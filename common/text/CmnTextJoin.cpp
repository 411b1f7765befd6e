/*
 * Builds display texts from string parts in functions that only read their inputs; most skip empty
 * parts so that no separator is doubled or left dangling.
 */
#include "common/text/CmnTextJoin.h"

QString CmnHtmlJoinMiddleDot(const QStringList& list)
{
    QString result;
    for (const QString& item : list) {
        // A skipped item adds no separator: "a", "" and "b" give "a &middot;&nbsp;b".
        if (item.isEmpty())
            continue;
        if (!result.isEmpty())
            result.append(QLatin1String(" &middot;&nbsp;"));
        result.append(item);
    }
    return result;
}

QString CmnJoinFirstAndNonEmpty(const QStringList& list, const QString& separator)
{
    if (list.isEmpty())
        return QString();
    // The first item is taken even when empty, so "" and "x" with "-" give "-x".
    QString result = list.first();
    for (int i = 1; i < list.size(); ++i) {
        if (!list.at(i).isEmpty())
            result += separator + list.at(i);
    }
    return result;
}

QString CmnJoinGroups(const QStringList& list, const QString& itemSeparator, const QString& groupSeparator)
{
    QString result;
    int i = 0;
    // With "," and ";", the items "a", "b", "", "c" give "a,b;c"; a trailing empty item adds
    // nothing.
    while (i < list.size()) {
        if (i > 0)
            result.append(groupSeparator);
        result.append(list.at(i));
        ++i;
        while (i < list.size() && !list.at(i).isEmpty()) {
            result.append(itemSeparator);
            result.append(list.at(i));
            ++i;
        }
        ++i; // the empty item that ended the group
    }
    return result;
}

QString CmnReplaceBracketKeys(const QString& templateText, const QHash<QString, QString>& table,
                              const QString& defaultValue)
{
    QString result;
    int pos = 0;
    for (;;) {
        const int open = templateText.indexOf(QLatin1Char('['), pos);
        if (open < 0) {
            result.append(templateText.midRef(pos));
            return result;
        }
        result.append(templateText.midRef(pos, open - pos));
        // The search starts after the "[", so "[a[b]" looks up the key "a[b"; an unclosed "["
        // drops the rest, so "x [y" gives "x !!".
        const int close = templateText.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0) {
            result.append(QLatin1String("!!"));
            return result;
        }
        result.append(table.value(templateText.mid(open + 1, close - open - 1), defaultValue));
        pos = close + 1;
    }
}

QString CmnJoinThreeParts(const QString& a, const QString& b, const QString& c)
{
    // Examples: ("a", "b", "") gives "a, b", ("a", "", "c") gives "a c", and ("", "", "c") gives
    // "c".
    if (a.isEmpty() && c.isEmpty())
        return b;
    QString result = a;
    if (!a.isEmpty() && !b.isEmpty())
        result.append(QLatin1String(", "));
    result.append(b);
    if (!c.isEmpty()) {
        if (!result.isEmpty())
            result.append(QLatin1Char(' '));
        result.append(c);
    }
    return result;
}
