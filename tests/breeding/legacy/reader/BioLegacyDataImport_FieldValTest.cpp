// Field values: the Text codings (length-coded, six-bit packed, raw, token-coded) with
// their sizes, the value array, copying values, and the unit's plain memory blocks.
#include "support/VorlinTest.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_FieldVal.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegDoc.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"

// Each slot is a Qt Test case. The register and its schema and document are set up once in
// initTestCase and shared by every slot that decodes.
class CBioLegacyDataImport_FieldValTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void text_data();
    void text();
    void packedAlphabet();
    void packedTextRoundTrip();
    void tokenCodedText_data();
    void tokenCodedText();
    void valueArray();
    void copies();
    void spareOperationAnswersZero();
    void memoryBlocks();
    void duplicatedBlocks_data();
    void duplicatedBlocks();

private:
    CBioLegacyDataImport_EntSchema m_schema;
    CBioLegacyDataImport_RegDoc m_doc;
    CBioLegacyDataImport_Reg m_reg;
};

namespace
{
// The one field the schema marks as token-coded; the other field numbers used below (7, 2 and so
// on) take the plain text codings.
const int g_tokenField = 40;
}

// The writer lays out a register chunk in the order Load reads it, including a field-number list
// holding field 40 and a token store of four entries. The edition flags are set first.
void CBioLegacyDataImport_FieldValTest::initTestCase()
{
    // A register whose field 40 is token-coded, its store loaded from a register chunk.
    QVERIFY(BioLegacyFillEditionFlags("lmgeneric"));
    m_schema.m_tokenStoreFields.Set(g_tokenField, 0);
    m_reg.AttachToDoc(&m_doc, &m_schema);
    CBioLegacyTestWriter w;
    w.U16(0xFD05);
    w.U16(0);
    w.U32(0);
    w.RegMap({});
    w.U16(0);
    w.StringPairList({});
    w.EmptyFilter();
    w.Condition(0);
    w.FieldNumList({g_tokenField});
    // Tokens get indices 0 to 3; index 3 is the empty text that tokenCodedText uses for a value
    // that expands to nothing.
    w.TokenStore({"Bramble", "of", "Elderhay", ""});
    for (int i = 0; i < 5; ++i)
        w.PropertyBlock(0);
    CBioLegacyTestReader reader(w.bytes);
    QVERIFY(m_reg.Load(*reader));
    QCOMPARE(m_reg.TokenStore(0)->TokenCount(), 4u);
}

// window is how many bytes from the start offset Decode may read, and consumed is the count it
// must return, with 0 meaning failure. The leading byte picks the coding: 0 for no value, 0x80
// plus a length for raw bytes, and 0xFF followed by a U32 length for long raw. In the packed rows
// it is the text length plus one: "packed abc" starts with 4 and takes 1 + (6 * 3 + 7) / 8 = 4
// bytes.
void CBioLegacyDataImport_FieldValTest::text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("consumed");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QByteArray>("text");

    // A zero byte marks no value: it sets m_null and leaves m_text at its old content.
    QTest::newRow("no value") << QByteArray(1, '\0') << 1 << 1 << true << QByteArray("before");
    QTest::newRow("empty packed") << QByteArray("\x01", 1) << 1 << 1 << false << QByteArray();
    QTest::newRow("empty raw") << QByteArray("\x80", 1) << 1 << 1 << false << QByteArray();
    QTest::newRow("packed abc") << QByteArray("\x04\x04\x20\xC0", 4) << 4 << 4 << false << QByteArray("abc");
    QTest::newRow("raw ABC") << QByteArray("\x83" "ABC", 4) << 4 << 4 << false << QByteArray("ABC");
    QTest::newRow("long raw hi") << QByteArray("\xFF\x02\x00\x00\x00hi", 7) << 7 << 7 << false << QByteArray("hi");
    // 5 announces four packed characters, which need 4 bytes, but only 3 are there.
    QTest::newRow("packed cut short") << QByteArray("\x05\x04\x20", 3) << 3 << 0 << false << QByteArray();
    QTest::newRow("long raw cut short") << QByteArray("\xFF\x05\x00\x00\x00\x41", 6) << 6 << 0 << false
                                        << QByteArray();
    QTest::newRow("long raw without its length") << QByteArray("\xFF\x05\x00", 3) << 3 << 0 << false << QByteArray();
    // A length of 0xFFFFFFFF, far beyond the window, must fail.
    QTest::newRow("long raw of 4 GB") << QByteArray("\xFF\xFF\xFF\xFF\xFF" "ab", 7) << 7 << 0 << false << QByteArray();
    QTest::newRow("raw cut short") << QByteArray("\x85" "AB", 3) << 3 << 0 << false << QByteArray();
    QTest::newRow("empty window") << QByteArray("\x01", 1) << 0 << 0 << false << QByteArray();
    // The value needs 4 bytes but may only read 3, so it fails even though the buffer goes on.
    QTest::newRow("window ends before the bytes do") << QByteArray("\x83" "ABC", 4) << 3 << 0 << false
                                                     << QByteArray();
    QTest::newRow("line feed and return") << QByteArray("\x03\xFB\xF0", 3) << 3 << 3 << false << QByteArray("\n\r");
}

