#include "common/text/CmnNormalize.h"

#include "common/text/CmnNormalizeTable.h"

#include <QHash>

namespace
{
// Loaded once and only read afterwards: keys are built for every record of a
// register, so the table must not be rebuilt per call.
const QHash<ushort, QString>& FoldMap()
{
    static const QHash<ushort, QString> map = [] {
        int count = 0;
        const CCmnNormalizeFoldRow* rows = CmnNormalizeFoldRows(&count);
        QHash<ushort, QString> result;
        result.reserve(count);
        for (int i = 0; i < count; ++i)
            result.insert(static_cast<ushort>(rows[i].unit), QString::fromLatin1(rows[i].replacement));
        return result;
    }();
    return map;
}
} // namespace

QString CmnNormalizeText(const QString& text, int flags)
{
    const bool collapse = flags & CmnNormalizeCollapseSpace;
    const bool fold = flags & CmnNormalizeFoldLetters;
    const QHash<ushort, QString>* map = fold ? &FoldMap() : nullptr;

    QString result;
    result.reserve(text.size());
    bool lastWasSpace = false;
    for (const QChar ch : text) {
        if (map) {
            const auto found = map->constFind(ch.unicode());
            if (found != map->constEnd()) {
                result.append(found.value());
                lastWasSpace = false;
                continue;
            }
        }
        if (ch.isSpace()) {
            if (!(collapse && lastWasSpace))
                result.append(QLatin1Char(' '));
            lastWasSpace = true;
            continue;
        }
        result.append(ch);
        lastWasSpace = false;
    }
    if (!(flags & CmnNormalizeKeepCase))
        return result.toUpper();
    return result;
}
