// The document base and the frame of the data file: life flags, the file layout read
// from a hand-made file and checked in a saved one, the error texts, repeatable
// saves, hostile input of every kind, and saves that cannot be finished.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zlib.h>

#include "app/document/CmnDocument.h"
#include "app/document/CmnIOCompressor.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnReg.h"
#include "common/text/CmnApplicationDescriptor.h"

// Hostile input must never make the reader allocate from a stored size: under the
// address sanitizer an allocation this large stops the test.
extern "C" __attribute__((used)) const char* __asan_default_options()
{
    return "max_allocation_size_mb=256:allocator_may_return_null=0";
}

namespace
{
constexpr qint32 kHeader = 0x76720398;
constexpr qint32 kTrailer = 0x55329fde;
constexpr int kDateOfBirth = -103;

// A record with a name of its own after the values, as the animal record has.
class CTestRecord : public CCmnRegRecord
{
public:
    explicit CTestRecord(CCmnReg* reg) : CCmnRegRecord(reg) {}
    const QString& Name() const override { return name; }
    QString name;
};

class CTestReg : public CCmnReg
{
public:
    CCmnRegRecord* NewRecord() override { return new CTestRecord(this); }
    void WriteRecord(int recNo, QDataStream& stream) const override
    {
        CCmnReg::WriteRecord(recNo, stream);
        stream << qint8('t') << qint8(0) << static_cast<const CTestRecord*>(GetRecord(recNo))->name;
    }
    bool ReadRecord(int recNo, QDataStream& stream) override
    {
        if (!CCmnReg::ReadRecord(recNo, stream))
            return false;
        qint8 tag = 0;
        qint8 version = 0;
        stream >> tag >> version;
        if (tag != 't' || version != 0)
            return false;
        stream >> static_cast<CTestRecord*>(GetRecord(recNo))->name;
        return stream.status() == QDataStream::Ok;
    }
    int Add(const QString& name, const CCmnDate& born = CCmnDate())
    {
        QSharedPointer<CTestRecord> record(new CTestRecord(this));
        record->name = name;
        if (!born.IsEmpty())
            record->SetValue(kDateOfBirth, CmnDataType_Date, QVariant::fromValue(born));
        return AddRecord(record, false);
    }
    QString NameOf(int recNo) const
    {
        const auto* record = static_cast<const CTestRecord*>(GetRecord(recNo));
        return record ? record->name : QStringLiteral("<none>");
    }
};

// The document's own part as the pedigree document writes it: a version (0 and 1
// are read) and the register record.
class CTestDocument : public CCmnDocument
{
public:
    CTestDocument() : CCmnDocument(kHeader, kTrailer, 0) {}
    QString SerializeDocSpecific(QDataStream& stream, bool fWriting) override
    {
        if (fWriting)
        {
            stream << qint32(1) << qint8(99) << qint8(0);
            reg.Save(stream);
            return QString();
        }
        qint32 version = 0;
        stream >> version;
        if (quint32(version) > 1)
            return ReportUnsupportedVersion();
        qint8 tag = 0;
        qint8 recordVersion = 0;
        stream >> tag >> recordVersion;
        if (tag != 99 || recordVersion != 0 || !reg.Load(stream))
            stream.setStatus(QDataStream::ReadCorruptData);
        return QString();
    }
    void OnOpened() override { ++opened; }
    void OnClosed() override { ++closed; }
    void OnBeginUpdate() override { ++begun; }
    void OnEndUpdate() override { ++ended; }

    CTestReg reg;
    int opened = 0;
    int closed = 0;
    int begun = 0;
    int ended = 0;
};

QByteArray ZlibCompress(const QByteArray& plain)
{
    QByteArray out(int(compressBound(uLong(plain.size()))), '\0');
    uLongf size = uLongf(out.size());
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
                  uLong(plain.size()), 6)
        != Z_OK)
        return QByteArray();
    out.resize(int(size));
    return out;
}

// Inflates with plain zlib; *whole tells whether the stream ended exactly at the end
// of the bytes.
QByteArray ZlibInflate(const QByteArray& packed, bool* whole)
{
    z_stream zs = {};
    inflateInit(&zs);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    QByteArray out;
    char chunk[4096];
    int result = Z_OK;
    do
    {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof(chunk);
        result = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk, int(sizeof(chunk) - zs.avail_out));
    } while (result == Z_OK);
    *whole = result == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    return out;
}

