#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/printing/CmnPicture.h"

// The picture part of a box's data.
// Stream form: tag 52, version 0, then the picture's own record (tag 10).
class CCmnFormBoxPropPicture
{
public:
    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the picture
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropPicture& other) const { return picture == other.picture; }
    bool operator!=(const CCmnFormBoxPropPicture& other) const { return !(*this == other); }

    CCmnPicture picture;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropPicture& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropPicture& value);
