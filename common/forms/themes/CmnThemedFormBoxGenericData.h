#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/forms/boxprops/CmnFormBoxPropPicture.h"
#include "common/forms/boxprops/CmnFormBoxPropText.h"

// The data of a box: its default picture and its default text.
// Stream form: tag 35, version 0, the picture part (tag 52), the text part (tag 51).
class CCmnThemedFormBoxGenericData
{
public:
    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when a part cannot
    // be read (the stream is then marked ReadCorruptData).
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnThemedFormBoxGenericData& other) const
    {
        return picture == other.picture && text == other.text;
    }
    bool operator!=(const CCmnThemedFormBoxGenericData& other) const { return !(*this == other); }

    CCmnFormBoxPropPicture picture;
    CCmnFormBoxPropText text;
};

QDataStream& operator<<(QDataStream& stream, const CCmnThemedFormBoxGenericData& data);
// Marks the stream ReadCorruptData when the data cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnThemedFormBoxGenericData& data);
