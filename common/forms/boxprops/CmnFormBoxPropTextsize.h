#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// The point size of a box's font, as a font text ";size;" (face and style come from
// the text face property).
// Stream form: tag 48, version 0, then the font text in the optional-value form 15/16.
class CCmnFormBoxPropTextsize
{
public:
    static const CCmnFormBoxPropTextsize& Defaults();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropTextsize& other) const;
    bool operator!=(const CCmnFormBoxPropTextsize& other) const { return !(*this == other); }

    QString fontText;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextsize& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextsize& value);
