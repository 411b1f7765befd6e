/*
 * The constructors pin every byte-array stream to the shared version. CmnReadFiniteNumber turns a
 * NaN or infinite double into 0 and a ReadCorruptData status, so a caller checks only the stream
 * status.
 */
#include "common/text/CmnStream.h"

#include <QtNumeric>

CCmnByteArrayStream::CCmnByteArrayStream(QByteArray* bytes, QIODevice::OpenMode mode)
    : QDataStream(bytes, mode)
{
    setVersion(CmnByteArrayStreamVersion);
}

CCmnByteArrayStream::CCmnByteArrayStream(const QByteArray& bytes)
    : QDataStream(bytes)
{
    setVersion(CmnByteArrayStreamVersion);
}

bool CmnReadFiniteNumber(QDataStream& stream, double& number)
{
    stream >> number;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (!qIsFinite(number))
    {
        number = 0.0;
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}
