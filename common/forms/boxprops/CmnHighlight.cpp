/*
 * Stores how a piece of text is emphasised, writes and reads it as a tagged, versioned record
 * whose flag byte says which optional fields follow, and passes it to settings through ToByteArray
 * and FromByteArray. PresetName compares the value with fixed presets through operator==, which
 * ignores the hatch colour when there is no hatch style. ApplyToFont and ApplyToItemData turn the
 * value into what a model hands out for the font, decoration and style roles, and load the
 * decoration picture only when a role needs it.
 */
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnImageLimits.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QVariantMap>

#include "common/forms/boxprops/CmnFormBoxPropStream.h"
#include "common/printing/CmnPicture.h"
#include "common/text/CmnSettingsExchanger.h"

namespace
{
// First byte of every saved highlight; Load returns false without touching the value when it reads
// any other tag.
constexpr qint8 kTag = 1;

// Bits of the flag byte. Bold, italic and underline live only in their bits, while each of the
// other four bits means that its field follows in the stream.
enum : quint8
{
    kBold = 0x01,
    kItalic = 0x02,
    kTextColor = 0x04,
    kHatchColor = 0x08,
    kHatchStyle = 0x10,
    kUnderline = 0x20,
    kDecoration = 0x40,
};

// The decoration path comes from data files and settings: only a compiled-in picture
// or a regular file within the photo size limit is opened (a FIFO or a device would
// block the program), and only an image whose size is known and within the photo pixel
// limit is decoded.
QPixmap LoadDecoration(const QString& path)
{
    const QImage image = CmnLoadImageFileWithinLimits(path, CCmnPicture::MaxFileBytes, CCmnPicture::MaxPixels);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// A highlight that differs from the default only by its text colour, the form of the "Red",
// "Green" and "Blue" presets.
CCmnHighlight TextColored(const QColor& color)
{
    CCmnHighlight highlight;
    highlight.textColor = color;
    return highlight;
}
}

void CCmnHighlight::Save(QDataStream& stream) const
{
    // A field gets its bit only when it differs from its default, so a default highlight writes
    // just three bytes: the tag, version 0 and a zero flag byte.
    quint8 flags = 0;
    if (fBold)
        flags |= kBold;
    if (fItalic)
        flags |= kItalic;
    if (textColor.isValid())
        flags |= kTextColor;
    if (hatchColor.isValid())
        flags |= kHatchColor;
    if (hatchStyle != 0)
        flags |= kHatchStyle;
    if (fUnderline)
        flags |= kUnderline;
    if (!decoration.isEmpty())
        flags |= kDecoration;

    // The fields must follow in the same order as Load reads them, or every stored value reads
    // back wrong.
    stream << kTag << qint8(0) << qint8(flags);
    if (flags & kTextColor)
        stream << textColor;
    if (flags & kHatchColor)
        stream << hatchColor;
    if (flags & kHatchStyle)
        stream << qint8(hatchStyle);
    if (flags & kDecoration)
        stream << decoration;
}

bool CCmnHighlight::Load(QDataStream& stream)
{
    qint8 tag = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != 0)
        return false;