QString LoadFile(CTestDocument& doc, const QByteArray& file, QHash<QString, QByteArray>* sections = nullptr)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    if (!compressor.open(QIODevice::ReadOnly))
        return QStringLiteral("<open failed>");
    return doc.Load(nullptr, nullptr, nullptr, QStringLiteral("/tmp/test.vor"), &compressor, sections);
}

QByteArray SaveFile(CTestDocument& doc, const QHash<QString, QByteArray>& sections, QString* error = nullptr,
                    int threads = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        CCmnIOCompressor compressor(&buffer);
        compressor.SetThreadCount(threads);
        compressor.open(QIODevice::WriteOnly);
        const QString result = doc.Save(nullptr, QStringLiteral("/tmp/test.vor"), &compressor, sections);
        if (error)
            *error = result;
    }
    return bytes;
}

void FillSample(CTestDocument& doc)
{
    doc.reg.Add(QStringLiteral("Bramble of Elderhay"), CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 14, 5, 2019));
    doc.reg.Add(QStringLiteral("Lark"));
    doc.reg.Add(QStringLiteral("Rowan Ælfric"), CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 1, 1, 2021));
}

QHash<QString, QByteArray> SampleSections()
{
    return {{QStringLiteral("PRINTPARAMS"), QByteArray("\x0b\x00print", 7)},
            {QStringLiteral("GENERAL"), QByteArray("\x81\x00general", 9)},
            {QStringLiteral("THEMES2"), QByteArray("\x05\x00themes", 8)}};
}

// Big-endian pieces of a hand-made file.
QByteArray I32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

QByteArray Utf16(const QString& text)
{
    QByteArray bytes = I32(quint32(text.size() * 2));
    for (QChar c : text)
        bytes += char(c.unicode() >> 8), bytes += char(c.unicode() & 0xff);
    return bytes;
}

// A date value item as version 12 of the stream writes it: the item's version byte,
// the data type, then the variant: user type 127, not null, the type name with its
// zero, then the single-day form of the date (tag 2, the calendar in the top bits).
QByteArray DateItem(int day, int month, int year)
{
    const quint32 dayNumber = quint32(CCmnDate::DayNumberOf(ECmnCalendar::Gregorian, day, month, year));
    return QByteArray::fromHex("00") + char(CmnDataType_Date) + I32(127) + QByteArray::fromHex("00") + I32(9)
        + QByteArray("CCmnDate\0", 9) + QByteArray::fromHex("02") + I32(0x10000000u | dayNumber);
}

// The whole decompressed content of a small file, assembled by hand: two records, the
// second with two values, and one section.
QByteArray HandMadeContent(quint32 version = 1, quint32 trailer = quint32(kTrailer))
{
    QByteArray c;
    c += I32(quint32(kHeader));
    c += I32(version);
    c += QByteArray::fromHex("6300" "0900");                  // register record, register body
    c += QByteArray::fromHex("0700") + I32(0xFFFFFFFFu);         // allocator, no hint
    c += QByteArray::fromHex("0400") + QByteArray::fromHex("0000000000000002") + I32(2) + I32(0x5) + I32(0);
    c += I32(1) + QByteArray::fromHex("0800") + I32(0);          // record 1: no values
    c += QByteArray::fromHex("7400") + Utf16(QStringLiteral("Heather"));
    c += I32(3) + QByteArray::fromHex("0800") + I32(2);          // record 3: two values
    c += I32(quint32(kDateOfBirth)) + DateItem(29, 2, 2016);
    c += I32(7) + QByteArray::fromHex("00") + char(CmnDataType_String) + I32(10) + QByteArray::fromHex("00")
        + Utf16(QStringLiteral("Bay"));
    c += QByteArray::fromHex("7400") + Utf16(QStringLiteral("Sorrel"));
    c += I32(0);                                               // end of the records
    c += I32(1) + Utf16(QStringLiteral("GENERAL")) + I32(3) + QByteArray("abc");
    c += I32(trailer);
    return c;
}

// The error a damaged file must give, as plain zlib sees the file: one whose inflated
// start is not the header does not appear to be a data file; one whose stream is
// damaged or cut short after the header is corrupted, however small the file; one
// whose stream inflates whole to the content opens as it was.
QString ExpectedError(const QByteArray& damaged, const QByteArray& plain)
{
    bool whole = false;
    const QByteArray inflated = ZlibInflate(damaged, &whole);
    if (inflated.size() < 4 || inflated.left(4) != I32(quint32(kHeader)))
        return CCmnDocument::ReportInvalidFormat();
    if (whole && inflated == plain)
        return QString();
    return CCmnDocument::CorruptedText();
}