void CBioLegacyDataImport_FieldValTest::text()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, window);
    QFETCH(int, consumed);
    QFETCH(bool, null);
    QFETCH(QByteArray, text);
    // Padding on both sides, with the value at offset 2, checks that Decode and TextValueSize
    // honour the offset and window rather than the buffer's ends.
    const QByteArray padded = "##" + bytes + "##";
    const uchar* data = reinterpret_cast<const uchar*>(padded.constData());
    CBioLegacyDataImport_TextFieldVal value(7);
    value.m_text = "before";
    value.m_null = false;
    QCOMPARE(value.Decode(m_reg, data, 2, window), consumed);
    // TextValueSize must give the same count as Decode, so stepping over a value and decoding it
    // advance by the same amount.
    QCOMPARE(m_reg.TextValueSize(data, 2, window, 7), consumed);
    if (consumed)
    {
        QCOMPARE(value.m_null, null);
        QCOMPARE(value.m_text, text);
        // The decoded text must be terminated by a zero byte right after its Length().
        QCOMPARE(value.m_text.constData()[value.Length()], '\0');
    }
}

void CBioLegacyDataImport_FieldValTest::packedAlphabet()
{
    // The 64 symbols are indexed by six-bit code in three runs: 25 made of a space and lower case,
    // 23 upper case, then 16 digits, signs and line breaks.
    const QByteArray alphabet(BioLegacyPackedTextAlphabet(), 64);
    QCOMPARE(alphabet.left(25), QByteArray(" abcdefghijklmnopqrstuvwy"));
    QCOMPARE(alphabet.mid(25, 23), QByteArray("ABCDEFGHIJKLMNOPRSTUVWY"));
    QCOMPARE(alphabet.mid(48), QByteArray("0123456789,.+;\n\r"));
}

void CBioLegacyDataImport_FieldValTest::packedTextRoundTrip()
{
    // Every length up to the longest packed text, each ending in every bit phase.
    const QByteArray alphabet(BioLegacyPackedTextAlphabet(), 64);
    // Lengths run up to 126 characters. 6 * n bits modulo 8 cycles through 0, 6, 4 and 2, so each
    // possible fill of the last byte is covered.
    for (int n = 0; n <= 126; ++n)
    {
        QByteArray text;
        for (int i = 0; i < n; ++i)
            text.append(alphabet.at((i * 7 + n) % 64));
        const QByteArray encoded = BioLegacyTestEncodeText(text);
        // The size is one leading byte plus the bits rounded up to whole bytes: n = 5 gives 1 + 37
        // / 8 = 5 bytes.
        QCOMPARE(encoded.size(), 1 + (6 * n + 7) / 8);
        CBioLegacyDataImport_TextFieldVal value(7);
        const uchar* data = reinterpret_cast<const uchar*>(encoded.constData());
        QCOMPARE(value.Decode(m_reg, data, 0, encoded.size()), encoded.size());
        QCOMPARE(value.m_text, text);
        QCOMPARE(m_reg.TextValueSize(data, 0, encoded.size(), 7), encoded.size());
        // A window one byte short of the encoding must make Decode fail.
        if (n > 0)
            QCOMPARE(value.Decode(m_reg, data, 0, encoded.size() - 1), 0);
    }
}

// For the token-coded field, the leading byte is the number of one-byte token indices that follow,
// and the tokens are joined with spaces. 0xA0 instead starts a literal with a U16 length. A value
// with no tokens, or with only the empty token 3, comes out null.
void CBioLegacyDataImport_FieldValTest::tokenCodedText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("consumed");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("three tokens") << QByteArray("\x03\x00\x01\x02", 4) << 4 << false << QByteArray("Bramble of Elderhay");
    QTest::newRow("expands to nothing") << QByteArray("\x01\x03", 2) << 2 << true << QByteArray();
    QTest::newRow("no tokens") << QByteArray("\x00", 1) << 1 << true << QByteArray();
    QTest::newRow("literal") << QByteArray("\xA0\x02\x00" "Al", 5) << 5 << false << QByteArray("Al");
    // Index 9 is past the four tokens of the store, so Decode fails.
    QTest::newRow("token not in the store") << QByteArray("\x01\x09", 2) << 0 << false << QByteArray();
    // The count asks for three indices but only two follow.
    QTest::newRow("item cut short") << QByteArray("\x03\x00\x01", 3) << 0 << false << QByteArray();
}

