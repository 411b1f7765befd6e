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

    // Scales the size part of a font text by a percentage, rounding half up; the text
    // is rewritten in the font description's own form (an empty face becomes the
    // default face). The property dialogs of ornaments and of the pedigree title,
    // details and photo boxes show their inherited size this way.
    static void ScaleByPercent(QString& fontText, int percent);
    void ScaleByPercent(int percent) { ScaleByPercent(fontText, percent); }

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
