/*
 * Reads and writes lists of detail and relation system fields through shared templates that differ
 * only by each class's ListTag. A list is written as tag, version 0, count, then the elements,
 * each saved with its own record tag. The stream operators check that header and then call
 * LoadList. The Load functions start after the header.
 */
#include "common/register/CmnRegSystemField.h"

#include <QDataStream>

namespace
{
template <typename Field>
void SaveList(QDataStream& stream, const QList<Field>& list)
{
    stream << Field::ListTag << qint8(0) << qint32(list.size());
    for (const Field& field : list)
        field.Save(stream);
}

template <typename Field>
void LoadList(QDataStream& stream, QList<Field>& list)
{
    list.clear();
    qint32 count = 0;
    stream >> count;
    // Never reserve from the stored count: a damaged file can claim any number.
    qint32 i = 0;
    // The end of data stops the loop, so a huge stored count cannot run long, and a count of 0 or
    // less reads nothing.
    for (; i < count && !stream.atEnd(); ++i) {
        Field field;
        // A refused element is still appended, so the list keeps one entry for each element read.
        if (!field.Load(stream))
            stream.setStatus(QDataStream::ReadCorruptData);
        list.append(field);
    }
    if (i < count)
        stream.setStatus(QDataStream::ReadPastEnd); // the data ended inside the list
}

template <typename Field>
QDataStream& ReadListWithHeader(QDataStream& stream, QList<Field>& list)
{
    qint8 tag = 0;
    stream >> tag;
    // A wrong tag returns before the version byte is read, and the list is left as it was, because
    // only LoadList empties it.
    if (tag != Field::ListTag) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    qint8 version = 0;
    stream >> version;
    if (version != 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    LoadList(stream, list);
    return stream;
}

template <typename Field>
int IndexOfId(const QList<Field>& list, int id)
{
    // A linear search: when ids repeat, the first entry wins.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).nId == id)
            return i;
    }
    return -1;
}
} // namespace

bool CmnRegLoadRelationSystemField(CCmnRegRelationSystemField& element, QDataStream& stream)
{
    return element.Load(stream);
}

bool CmnRegLoadDetailSystemField(CCmnRegDetailSystemField& element, QDataStream& stream)
{
    return element.Load(stream);
}

void CmnRegSaveRelationSystemFields(QDataStream& stream, const CCmnRegRelationSystemFields& list)
{
    SaveList(stream, list);
}

void CmnRegSaveDetailSystemFields(QDataStream& stream, const CCmnRegDetailSystemFields& list)
{
    SaveList(stream, list);
}

void CmnRegLoadRelationSystemFields(QDataStream& stream, CCmnRegRelationSystemFields& list)
{
    LoadList(stream, list);
}

void CmnRegLoadDetailSystemFields(QDataStream& stream, CCmnRegDetailSystemFields& list)
{
    LoadList(stream, list);
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegRelationSystemFields& list)
{
    SaveList(stream, list);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegDetailSystemFields& list)
{
    SaveList(stream, list);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegRelationSystemFields& list)
{
    return ReadListWithHeader(stream, list);
}

QDataStream& operator>>(QDataStream& stream, CCmnRegDetailSystemFields& list)
{
    return ReadListWithHeader(stream, list);
}

int CmnRegSystemFieldIndex(const CCmnRegRelationSystemFields& list, int id)
{
    return IndexOfId(list, id);
}

int CmnRegSystemFieldIndex(const CCmnRegDetailSystemFields& list, int id)
{
    return IndexOfId(list, id);
}
