#pragma once

#include <QDataStream>
#include <QtEndian>

#include <type_traits>

// Writes integers to a QDataStream exactly as its operator<< writes them one by one,
// in one write: a record of a data file is mostly small integers, and each of the
// stream's own writes goes through the device's whole write path, which for a million
// records cost more than the bytes themselves.
template <typename... Ints>
void CmnWriteInts(QDataStream& stream, Ints... values)
{
    static_assert((std::is_integral<Ints>::value && ...), "integers only");
    if (stream.byteOrder() != QDataStream::BigEndian)
    {
        (stream << ... << values);
        return;
    }
    char bytes[(sizeof(Ints) + ...)];
    char* at = bytes;
    ((qToBigEndian(values, at), at += sizeof(Ints)), ...);
    stream.writeRawData(bytes, int(sizeof bytes));
}
