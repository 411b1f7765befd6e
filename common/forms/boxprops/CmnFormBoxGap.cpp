/*
 * Saves and loads a box gap as an optional value under tag 31, with the byte-array pair wrapping
 * the stream pair. A length of exactly zero is written as the empty form.
 */
#include "common/forms/boxprops/CmnFormBoxGap.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 31;
}

void CmnSaveBoxGap(QDataStream& stream, const CCmnMetricLength& gap)
{
    // The third argument marks the value empty, so only a non-zero gap writes its length.
    CmnSaveOptionalValue(stream, kTag, gap.value == 0.0, [&](QDataStream& s) { s << gap; });
}

bool CmnLoadBoxGap(QDataStream& stream, CCmnMetricLength& gap)
{
    // A default-constructed length is what the gap gets when the stored form is empty.
    return CmnLoadOptionalValue(stream, kTag, gap, CCmnMetricLength(), [&](QDataStream& s) { s >> gap; });
}

QByteArray CmnBoxGapToByteArray(const CCmnMetricLength& gap)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    CmnSaveBoxGap(stream, gap);
    return bytes;
}

bool CmnBoxGapFromByteArray(CCmnMetricLength& gap, const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return CmnLoadBoxGap(stream, gap);
}
