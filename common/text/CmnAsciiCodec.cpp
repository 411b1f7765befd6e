/*
 * Exposes a codec named "ASCII" with no aliases that converts both ways through Latin-1; null or
 * non-positive input yields an empty result, and no state is carried between calls, so a given
 * state's remainingChars is reset to zero.
 */
#include "common/text/CmnAsciiCodec.h"

QByteArray CCmnAsciiCodec::name() const
{
    return QByteArrayLiteral("ASCII");
}

QList<QByteArray> CCmnAsciiCodec::aliases() const
{
    return QList<QByteArray>();
}

int CCmnAsciiCodec::mibEnum() const
{
    return 2001;
}

QString CCmnAsciiCodec::convertToUnicode(const char* in, int length, ConverterState*) const
{
    if (!in || length <= 0)
        return QString();
    return QString::fromLatin1(in, length);
}

QByteArray CCmnAsciiCodec::convertFromUnicode(const QChar* in, int length, ConverterState* state) const
{
    if (state)
        state->remainingChars = 0;
    if (!in || length <= 0)
        return QByteArray();
    return QString(in, length).toLatin1();
}
