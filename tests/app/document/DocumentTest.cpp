// The pedigree document: a hand-made data file opens with the right animals, a saved
// one has the same layout, document versions, settings applied to the register, the
// accent option at creation, and damaged animal data.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QtEndian>

#include <zlib.h>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegIndex.h"
#include "common/text/CmnApplicationDescriptor.h"

// Caps any single allocation under AddressSanitizer at 256 MB and makes an oversized request abort
// rather than return null. A length field in damaged input that asks for a huge buffer then stops
// the test instead of passing unnoticed.
extern "C" __attribute__((used)) const char* __asan_default_options()
{
    return "max_allocation_size_mb=256:allocator_may_return_null=0";
}

namespace
{
// Writes the 32-bit value most significant byte first. For example, 0x00000102 becomes the bytes
// 00 00 01 02.
QByteArray I32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

QByteArray Utf16(const QString& text)
{
    // The length prefix counts bytes, not characters: "Lark" gives 8, followed by each UTF-16 code
    // unit high byte first.
    QByteArray bytes = I32(quint32(text.size() * 2));
    for (QChar c : text)
    {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xff);
    }
    return bytes;
}

quint32 Day(int day, int month, int year)
{
    // Converts a Gregorian date to the calendar's day number, the form in which dates are stored
    // in the stream.
    return quint32(CCmnDate::DayNumberOf(ECmnCalendar::Gregorian, day, month, year));
}

// A value item as version 12 of the stream writes it: item version 0, the data type,
// the variant (type, null flag, value).
QByteArray TextItem(const QString& text)
{
    // String items write the variant type 10, while DateItem writes 127 followed by the
    // length-prefixed type name, so readers can tell the two apart.
    return QByteArray::fromHex("00") + char(CmnDataType_String) + I32(10) + QByteArray::fromHex("00") + Utf16(text);
}

QByteArray DateItem(const QByteArray& date)
{
    return QByteArray::fromHex("00") + char(CmnDataType_Date) + I32(127) + QByteArray::fromHex("00") + I32(9)
        + QByteArray("CCmnDate\0", 9) + date;
}

// The animal's own part: sire, dam, sex, a photo follows, the default photo, the name.
QByteArray Animal(int sire, int dam, int sex, const QString& name)
{
    // Sex is one byte and the parents are record numbers, with 0 meaning no parent. The hex run in
    // the middle is the fixed photo part described above.
    return QByteArray::fromHex("6200") + I32(quint32(sire)) + I32(quint32(dam)) + char(sex)
        + QByteArray::fromHex("01" "0a01" "00" "000000") + Utf16(name);
}

// Three animals written by hand: a titled sire born on a day, a dam, and their son
// who died some time in 2023 (a year alone, stored as a range of days).
QByteArray HandMadeContent(quint32 version = 1)
{
    QByteArray c;
    // Leads with the magic word and the requested document version. documentVersions passes other
    // values here to test refusal.
    c += I32(0x76720398u) + I32(version);
    c += QByteArray::fromHex("6300" "0900" "0700") + I32(0xFFFFFFFFu);
    c += QByteArray::fromHex("0400" "0000000000000003") + I32(2) + I32(0x7) + I32(0);
    // Record 1 begins with its number, a fixed pair of bytes and a count of 2 values: the title
    // and the date of birth.
    c += I32(1) + QByteArray::fromHex("0800") + I32(2);
    c += I32(quint32(BioRegField_Title)) + TextItem(QStringLiteral("CH."));
    c += I32(quint32(BioRegField_DateOfBirth)) + DateItem(QByteArray::fromHex("02") + I32(0x10000000u | Day(14, 5, 2015)));
    c += Animal(0, 0, 1, QStringLiteral("Bramble of Elderhay"));
    // Record 2 carries a count of 0 values, so only its animal part follows.
    c += I32(2) + QByteArray::fromHex("0800") + I32(0) + Animal(0, 0, 2, QStringLiteral("Lark"));
    c += I32(3) + QByteArray::fromHex("0800") + I32(1);
    c += I32(quint32(BioRegField_DateOfDeath))
        + DateItem(QByteArray::fromHex("00") + I32(Day(1, 1, 2023)) + I32(0x10000000u | Day(31, 12, 2023)));
    c += Animal(1, 2, 1, QStringLiteral("Rowan"));
    // A record number of 0 ends the record list before the section count.
    c += I32(0);
    c += I32(0);                  // no sections
    c += I32(0x55329fdeu);
    return c;
}

