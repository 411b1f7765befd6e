/*
 * Describes, detects and names the character set and line endings of text files, and maps the
 * charset names the program uses to the toolkit's codecs. DetectFromBytes first looks for a
 * byte-order mark. It then decodes the bytes to test them against the locale charset, falls back
 * to an 8-bit Windows code page chosen by language when they do not fit, and finally counts line
 * breaks. ToString and FromString give a three-part text form of the value. Description builds a
 * readable line from the resolved codec name and the line-ending name.
 */
#include "common/text/CmnTextEncoding.h"

#include <QLocale>
#include <QStringList>
#include <QTextCodec>

#include "common/text/CmnByteEncoding.h"
#include "common/text/CmnLineEnding.h"

QString CCmnTextEncoding::ToString() const
{
    // Example: charset "UTF-8", line endings "CRLF" and a mark give "UTF-8,CRLF,1".
    return charset + QLatin1Char(',') + lineEndings + QLatin1Char(',') + (fBom ? QLatin1Char('1') : QLatin1Char('0'));
}

bool CCmnTextEncoding::FromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // A text with fewer or more than two commas returns false and leaves all three members as they
    // were.
    if (parts.size() != 3)
        return false;
    charset = parts.at(0);
    lineEndings = parts.at(1);
    fBom = parts.at(2).toInt() != 0; // not a number reads as 0
    return true;
}

void CCmnTextEncoding::DetectFromBytes(const QByteArray& bytes)
{
    charset.clear();
    // The order of the checks decides the result: the "UTF-16" mark is tried first, then the
    // big-endian mark, then the UTF-8 mark.
    if (bytes.startsWith(CmnByteOrderMark(QStringLiteral("UTF-16"))))
        charset = QStringLiteral("UTF-16");
    else if (bytes.startsWith(CmnByteOrderMark(QStringLiteral("UTF-16BE"))))
        charset = QStringLiteral("UTF16-BE");
    else if (bytes.startsWith(CmnByteOrderMark(QStringLiteral("UTF-8"))))
        charset = QStringLiteral("UTF-8");
    // Only a recognised mark sets fBom. Without one the charset starts as "LOCALE". Line endings
    // are always reset to "LOCALE" until the counting below finds a clear majority.
    fBom = !charset.isEmpty();
    if (!fBom)
        charset = QStringLiteral("LOCALE");
    lineEndings = QStringLiteral("LOCALE");

    QTextCodec* codec = CmnTextCodecForEncodingName(charset);
    if (!codec)
        return;
    // The state keeps a character cut short by the end of the bytes (the head of a
    // file), which is not a fault, and counts the bytes that do not decode.
    QTextCodec::ConverterState state;
    QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // Only a file without a mark is retried: a marked charset is kept even when some of its bytes
    // do not decode.
    if (!fBom && state.invalidChars > 0)
    {
        // Read in the locale's charset they would become U+FFFD, losing the accented
        // letters; in an 8-bit charset every byte is a character.
        const QString eightBit = CmnLocaleEightBitCharset();
        if (QTextCodec* eightBitCodec = CmnTextCodecForEncodingName(eightBit))
        {
            charset = eightBit;
            text = eightBitCodec->toUnicode(bytes);
        }
    }
    // Example: "a\r\nb\r\nc\n" gives 2 pairs and 1 lone LF, so the result is "CRLF". A tie for the
    // most, or a text with no breaks at all, leaves "LOCALE".
    int pairs = 0;
    int loneCr = 0;
    int loneLf = 0;
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r'))
        {
            if (i + 1 == text.size())
                break; // a last CR is not counted
            if (text.at(i + 1) == QLatin1Char('\n'))
            {
                ++pairs;
                ++i;
            }
            else
            {
                ++loneCr;
            }
        }
        else if (c == QLatin1Char('\n'))
        {
            ++loneLf;
        }
    }
    if (pairs > loneCr && pairs > loneLf)
        lineEndings = QStringLiteral("CRLF");
    else if (loneCr > pairs && loneCr > loneLf)
        lineEndings = QStringLiteral("CR");
    else if (loneLf > pairs && loneLf > loneCr)
        lineEndings = QStringLiteral("LF");
}

