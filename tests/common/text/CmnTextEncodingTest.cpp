// Text encodings: the string form, marks, codec look-ups, descriptions and the
// detection of a file's encoding from its bytes.
#include "support/VorlinTest.h"

#include <QTextCodec>

#include "common/text/CmnAsciiCodec.h"
#include "common/text/CmnTextEncoding.h"

// Each data function feeds the slot after it, one row at a time. The encoding value is read and
// written through its "charset,lineEndings,flag" string form.
class CCmnTextEncodingTest : public QObject
{
    Q_OBJECT
private slots:
    void defaultValue();
    void fromString_data();
    void fromString();
    void lineEndingFromName_data();
    void lineEndingFromName();
    void byteOrderMarks_data();
    void byteOrderMarks();
    void codecLookups();
    void description_data();
    void description();
    void detection_data();
    void detection();
    void asciiCodec();
};

// A default value has LOCALE in both fields and the mark flag set. FromString of its own ToString
// returns true and overwrites the charset set just before, so the two compare equal.
void CCmnTextEncodingTest::defaultValue()
{
    const CCmnTextEncoding encoding;
    QCOMPARE(encoding.charset, QStringLiteral("LOCALE"));
    QCOMPARE(encoding.lineEndings, QStringLiteral("LOCALE"));
    QVERIFY(encoding.fBom);
    QCOMPARE(encoding.ToString(), QStringLiteral("LOCALE,LOCALE,1"));
    CCmnTextEncoding read;
    read.charset = QStringLiteral("x");
    QVERIFY(read.FromString(encoding.ToString()));
    QVERIFY(read == encoding);
}

void CCmnTextEncodingTest::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("asString"); // the value afterwards

    // FromString needs exactly three comma-separated parts; with any other count it returns false
    // and leaves the value untouched, which is why the failing rows still show the preset
    // Windows-1252,LF,1. A non-zero number in the third part becomes 1 and text that is not a
    // number becomes 0. Empty parts and the case of "lf" are kept.
    QTest::newRow("full") << "UTF-8,CRLF,0" << true << "UTF-8,CRLF,0";
    QTest::newRow("non-zero mark") << "UTF-16,lf,7" << true << "UTF-16,lf,1";
    QTest::newRow("mark not a number") << "ISO-8859-1,CR,yes" << true << "ISO-8859-1,CR,0";
    QTest::newRow("empty parts") << ",,1" << true << ",,1";
    QTest::newRow("two parts") << "UTF-8,CRLF" << false << "Windows-1252,LF,1";
    QTest::newRow("four parts") << "UTF-8,CRLF,1,x" << false << "Windows-1252,LF,1";
    QTest::newRow("empty") << "" << false << "Windows-1252,LF,1";
}

void CCmnTextEncodingTest::fromString()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, asString);
    CCmnTextEncoding encoding;
    encoding.charset = QStringLiteral("Windows-1252");
    encoding.lineEndings = QStringLiteral("LF");
    QCOMPARE(encoding.FromString(text), ok);
    QCOMPARE(encoding.ToString(), asString);
}

void CCmnTextEncodingTest::lineEndingFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    // Names match regardless of case. CR gives 0, CRLF gives 2, and every other name, including
    // SYSTEM, LOCALE, CR+LF and empty, gives 1, the LF code.
    QTest::newRow("CR") << "CR" << 0;
    QTest::newRow("cr") << "cr" << 0;
    QTest::newRow("LF") << "LF" << 1;
    QTest::newRow("CRLF") << "CRLF" << 2;
    QTest::newRow("CrLf") << "CrLf" << 2;
    QTest::newRow("SYSTEM") << "SYSTEM" << 1;
    QTest::newRow("LOCALE") << "LOCALE" << 1;
    QTest::newRow("CR+LF") << "CR+LF" << 1;
    QTest::newRow("empty") << "" << 1;
}

void CCmnTextEncodingTest::lineEndingFromName()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(CmnLineEndingFromName(name), code);
}

