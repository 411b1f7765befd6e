/*
 * Keeps one split per section key and orientation in a hash and streams them all as one tagged
 * record. Get creates and stores a missing split, while Value builds the same default without
 * storing it. Each default uses the map's side-by-side flag, movable dividers, shares in use and
 * one equal part per section.
 */
#include "common/forms/themes/CmnFormBoxPropSplitMap.h"

#include <algorithm>

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 38;
}

QString CCmnFormBoxPropSplitMap::FullKey(const QString& sectionKey, bool fLandscape)
{
    // Example: section key "H;M;F" in landscape is stored as "L-H;M;F".
    return (fLandscape ? QStringLiteral("L-") : QStringLiteral("P-")) + sectionKey;
}

CCmnFormBoxPropSplit& CCmnFormBoxPropSplitMap::Get(const QString& sectionKey, bool fLandscape)
{
    const QString key = FullKey(sectionKey, fLandscape);
    auto it = splits.find(key);
    if (it == splits.end())
        it = splits.insert(key, Value(sectionKey, fLandscape));
    return it.value();
}

CCmnFormBoxPropSplit CCmnFormBoxPropSplitMap::Value(const QString& sectionKey, bool fLandscape) const
{
    const auto it = splits.constFind(FullKey(sectionKey, fLandscape));
    if (it != splits.constEnd())
        return it.value();
    CCmnFormBoxPropSplit split = CCmnFormBoxPropSplit::Defaults();
    split.fSideBySide = fSideBySide;
    split.fMovableDividers = true;
    split.fEqualParts = false;
    split.dividerColor = QColor(QStringLiteral("#B7B9FF"));
    // One part per section: "H;M;F" has two semicolons, so three parts of 1/3 each; an empty key
    // gives one part of 1.
    split.Normalize(sectionKey.count(QLatin1Char(';')) + 1);
    return split;
}

void CCmnFormBoxPropSplitMap::Set(const QString& sectionKey, bool fLandscape, const CCmnFormBoxPropSplit& split)
{
    splits.insert(FullKey(sectionKey, fLandscape), split);
}

void CCmnFormBoxPropSplitMap::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0) << qint8(fSideBySide ? 1 : 0) << quint32(splits.size());
    QStringList keys = splits.keys();
    // QHash order can differ from run to run, so the keys are sorted first.
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys))
        stream << key << splits.value(key);
}

bool CCmnFormBoxPropSplitMap::Load(QDataStream& stream)
{
    // Reset before the header check, so a failed load leaves an empty map.
    fSideBySide = false;
    splits.clear();
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    qint8 sideBySide = 0;
    quint32 count = 0;
    stream >> sideBySide >> count;
    fSideBySide = sideBySide != 0;
    // Read while the stream supplies splits; the count is not trusted for anything else.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
    {
        QString key;
        CCmnFormBoxPropSplit split;
        stream >> key >> split;
        if (stream.status() == QDataStream::Ok)
            splits.insert(key, split);
    }
    if (stream.status() != QDataStream::Ok)
    {
        // All or nothing: splits read before the failure are thrown away as well.
        splits.clear();
        return false;
    }
    return true;
}

QByteArray CCmnFormBoxPropSplitMap::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropSplitMap::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropSplitMap& map)
{
    return CmnWriteRecord(stream, map);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropSplitMap& map)
{
    return CmnReadRecord(stream, map);
}
