#pragma once

#include <QByteArray>
#include <QDataStream>

// Where a box's text sits: vertical 0 middle, 1 top, 2 bottom; horizontal 0 centred,
// 1 left.
// Stream form: the optional-value form 27/28 (qint8 vertical, qint8 horizontal); both 0
// is written as the empty form.
class CCmnFormBoxPropTextalign
{
public:
    static const CCmnFormBoxPropTextalign& Defaults();

    void Save(QDataStream& stream) const;
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropTextalign& other) const;
    bool operator!=(const CCmnFormBoxPropTextalign& other) const { return !(*this == other); }

    int vertical = 0;
    int horizontal = 0;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextalign& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextalign& value);