void CCmnTextEncodingTest::byteOrderMarks_data()
{
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("mark");

    // Only these exact upper-case names get a mark, and plain UTF-16 gets the little-endian one.
    // UTF16-BE, lower-case utf-8, LOCALE and single-byte charsets get an empty array.
    QTest::newRow("UTF-8") << "UTF-8" << QByteArray::fromHex("efbbbf");
    QTest::newRow("UTF-16BE") << "UTF-16BE" << QByteArray::fromHex("feff");
    QTest::newRow("UTF-16LE") << "UTF-16LE" << QByteArray::fromHex("fffe");
    QTest::newRow("UTF-16") << "UTF-16" << QByteArray::fromHex("fffe");
    QTest::newRow("UTF16-BE") << "UTF16-BE" << QByteArray();
    QTest::newRow("utf-8") << "utf-8" << QByteArray();
    QTest::newRow("LOCALE") << "LOCALE" << QByteArray();
    QTest::newRow("ISO-8859-1") << "ISO-8859-1" << QByteArray();
}

void CCmnTextEncodingTest::byteOrderMarks()
{
    QFETCH(QString, charset);
    QFETCH(QByteArray, mark);
    QCOMPARE(CmnByteOrderMark(charset), mark);
}

void CCmnTextEncodingTest::codecLookups()
{
    // UTF-16 resolves to the little-endian codec and UTF16-BE to the big-endian one. Unknown,
    // empty and null names give null. CmnResolveEncodingName rewrites LOCALE and UTF-16 but leaves
    // UTF16-BE spelled as given.
    QCOMPARE(CmnTextCodecForEncodingName(QStringLiteral("LOCALE")), QTextCodec::codecForLocale());
    QCOMPARE(CmnTextCodecForEncodingName(QStringLiteral("UTF-16")), QTextCodec::codecForName("UTF-16LE"));
    QCOMPARE(CmnTextCodecForEncodingName(QStringLiteral("UTF16-BE")), QTextCodec::codecForName("UTF-16BE"));
    QCOMPARE(CmnTextCodecForEncodingName(QStringLiteral("Windows-1252")), QTextCodec::codecForName("windows-1252"));
    QVERIFY(!CmnTextCodecForEncodingName(QStringLiteral("no such codec")));
    QVERIFY(!CmnTextCodecForEncodingName(QString()));
    QCOMPARE(CmnTextCodecForName("UTF-8"), QTextCodec::codecForName("UTF-8"));
    QVERIFY(!CmnTextCodecForName("no such codec"));
    QVERIFY(!CmnTextCodecForName(nullptr));

    QCOMPARE(CmnResolveEncodingName(QStringLiteral("LOCALE")), QStringLiteral("UTF-8")); // the tests' C.UTF-8
    QCOMPARE(CmnResolveEncodingName(QStringLiteral("UTF-16")), QStringLiteral("UTF-16LE"));
    QCOMPARE(CmnResolveEncodingName(QStringLiteral("UTF16-BE")), QStringLiteral("UTF16-BE"));
}

void CCmnTextEncodingTest::description_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("expected");

    // Description shows LOCALE as the resolved charset name and writes line endings as CR, LF or
    // CR+LF, with SYSTEM and LOCALE shown as LF. "(with BOM)" appears for the UTF-8 and UTF16-BE
    // rows with the flag set but not for ISO-8859-1, so the flag alone does not decide it.
    QTest::newRow("UTF-8 with mark") << "UTF-8,CRLF,1" << "Charset: UTF-8 (with BOM), line endings: CR+LF";
    QTest::newRow("UTF-8 without") << "UTF-8,cr,0" << "Charset: UTF-8, line endings: CR";
    QTest::newRow("locale") << "LOCALE,LOCALE,1" << "Charset: UTF-8, line endings: LF";
    QTest::newRow("latin 1 flag set") << "ISO-8859-1,SYSTEM,1" << "Charset: ISO-8859-1, line endings: LF";
    QTest::newRow("detected big-endian") << "UTF16-BE,LF,1" << "Charset: UTF16-BE (with BOM), line endings: LF";
}

void CCmnTextEncodingTest::description()
{
    QFETCH(QString, encoding);
    QFETCH(QString, expected);
    CCmnTextEncoding value;
    QVERIFY(value.FromString(encoding));
    QCOMPARE(value.Description(), expected);
}