// A register of 40,000 animals, several megabytes of content.
void FillLarge(CTestDocument& doc)
{
    for (int i = 0; i < 40000; ++i)
        doc.reg.Add(QStringLiteral("Animal %1 of the large kennel").arg(i),
                    CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 1 + i % 28, 1 + i % 12, 1990 + i % 30));
}

// Its file, made once: saving 40,000 animals under the sanitizers is slow.
const QByteArray& LargeFile()
{
    static const QByteArray file = [] {
        CTestDocument source;
        FillLarge(source);
        return SaveFile(source, SampleSections());
    }();
    return file;
}

QStringList KnownErrors()
{
    return {CCmnDocument::ReportInvalidFormat(), CCmnDocument::CorruptedText(),
            CCmnDocument::ReportUnsupportedVersion()};
}
}

class CCmnDocumentTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lifeFlags();
    void handMadeFileOpens();
    void savedFileHasTheLayout();
    void savingTwiceGivesTheSameBytes();
    void errorTexts_data();
    void errorTexts();
    void articleOfTheTypeName_data();
    void articleOfTheTypeName();
    void truncationAtEveryOffset();
    void flippedBytes_data();
    void flippedBytes();
    void randomBytes();
    void storedCountsAreNotTrusted_data();
    void storedCountsAreNotTrusted();
    void failedSavesAreReported();
    void largeFiles_data();
    void largeFiles();
    void sameFileOnEveryThreadCount();
};

void CCmnDocumentTest::initTestCase()
{
    CmnRegisterDateMetaType();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
}

void CCmnDocumentTest::lifeFlags()
{
    CTestDocument doc;
    QVERIFY(!doc.IsOpen());
    doc.BeginUpdate();
    doc.EndUpdate();
    QCOMPARE(doc.begun + doc.ended, 0); // closed: no notifications

    doc.MarkOpened();
    doc.MarkOpened();
    QCOMPARE(doc.opened, 1);
    doc.BeginUpdate();
    doc.BeginUpdate();
    doc.EndUpdate();
    QCOMPARE(doc.begun, 1);
    QCOMPARE(doc.ended, 0);
    doc.EndUpdate();
    QCOMPARE(doc.ended, 1);

    doc.SetModified(true);
    doc.MarkClosed();
    QVERIFY(!doc.IsOpen());
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.closed, 1);
    doc.Reset();
    QVERIFY(!doc.IsModified());
    QCOMPARE(doc.closed, 2); // also when already closed
}

void CCmnDocumentTest::handMadeFileOpens()
{
    CTestDocument doc;
    QHash<QString, QByteArray> sections;
    QCOMPARE(LoadFile(doc, ZlibCompress(HandMadeContent()), &sections), QString());
    QVERIFY(doc.IsOpen());
    QCOMPARE(doc.opened, 1);
    QCOMPARE(doc.Path(), QStringLiteral("/tmp/test.vor"));
    QCOMPARE(doc.reg.UsedRecNos(), QVector<int>({1, 3}));
    QCOMPARE(doc.reg.NameOf(1), QStringLiteral("Heather"));
    QCOMPARE(doc.reg.NameOf(3), QStringLiteral("Sorrel"));
    const QVariant born = doc.reg.GetRecord(3)->Value(kDateOfBirth, CmnDataType_Date);
    QCOMPARE(born.value<CCmnDate>(), CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 29, 2, 2016));
    QCOMPARE(doc.reg.GetRecord(3)->Value(7, CmnDataType_String).toString(), QStringLiteral("Bay"));
    QCOMPARE(sections, (QHash<QString, QByteArray>{{QStringLiteral("GENERAL"), QByteArray("abc")}}));

    // Version 0 reads like version 1.
    CTestDocument older;
    QCOMPARE(LoadFile(older, ZlibCompress(HandMadeContent(0))), QString());
    QCOMPARE(older.reg.RecordCount(), 2);

    // The program writes the same content back, byte for byte.
    bool whole = false;
    QCOMPARE(ZlibInflate(SaveFile(doc, sections), &whole), HandMadeContent());
    QVERIFY(whole);
}

