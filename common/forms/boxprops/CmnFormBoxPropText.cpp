/*
 * Saves and loads the text part of a box's data as a tagged, versioned record, and turns it into
 * markup. Load clears both fields before anything else, so a refused record leaves empty plain
 * text. The byte-array and stream-operator forms go through the shared helpers, which call Save
 * and Load.
 */
#include "common/forms/boxprops/CmnFormBoxPropText.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"
#include "common/text/CmnHtmlEscape.h"

namespace
{
constexpr qint8 kTag = 51;
}

void CCmnFormBoxPropText::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0) << text << qint8(fHtml ? 1 : 0);
}

bool CCmnFormBoxPropText::Load(QDataStream& stream)
{
    // Cleared before the header check, so a refused record never keeps the earlier text or HTML
    // flag.
    text = QString();
    fHtml = false;
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    qint8 html = 0;
    stream >> text >> html;
    // Any nonzero byte reads as HTML, although Save writes only 1 or 0.
    fHtml = html != 0;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnFormBoxPropText::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropText::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

QString CCmnFormBoxPropText::Markup() const
{
    // An empty text gives a null result, even when it is marked HTML.
    if (text.isEmpty())
        return QString();
    return fHtml ? text : CmnHtmlEscape(text);
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropText& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropText& value)
{
    return CmnReadRecord(stream, value);
}
