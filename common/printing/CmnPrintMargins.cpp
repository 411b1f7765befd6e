/*
 * Stores margins as a tagged record: tag 12, a version byte, the two flags, then the lengths in
 * the order left, top, right, bottom, each saved by the length itself. Read takes version 1 and
 * also version 0, the older form with one unit byte for four plain numbers; a wrong tag or a
 * higher version is refused. The byte-array helpers wrap the stream operators.
 */
#include "common/printing/CmnPrintMargins.h"

#include <QDataStream>

#include "common/text/CmnStream.h"

namespace
{
constexpr qint8 MarginsTag = 12;
constexpr qint8 MarginsVersion = 1;

void ReadLength(QDataStream& stream, CCmnMetricLength* length)
{
    // A damaged length reads as 0 inches; the others are still read.
    if (!length->Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
}
} // namespace

// Resetting first means fields not reached by a failed read keep their defaults rather than
// earlier values.
bool CCmnPrintMargins::Read(QDataStream& stream)
{
    *this = CCmnPrintMargins();

    qint8 tag = 0;
    stream >> tag;
    if (tag != MarginsTag)
        return false;
    quint8 version = 0;
    stream >> version;
    // Written as a signed byte 1, read back as unsigned; it is the same byte either way.
    if (version > MarginsVersion)
        return false;

    // Only 0 and 1 get this far; 0 takes the else branch.
    if (version == 1) {
        stream >> usePrinterDefaults >> fullPage;
        ReadLength(stream, &left);
        ReadLength(stream, &top);
        ReadLength(stream, &right);
        ReadLength(stream, &bottom);
    } else {
        // The first form: one unit for all four lengths, then the plain values.
        quint8 unitByte = 0;
        // A number that fails to read keeps 0.0.
        double values[4] = {0.0, 0.0, 0.0, 0.0};
        stream >> unitByte >> usePrinterDefaults >> fullPage;
        for (double& value : values)
            CmnReadFiniteNumber(stream, value);
        const auto unit = static_cast<ECmnMeasurementUnit>(unitByte);
        left = CCmnMetricLength(values[0], unit);
        top = CCmnMetricLength(values[1], unit);
        right = CCmnMetricLength(values[2], unit);
        bottom = CCmnMetricLength(values[3], unit);
    }
    // A stream that ran short or a damaged length leaves the status other than Ok, so the read
    // fails.
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnPrintMargins::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << *this;
    return bytes;
}

bool CCmnPrintMargins::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Read(stream);
}

bool CCmnPrintMargins::operator==(const CCmnPrintMargins& other) const
{
    return usePrinterDefaults == other.usePrinterDefaults && fullPage == other.fullPage && left == other.left
        && top == other.top && right == other.right && bottom == other.bottom;
}

QDataStream& operator<<(QDataStream& stream, const CCmnPrintMargins& margins)
{
    // Tag and version go out as single bytes and always as the newest form, version 1.
    stream << MarginsTag << MarginsVersion << margins.usePrinterDefaults << margins.fullPage;
    margins.left.Save(stream);
    margins.top.Save(stream);
    margins.right.Save(stream);
    margins.bottom.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPrintMargins& margins)
{
    if (!margins.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