void CCmnTextEncodingTest::detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // ToString of the detected value

    // Line breaks are counted and the most frequent of CR, LF and CRLF wins; a tie leaves LOCALE.
    // A CR as the very last byte is not counted, since an LF may belong after it. For example,
    // "a\r\nb\r\nc\n" has two CRLF and one LF, giving CRLF, while "a\rb\r" counts only one CR,
    // which still wins. With a mark, the charset and the flag come from the mark, and breaks are
    // counted in that encoding's units.
    QTest::newRow("empty") << QByteArray() << "LOCALE,LOCALE,0";
    QTest::newRow("no break") << QByteArray("abc") << "LOCALE,LOCALE,0";
    QTest::newRow("LF") << QByteArray("a\nb\r\nc\n") << "LOCALE,LF,0";
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\nc\n") << "LOCALE,CRLF,0";
    QTest::newRow("CR") << QByteArray("a\rb\rc\r\n") << "LOCALE,CR,0";
    QTest::newRow("tie CRLF and LF") << QByteArray("a\r\nb\n") << "LOCALE,LOCALE,0";
    QTest::newRow("last CR not counted") << QByteArray("a\rb\r") << "LOCALE,CR,0";
    QTest::newRow("only a last CR") << QByteArray("a\r") << "LOCALE,LOCALE,0";
    QTest::newRow("CR CR LF") << QByteArray("\r\r\n\r\r\n") << "LOCALE,LOCALE,0"; // 2 pairs, 2 lone CRs
    QTest::newRow("UTF-16 mark") << QByteArray::fromHex("fffe61000d000a00") << "UTF-16,CRLF,1";
    QTest::newRow("UTF-16 mark, zeros") << QByteArray::fromHex("fffe0000") << "UTF-16,LOCALE,1";
    QTest::newRow("big-endian mark") << QByteArray::fromHex("feff0061000d") << "UTF16-BE,LOCALE,1";
    QTest::newRow("big-endian CRs") << QByteArray::fromHex("feff0061000d0062000d0063") << "UTF16-BE,CR,1";
    QTest::newRow("UTF-8 mark") << QByteArray::fromHex("efbbbf610a620a") << "UTF-8,LF,1";
    // Bytes that are not valid in the locale's character set (UTF-8 here) are an
    // 8-bit file: read as UTF-8 its accents would become U+FFFD.
    QTest::newRow("half a mark") << QByteArray::fromHex("efbb61") << "windows-1252,LOCALE,0";
    // Bytes invalid in UTF-8 switch the charset to windows-1252 while breaks are still counted. A
    // multi-byte character cut off at the very end does not count as invalid. A UTF-8 mark keeps
    // UTF-8 even when invalid bytes follow.
    QTest::newRow("Latin-1 accents") << QByteArray("Name\r\nRen\xe9" "e\r\nK\xf6nig\r\n") << "windows-1252,CRLF,0";
    QTest::newRow("UTF-8 accents") << QByteArray("Name\nRen\xc3\xa9" "e\n") << "LOCALE,LF,0";
    QTest::newRow("UTF-8 cut in a character") << QByteArray("Name\nR\xc3") << "LOCALE,LF,0";
    QTest::newRow("marked UTF-8 keeps its charset") << QByteArray("\xef\xbb\xbfRen\xe9" "e\n") << "UTF-8,LF,1";
}

void CCmnTextEncodingTest::detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    CCmnTextEncoding encoding;
    // DetectFromBytes sets all three fields, so the flag drops to 0 when no mark is found, as the
    // empty row shows.
    encoding.DetectFromBytes(bytes);
    QCOMPARE(encoding.ToString(), expected);
}

void CCmnTextEncodingTest::asciiCodec()
{
    // Made on the heap: the toolkit takes it over.
    QTextCodec* codec = new CCmnAsciiCodec;
    QCOMPARE(codec->name(), QByteArray("ASCII"));
    QVERIFY(codec->aliases().isEmpty());
    QCOMPARE(codec->mibEnum(), 2001);
    // Each byte decodes to the character with the same code, so bytes above the ASCII range
    // survive as accented letters.
    QCOMPARE(codec->toUnicode(QByteArray::fromHex("41e9ff")), QString::fromUtf8("Aéÿ"));
    QCOMPARE(codec->toUnicode(QByteArray()), QString());
    QTextCodec::ConverterState state;
    const QString text = QString::fromUtf8("Aé€");
    // A character without a single-byte form becomes "?", while é is kept as its one byte.
    // remainingChars of 0 shows no input was left pending in the state.
    QCOMPARE(codec->fromUnicode(text.constData(), text.size(), &state), QByteArray("A\xe9?"));
    QCOMPARE(state.remainingChars, 0);
}

VORLIN_TEST_MAIN(CCmnTextEncodingTest)
#include "CmnTextEncodingTest.moc"
