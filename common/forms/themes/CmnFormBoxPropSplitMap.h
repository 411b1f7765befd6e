#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QString>

#include "common/forms/themes/CmnFormBoxPropSplit.h"

// The splits a form keeps per section key (the sections present, joined by ";", such
// as "H;M;F") and page orientation. A split that is asked for and not yet stored is
// made on the spot: movable dividers, shares used, every part the same share.
//
// Stream form: tag 38, version 0, qint8 side by side, quint32 count, then per split its
// key ("L-" or "P-" followed by the section key) and the split (tag 33). Splits are
// written in key order, so that saving the same map twice gives the same bytes.
class CCmnFormBoxPropSplitMap
{
public:
    // The stored split for the section key and orientation, created when missing. The
    // reference stays valid until the map is next changed.
    CCmnFormBoxPropSplit& Get(const QString& sectionKey, bool fLandscape);
    // The same split without storing one that is missing: looking a split up, to lay a
    // form out, changes nothing in the settings saved with a file.
    CCmnFormBoxPropSplit Value(const QString& sectionKey, bool fLandscape) const;
    // Stores a copy of the split, replacing any split under that key.
    void Set(const QString& sectionKey, bool fLandscape, const CCmnFormBoxPropSplit& split);

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when a split cannot
    // be read (the stream is then marked ReadCorruptData and the map holds no splits).
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropSplitMap& other) const
    {
        return fSideBySide == other.fSideBySide && splits == other.splits;
    }
    bool operator!=(const CCmnFormBoxPropSplitMap& other) const { return !(*this == other); }

    // "L-" or "P-" followed by the section key.
    static QString FullKey(const QString& sectionKey, bool fLandscape);

    bool fSideBySide = false; // given to the splits the map makes by itself
    QHash<QString, CCmnFormBoxPropSplit> splits;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropSplitMap& map);
// Marks the stream ReadCorruptData when the map cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropSplitMap& map);