QByteArray ZlibCompress(const QByteArray& plain)
{
    // compressBound gives the worst-case output size, so compress2 at level 6 always has room. The
    // buffer is then trimmed to the size actually written.
    QByteArray out(int(compressBound(uLong(plain.size()))), '\0');
    uLongf size = uLongf(out.size());
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
              uLong(plain.size()), 6);
    out.resize(int(size));
    return out;
}

QByteArray ZlibInflate(const QByteArray& packed)
{
    // Inflation is limited to 1 MiB, which is ample for these small registers. Any failure returns
    // an empty array, so a later comparison fails instead of crashing.
    QByteArray out(1 << 20, '\0');
    uLongf size = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.constData()),
                   uLong(packed.size()))
        != Z_OK)
        return QByteArray();
    out.resize(int(size));
    return out;
}

QString LoadFile(CDocument& doc, const QByteArray& file, QHash<QString, QByteArray>* sections = nullptr)
{
    QByteArray bytes = file;
    // The bytes go through a buffer and the compressor, in read mode, exactly as a file on disk
    // would. The document sees only the compressor device.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::ReadOnly);
    return doc.Load(nullptr, nullptr, nullptr, QStringLiteral("Herd.vor"), &compressor, sections);
}

QByteArray SaveFile(CDocument& doc, const QHash<QString, QByteArray>& sections)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::WriteOnly);
    // A non-empty error string from Save turns into an empty array, which the callers test for.
    if (!doc.Save(nullptr, QStringLiteral("Herd.vor"), &compressor, sections).isEmpty())
        return QByteArray();
    return bytes;
}

CCmnDate Date(int day, int month, int year)
{
    return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, day, month, year);
}
}

class CDocumentTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void handMadeFileOpens();
    void savedFileHasTheLayout();
    void documentVersions_data();
    void documentVersions();
    void settingsReachTheRegister();
    void accentFoldingAtCreation();
    void resetAndReopen();
    void damagedAnimalData();
};

void CDocumentTest::initTestCase()
{
    // Registering the date metatype lets QVariant values carry CCmnDate, which
    // Value(...).value<CCmnDate>() relies on. The published descriptor supplies the noun and name
    // that the document's messages may use.
    CmnRegisterDateMetaType();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
}

void CDocumentTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CDocumentTest::handMadeFileOpens()
{
    CDocument doc;
    // Load must clear the caller's sections before filling them. A file written with no sections
    // therefore leaves the hash empty, and the stale entry is gone.
    QHash<QString, QByteArray> sections{{QStringLiteral("stale"), QByteArray()}};
    QCOMPARE(LoadFile(doc, ZlibCompress(HandMadeContent()), &sections), QString());
    QVERIFY(sections.isEmpty());
    QVERIFY(doc.IsOpen());
    const CBioReg& reg = *doc.Register();
    QCOMPARE(reg.UsedRecNos(), QVector<int>({1, 2, 3}));

    const CBioRegRecord* sire = reg.Animal(1);
    const CBioRegRecord* dam = reg.Animal(2);
    const CBioRegRecord* son = reg.Animal(3);
    QVERIFY(sire && dam && son);
    QCOMPARE(sire->Name(), QStringLiteral("Bramble of Elderhay"));
    QCOMPARE(sire->Title(), QStringLiteral("CH."));
    QCOMPARE(sire->Sex(), int(BioSex_Male));
    QCOMPARE(dam->Sex(), int(BioSex_Female));
    QCOMPARE(sire->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>(), Date(14, 5, 2015));
    QCOMPARE(son->Sire(), 1);
    QCOMPARE(son->Dam(), 2);
    const CCmnDate died = son->Value(BioRegField_DateOfDeath, CmnDataType_Date).value<CCmnDate>();
    QCOMPARE(died.FirstDayNumber(), Date(1, 1, 2023).FirstDayNumber());
    // The son's death year is kept as a range from the first to the last day of 2023, not
    // collapsed to a single day.
    QCOMPARE(died.LastDayNumber(), Date(31, 12, 2023).FirstDayNumber());
    QCOMPARE(reg.Children(1), QList<int>({3}));
    // Index 0 orders by name, so "Bramble of Elderhay" comes first and record 1 heads the list.
    QCOMPARE(reg.FirstRecordNo(0), 1); // by name: Bramble, Lark, Rowan
}

