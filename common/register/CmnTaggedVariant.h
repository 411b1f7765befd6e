#pragma once

#include <QVariant>

class QDataStream;
class CCmnDataReader;

// The stored form of one typed record value (tag 0, no version byte): qint8 0, the
// data type as one byte, then the value in the toolkit's variant form of the
// stream's version.
void CmnWriteTaggedVariant(QDataStream& stream, int type, const QVariant& value);

// Reads a typed value. A tag other than 0 marks the stream ReadCorruptData and reads
// nothing more. The type byte is taken as unsigned (0 to 255).
//
// Only variants of plain value types (numbers, booleans, characters, texts, byte
// arrays, dates and times) and of the program's own registered value types are
// accepted; any other kind marks the stream ReadCorruptData. Record values are never
// of another kind, and the toolkit's readers of list and map variants size their
// containers from the stored count, which a damaged file could make huge.
void CmnReadTaggedVariant(QDataStream& stream, int& type, QVariant& value);

// The variant part on its own, with the same limits.
bool CmnReadPlainVariant(QDataStream& stream, QVariant& value);

// The same from a reader: texts, numbers, truth values and dates, the values of
// nearly every record, are read straight from its buffer.
void CmnReadTaggedVariant(CCmnDataReader& reader, int& type, QVariant& value);
bool CmnReadPlainVariant(CCmnDataReader& reader, QVariant& value);