void CBioLegacyDataImport_FieldValTest::tokenCodedText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, consumed);
    QFETCH(bool, null);
    QFETCH(QByteArray, text);
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    CBioLegacyDataImport_TextFieldVal value(g_tokenField);
    value.m_null = false;
    // Here the whole buffer is the window, starting at offset 0.
    QCOMPARE(value.Decode(m_reg, data, 0, bytes.size()), consumed);
    if (consumed)
    {
        QCOMPARE(value.m_null, null);
        QCOMPARE(value.m_text, text);
        QCOMPARE(m_reg.TextValueSize(data, 0, bytes.size(), g_tokenField), consumed);
    }
}

// The five values have field numbers 10, 11, 12, 10, 11. Find given a position searches onward
// from it, writes the index it found or -1, and returns the value or null; with no position it
// searches from the start.
void CBioLegacyDataImport_FieldValTest::valueArray()
{
    CBioLegacyDataImport_FieldValArray array;
    array.Resize(5);
    for (int i = 0; i < 5; ++i)
        array.Set(i, new CBioLegacyDataImport_IntFieldVal(10 + i % 3));
    int pos = 1;
    QCOMPARE(array.Find(10, &pos), array.At(3));
    QCOMPARE(pos, 3);
    pos = 4;
    QVERIFY(!array.Find(10, &pos));
    QCOMPARE(pos, -1);
    QCOMPARE(array.Find(11, nullptr), array.At(1));
    // Shrinking to 3 and growing back to 5 leaves slots 3 and 4 null while slot 2 keeps its value.
    // DeleteAll then empties every slot but keeps the size.
    array.Resize(3);
    QCOMPARE(array.Size(), 3);
    array.Resize(5);
    QVERIFY(!array.At(3) && !array.At(4));
    QVERIFY(array.At(2));
    array.DeleteAll();
    QCOMPARE(array.Size(), 5);
    QVERIFY(!array.At(2));
}

void CBioLegacyDataImport_FieldValTest::copies()
{
    CBioLegacyDataImport_CurrencyFieldVal amount(17);
    amount.m_null = false;
    // The amount holds hundredths in its top byte and whole units in the low 24 bits: (25 << 24) |
    // 100 is 100 units and 25 hundredths.
    amount.m_amount = {(25 << 24) | 100, true};
    QCOMPARE(amount.WholeUnits(), 100);
    QCOMPARE(amount.Hundredths(), 25);
    // Clone must keep both the field type and the packed amount.
    std::unique_ptr<CBioLegacyDataImport_FieldVal> clone(amount.Clone());
    QCOMPARE(clone->FieldType(), EBioLegacyDataImport_FieldType::Currency);
    QCOMPARE(static_cast<CBioLegacyDataImport_CurrencyFieldVal&>(*clone).m_amount.value, amount.m_amount.value);

    CBioLegacyDataImport_TextFieldVal text(2);
    text.m_text = "Lark";
    text.m_null = false;
    CBioLegacyDataImport_TextFieldVal other(3);
    // Assign copies the field number as well (3 becomes 2), along with the text and the null flag;
    // assigning a value to itself keeps it.
    other.Assign(text);
    QCOMPARE(other.m_fieldNo, 2);
    QCOMPARE(other.m_text, QByteArray("Lark"));
    QVERIFY(!other.m_null);
    other.Assign(other);
    QCOMPARE(other.m_text, QByteArray("Lark"));

    // Default-constructed values start empty: a reference is null and a time of day is -1 minutes.
    const CBioLegacyDataImport_RefFieldVal noRecord;
    QVERIFY(noRecord.m_null);
    const CBioLegacyDataImport_TimeOfDayFieldVal noTime;
    QCOMPARE(noTime.m_minutes, -1);
}

