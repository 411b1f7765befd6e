#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

// How a text file is encoded: its character set, its line endings and whether it
// begins with a byte-order mark. Charset names are compared exactly, with case:
// "LOCALE" (the system locale's codec), "UTF-8", "UTF-16" (little-endian),
// "UTF-16BE", "UTF-16LE", "UTF16-BE" (what detection calls a file with a big-endian
// mark) or any codec name the toolkit knows. Line endings are "LOCALE", "SYSTEM",
// "CR", "LF" or "CRLF", compared without regard to case.
class CCmnTextEncoding
{
public:
    CCmnTextEncoding() = default;

    // "charset,lineendings,1" (or 0 for no mark).
    QString ToString() const;
    // Three comma-separated parts set the value; any other text changes nothing.
    bool FromString(const QString& text);
    // Sets all three members from the whole content of a file. Without a byte-order
    // mark the charset is "LOCALE", unless the bytes are not valid in the locale's
    // character set (a file written in an 8-bit charset where the locale's is UTF-8):
    // then it is the locale's 8-bit charset, CmnLocaleEightBitCharset().
    void DetectFromBytes(const QByteArray& bytes);
    // "Charset: UTF-8 (with BOM), line endings: CR+LF".
    QString Description() const;

    bool operator==(const CCmnTextEncoding& other) const
    {
        return charset == other.charset && lineEndings == other.lineEndings && fBom == other.fBom;
    }
    bool operator!=(const CCmnTextEncoding& other) const { return !(*this == other); }

    QString charset = QStringLiteral("LOCALE");
    QString lineEndings = QStringLiteral("LOCALE");
    // A mark is written before the first line, and expected and skipped when reading.
    bool fBom = true;
};

// The mark bytes of a charset: EF BB BF for "UTF-8", FE FF for "UTF-16BE", FF FE for
// "UTF-16LE" and "UTF-16"; none for every other name.
QByteArray CmnByteOrderMark(const QString& charset);
// "LOCALE" gives the locale's codec, "UTF-16" the UTF-16LE codec, any other name the
// toolkit's codec of that name; null when there is none.
QTextCodec* CmnTextCodecForEncodingName(const QString& charset);
QTextCodec* CmnTextCodecForName(const char* name);
// The real codec name behind "LOCALE" and "UTF-16"; other names unchanged.
QString CmnResolveEncodingName(const QString& charset);
// The 8-bit charset that text in the locale's language is written in by programs
// that do not write UTF-8: the locale's own charset when that is one, else the
// Windows code page of the language ("windows-1252" for the western European ones
// and any other language).
QString CmnLocaleEightBitCharset();
// "CR" 0, "LF" 1, "CRLF" 2 in any case; every other name 1.
int CmnLineEndingFromName(const QString& name);
