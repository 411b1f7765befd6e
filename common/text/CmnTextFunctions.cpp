/*
 * Stand-alone helpers with no shared state. Two templates serve both the QList and QVector
 * versions of the integer-list functions, and the stamps come from fixed formats and the clock
 * functions. The rest parse compact dates by position, filter, trim, test and wrap texts, and
 * encipher or decipher one TEA block; the decipher runs the encipher's rounds backwards, so a
 * block comes back only with the same key.
 */
#include "common/text/CmnTextFunctions.h"

#include <QModelIndex>

#include "common/text/CmnClock.h"
#include "common/text/CmnString.h"

namespace
{
// Works for any list with size() and at(); an empty list gives an empty text, and the separator
// goes only between values.
template <class TList>
QString JoinInts(const TList& values, const QString& separator)
{
    QString text;
    for (int i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            text += separator;
        text += CmnIntToString(values.at(i));
    }
    return text;
}

template <class TList>
TList SplitInts(const QString& text, const QString& separator)
{
    TList values;
    // Empty parts are kept by the split but fail toInt, so "1,,x,3" with "," gives 1 and 3.
    for (const QString& part : text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive))
    {
        bool ok = false;
        const int value = part.toInt(&ok, 10); // fails beyond the int range
        if (ok)
            values.append(value);
    }
    return values;
}

constexpr quint32 kTeaDelta = 0x9E3779B9u;
}

QString CmnIntListToString(const QList<int>& values, const QString& separator)
{
    return JoinInts(values, separator);
}

QString CmnIntVectorToString(const QVector<int>& values, const QString& separator)
{
    return JoinInts(values, separator);
}

QList<int> CmnStringToIntList(const QString& text, const QString& separator)
{
    return SplitInts<QList<int>>(text, separator);
}

QVector<int> CmnStringToIntVector(const QString& text, const QString& separator)
{
    return SplitInts<QVector<int>>(text, separator);
}

QString CmnDateStamp(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString CmnDateStamp()
{
    return CmnDateStamp(CmnToday());
}

QString CmnTimeStamp(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm:ss"));
}

QString CmnTimeStamp()
{
    return CmnTimeStamp(CmnNow().time());
}

QString CmnDateTimeStamp(const QDateTime& dateTime)
{
    return CmnDateStamp(dateTime.date()) + QLatin1Char(' ') + CmnTimeStamp(dateTime.time());
}

QString CmnDateTimeStamp()
{
    return CmnDateTimeStamp(CmnNow());
}

QDate CmnParseCompactDate(const QString& text)
{
    QStringRef year;
    QStringRef month;
    QStringRef day;
    // Both forms take the year from the first four characters. The ten-character form also needs
    // the same '/' or ':' at positions 4 and 7, so "yyyy/mm:dd" is rejected.
    if (text.size() == 8)
    {
        year = text.midRef(0, 4);
        month = text.midRef(4, 2);
        day = text.midRef(6, 2);
    }
    else if (text.size() == 10 && text.at(4) == text.at(7)
             && (text.at(4) == QLatin1Char('/') || text.at(4) == QLatin1Char(':')))
    {
        year = text.midRef(0, 4);
        month = text.midRef(5, 2);
        day = text.midRef(8, 2);
    }
    else
    {
        return QDate();
    }
    bool okYear = false;
    bool okMonth = false;
    bool okDay = false;
    const int y = year.toInt(&okYear, 10);
    const int m = month.toInt(&okMonth, 10);
    const int d = day.toInt(&okDay, 10);
    if (!okYear || !okMonth || !okDay)
        return QDate();
    // Digits that parse but make no calendar day, such as month 13, give an invalid QDate from the
    // constructor.
    return QDate(y, m, d);
}

QStringList CmnFilterOutPrefixed(const QStringList& items, const QString& prefix)
{
    QStringList kept;
    for (const QString& item : items)
        if (!item.startsWith(prefix, Qt::CaseSensitive))
            kept.append(item);
    return kept;
}

QString CmnStripTrailingEllipsis(const QString& text)
{
    // Only one trailing run of three dots goes: "a......" becomes "a...".
    return text.endsWith(QLatin1String("...")) ? text.left(text.size() - 3) : text;
}

bool CmnIsVowel(QChar c)
{
    // Only the plain Latin letters match; a letter with an accent has another code and gives
    // false.
    switch (c.toUpper().unicode())
    {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
        return true;
    default:
        return false;
    }
}

QString CmnModelIndexText(const QModelIndex& index)
{
    if (!index.isValid())
        return QStringLiteral("INVALID");
    return QStringLiteral("(%1,%2)").arg(CmnIntToString(index.row()), CmnIntToString(index.column()));
}

QStringList CmnWrapTextAtSeparators(const QString& text, int width, const QString& separators)
{
    const QString breaks = separators.isEmpty() ? QStringLiteral(",.; \t") : separators;
    width = qMax(0, width);
    QStringList pieces;
    int pos = 0;
    // Each turn cuts one piece at pos. Both searches start past pos, so length is at least 1 and
    // the loop ends even when width is 0. With width 10, "alpha, beta, gamma" breaks before the
    // spaces at 6 and 12, giving "alpha,", "  beta," and "  gamma".
    while (pos < text.size())
    {
        const int rest = text.size() - pos;
        int length = rest;
        if (rest > width)
        {
            length = -1;
            // The last separator within the width, else the first one after it.
            for (int p = pos + width; p > pos && length < 0; --p)
                if (breaks.contains(text.at(p)))
                    length = p - pos;
            for (int p = pos + width + 1; p < text.size() && length < 0; ++p)
                if (breaks.contains(text.at(p)))
                    length = p - pos;
            // With no separator anywhere ahead, the rest becomes one piece longer than the width.
            if (length < 0)
                length = rest;
        }
        const QString piece = text.mid(pos, length).trimmed();
        pieces.append(pieces.isEmpty() ? piece : QStringLiteral("  ") + piece);
        pos += length;
    }
    return pieces;
}

void CmnTeaEncipher(const quint32 in[2], quint32 out[2], const quint32 key[4])
{
    // The block is copied into locals before out is written, which lets in and out be the same
    // words.
    quint32 y = in[0];
    quint32 z = in[1];
    quint32 sum = 0;
    for (int n = 0; n < 32; ++n)
    {
        sum += kTeaDelta;
        y += ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        z += ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
    }
    out[0] = y;
    out[1] = z;
}

void CmnTeaDecipher(const quint32 in[2], quint32 out[2], const quint32 key[4])
{
    quint32 y = in[0];
    quint32 z = in[1];
    quint32 sum = 0xC6EF3720u; // 32 times the delta
    for (int n = 0; n < 32; ++n)
    {
        // Each round undoes the encipher's round in reverse order: z first, with the sum of that
        // round, then y, and only then is the sum stepped back.
        z -= ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
        y -= ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        sum -= kTeaDelta;
    }
    out[0] = y;
    out[1] = z;
}
