#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// The text part of a box's data: the text and whether it is HTML.
// Stream form: tag 51, version 0, the text, qint8 is-HTML (1 or 0).
class CCmnFormBoxPropText
{
public:
    void Save(QDataStream& stream) const;
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropText& other) const
    {
        return text == other.text && fHtml == other.fHtml;
    }
    bool operator!=(const CCmnFormBoxPropText& other) const { return !(*this == other); }

    // The text as markup for the box-text converter: HTML as it is, plain text escaped.
    QString Markup() const;

    QString text;
    bool fHtml = false;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropText& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropText& value);