void CDocumentTest::savedFileHasTheLayout()
{
    CDocument doc;
    QVERIFY(LoadFile(doc, ZlibCompress(HandMadeContent())).isEmpty());
    const QHash<QString, QByteArray> sections = SaveDocumentSections(CDocumentSettingsBundle());
    const QByteArray file = SaveFile(doc, sections);
    QCOMPARE(file.left(2), QByteArray::fromHex("789c"));
    // Saving the same document twice must give byte-identical output, so nothing in the saved form
    // depends on time or on hash order.
    QCOMPARE(SaveFile(doc, sections), file);

    const QByteArray plain = ZlibInflate(file);
    QCOMPARE(plain.left(4), I32(0x76720398u));
    QCOMPARE(plain.mid(4, 4), I32(1));
    QCOMPARE(plain.mid(8, 6), QByteArray::fromHex("630009000700"));
    QCOMPARE(plain.mid(14, 4), I32(0xFFFFFFFFu));
    QCOMPARE(plain.mid(18, 10), QByteArray::fromHex("04000000000000000003"));
    QCOMPARE(plain.right(4), I32(0x55329fdeu));
    // Record 1 follows the words of the bit set, its values in the hand-made form.
    const int words = int(qFromBigEndian<qint32>(plain.constData() + 28));
    // The bit-set word count sits at byte 28, right after the fixed header. The hand-made content
    // stores 2 words there, which puts record 1 at 32 + 8 = 40.
    const int first = 32 + 4 * words;
    QCOMPARE(plain.mid(first, 10), I32(1) + QByteArray::fromHex("0800") + I32(2));
    QVERIFY(plain.indexOf(DateItem(QByteArray::fromHex("02") + I32(0x10000000u | Day(14, 5, 2015)))) > first);

    CDocument reread;
    QHash<QString, QByteArray> readSections;
    QCOMPARE(LoadFile(reread, file, &readSections), QString());
    // Sections written by SaveFile come back unchanged, and every record compares equal after the
    // round trip.
    QCOMPARE(readSections, sections);
    QCOMPARE(reread.Register()->UsedRecNos(), doc.Register()->UsedRecNos());
    for (int recNo : doc.Register()->UsedRecNos())
        QVERIFY(*reread.Register()->Animal(recNo) == *doc.Register()->Animal(recNo));
}

void CDocumentTest::documentVersions_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<bool>("read");
    QTest::newRow("0") << 0u << true;
    QTest::newRow("1") << 1u << true;
    // Only versions 0 and 1 are read. Version 2 and the all-ones value are refused.
    QTest::newRow("2") << 2u << false;
    QTest::newRow("-1") << 0xFFFFFFFFu << false;
}

void CDocumentTest::documentVersions()
{
    QFETCH(quint32, version);
    QFETCH(bool, read);
    CDocument doc;
    const QString error = LoadFile(doc, ZlibCompress(HandMadeContent(version)));
    QCOMPARE(error.isEmpty(), read);
    if (!read)
    {
        QVERIFY(error.startsWith(QStringLiteral("Unsupported file version.")));
        // Refusal happens as soon as the version is read, so no animals reach the register.
        QCOMPARE(doc.Register()->RecordCount(), 0); // nothing after the version was read
        return;
    }
    // A file read as version 0 is still saved as version 1.
    QCOMPARE(ZlibInflate(SaveFile(doc, {})).mid(4, 4), I32(1)); // always written as 1
}

