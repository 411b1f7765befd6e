/*
 * Serialises a box's twelve optional properties. A flag word says which are unset, and only set
 * properties follow it in bit order. Save and Load walk the properties in the same order, and
 * UnsetFlags builds the word that both the stream and equality use.
 */
#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"

#include "common/forms/boxprops/CmnFormBoxGap.h"
#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 36;

// Reads one property when its bit is clear; stops reading once the stream has failed.
template <class T>
void ReadProperty(QDataStream& stream, qint32 flags, int bit, bool& fUnset, T& value)
{
    // A set bit means unset, so nothing is read and the unset flag stays true; once the stream has
    // failed, later properties are skipped too.
    if ((flags & (1 << bit)) || stream.status() != QDataStream::Ok)
        return;
    stream >> value;
    fUnset = false;
}
}

qint32 CCmnThemedFormBoxGenericLayout::UnsetFlags() const
{
    // The array order must match the EProperty bits. Example: only padding and boxgap set gives
    // 0xFFF without bits 0 and 11, which is 0x7FE.
    const bool unset[PropertyCount] = {fUnsetPadding,   fUnsetBordercolor, fUnsetBorderstyle, fUnsetFillcolor,
                                       fUnsetFillstyle, fUnsetTextface,    fUnsetTextsize,    fUnsetTextcolor,
                                       fUnsetTextalign, fUnsetTextscale,   fUnsetPicpos,      fUnsetBoxgap};
    qint32 flags = 0;
    for (int bit = 0; bit < PropertyCount; ++bit)
    {
        if (unset[bit])
            flags |= 1 << bit;
    }
    return flags;
}

void CCmnThemedFormBoxGenericLayout::Save(QDataStream& stream) const
{
    // The flag word precedes the values, so a reader knows which values follow.
    stream << kTag << qint8(0) << UnsetFlags();
    if (!fUnsetPadding)
        stream << padding;
    if (!fUnsetBordercolor)
        stream << bordercolor;
    if (!fUnsetBorderstyle)
        stream << borderstyle;
    if (!fUnsetFillcolor)
        stream << fillcolor;
    if (!fUnsetFillstyle)
        stream << fillstyle;
    if (!fUnsetTextface)
        stream << textface;
    if (!fUnsetTextsize)
        stream << textsize;
    if (!fUnsetTextcolor)
        stream << textcolor;
    if (!fUnsetTextalign)
        stream << textalign;
    if (!fUnsetTextscale)
        stream << textscale;
    if (!fUnsetPicpos)
        stream << picpos;
    // The box gap is a metric length with its own save function rather than a stream operator.
    if (!fUnsetBoxgap)
        CmnSaveBoxGap(stream, boxgap);
}

bool CCmnThemedFormBoxGenericLayout::Load(QDataStream& stream)
{
    *this = CCmnThemedFormBoxGenericLayout();
    // The reset above makes every property unset, so a failed header leaves an all-unset layout.
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    qint32 flags = 0;
    // If this read fails, every ReadProperty call returns at once.
    stream >> flags;
    ReadProperty(stream, flags, Padding, fUnsetPadding, padding);
    ReadProperty(stream, flags, Bordercolor, fUnsetBordercolor, bordercolor);
    ReadProperty(stream, flags, Borderstyle, fUnsetBorderstyle, borderstyle);
    ReadProperty(stream, flags, Fillcolor, fUnsetFillcolor, fillcolor);
    ReadProperty(stream, flags, Fillstyle, fUnsetFillstyle, fillstyle);
    ReadProperty(stream, flags, Textface, fUnsetTextface, textface);
    ReadProperty(stream, flags, Textsize, fUnsetTextsize, textsize);
    ReadProperty(stream, flags, Textcolor, fUnsetTextcolor, textcolor);
    ReadProperty(stream, flags, Textalign, fUnsetTextalign, textalign);
    ReadProperty(stream, flags, Textscale, fUnsetTextscale, textscale);
    ReadProperty(stream, flags, Picpos, fUnsetPicpos, picpos);
    // The box gap loader reports failure by its result rather than the stream status, so the
    // failure is turned into ReadCorruptData here. The unset flag is cleared either way, and the
    // returned false reports the failure.
    if (!(flags & (1 << Boxgap)) && stream.status() == QDataStream::Ok)
    {
        if (!CmnLoadBoxGap(stream, boxgap))
            stream.setStatus(QDataStream::ReadCorruptData);
        fUnsetBoxgap = false;
    }
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnThemedFormBoxGenericLayout::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnThemedFormBoxGenericLayout::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnThemedFormBoxGenericLayout::operator==(const CCmnThemedFormBoxGenericLayout& other) const
{
    // Hidden values of unset properties also count, so two layouts that differ only in a
    // remembered value compare unequal.
    return UnsetFlags() == other.UnsetFlags() && padding == other.padding && bordercolor == other.bordercolor
           && borderstyle == other.borderstyle && fillcolor == other.fillcolor && fillstyle == other.fillstyle
           && textface == other.textface && textsize == other.textsize && textcolor == other.textcolor
           && textalign == other.textalign && textscale == other.textscale && picpos == other.picpos
           && boxgap == other.boxgap;
}

QDataStream& operator<<(QDataStream& stream, const CCmnThemedFormBoxGenericLayout& layout)
{
    return CmnWriteRecord(stream, layout);
}

QDataStream& operator>>(QDataStream& stream, CCmnThemedFormBoxGenericLayout& layout)
{
    return CmnReadRecord(stream, layout);
}
