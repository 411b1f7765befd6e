#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QColor>

// The colour with which a box is filled (shown only with a fill style other than none).
// Stream form: tag 46, version 0, then the colour in the optional-value form 13/14.
class CCmnFormBoxPropFillcolor
{
public:
    static const CCmnFormBoxPropFillcolor& Defaults();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropFillcolor& other) const;
    bool operator!=(const CCmnFormBoxPropFillcolor& other) const { return !(*this == other); }

    QColor color = Qt::transparent;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropFillcolor& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropFillcolor& value);
