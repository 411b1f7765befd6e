/*
 * Writes a record value as tag 0, a type byte and a variant, and reads it back accepting only
 * plain value types and registered user types. The reader version reads the type id, maps ids of
 * streams older than 5.0, and reads the null flag. It reads texts, ints, bools, doubles and dates
 * directly. Every other accepted type goes to QMetaType::load on the stream the reader opens
 * between BeginStream and EndStream.
 */
#include "common/register/CmnTaggedVariant.h"

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>

#include "common/dates/CmnDate.h"
#include "common/text/CmnDataReader.h"
#include "common/text/CmnDataWriter.h"

namespace
{
// The variant type ids a stored value may have (the toolkit's ids of this major
// version, after the mapping of older stream versions).
bool IsPlainType(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

// Stream versions before 5.0 numbered some types differently (the mapping the
// toolkit's own variant reader applies).
quint32 MapOldTypeId(quint32 typeId)
{
    // Example: an old id of 130 maps to 130 − 97 = 33, ids 76 to 86 move down by one, and 75
    // becomes QSizePolicy.
    if (typeId == 127)
        return QMetaType::User;
    if (typeId >= 128)
        return typeId - 97;
    if (typeId == 75)
        return QMetaType::QSizePolicy;
    if (typeId > 75 && typeId <= 86)
        return typeId - 1;
    return typeId;
}
} // namespace

void CmnWriteTaggedVariant(QDataStream& stream, int type, const QVariant& value)
{
    // The type is cut to one unsigned byte, matching the unsigned read that gives 0 to 255.
    CmnWriteInts(stream, qint8(0), quint8(type));
    stream << value;
}

bool CmnReadPlainVariant(QDataStream& stream, QVariant& value)
{
    CCmnDataReader reader(stream);
    return CmnReadPlainVariant(reader, value);
}

bool CmnReadPlainVariant(CCmnDataReader& stream, QVariant& value)
{
    value = QVariant();
    quint32 typeId = 0;
    stream >> typeId;
    if (stream.version() < QDataStream::Qt_5_0)
        typeId = MapOldTypeId(typeId);
    qint8 isNull = 0;
    // Streams from 4.2 on carry a null flag that must be read to stay in step. The value bytes
    // follow in either case.
    if (stream.version() >= QDataStream::Qt_4_2)
        stream >> isNull;
    if (stream.status() != QDataStream::Ok)
        return false;

    int type = QMetaType::UnknownType;
    if (typeId == quint32(QMetaType::User)) {
        // Dates are the one type of our own that records hold: their name is known
        // without reading it into a byte array of its own.
        static const char dateName[] = {0, 0, 0, 9, 'C', 'C', 'm', 'n', 'D', 'a', 't', 'e', 0};
        if (CmnDateMetaTypeRegistered() && stream.SkipIfNext(dateName, int(sizeof dateName))) {
            type = qMetaTypeId<CCmnDate>();
        } else {
            QByteArray name;
            stream >> name;
            // Any name other than the date's must resolve to an id at or above User, else the
            // stream is marked corrupt.
            type = stream.UserTypeOf(name);
            if (type < QMetaType::User) {
                stream.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
        }
    } else if (typeId == quint32(QMetaType::UnknownType)) {
        // An invalid variant: older stream versions still carry an empty text.
        if (stream.version() < QDataStream::Qt_5_0) {
            QString unused;
            stream >> unused;
        }
        // An invalid variant leaves value empty and succeeds whenever the stream is still Ok.
        return stream.status() == QDataStream::Ok;
    } else if (IsPlainType(int(typeId))) {
        type = int(typeId);
    } else {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }

    // The common kinds straight from the reader, as the toolkit's readers read them.
    switch (type) {
    case QMetaType::QString: {
        QString text;
        stream.ReadSharedText(text);
        if (stream.status() != QDataStream::Ok)
            return false;
        value = QVariant(text);
        return true;
    }
    case QMetaType::Int: {
        qint32 number = 0;
        stream >> number;
        if (stream.status() != QDataStream::Ok)
            return false;
        value = QVariant(int(number));
        return true;
    }
    case QMetaType::Bool: {
        bool truth = false;
        stream >> truth;
        if (stream.status() != QDataStream::Ok)
            return false;
        value = QVariant(truth);
        return true;
    }
    case QMetaType::Double: {
        double number = 0;
        stream >> number;
        if (stream.status() != QDataStream::Ok)
            return false;
        value = QVariant(number);
        return true;
    }
    default:
        break;
    }
    if (type == qMetaTypeId<CCmnDate>() && CmnDateMetaTypeRegistered()) {
        CCmnDate date;
        // A Load that fails on a stream still Ok marks it corrupt, so the failure shows in the
        // status.
        if (!date.Load(stream) && stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        if (stream.status() != QDataStream::Ok)
            return false;
        value = QVariant::fromValue(date);
        return true;
    }

    QDataStream& through = stream.BeginStream();
    // This builds a default value of the type for QMetaType::load to fill. A type that cannot be
    // built gives an invalid variant and counts as a failure.
    QVariant loaded(type, nullptr);
    const bool read = loaded.isValid() && QMetaType::load(through, type, loaded.data());
    if (!read)
        through.setStatus(QDataStream::ReadCorruptData);
    // Runs whether or not the load worked, closing what BeginStream opened before the status is
    // checked.
    stream.EndStream();
    if (!read || stream.status() != QDataStream::Ok)
        return false;
    value = loaded;
    return true;
}

void CmnReadTaggedVariant(QDataStream& stream, int& type, QVariant& value)
{
    CCmnDataReader reader(stream);
    CmnReadTaggedVariant(reader, type, value);
}

void CmnReadTaggedVariant(CCmnDataReader& stream, int& type, QVariant& value)
{
    qint8 tag = 0;
    stream >> tag;
    // A wrong tag stops before the type byte, leaving type and value untouched.
    if (tag != 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    quint8 storedType = 0;
    stream >> storedType;
    type = storedType;
    // A failed variant read shows only in the stream status.
    CmnReadPlainVariant(stream, value);
}
