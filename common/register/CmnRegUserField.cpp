/*
 * Streams the sorted user-field list and answers queries over it: position by id, the ids, the
 * highest id and a free name. The writer emits tag 6, version 0, the default item and name, the
 * current index, the count, the name and field of each item, then the tagged index.
 * CmnRegLoadUserFields reads the same order, and the >> operator turns its false into
 * ReadCorruptData.
 */
#include "common/register/CmnRegUserField.h"

#include <QDataStream>

namespace
{
const qint8 ListTag = 6;
const qint8 ListVersion = 0;
} // namespace

QDataStream& operator<<(QDataStream& stream, const CCmnRegUserField& field)
{
    field.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegUserField& field)
{
    if (!field.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegUserFieldList& list)
{
    stream << ListTag << ListVersion << list.DefaultItem() << list.DefaultName() << qint32(list.CurrentIndex())
           << qint32(list.Count());
    for (const auto& item : list.Items())
        stream << item.first << item.second;
    stream << qint32(list.TaggedIndex());
    return stream;
}

bool CmnRegLoadUserFields(QDataStream& stream, CCmnRegUserFieldList& list)
{
    // Reset comes first, so every early return leaves the list in its reset state.
    list.Reset(CCmnRegUserField());
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != ListTag)
        return false;
    stream >> version;
    if (version != ListVersion)
        return false;
    CCmnRegUserField defaultItem;
    if (!defaultItem.Load(stream))
        return false;
    QString defaultName;
    qint32 current = -1;
    qint32 count = 0;
    stream >> defaultName >> current >> count;
    list.SetDefaultItem(defaultItem);
    list.SetDefaultName(defaultName);
    // The stored order is the sorted order; items are taken as they come.
    qint32 i = 0;
    for (; i < count && !stream.atEnd(); ++i) {
        QString name;
        CCmnRegUserField field;
        // A refused field marks the stream corrupt through its operator but is still appended,
        // keeping each name paired with its field.
        stream >> name >> field;
        list.AppendStored(name, field);
    }
    if (i < count)
        stream.setStatus(QDataStream::ReadPastEnd); // the data ended inside the list
    qint32 tagged = -1;
    stream >> tagged;
    if (stream.status() != QDataStream::Ok)
        tagged = -1; // not stored: the list ended early
    // The stored indexes are set only once every item is appended, and DropInvalidIndexes follows.
    list.SetStoredIndexes(current, tagged);
    list.DropInvalidIndexes();
    return stream.status() == QDataStream::Ok;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegUserFieldList& list)
{
    if (!CmnRegLoadUserFields(stream, list))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

int CmnRegUserFieldsIndexOfId(const CCmnRegUserFieldList& list, int id)
{
    for (int i = 0; i < list.Count(); ++i) {
        if (list.ValueAt(i).nId == id)
            return i;
    }
    return -1;
}

QList<int> CmnRegUserFieldIds(const CCmnRegUserFieldList& list)
{
    QList<int> ids;
    for (const auto& item : list.Items())
        ids.append(item.second.nId);
    return ids;
}

int CmnRegUserFieldsMaxId(const CCmnRegUserFieldList& list)
{
    // Starting at 0 makes an empty list give 0, so the first new field gets id 1.
    int maxId = 0;
    for (const auto& item : list.Items())
        maxId = qMax(maxId, item.second.nId);
    return maxId;
}

QString CmnRegUserFieldsUniqueName(const CCmnRegUserFieldList& list, const QString& base)
{
    if (base.isEmpty())
        return QString();
    // Candidate 0 is the bare base, 1 to 25 add one letter B to Z, and from 26 on two letters. For
    // example, 27 gives A then B (" AB"), and 701 gives 701 / 26 − 1 = 25 and 701 % 26 = 25 ("
    // ZZ").
    for (int i = 0; i <= 701; ++i) {
        QString candidate = base;
        if (i >= 1 && i <= 25) {
            candidate += QLatin1Char(' ') + QChar('A' + i);
        } else if (i >= 26) {
            candidate += QLatin1Char(' ') + QChar('A' + i / 26 - 1) + QChar('A' + i % 26);
        }
        if (list.IndexOfName(candidate, Qt::CaseInsensitive) < 0)
            return candidate;
    }
    return QString();
}
