#include "common/text/CmnStream.h"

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