void CCmnDocumentTest::savedFileHasTheLayout()
{
    CTestDocument doc;
    FillSample(doc);
    QString error = QStringLiteral("<not set>");
    const QByteArray file = SaveFile(doc, SampleSections(), &error);
    QCOMPARE(error, QString());
    QCOMPARE(file.left(2), QByteArray::fromHex("789c"));
    bool whole = false;
    const QByteArray plain = ZlibInflate(file, &whole);
    QVERIFY2(whole, "one zlib stream with nothing after it");

    QDataStream in(plain);
    in.setVersion(12);
    qint32 header = 0, version = 0, hint = 0, wordCount = 0;
    qint8 regTag = 0, regVersion = 0, bodyTag = 0, bodyVersion = 0, allocTag = 0, allocVersion = 0;
    qint8 setTag = 0, setVersion = 0;
    qint64 setCount = 0;
    in >> header >> version >> regTag >> regVersion >> bodyTag >> bodyVersion >> allocTag >> allocVersion >> hint;
    in >> setTag >> setVersion >> setCount >> wordCount;
    QCOMPARE(header, kHeader);
    QCOMPARE(version, 1);
    QCOMPARE(QList<int>({regTag, regVersion, bodyTag, bodyVersion, allocTag, allocVersion, setTag, setVersion}),
             QList<int>({99, 0, 9, 0, 7, 0, 4, 0}));
    QCOMPARE(setCount, qint64(3));
    QVERIFY(wordCount >= 2 && wordCount <= 4096);
    in.skipRawData(wordCount * 4);
    // Records in ascending order, each the values block then the record's own block.
    for (int expected = 1; expected <= 3; ++expected)
    {
        qint32 recNo = 0, count = 0;
        qint8 tag = 0, v = 0;
        in >> recNo >> tag >> v >> count;
        QCOMPARE(recNo, expected);
        QCOMPARE(int(tag), 8);
        for (int i = 0; i < count; ++i)
        {
            qint32 fieldId = 0;
            qint8 itemVersion = 0;
            quint8 type = 0;
            QVariant value;
            in >> fieldId >> itemVersion >> type >> value;
            QCOMPARE(fieldId, kDateOfBirth);
            QCOMPARE(int(type), int(CmnDataType_Date));
            QCOMPARE(QByteArray(value.typeName()), QByteArray("CCmnDate"));
        }
        QString name;
        in >> tag >> v >> name;
        QCOMPARE(name, doc.reg.NameOf(expected));
    }
    qint32 end = -1;
    quint32 sectionCount = 0;
    in >> end >> sectionCount;
    QCOMPARE(end, 0);
    QCOMPARE(sectionCount, 3u);
    QStringList names;
    for (quint32 i = 0; i < sectionCount; ++i)
    {
        QString name;
        QByteArray bytes;
        in >> name >> bytes;
        names.append(name);
        QCOMPARE(bytes, SampleSections().value(name));
    }
    QCOMPARE(names, QStringList({"GENERAL", "PRINTPARAMS", "THEMES2"}));
    qint32 trailer = 0;
    in >> trailer;
    QCOMPARE(trailer, kTrailer);
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
}

void CCmnDocumentTest::savingTwiceGivesTheSameBytes()
{
    CTestDocument doc;
    FillSample(doc);
    // Holes in the numbering and many sections exercise the ordering of both.
    for (int i = 0; i < 40; ++i)
        doc.reg.Add(QStringLiteral("Animal %1").arg(i));
    for (int recNo : {5, 17, 30})
        doc.reg.DeleteRecord(recNo, false);
    QHash<QString, QByteArray> sections = SampleSections();
    for (int i = 0; i < 30; ++i)
        sections.insert(QStringLiteral("S%1").arg(i), QByteArray::number(i));

    const QByteArray first = SaveFile(doc, sections);
    QCOMPARE(SaveFile(doc, sections), first);

    CTestDocument reread;
    QHash<QString, QByteArray> readSections;
    QCOMPARE(LoadFile(reread, first, &readSections), QString());
    QCOMPARE(readSections, sections);
    QCOMPARE(reread.reg.UsedRecNos(), doc.reg.UsedRecNos());
    for (int recNo : doc.reg.UsedRecNos())
    {
        QCOMPARE(reread.reg.NameOf(recNo), doc.reg.NameOf(recNo));
        QVERIFY(reread.reg.GetRecord(recNo)->ValuesEqual(*doc.reg.GetRecord(recNo)));
    }
    QCOMPARE(SaveFile(reread, readSections), first);
}