    *this = CCmnHighlight();
    // The value was reset just above, so a field whose bit is clear gets its default rather than
    // keeping an earlier value.
    qint8 flagByte = 0;
    stream >> flagByte;
    // The flags were written as qint8(flags), so they are cast back to unsigned before the bits
    // are tested.
    const quint8 flags = static_cast<quint8>(flagByte);
    fBold = flags & kBold;
    fItalic = flags & kItalic;
    fUnderline = flags & kUnderline;
    if (flags & kTextColor)
        CmnReadColor(stream, textColor);
    if (flags & kHatchColor)
        CmnReadColor(stream, hatchColor);
    if (flags & kHatchStyle)
    {
        qint8 style = 0;
        stream >> style;
        hatchStyle = style;
    }
    if (flags & kDecoration)
        stream >> decoration;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnHighlight::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnHighlight::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

void CCmnHighlight::Exchange(CCmnSettingsExchanger& exchanger, const CCmnHighlight& defaults)
{
    if (exchanger.fSave)
    {
        QByteArray bytes = ToByteArray();
        exchanger.ExchangeByteArray(QString(), bytes, QByteArray());
        return;
    }
    // On load, bytes that FromByteArray rejects replace the whole value with the defaults, so no
    // partly read value is kept.
    QByteArray bytes;
    exchanger.ExchangeByteArray(QString(), bytes, QByteArray());
    if (!FromByteArray(bytes))
        *this = defaults;
}

bool CCmnHighlight::operator==(const CCmnHighlight& other) const
{
    // Example: a highlight with a blue hatch colour and hatch style 0 equals the default, so
    // PresetName calls it "None"; once a hatch style is set, the hatch colours must match as well.
    return fBold == other.fBold && fItalic == other.fItalic && fUnderline == other.fUnderline
           && textColor == other.textColor && hatchStyle == other.hatchStyle && decoration == other.decoration
           && (hatchStyle == 0 || hatchColor == other.hatchColor);
}

QString CCmnHighlight::PresetName() const
{
    CCmnHighlight bold;
    bold.fBold = true;
    CCmnHighlight italic;
    italic.fItalic = true;
    CCmnHighlight underline;
    underline.fUnderline = true;

    // The presets are tested in the order of the control's combo items; any other value, such as
    // bold together with red, gives "Custom".
    if (*this == CCmnHighlight())
        return QStringLiteral("None");
    if (*this == bold)
        return QStringLiteral("Bold");
    if (*this == italic)
        return QStringLiteral("Italic");
    if (*this == underline)
        return QStringLiteral("Underline");
    if (*this == TextColored(Qt::red))
        return QStringLiteral("Red");
    if (*this == TextColored(Qt::green))
        return QStringLiteral("Green");
    if (*this == TextColored(Qt::blue))
        return QStringLiteral("Blue");
    return QStringLiteral("Custom");
}

QFont CCmnHighlight::ApplyToFont(const QFont& font) const
{
    QFont result(font);
    if (fBold)
        result.setWeight(QFont::Bold);
    if (fItalic)
        result.setItalic(true);
    if (fUnderline)
        result.setUnderline(true);
    return result;
}

void CCmnHighlight::ApplyToItemData(QVariant& value, int role, const QFont& baseFont,
                                    const QPixmap* pPreloaded) const
{
    // The picture is needed by two roles only; it is loaded when one of them asks.
    auto decorationPicture = [&]() {
        // Without pPreloaded the file is read again on every call that needs it; a null preloaded
        // pixmap is used as it is, so no load is tried.
        QPixmap picture;
        if (pPreloaded)
            picture = *pPreloaded;
        else if (!decoration.isEmpty())
            picture = LoadDecoration(decoration);
        return picture;
    };

    switch (role)
    {
    case Qt::FontRole:
        // A font the model already gives is kept as the base, so the item's own font survives;
        // baseFont is used only when the value holds no font.
        value = ApplyToFont(value.userType() == QMetaType::QFont ? value.value<QFont>() : baseFont);
        break;
    case Qt::DecorationRole:
    {
        const QPixmap picture = decorationPicture();
        if (!picture.isNull())
            value = QVariant::fromValue(picture);
        break;
    }
    case kStyleRole:
        // A highlight with only a decoration leaves the style map untouched and shows its picture
        // through the decoration role alone.
        if (textColor.isValid() || hatchStyle != 0)
        {
            QVariantMap map = value.toMap();
            if (textColor.isValid())
                map.insert(QStringLiteral("TEXTCOLOR"), QVariant::fromValue(textColor));
            if (hatchStyle != 0)
            {
                map.insert(QStringLiteral("HATCHSTYLE"), hatchStyle);
                if (hatchColor.isValid())
                    map.insert(QStringLiteral("HATCHCOLOR"), QVariant::fromValue(hatchColor));
            }
            const QPixmap picture = decorationPicture();
            if (!picture.isNull())
                map.insert(QStringLiteral("DECORATION"), QVariant::fromValue(picture));
            value = map;
        }
        break;
    default:
        break;
    }
}

QDataStream& operator<<(QDataStream& stream, const CCmnHighlight& highlight)
{
    return CmnWriteRecord(stream, highlight);
}

QDataStream& operator>>(QDataStream& stream, CCmnHighlight& highlight)
{
    return CmnReadRecord(stream, highlight);
}

void CmnRegisterHighlightMetaType()
{
    qRegisterMetaTypeStreamOperators<CCmnHighlight>("CCmnHighlight");
}
