/*
 * Stores print parameters as a tagged record: tag 11, version 0, printer name, default-paper flag,
 * paper size id, an extension byte, then the nested margins record. Read takes version 0 only; an
 * extension byte other than zero is followed by a flag and a 32-bit number, which are read and
 * thrown away. Writing always puts a zero extension byte, so this code never writes those two
 * fields itself.
 */
#include "common/printing/CmnPrintParams.h"

#include <QDataStream>

#include "common/text/CmnStream.h"

namespace
{
constexpr qint8 ParamsTag = 11;
constexpr qint8 ParamsVersion = 0;
} // namespace

bool CCmnPrintParams::Read(QDataStream& stream)
{
    *this = CCmnPrintParams();

    qint8 tag = 0;
    stream >> tag;
    if (tag != ParamsTag)
        return false;
    // Only version 0 is accepted: no older or newer form is read.
    qint8 version = -1;
    stream >> version;
    if (version != ParamsVersion)
        return false;

    stream >> printerName >> useDefaultPaper >> paperSizeId;
    qint8 extension = 0;
    stream >> extension;
    if (extension != 0) {
        // Written by other builds; read past and dropped.
        bool ignoredFlag = false;
        qint32 ignoredNumber = 0;
        // Reading them keeps the stream in place for the margins that follow.
        stream >> ignoredFlag >> ignoredNumber;
    }
    // Margins that fail make the whole read fail; the stream is marked corrupt by operator>>, not
    // here.
    if (!margins.Read(stream))
        return false;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnPrintParams::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << *this;
    return bytes;
}

bool CCmnPrintParams::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Read(stream);
}

bool CCmnPrintParams::operator==(const CCmnPrintParams& other) const
{
    return printerName == other.printerName && useDefaultPaper == other.useDefaultPaper
        && paperSizeId == other.paperSizeId && margins == other.margins;
}

QDataStream& operator<<(QDataStream& stream, const CCmnPrintParams& params)
{
    // The zero byte says that no extension fields follow.
    stream << ParamsTag << ParamsVersion << params.printerName << params.useDefaultPaper << params.paperSizeId
           << qint8(0);
    stream << params.margins;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPrintParams& params)
{
    if (!params.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