void CCmnDocumentTest::errorTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const QString invalid = QStringLiteral("Invalid file format - file does not appear to be a Vorlin file");
    const QString corrupted = QStringLiteral("File is corrupted");
    const QString unsupported = QStringLiteral(
        "Unsupported file version.\n\nPossibly you are trying to open a Vorlin data file that was written with a "
        "later version; in this case you should upgrade to the current version of Vorlin.");
    QByteArray otherHeader = HandMadeContent();
    otherHeader[0] = 0x12;

    QTest::newRow("another header") << ZlibCompress(otherHeader) << invalid;
    QTest::newRow("not compressed") << HandMadeContent() << invalid;
    QTest::newRow("empty file") << QByteArray() << invalid;
    QTest::newRow("empty stream") << ZlibCompress(QByteArray()) << invalid;
    QTest::newRow("wrong trailer") << ZlibCompress(HandMadeContent(1, 0x55329fdf)) << corrupted;
    QTest::newRow("short by one byte") << ZlibCompress(HandMadeContent().chopped(1)) << corrupted;
    QTest::newRow("header only") << ZlibCompress(I32(quint32(kHeader))) << corrupted;
    QTest::newRow("checksum cut off") << ZlibCompress(HandMadeContent()).chopped(2) << corrupted;
    QTest::newRow("version 2") << ZlibCompress(HandMadeContent(2)) << unsupported;
    QTest::newRow("version -1") << ZlibCompress(HandMadeContent(0xFFFFFFFFu)) << unsupported;
    QTest::newRow("version 2, nothing after it") << ZlibCompress(I32(quint32(kHeader)) + I32(2)) << unsupported;
}

void CCmnDocumentTest::errorTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    CTestDocument doc;
    QHash<QString, QByteArray> sections{{QStringLiteral("stale"), QByteArray("x")}};
    QCOMPARE(LoadFile(doc, file, &sections), error);
    QVERIFY(!doc.IsOpen());
    QVERIFY(!sections.contains(QStringLiteral("stale")));
}

void CCmnDocumentTest::articleOfTheTypeName_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("consonant") << "Vorlin" << "" << "a Vorlin file";
    QTest::newRow("capital A") << "Amberline" << "" << "an Amberline file";
    QTest::newRow("small a") << "alder" << "" << "an alder file";
    QTest::newRow("other vowel") << "Elderhay" << "" << "a Elderhay file";
    QTest::newRow("explicit type name") << "Vorlin" << "Animal register" << "an Animal register";
}

void CCmnDocumentTest::articleOfTheTypeName()
{
    QFETCH(QString, application);
    QFETCH(QString, typeName);
    QFETCH(QString, expected);
    const CCmnApplicationDescriptor saved = *CmnAppDescriptor();
    CCmnApplicationDescriptor descriptor = saved;
    descriptor.SetApplicationName(application);
    descriptor.documentTypeName = typeName;
    CmnPublishAppDescriptor(descriptor);
    const QString text = CCmnDocument::ReportInvalidFormat();
    CmnPublishAppDescriptor(saved);
    QCOMPARE(text, QStringLiteral("Invalid file format - file does not appear to be ") + expected);
}

void CCmnDocumentTest::truncationAtEveryOffset()
{
    CTestDocument source;
    FillSample(source);
    const QByteArray file = SaveFile(source, SampleSections());
    bool whole = false;
    const QByteArray plain = ZlibInflate(file, &whole);

    // The content cut anywhere (and compressed properly): after the header always
    // "File is corrupted", whatever the cut falls into.
    for (int size = 0; size < plain.size(); ++size)
    {
        CTestDocument doc;
        const QString error = LoadFile(doc, ZlibCompress(plain.left(size)));
        const QString expected = size < 4 ? CCmnDocument::ReportInvalidFormat() : CCmnDocument::CorruptedText();
        QVERIFY2(error == expected, qPrintable(QStringLiteral("content cut at %1: %2").arg(size).arg(error)));
    }
    // The compressed file cut anywhere, down to the last byte of its checksum: once the
    // header has come through, "File is corrupted".
    for (int size = 0; size < file.size(); ++size)
    {
        CTestDocument doc;
        const QString error = LoadFile(doc, file.left(size));
        const QString expected = ExpectedError(file.left(size), plain);
        QVERIFY2(error == expected && !error.isEmpty(),
                 qPrintable(QStringLiteral("file cut at %1: %2, not %3").arg(size).arg(error, expected)));
        QVERIFY(!doc.IsOpen());
    }
}