QString CCmnTextEncoding::Description() const
{
    // The resolved name shows the codec actually used, so "LOCALE" appears as the locale codec's
    // own name.
    QString text = QStringLiteral("Charset: ") + CmnResolveEncodingName(charset);
    // The mark is mentioned only for charsets whose name contains "UTF".
    if (fBom && charset.contains(QLatin1String("UTF")))
        text += QStringLiteral(" (with BOM)");
    return text + QStringLiteral(", line endings: ") + CmnLineEndingName(CmnLineEndingFromName(lineEndings));
}

QByteArray CmnByteOrderMark(const QString& charset)
{
    return CmnCharsetByteOrderMark(charset);
}

QTextCodec* CmnTextCodecForEncodingName(const QString& charset)
{
    // The two names that only this program uses are mapped here, and an empty name gives null
    // instead of a toolkit lookup.
    if (charset == QLatin1String("LOCALE"))
        return QTextCodec::codecForLocale();
    if (charset == QLatin1String("UTF-16"))
        return QTextCodec::codecForName("UTF-16LE");
    if (charset.isEmpty())
        return nullptr;
    return QTextCodec::codecForName(charset.toLatin1());
}

QTextCodec* CmnTextCodecForName(const char* name)
{
    return name ? QTextCodec::codecForName(name) : nullptr;
}

QString CmnResolveEncodingName(const QString& charset)
{
    // Follows the same mapping of "LOCALE" and "UTF-16" as CmnTextCodecForEncodingName, so the
    // name shown matches the codec used.
    if (charset == QLatin1String("LOCALE"))
        return QString::fromLatin1(QTextCodec::codecForLocale()->name());
    if (charset == QLatin1String("UTF-16"))
        return QStringLiteral("UTF-16LE");
    return charset;
}

QString CmnLocaleEightBitCharset()
{
    QTextCodec* locale = QTextCodec::codecForLocale();
    const int mib = locale ? locale->mibEnum() : 0;
    // Not US-ASCII (3), UTF-8 (106), nor UTF-16 or UTF-32 (1013 to 1019).
    if (locale && mib != 3 && mib != 106 && !(mib >= 1013 && mib <= 1019))
        return QString::fromLatin1(locale->name());
    // Reached when there is no locale codec or its charset is not an 8-bit one, as on a UTF-8
    // system.
    switch (QLocale::system().language())
    {
    case QLocale::Albanian:
    case QLocale::Bosnian:
    case QLocale::Croatian:
    case QLocale::Czech:
    case QLocale::Hungarian:
    case QLocale::Polish:
    case QLocale::Romanian:
    case QLocale::Slovak:
    case QLocale::Slovenian:
        return QStringLiteral("windows-1250");
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Kazakh:
    case QLocale::Macedonian:
    case QLocale::Russian:
    case QLocale::Ukrainian:
        return QStringLiteral("windows-1251");
    case QLocale::Greek:
        return QStringLiteral("windows-1253");
    case QLocale::Turkish:
    case QLocale::Azerbaijani:
        return QStringLiteral("windows-1254");
    case QLocale::Hebrew:
        return QStringLiteral("windows-1255");
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
        return QStringLiteral("windows-1256");
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return QStringLiteral("windows-1257");
    case QLocale::Vietnamese:
        return QStringLiteral("windows-1258");
    default:
        return QStringLiteral("windows-1252");
    }
}

int CmnLineEndingFromName(const QString& name)
{
    // Example: "crlf" gives 2, while "LOCALE", "SYSTEM", "LF" and an empty name all give 1.
    const QString upper = name.toUpper();
    if (upper == QLatin1String("CR"))
        return 0;
    if (upper == QLatin1String("CRLF"))
        return 2;
    return 1;
}
