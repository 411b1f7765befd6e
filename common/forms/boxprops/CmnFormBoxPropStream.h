#pragma once

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QString>

#include "common/text/CmnStream.h"
#include "common/widgets/CmnMetricLength.h"

// Stream helpers shared by the box property records, the themes and the highlight
// style.
//
// Each kind of box property value is stored in an "optional-value" form with a pair
// of tags E and E + 1: a value that equals the kind's empty value is written as just
// E, 0; any other value as E + 1, 0, 0 and its payload. The readers reset the value to
// the empty value first, mark the stream ReadCorruptData on a tag outside the pair and
// fail (with the stream status left alone) on a version they cannot read, so that a
// record written by a later program is refused rather than read out of step.

// Colour; the empty value is transparent. Tags 13/14.
void CmnSaveOptionalFillColor(QDataStream& stream, const QColor& color);
bool CmnLoadOptionalFillColor(QDataStream& stream, QColor& color);
// Font text; the empty value is a text of length 0, read back as a null text. Tags 15/16.
void CmnSaveOptionalFontText(QDataStream& stream, const QString& text);
bool CmnLoadOptionalFontText(QDataStream& stream, QString& text);
// Colour; the empty value is black. Tags 17/18.
void CmnSaveOptionalColor(QDataStream& stream, const QColor& color);
bool CmnLoadOptionalColor(QDataStream& stream, QColor& color);
// Number; the empty value is 0. Tags 19/20.
void CmnSaveOptionalNumber(QDataStream& stream, double number);
bool CmnLoadOptionalNumber(QDataStream& stream, double& number);
// Four lengths (left, top, right, bottom); empty when all four values are 0, whatever
// their units. Tags 21/22.
void CmnSaveOptionalSides(QDataStream& stream, const CCmnMetricLength& left, const CCmnMetricLength& top,
                          const CCmnMetricLength& right, const CCmnMetricLength& bottom);
bool CmnLoadOptionalSides(QDataStream& stream, CCmnMetricLength& left, CCmnMetricLength& top,
                          CCmnMetricLength& right, CCmnMetricLength& bottom);

// The generic form, for the records that define their own payload.
// write(stream) writes the payload; read(stream) reads it into the record.
template <class FWrite>
void CmnSaveOptionalValue(QDataStream& stream, qint8 emptyTag, bool fEmpty, FWrite write)
{
    if (fEmpty)
    {
        stream << emptyTag << qint8(0);
        return;
    }
    stream << qint8(emptyTag + 1) << qint8(0) << qint8(0);
    write(stream);
}

// Reads the header of an optional-value form. Returns false when the read must fail
// (a wrong tag marks the stream ReadCorruptData, an unknown version or value version
// leaves its status alone); otherwise *pfPayload says whether a payload follows.
bool CmnLoadOptionalValueHeader(QDataStream& stream, qint8 emptyTag, bool* pfPayload);

template <class TValue, class FRead>
bool CmnLoadOptionalValue(QDataStream& stream, qint8 emptyTag, TValue& value, const TValue& empty, FRead read)
{
    value = empty;
    bool fPayload = false;
    if (!CmnLoadOptionalValueHeader(stream, emptyTag, &fPayload))
        return false;
    if (fPayload)
        read(stream);
    if (stream.status() != QDataStream::Ok)
    {
        value = empty;
        return false;
    }
    return true;
}

// Reads a record header: the tag and version 0. False (stream status untouched, unless
// the stream ended) when either differs.
bool CmnLoadRecordHeader(QDataStream& stream, qint8 tag);

// Reads a colour written by the toolkit's stream form, refusing a colour kind that the
// toolkit does not define (the stream is then marked ReadCorruptData and the colour is
// invalid): a damaged file must not leave a colour that the toolkit cannot handle.
bool CmnReadColor(QDataStream& stream, QColor& color);

// A byte array holding what record.Save writes, and the record read back from one;
// both through the program's byte-array stream.
template <class TRecord>
QByteArray CmnRecordToByteArray(const TRecord& record)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    record.Save(stream);
    return bytes;
}

template <class TRecord>
bool CmnRecordFromByteArray(TRecord& record, const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return record.Load(stream);
}

// The stream operators of a record with Save and Load: >> marks the stream
// ReadCorruptData when Load fails.
template <class TRecord>
QDataStream& CmnWriteRecord(QDataStream& stream, const TRecord& record)
{
    record.Save(stream);
    return stream;
}

template <class TRecord>
QDataStream& CmnReadRecord(QDataStream& stream, TRecord& record)
{
    if (!record.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