// Every byte is flipped, of the file as saved and of its content compressed anew; the
// bytes are dealt out over rows so that the long work can run as shares side by side.
constexpr int kFlippedParts = 4;

void CCmnDocumentTest::flippedBytes_data()
{
    QTest::addColumn<bool>("fContent");
    QTest::addColumn<int>("part");
    for (bool fContent : {false, true})
        for (int part = 0; part < kFlippedParts; ++part)
            QTest::addRow("%s, bytes %d of every %d", fContent ? "content" : "compressed file", part + 1,
                          kFlippedParts)
                << fContent << part;
}

void CCmnDocumentTest::flippedBytes()
{
    QFETCH(bool, fContent);
    QFETCH(int, part);
    CTestDocument source;
    FillSample(source);
    const QByteArray file = SaveFile(source, SampleSections());
    bool whole = false;
    const QByteArray plain = ZlibInflate(file, &whole);

    // In the compressed file the checksum catches every change of the content, but
    // only at the end: the reader sees the damaged content first and must survive it,
    // and call the file corrupted once its header came through, whatever the damaged
    // bytes say (a later version, say). (A few bits, such as the padding after the last
    // block, carry nothing; the file then reads as it was.)
    for (int i = part; !fContent && i < file.size(); i += kFlippedParts)
    {
        for (char mask : {char(0x01), char(0x80), char(0xff)})
        {
            QByteArray damaged = file;
            damaged[i] = char(damaged.at(i) ^ mask);
            CTestDocument doc;
            QHash<QString, QByteArray> sections;
            const QString error = LoadFile(doc, damaged, &sections);
            const QString expected = ExpectedError(damaged, plain);
            const QString where =
                QStringLiteral("byte %1 ^ %2: %3, not %4").arg(i).arg(int(uchar(mask))).arg(error, expected);
            QVERIFY2(error == expected, qPrintable(where));
            if (error.isEmpty())
                QVERIFY2(SaveFile(doc, sections) == file, qPrintable(where));
        }
    }
    // A change in content that is compressed properly may still read (a letter of a
    // name); anything else ends in one of the known errors.
    for (int i = part; fContent && i < plain.size(); i += kFlippedParts)
    {
        for (char mask : {char(0x01), char(0x80), char(0xff)})
        {
            QByteArray damaged = plain;
            damaged[i] = char(damaged.at(i) ^ mask);
            CTestDocument doc;
            const QString error = LoadFile(doc, ZlibCompress(damaged));
            QVERIFY2(error.isEmpty() || KnownErrors().contains(error),
                     qPrintable(QStringLiteral("content byte %1: %2").arg(i).arg(error)));
        }
    }
}

void CCmnDocumentTest::randomBytes()
{
    QRandomGenerator random(20261212);
    for (int round = 0; round < 300; ++round)
    {
        QByteArray noise(int(random.bounded(3000)), '\0');
        for (char& c : noise)
            c = char(random.bounded(256));
        CTestDocument doc;
        QCOMPARE(LoadFile(doc, noise), CCmnDocument::ReportInvalidFormat());
        // Behind a valid header and version the noise reaches the register reader.
        CTestDocument deeper;
        const QString error = LoadFile(deeper, ZlibCompress(I32(quint32(kHeader)) + I32(1) + noise));
        QVERIFY2(KnownErrors().contains(error) && !error.isEmpty(), qPrintable(error));
        // And behind a valid register, the sections reader.
        const QByteArray content = HandMadeContent();
        const int sectionsAt = content.size() - 4 - (4 + 4 + 14 + 4 + 3);
        CTestDocument last;
        const QString sectionsError = LoadFile(last, ZlibCompress(content.left(sectionsAt) + noise));
        QVERIFY2(sectionsError == CCmnDocument::CorruptedText(), qPrintable(sectionsError));
    }
}

