#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// The face and style of a box's font, as a font text "face;;style" (the size part
// is left empty; it comes from the text size property).
// Stream form: tag 47, version 0, then the font text in the optional-value form 15/16.
class CCmnFormBoxPropTextface
{
public:
    static const CCmnFormBoxPropTextface& Defaults();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropTextface& other) const;
    bool operator!=(const CCmnFormBoxPropTextface& other) const { return !(*this == other); }

    QString fontText;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextface& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextface& value);
