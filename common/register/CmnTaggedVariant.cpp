#include "common/register/CmnTaggedVariant.h"

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>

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
    stream << qint8(0) << quint8(type) << value;
}

bool CmnReadPlainVariant(QDataStream& stream, QVariant& value)
{
    value = QVariant();
    quint32 typeId = 0;
    stream >> typeId;
    if (stream.version() < QDataStream::Qt_5_0)
        typeId = MapOldTypeId(typeId);
    qint8 isNull = 0;
    if (stream.version() >= QDataStream::Qt_4_2)
        stream >> isNull;
    if (stream.status() != QDataStream::Ok)
        return false;

    int type = QMetaType::UnknownType;
    if (typeId == quint32(QMetaType::User)) {
        QByteArray name;
        stream >> name;
        type = QMetaType::type(name.constData());
        if (type < QMetaType::User) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    } else if (typeId == quint32(QMetaType::UnknownType)) {
        // An invalid variant: older stream versions still carry an empty text.
        if (stream.version() < QDataStream::Qt_5_0) {
            QString unused;
            stream >> unused;
        }
        return stream.status() == QDataStream::Ok;
    } else if (IsPlainType(int(typeId))) {
        type = int(typeId);
    } else {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }

    QVariant loaded(type, nullptr);
    if (!loaded.isValid() || !QMetaType::load(stream, type, loaded.data())) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (stream.status() != QDataStream::Ok)
        return false;
    value = loaded;
    return true;
}

void CmnReadTaggedVariant(QDataStream& stream, int& type, QVariant& value)
{
    qint8 tag = 0;
    stream >> tag;
    if (tag != 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    quint8 storedType = 0;
    stream >> storedType;
    type = storedType;
    CmnReadPlainVariant(stream, value);
}
