#pragma once

#include <QByteArray>
#include <QDataStream>

// How a box is filled: a Qt::BrushStyle 0..14 (0 none, 1 solid, then the toolkit's
// patterns) and the opacity of the fill in percent.
// Stream form: the optional-value form 25/26 (qint32 style, qint8 opacity); style 0 with
// opacity 100 is written as the empty form.
class CCmnFormBoxPropFillstyle
{
public:
    static const CCmnFormBoxPropFillstyle& Defaults();

    void Save(QDataStream& stream) const;
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropFillstyle& other) const;
    bool operator!=(const CCmnFormBoxPropFillstyle& other) const { return !(*this == other); }

    int style = 0;
    int opacity = 100;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropFillstyle& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropFillstyle& value);