// The base CloneableObject clones to null, while each of the seven field value types returns a
// real copy. Reserved answers 0 on the base, on every value and on every clone.
void CBioLegacyDataImport_FieldValTest::spareOperationAnswersZero()
{
    const CBioLegacyDataImport_CloneableObject base;
    QVERIFY(!base.Clone());
    QCOMPARE(base.Reserved(), 0);
    std::vector<std::unique_ptr<CBioLegacyDataImport_FieldVal>> values;
    values.emplace_back(new CBioLegacyDataImport_BOOLFieldVal(1));
    values.emplace_back(new CBioLegacyDataImport_CurrencyFieldVal(2));
    values.emplace_back(new CBioLegacyDataImport_DateFieldVal(3));
    values.emplace_back(new CBioLegacyDataImport_IntFieldVal(4));
    values.emplace_back(new CBioLegacyDataImport_RefFieldVal(5));
    values.emplace_back(new CBioLegacyDataImport_TextFieldVal(6));
    values.emplace_back(new CBioLegacyDataImport_TimeOfDayFieldVal(7));
    for (const auto& value : values)
    {
        const CBioLegacyDataImport_CloneableObject& object = *value;
        QCOMPARE(object.Reserved(), 0);
        std::unique_ptr<CBioLegacyDataImport_CloneableObject> clone(object.Clone());
        QVERIFY(clone);
        QCOMPARE(clone->Reserved(), 0);
    }
}

// Zero-byte requests return null. Every block these calls hand out is released here with
// std::free.
void CBioLegacyDataImport_FieldValTest::memoryBlocks()
{
    QVERIFY(!BioLegacyMemAlloc(0));
    QVERIFY(!BioLegacyMemAllocZeroed(0));

    char* zeroed = static_cast<char*>(BioLegacyMemAllocZeroed(64));
    QVERIFY(zeroed);
    QCOMPARE(QByteArray(zeroed, 64), QByteArray(64, '\0'));
    std::memcpy(zeroed, "pedigree", 8);
    // Growing keeps the bytes; shrinking keeps those that fit.
    char* grown = static_cast<char*>(BioLegacyMemRealloc(zeroed, 4096));
    QVERIFY(grown);
    QCOMPARE(QByteArray(grown, 8), QByteArray("pedigree"));
    char* shrunk = static_cast<char*>(BioLegacyMemRealloc(grown, 3));
    QVERIFY(shrunk);
    QCOMPARE(QByteArray(shrunk, 3), QByteArray("ped"));
    QVERIFY(!BioLegacyMemRealloc(shrunk, 0)); // frees it (the sanitizer sees a leak otherwise)
    // Reallocating a null pointer works as a fresh allocation of 5 bytes.
    char* fresh = static_cast<char*>(BioLegacyMemRealloc(nullptr, 5));
    QVERIFY(fresh);
    std::free(fresh);

    char* allocated = static_cast<char*>(BioLegacyMemAlloc(16));
    QVERIFY(allocated);
    std::free(allocated);

    // A null text duplicates to null, and an empty text gives a block holding just its terminating
    // zero. Any other copy is a separate buffer with the same bytes.
    QVERIFY(!BioLegacyMemDupText(nullptr));
    char* empty = BioLegacyMemDupText("");
    QVERIFY(empty);
    QCOMPARE(empty[0], '\0');
    std::free(empty);
    const char* name = "Sire of Lark";
    char* copy = BioLegacyMemDupText(name);
    QVERIFY(copy && copy != name);
    QCOMPARE(QByteArray(copy), QByteArray(name));
    std::free(copy);
}

// n is the block size and m is how many source bytes to copy into it. -1 copies all n, a count up
// to n copies that many and zeros the rest, a count above n is cut to n, and n of 0 gives null.
void CBioLegacyDataImport_FieldValTest::duplicatedBlocks_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("m");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("whole block") << 6 << qint64(-1) << QByteArray("abcdef");
    QTest::newRow("part, rest zero") << 6 << qint64(2) << QByteArray("ab\0\0\0\0", 6);
    QTest::newRow("nothing copied") << 3 << qint64(0) << QByteArray(3, '\0');
    QTest::newRow("all n") << 6 << qint64(6) << QByteArray("abcdef");
    QTest::newRow("m above n copies n") << 4 << qint64(9) << QByteArray("abcd");
    QTest::newRow("empty") << 0 << qint64(-1) << QByteArray();
}

void CBioLegacyDataImport_FieldValTest::duplicatedBlocks()
{
    QFETCH(int, n);
    QFETCH(qint64, m);
    QFETCH(QByteArray, expected);
    // The source has 10 letters and no row asks for more than 6, so the copy never reads past it.
    const char source[] = "abcdefghij";
    void* block = BioLegacyMemDupBlock(source, size_t(n), m);
    QCOMPARE(block != nullptr, n > 0);
    if (block)
        QCOMPARE(QByteArray(static_cast<const char*>(block), n), expected);
    std::free(block);
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_FieldValTest)
#include "BioLegacyDataImport_FieldValTest.moc"
