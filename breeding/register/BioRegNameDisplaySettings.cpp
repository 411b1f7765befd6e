/*
 * Stores and loads the name display settings as a tagged, versioned record and renders text in a
 * highlight as HTML. Save and Read mirror each other, and the byte-array functions and stream
 * operators all go through them.
 */
#include "breeding/register/BioRegNameDisplaySettings.h"

#include "common/text/CmnHtml.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnStream.h"

namespace
{
constexpr qint8 kTag = 100;
constexpr qint8 kVersion = 0;

enum : qint32
{
    // Bits of the stored flags word: with the suffix included Save writes 3, without it 2.
    kIncludeSuffix = 0x1,
    kHasHighlight = 0x2,
};
}

CBioRegNameDisplaySettings::CBioRegNameDisplaySettings()
{
    titleHighlight.textColor = QColor(Qt::red);
}

void CBioRegNameDisplaySettings::Save(QDataStream& stream) const
{
    const qint32 flags = kHasHighlight | (fIncludeSuffix ? kIncludeSuffix : 0);
    stream << kTag << kVersion << flags;
    titleHighlight.Save(stream);
}

bool CBioRegNameDisplaySettings::Read(QDataStream& stream)
{
    *this = CBioRegNameDisplaySettings();
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != kVersion)
        return false;

    qint32 flags = 0;
    stream >> flags;
    fIncludeSuffix = flags & kIncludeSuffix;
    // Without the highlight bit, the default red highlight set by the reset stays in place.
    if (flags & kHasHighlight)
        stream >> titleHighlight;
    if (stream.status() != QDataStream::Ok)
    {
        // Half a value is no use to anyone: a damaged record gives the defaults.
        *this = CBioRegNameDisplaySettings();
        return false;
    }
    return true;
}

QByteArray CBioRegNameDisplaySettings::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    Save(stream);
    return bytes;
}

bool CBioRegNameDisplaySettings::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Read(stream);
}

bool CBioRegNameDisplaySettings::operator==(const CBioRegNameDisplaySettings& other) const
{
    return fIncludeSuffix == other.fIncludeSuffix && titleHighlight == other.titleHighlight;
}

QDataStream& operator<<(QDataStream& stream, const CBioRegNameDisplaySettings& settings)
{
    settings.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CBioRegNameDisplaySettings& settings)
{
    if (!settings.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

QString BioHighlightHtml(const CCmnHighlight& highlight, const QString& text)
{
    // Escaping comes first, then each style wraps the result so far: bold is innermost, then
    // italic, then underline, with the colour span around them all.
    QString html = CmnHtmlEscape(text);
    if (highlight.fBold)
        html = CmnHtmlB(html);
    if (highlight.fItalic)
        html = CmnHtmlI(html);
    if (highlight.fUnderline)
        html = CmnHtmlU(html);
    if (highlight.textColor.isValid())
    {
        const CmnHtmlAttributes style{{QStringLiteral("style"),
                                       QStringLiteral("color:%1;").arg(highlight.textColor.name())}};
        html = CmnHtmlSpan(style, html);
    }
    return html;
}