void CCmnDocumentTest::storedCountsAreNotTrusted_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray start = I32(quint32(kHeader)) + I32(1) + QByteArray::fromHex("63000900");
    const QByteArray allocator = QByteArray::fromHex("0700") + I32(0xFFFFFFFFu) + QByteArray::fromHex("0400")
        + QByteArray::fromHex("0000000000000001") + I32(2) + I32(1) + I32(0);
    const QByteArray registerEnd = I32(1) + QByteArray::fromHex("0800") + I32(0) + QByteArray::fromHex("7400")
        + Utf16(QStringLiteral("A")) + I32(0);

    QTest::newRow("bit set word count") << start + QByteArray::fromHex("0700") + I32(0xFFFFFFFFu)
            + QByteArray::fromHex("0400") + QByteArray::fromHex("000000007fffffff") + I32(0x7ffffffe);
    QTest::newRow("value count") << start + allocator + I32(1) + QByteArray::fromHex("0800") + I32(0x7fffffff);
    QTest::newRow("name length") << start + allocator + I32(1) + QByteArray::fromHex("0800") + I32(0)
            + QByteArray::fromHex("7400") + I32(0x7ffffffe) + QByteArray("Ab");
    QTest::newRow("record number") << start + allocator + I32(0x7fffffff) + QByteArray::fromHex("0800") + I32(0);
    QTest::newRow("section count") << start + allocator + registerEnd + I32(0xffffffffu) + Utf16("GENERAL")
            + I32(1) + QByteArray("x");
    QTest::newRow("section length") << start + allocator + registerEnd + I32(1) + Utf16("GENERAL")
            + I32(0xfffffffeu) + QByteArray("x");
    QTest::newRow("section name length") << start + allocator + registerEnd + I32(1) + I32(0xfffffffcu);
}

void CCmnDocumentTest::storedCountsAreNotTrusted()
{
    QFETCH(QByteArray, content);
    CTestDocument doc;
    QCOMPARE(LoadFile(doc, ZlibCompress(content + I32(quint32(kTrailer)))), CCmnDocument::CorruptedText());
}

// A file of several megabytes is read while a second thread inflates it ahead of the
// reader; it reads whole or fails as a small one does, wherever it is damaged.
void CCmnDocumentTest::largeFiles_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("at"); // per mille of the content or of the file
    QTest::addColumn<QString>("error");
    const QString corrupted = CCmnDocument::CorruptedText();
    enum { None, CutContent, MoreContent, CutFile, FlipFileByte, AppendAfterStream };
    QTest::newRow("whole") << int(None) << 0 << QString();
    for (int at : {10, 300, 650, 999})
        QTest::newRow(qPrintable(QStringLiteral("content cut at %1/1000").arg(at))) << int(CutContent) << at << corrupted;
    QTest::newRow("content after the trailer") << int(MoreContent) << 0 << corrupted;
    for (int at : {500, 999})
        QTest::newRow(qPrintable(QStringLiteral("file cut at %1/1000").arg(at))) << int(CutFile) << at << corrupted;
    QTest::newRow("checksum cut off") << int(CutFile) << 1000 << corrupted;
    QTest::newRow("damaged in the middle") << int(FlipFileByte) << 500 << corrupted;
    QTest::newRow("damaged in the checksum") << int(FlipFileByte) << 1000 << corrupted;
    QTest::newRow("bytes after the compressed stream") << int(AppendAfterStream) << 0 << QString();
}

void CCmnDocumentTest::largeFiles()
{
    QFETCH(int, damage);
    QFETCH(int, at);
    QFETCH(QString, error);
    const QByteArray& file = LargeFile();
    bool whole = false;
    const QByteArray plain = ZlibInflate(file, &whole);
    QVERIFY(plain.size() > 2 * 1024 * 1024);

    QByteArray damaged = file;
    switch (damage) {
    case 1:
        damaged = ZlibCompress(plain.left(int(qint64(plain.size()) * at / 1000)));
        break;
    case 2:
        damaged = ZlibCompress(plain + QByteArray(5000, 'x'));
        break;
    case 3:
        damaged = file.left(at == 1000 ? file.size() - 2 : int(qint64(file.size()) * at / 1000));
        break;
    case 4:
    {
        const int i = qMin(file.size() - 1, int(qint64(file.size()) * at / 1000));
        damaged[i] = char(damaged.at(i) ^ 0x55);
        break;
    }
    case 5:
        damaged += QByteArray(100, 'z');
        break;
    default:
        break;
    }
    CTestDocument doc;
    QHash<QString, QByteArray> sections;
    const QString result = LoadFile(doc, damaged, &sections);
    QCOMPARE(result, error);
    if (error.isEmpty()) {
        QCOMPARE(doc.reg.RecordCount(), 40000);
        QCOMPARE(SaveFile(doc, sections), file);
    }
}