void CDocumentTest::settingsReachTheRegister()
{
    CDocument doc;
    CDocumentSettingsBundle bundle;
    CCmnRegUserFieldList fields = bundle.fieldsSettings.UserFields();
    fields.Add(QStringLiteral("Breeder"), CCmnRegUserField(1, CCmnRegFieldConf(), CCmnRegFieldContexts()));
    fields.Add(QStringLiteral("Owner"), CCmnRegUserField(2, CCmnRegFieldConf(), CCmnRegFieldContexts()));
    bundle.fieldsSettings.SetUserFields(fields);
    bundle.generalSettings.nameDisplay.fIncludeSuffix = false;
    // ApplySettings pushes the name display settings into the register as well as the fields. Here
    // the suffix flag is switched off to check that.
    doc.ApplySettings(nullptr, bundle, true);
    QVERIFY(!doc.Register()->NameDisplaySettings().fIncludeSuffix);

    const int recNo = doc.Register()->AddNewRecord(QStringLiteral("Bramble"), true);
    doc.Register()->GetRecord(recNo)->SetValue(1, CmnDataType_String, QStringLiteral("Elderhay"));
    doc.Register()->GetRecord(recNo)->SetValue(2, CmnDataType_String, QStringLiteral("Ann"));

    // Attaching keeps values of fields the settings lack; the user removing a field
    // removes its values.
    CDocumentSettingsBundle withoutOwner = bundle;
    CCmnRegUserFieldList fewer = fields;
    fewer.RemoveAt(CmnRegUserFieldsIndexOfId(fewer, 2));
    withoutOwner.fieldsSettings.SetUserFields(fewer);
    doc.ApplySettings(nullptr, withoutOwner, true);
    QCOMPARE(doc.Register()->GetRecord(recNo)->Value(2, CmnDataType_String).toString(), QStringLiteral("Ann"));
    doc.ApplySettings(nullptr, bundle, true);
    // Put back both fields, then apply the settings without Owner with false: this time field 2's
    // value is dropped while field 1 keeps "Elderhay".
    doc.ApplySettings(nullptr, withoutOwner, false);
    QVERIFY(!doc.Register()->GetRecord(recNo)->Value(2, CmnDataType_String).isValid());
    QCOMPARE(doc.Register()->GetRecord(recNo)->Value(1, CmnDataType_String).toString(), QStringLiteral("Elderhay"));
    QCOMPARE(doc.Register()->FieldsSettings(), withoutOwner.fieldsSettings);
}

void CDocumentTest::accentFoldingAtCreation()
{
    // The register takes the fold-accents setting when the document is constructed, so each
    // document keeps the value the global had at that moment. The global is restored afterwards so
    // that other tests are not affected.
    const bool saved = CmnRegIndexFoldAccents;
    CmnRegIndexFoldAccents = false;
    CDocument before;
    CmnRegIndexFoldAccents = true;
    CDocument after;
    CmnRegIndexFoldAccents = saved;
    QVERIFY(!before.Register()->FoldAccents());
    QVERIFY(after.Register()->FoldAccents());
}

void CDocumentTest::resetAndReopen()
{
    CDocument doc(CCmnDocument::Flag_InbuiltSample);
    // The flag given to the constructor is reported back unchanged by Flags().
    QCOMPARE(doc.Flags(), qint32(CCmnDocument::Flag_InbuiltSample));
    QVERIFY(LoadFile(doc, ZlibCompress(HandMadeContent())).isEmpty());
    doc.SetModified(true);
    // Reopen keeps the document open and does not clear the modified mark. ResetRegister below
    // closes it, clears the mark and empties the register.
    doc.Reopen();
    QVERIFY(doc.IsOpen());
    QVERIFY(doc.IsModified());
    doc.ResetRegister(nullptr);
    QVERIFY(!doc.IsOpen());
    QVERIFY(!doc.IsModified());
    QCOMPARE(doc.Register()->RecordCount(), 0);
}

void CDocumentTest::damagedAnimalData()
{
    const QByteArray plain = HandMadeContent();
    const QString corrupted = CCmnDocument::CorruptedText();
    // Each prefix from 4 bytes up to one byte short of the full content must fail with exactly the
    // corrupted-file message. No shorter read may count as success.
    for (int size = 4; size < plain.size(); ++size)
    {
        CDocument doc;
        const QString error = LoadFile(doc, ZlibCompress(plain.left(size)));
        QVERIFY2(error == corrupted, qPrintable(QStringLiteral("cut at %1: %2").arg(size).arg(error)));
    }
    for (int i = 4; i < plain.size(); ++i)
    {
        // Each byte from offset 4 onwards is damaged three ways: its lowest bit flipped, bit 6
        // flipped, and all bits inverted.
        for (char mask : {char(0x01), char(0x40), char(0xff)})
        {
            QByteArray damaged = plain;
            damaged[i] = char(damaged.at(i) ^ mask);
            CDocument doc;
            const QString error = LoadFile(doc, ZlibCompress(damaged));
            // Damage may still yield a readable file, the corrupted message, or a version refusal.
            // Any other error text fails the test.
            QVERIFY2(error.isEmpty() || error == corrupted || error.startsWith(QStringLiteral("Unsupported")),
                     qPrintable(QStringLiteral("byte %1: %2").arg(i).arg(error)));
            if (error.isEmpty()) // whatever was read is a register that can be saved
                QVERIFY(!SaveFile(doc, {}).isEmpty());
        }
    }
}

VORLIN_TEST_MAIN(CDocumentTest)
#include "DocumentTest.moc"
