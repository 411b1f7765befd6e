/*
 * Reads and writes the shared pieces of box-property records. A record header is a tag followed by
 * version 0. An optional value carries either its empty tag, with no payload, or the next tag up,
 * followed by a payload. The typed save and load pairs plug a default test and a payload writer or
 * reader into the generic optional-value helpers. Colours are read through CmnReadColor, which
 * checks the colour bytes before the toolkit parses them.
 */
#include "common/forms/boxprops/CmnFormBoxPropStream.h"

#include <QBuffer>
#include <QtNumeric>

namespace
{
// Each is the empty tag of its optional value; the tag one higher marks a payload.
constexpr qint8 kFillColorTag = 13;
constexpr qint8 kFontTextTag = 15;
constexpr qint8 kColorTag = 17;
constexpr qint8 kNumberTag = 19;
constexpr qint8 kSidesTag = 21;

// The toolkit's colour form since stream version 7: kind, alpha, red, green, blue, pad.
constexpr int kColorBytes = 1 + 5 * 2;
// The largest colour kind the toolkit defines (extended RGB).
constexpr int kLastColorSpec = 5;

// Fits CmnReadColor to the reader shape the optional loaders expect. Its result is dropped, so
// only what it marks on the stream's status reaches the caller.
void ReadColorPayload(QDataStream& stream, QColor& color)
{
    CmnReadColor(stream, color);
}
}

// On success, *pfPayload tells whether a value follows. A wrong tag marks the stream corrupt,
// while a bad version returns false with the status left as it is.
bool CmnLoadOptionalValueHeader(QDataStream& stream, qint8 emptyTag, bool* pfPayload)
{
    *pfPayload = false;
    qint8 tag = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok)
        return false;
    // With kSidesTag 21, a 21 ends after the version byte and leaves the sides at their defaults,
    // while a 22 adds a value version byte followed by the four sides.
    if (tag != emptyTag && tag != emptyTag + 1)
    {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != 0)
        return false;
    if (tag == emptyTag)
        return true;
    qint8 valueVersion = 0;
    stream >> valueVersion;
    if (stream.status() != QDataStream::Ok || valueVersion != 0)
        return false;
    *pfPayload = true;
    return true;
}

// A wrong tag or version returns false without touching the stream's status.
bool CmnLoadRecordHeader(QDataStream& stream, qint8 tag)
{
    qint8 readTag = 0;
    qint8 version = 0;
    stream >> readTag;
    if (stream.status() != QDataStream::Ok || readTag != tag)
        return false;
    stream >> version;
    return stream.status() == QDataStream::Ok && version == 0;
}

bool CmnReadColor(QDataStream& stream, QColor& color)
{
    color = QColor();
    // Streams older than version 7 use the toolkit's own colour form without these checks.
    if (stream.version() < 7)
    {
        stream >> color;
        return stream.status() == QDataStream::Ok;
    }
    // The fixed-size colour bytes are copied out first, so the kind byte can be checked before the
    // toolkit parses them.
    QByteArray bytes(kColorBytes, '\0');
    if (stream.readRawData(bytes.data(), kColorBytes) != kColorBytes)
    {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const int spec = static_cast<qint8>(bytes.at(0));
    // Kinds 0 to 5 are the toolkit's defined kinds; anything else is refused.
    if (spec < 0 || spec > kLastColorSpec)
    {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream colorStream(&buffer);
    // The sub-stream copies the main stream's settings, so the colour bytes are parsed exactly as
    // the main stream would parse them.
    colorStream.setVersion(stream.version());
    colorStream.setByteOrder(stream.byteOrder());
    colorStream.setFloatingPointPrecision(stream.floatingPointPrecision());
    colorStream >> color;
    // The extended kind keeps its components as half-precision numbers, which can be
    // infinite or no number at all (all ones): such a colour has no meaning, and one that
    // is no number equals nothing, not even itself.
    if (color.spec() == QColor::ExtendedRgb
        && !(qIsFinite(color.alphaF()) && qIsFinite(color.redF()) && qIsFinite(color.greenF())
             && qIsFinite(color.blueF())))
    {
        color = QColor();
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // An invalid colour carries no components: values stored with one would make it
    // differ from the invalid colour it reads back as once saved.
    if (!color.isValid())
        color = QColor();
    // The main stream has already moved past the colour bytes, whatever the sub-stream reports.
    return colorStream.status() == QDataStream::Ok;
}

void CmnSaveOptionalFillColor(QDataStream& stream, const QColor& color)
{
    // Transparent is the default for a fill colour; black is the default for the plain colour
    // below.
    CmnSaveOptionalValue(stream, kFillColorTag, color == QColor(Qt::transparent),
                         [&](QDataStream& s) { s << color; });
}

bool CmnLoadOptionalFillColor(QDataStream& stream, QColor& color)
{
    return CmnLoadOptionalValue(stream, kFillColorTag, color, QColor(Qt::transparent),
                                [&](QDataStream& s) { ReadColorPayload(s, color); });
}

void CmnSaveOptionalFontText(QDataStream& stream, const QString& text)
{
    CmnSaveOptionalValue(stream, kFontTextTag, text.isEmpty(), [&](QDataStream& s) { s << text; });
}

bool CmnLoadOptionalFontText(QDataStream& stream, QString& text)
{
    return CmnLoadOptionalValue(stream, kFontTextTag, text, QString(), [&](QDataStream& s) { s >> text; });
}

void CmnSaveOptionalColor(QDataStream& stream, const QColor& color)
{
    CmnSaveOptionalValue(stream, kColorTag, color == QColor(Qt::black), [&](QDataStream& s) { s << color; });
}

bool CmnLoadOptionalColor(QDataStream& stream, QColor& color)
{
    return CmnLoadOptionalValue(stream, kColorTag, color, QColor(Qt::black),
                                [&](QDataStream& s) { ReadColorPayload(s, color); });
}

void CmnSaveOptionalNumber(QDataStream& stream, double number)
{
    CmnSaveOptionalValue(stream, kNumberTag, number == 0.0, [&](QDataStream& s) { s << number; });
}

bool CmnLoadOptionalNumber(QDataStream& stream, double& number)
{
    return CmnLoadOptionalValue(stream, kNumberTag, number, 0.0, [&](QDataStream& s) { CmnReadFiniteNumber(s, number); });
}

void CmnSaveOptionalSides(QDataStream& stream, const CCmnMetricLength& left, const CCmnMetricLength& top,
                          const CCmnMetricLength& right, const CCmnMetricLength& bottom)
{
    const bool fEmpty = left.value == 0.0 && top.value == 0.0 && right.value == 0.0 && bottom.value == 0.0;
    CmnSaveOptionalValue(stream, kSidesTag, fEmpty,
                         [&](QDataStream& s) { s << left << top << right << bottom; });
}

bool CmnLoadOptionalSides(QDataStream& stream, CCmnMetricLength& left, CCmnMetricLength& top,
                          CCmnMetricLength& right, CCmnMetricLength& bottom)
{
    // The sides start at their defaults, which is also what the empty form stands for.
    left = top = right = bottom = CCmnMetricLength();
    bool fPayload = false;
    if (!CmnLoadOptionalValueHeader(stream, kSidesTag, &fPayload))
        return false;
    if (fPayload)
        stream >> left >> top >> right >> bottom;
    // A failed read of any side resets all four, so no half-read set is kept.
    if (stream.status() != QDataStream::Ok)
    {
        left = top = right = bottom = CCmnMetricLength();
        return false;
    }
    return true;
}