// A large file is compressed on several threads: the bytes are the same on one, two
// and eight, and the file is one standard zlib stream that Python's zlib inflates
// whole, hardly larger than the content compressed in one go.
void CCmnDocumentTest::sameFileOnEveryThreadCount()
{
    CTestDocument doc;
    FillLarge(doc);
    const QByteArray file = SaveFile(doc, SampleSections(), nullptr, 1);
    QCOMPARE(SaveFile(doc, SampleSections(), nullptr, 2), file);
    QCOMPARE(SaveFile(doc, SampleSections(), nullptr, 8), file);
    QCOMPARE(LargeFile(), file);
    bool whole = false;
    const QByteArray plain = ZlibInflate(file, &whole);
    QVERIFY(whole);
    QVERIFY(plain.size() > 4 * CCmnIOCompressor::BlockSize);
    const QByteArray oneShot = ZlibCompress(plain);
    QVERIFY2(file.size() <= oneShot.size() * 1.03,
             qPrintable(QStringLiteral("%1 bytes, %2 in one go").arg(file.size()).arg(oneShot.size())));

    QTemporaryDir dir;
    QFile saved(dir.filePath(QStringLiteral("large.vor")));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    QCOMPARE(saved.write(file), qint64(file.size()));
    saved.close();
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(VORLIN_SOURCE_DIR "/tests/app/document/check_zlib_stream.py"),
                                             QStringLiteral("15"), saved.fileName()});
    QVERIFY(python.waitForFinished(120000));
    const QString outside = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
    QCOMPARE(outside, QStringLiteral("ok %1 %2 %3")
                          .arg(plain.size())
                          .arg(QString::fromLatin1(QCryptographicHash::hash(plain, QCryptographicHash::Sha256).toHex()))
                          .arg(oneShot.size()));
}

void CCmnDocumentTest::failedSavesAreReported()
{
    CTestDocument doc;
    FillSample(doc);

    // A device that refuses bytes after a while, under the compressor.
    {
        class CFailingDevice : public QIODevice
        {
        protected:
            qint64 readData(char*, qint64) override { return -1; }
            qint64 writeData(const char*, qint64) override
            {
                setErrorString(QStringLiteral("No space left on device"));
                return -1;
            }
        } failing;
        failing.open(QIODevice::WriteOnly);
        CCmnIOCompressor compressor(&failing);
        QVERIFY(compressor.open(QIODevice::WriteOnly));
        QCOMPARE(doc.Save(nullptr, QString(), &compressor, SampleSections()), CCmnDocument::WriteErrorText());
        QCOMPARE(doc.UpdateDepth(), 0);
    }

    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");

    // A full disk under the compressor: the end of the stream cannot be written.
    {
        QFile full(QStringLiteral("/dev/full"));
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        CCmnIOCompressor compressor(&full);
        QVERIFY(compressor.open(QIODevice::WriteOnly));
        QCOMPARE(doc.Save(nullptr, QString(), &compressor, SampleSections()), CCmnDocument::WriteErrorText());
    }
    // The compressor opening the full disk itself.
    {
        QFile full(QStringLiteral("/dev/full"));
        CCmnIOCompressor compressor(&full);
        QVERIFY(compressor.open(QIODevice::WriteOnly));
        QString result = doc.Save(nullptr, QString(), &compressor, SampleSections());
        if (result.isEmpty()) // the file's buffer took the bytes; closing it must fail
            QVERIFY(full.error() != QFileDevice::NoError);
        else
            QCOMPARE(result, CCmnDocument::WriteErrorText());
    }
    // A full disk given directly, buffered: the flush at the end fails.
    {
        QFile full(QStringLiteral("/dev/full"));
        QVERIFY(full.open(QIODevice::WriteOnly));
        QCOMPARE(doc.Save(nullptr, QString(), &full, SampleSections()), CCmnDocument::WriteErrorText());
    }
    // A save that succeeds leaves the compressor closed and its stream whole.
    QString error = QStringLiteral("<not set>");
    const QByteArray file = SaveFile(doc, SampleSections(), &error);
    QCOMPARE(error, QString());
    bool whole = false;
    ZlibInflate(file, &whole);
    QVERIFY(whole);
}

VORLIN_TEST_MAIN(CCmnDocumentTest)
#include "CmnDocumentTest.moc"
