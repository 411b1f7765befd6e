/*
 * Holds and streams how a box divides its area among its parts: direction, gap, a minimum share, a
 * share list in which negative entries are automatic, and how the dividers look and behave.
 * SetFraction and Normalize keep the share list in step with the number of parts. Save and Load
 * write and read the tagged stream form, and the byte-array and stream operators wrap them through
 * the shared record helpers.
 */
#include "common/forms/themes/CmnFormBoxPropSplit.h"

#include <algorithm>

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 33;
}

const CCmnFormBoxPropSplit& CCmnFormBoxPropSplit::Defaults()
{
    // Built once on first use and then shared; Load copies it to reset every field before reading.
    static const CCmnFormBoxPropSplit defaults;
    return defaults;
}

void CCmnFormBoxPropSplit::SetFraction(int index, double value)
{
    if (index < 0)
        return;
    // Example: index 3 on an empty list gives [-1, -1, -1, value].
    while (fractions.size() <= index)
        fractions.append(-1.0);
    fractions[index] = value;
}

void CCmnFormBoxPropSplit::Normalize(int parts)
{
    if (parts <= 0)
        return;
    while (fractions.size() < parts)
        fractions.append(-1.0);
    // Pads with automatic parts, then drops any extras, so the list holds exactly parts entries.
    fractions.resize(parts);

    int setParts = 0;
    double sum = 0.0;
    for (double fraction : qAsConst(fractions))
    {
        if (fraction >= 0.0)
        {
            ++setParts;
            sum += fraction;
        }
    }
    // With no set shares, or set shares too small to give each one the minimum, every part gets
    // 1/parts, such as 0.25 each for four parts.
    if (setParts == 0 || sum < setParts * minimumFraction)
    {
        std::fill(fractions.begin(), fractions.end(), 1.0 / parts);
        return;
    }
    const int automaticParts = parts - setParts;
    // share is what the set parts keep together: at most their sum, small enough to leave each
    // automatic part the minimum, and at least the minimum for each set part. Example: [0.5, -1,
    // -1] with minimum 0.01 gives min(0.98, 0.5) = 0.5, so each automatic part becomes 0.25.
    double share = std::min(1.0 - minimumFraction * automaticParts, sum);
    share = std::max(share, setParts * minimumFraction);
    if (automaticParts > 0)
    {
        for (double& fraction : fractions)
        {
            if (fraction < 0.0)
                fraction = (1.0 - share) / automaticParts;
        }
    }
    else if (share > 0.0)
    {
        // With every part set, the parts are scaled so that they add up to share: [2, 2] has sum 4
        // and share 1, giving 0.5 each.
        for (double& fraction : fractions)
            fraction /= sum / share;
    }
}

void CCmnFormBoxPropSplit::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0) << qint8(0) << qint8(fSideBySide ? 1 : 0) << gap << minimumFraction
           << quint32(fractions.size());
    for (double fraction : fractions)
        stream << fraction;
    stream << qint8(fMovableDividers ? 1 : 0) << qint8(fEqualParts ? 1 : 0) << dividerColor
           << qint8(fLiveDividers ? 1 : 0);
}

bool CCmnFormBoxPropSplit::Load(QDataStream& stream)
{
    *this = Defaults();
    qint8 tag = 0;
    qint8 version = 0;
    qint8 reserved = 0;
    // The tag is read and checked on its own, so a wrong tag is told apart from a short stream by
    // the ReadCorruptData status.
    stream >> tag;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (tag != kTag)
    {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    stream >> version >> reserved;
    if (stream.status() != QDataStream::Ok || reserved != 0)
        return false;

    qint8 sideBySide = 0;
    stream >> sideBySide >> gap;
    CmnReadFiniteNumber(stream, minimumFraction);
    fSideBySide = sideBySide != 0;
    quint32 count = 0;
    stream >> count;
    // The count comes from the file: read while the stream supplies data, never
    // allocate from it.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
    {
        double fraction = 0.0;
        // A fraction is kept only when CmnReadFiniteNumber reports success, so a rejected value
        // drops out of the list.
        if (CmnReadFiniteNumber(stream, fraction))
            fractions.append(fraction);
    }
    qint8 movable = 0;
    qint8 equal = 0;
    qint8 live = 0;
    stream >> movable >> equal;
    // The colour is read only while the stream is still good.
    if (stream.status() == QDataStream::Ok)
        CmnReadColor(stream, dividerColor);
    stream >> live;
    fMovableDividers = movable != 0;
    fEqualParts = equal != 0;
    fLiveDividers = live != 0;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnFormBoxPropSplit::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropSplit::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropSplit::operator==(const CCmnFormBoxPropSplit& other) const
{
    // Exact comparison, including every double in fractions, so a split that was normalized
    // differs from one that was not.
    return fSideBySide == other.fSideBySide && gap == other.gap && minimumFraction == other.minimumFraction
           && fMovableDividers == other.fMovableDividers && fEqualParts == other.fEqualParts
           && dividerColor == other.dividerColor && fLiveDividers == other.fLiveDividers
           && fractions == other.fractions;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropSplit& split)
{
    return CmnWriteRecord(stream, split);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropSplit& split)
{
    return CmnReadRecord(stream, split);
}
