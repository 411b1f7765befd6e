// Writes the seed corpus of the fuzz targets from values the program makes itself:
//     fuzz_seeds <folder>      (scripts/build-test fuzz_seeds, then build-test/fuzz/fuzz_seeds fuzz/corpus)
// Each target's folder gets files named seed-*; hand-made edge cases (edge-*) are
// kept in the repository beside them and not touched here.
#include "FuzzDocument.h"
#include "FuzzSupport.h"
#include "LegacyFuzzKind.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/samplegen/SampleGenerator.h"
#include "app/samplegen/SampleSeed.h"
#include "breeding/import/BioImportColsSpec.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "tests/breeding/legacy/BioLegacyTestFiles.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/dates/CmnDate.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"
#include "common/text/CmnStream.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextFile.h"
#include "common/text/CmnTextReader.h"

namespace
{
QString g_root;
bool g_ok = true;

void Write(const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString folder = g_root + QLatin1Char('/') + target;
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/seed-") + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        g_ok = false;
    }
}

QByteArray SaveDocument(CDocument& document, const QHash<QString, QByteArray>& sections)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::WriteOnly);
    if (!document.Save(nullptr, QStringLiteral("seed.vor"), &compressor, sections).isEmpty())
        g_ok = false;
    return bytes;
}

CCmnDate Day(int day, int month, int year)
{
    return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, day, month, year);
}

// A sire, a dam and two of their young, with dates, a title and a range of days.
void FillFamily(CBioReg& reg)
{
    const int sire = reg.AddNewRecord(QStringLiteral("Bramble of Elderhay"), false);
    const int dam = reg.AddNewRecord(QStringLiteral("Lark"), false);
    reg.Animal(sire)->SetSex(1);
    reg.Animal(sire)->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH."));
    reg.Animal(sire)->SetValue(BioRegField_DateOfBirth, CmnDataType_Date, QVariant::fromValue(Day(14, 5, 2015)));
    reg.Animal(dam)->SetSex(2);
    for (const QString& name : {QStringLiteral("Rowan"), QStringLiteral("Älva ✓")})
    {
        const int young = reg.AddNewRecord(name, false);
        reg.Animal(young)->SetSire(sire);
        reg.Animal(young)->SetDam(dam);
        reg.Animal(young)->SetValue(
            BioRegField_DateOfDeath, CmnDataType_Date,
            QVariant::fromValue(CCmnDate::FromDayNumbers(Day(1, 1, 2023).FirstDayNumber(),
                                                         Day(31, 12, 2023).LastDayNumber(), ECmnCalendar::Gregorian)));
    }
    reg.MarkChildrenIndexStale();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
}

// Which targets a data file seeds: the document target takes its compressed bytes, the
// others its decompressed stream.
enum
{
    ForDocument = 1,
    ForStream = 2,
    ForChart = 4,
};

void WriteDocument(const QString& name, const QByteArray& file, int targets)
{
    if (targets & ForDocument)
        Write(QStringLiteral("document"), name, file);
    const QByteArray stream = FuzzDecompressFile(file);
    if (stream.isEmpty())
    {
        std::fprintf(stderr, "%s does not inflate\n", qPrintable(name));
        g_ok = false;
        return;
    }
    if (targets & ForStream)
        Write(QStringLiteral("documentstream"), name, stream);
    if (targets & ForChart)
        Write(QStringLiteral("chart"), name, stream);
}

// About length characters of the unit, repeated.
QString Repeated(const QString& unit, int length)
{
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

void DocumentSeeds()
{
    CDocument empty;
    empty.ResetRegister(nullptr);
    WriteDocument(QStringLiteral("empty"), SaveDocument(empty, {}), ForDocument | ForStream);

    CDocument family;
    family.ResetRegister(nullptr);
    FillFamily(*family.Register());
    WriteDocument(QStringLiteral("family"), SaveDocument(family, {}), ForDocument | ForStream);
    WriteDocument(QStringLiteral("family-settings"), SaveDocument(family, SaveDocumentSections(CDocumentSettingsBundle())),
                  ForDocument | ForStream | ForChart);
}

// Built as the program builds its samples; the error text, empty when it worked.
QString BuildSample(const QString& name, CDocument& document, CDocumentSettingsBundle& bundle)
{
    bool fOk = false;
    const QString path = QStringLiteral(VORLIN_SAMPLE_SEEDS "/%1.seed").arg(name);
    const QStringList lines = CmnReadTextFileLines(path, &fOk);
    if (!fOk)
        return path + QStringLiteral(": cannot be read");
    CSampleSeed seed;
    QString error;
    if (!seed.Parse(lines, &error))
        return error;
    return CSampleGenerator::Build(seed, document, bundle);
}

// Three of the program's samples, and files whose well-formed texts are long enough
// to hold up whatever lays them out in time that grows faster than their length (for
// the chart target; in the others they would only make every input slower).
void SampleAndLongTextSeeds()
{
    for (const QString& name : {QStringLiteral("dog"), QStringLiteral("horse"), QStringLiteral("userfields")})
    {
        CDocument document;
        CDocumentSettingsBundle bundle;
        const QString error = BuildSample(name, document, bundle);
        if (!error.isEmpty())
        {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
            g_ok = false;
            continue;
        }
        WriteDocument(QStringLiteral("sample-") + name, SaveDocument(document, SaveDocumentSections(bundle)),
                      ForDocument | ForStream | ForChart);
        if (name != QLatin1String("userfields"))
            continue;
        // The subject (record 1) with every text of its own and its name very long:
        // the chart's title, cells and details box and the list all show them.
        CBioReg& reg = *document.Register();
        CBioRegRecord* subject = reg.Animal(1);
        if (!subject)
            continue;
        for (const CCmnRegFieldValue& value : QVector<CCmnRegFieldValue>(subject->Values()))
            if (value.nType == CmnDataType_String)
                subject->SetValue(value.nFieldId, value.nType, Repeated(value.value.toString() + QLatin1Char(' '), 5000));
        subject->SetName(Repeated(QStringLiteral("Long Name "), 30000));
        reg.RebuildIndexes();
        reg.RebuildMetadata();
        WriteDocument(QStringLiteral("long-texts"), SaveDocument(document, SaveDocumentSections(bundle)),
                      ForDocument | ForChart);
    }

    // One word of 100,000 characters: a name no line can break.
    CDocument document;
    document.ResetRegister(nullptr);
    CBioReg& reg = *document.Register();
    const int subject = reg.AddNewRecord(Repeated(QStringLiteral("Amberley"), 100000), false);
    const int sire = reg.AddNewRecord(QStringLiteral("Sire"), false);
    const int dam = reg.AddNewRecord(QStringLiteral("Dam"), false);
    reg.Animal(subject)->SetSire(sire);
    reg.Animal(subject)->SetDam(dam);
    reg.MarkChildrenIndexStale();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
    WriteDocument(QStringLiteral("long-word"), SaveDocument(document, SaveDocumentSections(CDocumentSettingsBundle())),
                  ForDocument | ForChart);
}

void SectionSeeds()
{
    const QString names[] = {
        CDocumentSettingsBundle::GeneralSection,     CDocumentSettingsBundle::FieldsSection,
        CDocumentSettingsBundle::PrintParamsSection, CDocumentSettingsBundle::ThemesSection,
        CDocumentSettingsBundle::PedigreeSection,
    };
    const QHash<QString, QByteArray> sections = SaveDocumentSections(CDocumentSettingsBundle());
    for (int i = 0; i < int(sizeof(names) / sizeof(names[0])); ++i)
        if (sections.contains(names[i]))
            Write(QStringLiteral("sections"), names[i].toLower(), char(i) + sections.value(names[i]));

    // The pedigree chart's settings with every part in use: a portrait page, all four
    // ornaments, six generations with stored columns for two panels, the details box.
    CBioRegPedigreeSettings pedigree;
    pedigree.landscape = 0;
    pedigree.fShowRightHeaderOrnament = true;
    pedigree.fShowLeftFooterOrnament = true;
    pedigree.fShowRightFooterOrnament = true;
    pedigree.generationsShown = 6;
    CCmnFormBoxPropSplit columns;
    columns.fSideBySide = true;
    columns.SetFraction(0, 0.3);
    columns.SetFraction(2, 0.1);
    pedigree.SetPanelSplit(0, columns);
    pedigree.SetPanelSplit(3, columns);
    pedigree.fHasDetails = true;
    pedigree.fHasPhoto = false;
    Write(QStringLiteral("sections"), QStringLiteral("pedigree-full"), char(4) + pedigree.ToByteArray());
    // Older files: the same records under the old section name (index 6), the last
    // one in version 0, without the details box.
    QByteArray old = CBioRegPedigreeSettings().ToByteArray();
    old.chop(7);
    old += QByteArray::fromHex("6600" "01" "01" "01");
    Write(QStringLiteral("sections"), QStringLiteral("oldpedigree-version0"), char(6) + old);
}

// The old format as earlier programs wrote it: entries of element name and bytes.
QByteArray OldTheme(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << qint8(34) << qint8(0);
    for (const auto& entry : entries)
        stream << qint8(1) << entry.first << entry.second;
    stream << qint8(0) << qint8(-123) << qint8(0);
    return bytes;
}

void OldThemeSeeds()
{
    CCmnThemedFormBoxGenericLayout layout;
    layout.fUnsetTextcolor = false;
    layout.textcolor.color = Qt::red;
    const QByteArray theme =
        OldTheme({{QStringLiteral("BIO-REGRECORDANIPED-TITLE-LAYOUT"), layout.ToByteArray()},
                  {QStringLiteral("BIO-REGRECORDTRIALMATING-RIGHTHEADERORNAMENT-LAYOUT"), layout.ToByteArray()}});
    Write(QStringLiteral("oldtheme"), QStringLiteral("theme"), '\0' + theme);
    Write(QStringLiteral("oldtheme"), QStringLiteral("empty-theme"), '\0' + OldTheme({}));

    QByteArray collection;
    {
        auto stream = CmnMakeByteArrayStream(&collection, QIODevice::WriteOnly);
        stream << qint8(5) << qint8(0);
    }
    collection += OldTheme({});
    {
        QByteArray rest;
        auto stream = CmnMakeByteArrayStream(&rest, QIODevice::WriteOnly);
        stream << QStringLiteral("Default") << QStringLiteral("Show") << quint32(1) << QStringLiteral("Show");
        collection += rest;
    }
    collection += theme;
    {
        QByteArray rest;
        auto stream = CmnMakeByteArrayStream(&rest, QIODevice::WriteOnly);
        stream << QString();
        collection += rest;
    }
    Write(QStringLiteral("oldtheme"), QStringLiteral("collection"), '\1' + collection);
    Write(QStringLiteral("sections"), QStringLiteral("themes"), char(5) + collection);
}

void DateSeeds()
{
    const CCmnDate date = Day(17, 5, 1987);
    QByteArray binary;
    {
        auto stream = CmnMakeByteArrayStream(&binary, QIODevice::WriteOnly);
        date.Save(stream);
    }
    Write(QStringLiteral("date"), QStringLiteral("binary"), QByteArray("\3\0", 2) + binary);
    const QStringList& patterns = CCmnDate::InputFormats();
    for (int i = 0; i < patterns.size() && i < 50; ++i)
        Write(QStringLiteral("date"), QStringLiteral("pattern-%1").arg(i),
              QByteArray(1, '\0') + char(i * 5) + date.ToString(patterns.at(i), ECmnCalendar::Gregorian).toUtf8());
    Write(QStringLiteral("date"), QStringLiteral("gedcom"), QByteArray("\2\0@#DJULIAN@ 4 OCT 1582", 24));
    Write(QStringLiteral("date"), QStringLiteral("own-pattern"), QByteArray("\1\0" "17.5.1987\0" "d.m.yyyy", 20));
}

// Files of the older programs, written by the tests' writer of their format: each
// product's editions and the oldest versions of every chunk.
void LegacySeeds()
{
    // A first byte 0 for whole files.
    const QString target = QStringLiteral("legacy");
    const QByteArray file(1, '\0');
    Write(target, QStringLiteral("lothmere"), file + BioLegacyTestLothmereFile());
    Write(target, QStringLiteral("kestrova-generic"), file + BioLegacyTestKestrovaFile(8, 3));
    Write(target, QStringLiteral("kestrova-dog"), file + BioLegacyTestKestrovaFile(3, 2, "dog"));
    Write(target, QStringLiteral("lothmere-cat-many"), file + BioLegacyTestKestrovaFile(70, 4, "lmcat"));
    BioLegacyTestFileOptions oldest;
    oldest.edition = "bird";
    oldest.docVersion = 0;
    oldest.regDocVersion = 0;
    oldest.regVersion = 0;
    oldest.clusterVersion = 0;
    BioLegacyTestUseEdition(oldest.edition);
    const CBioLegacyDataImport_EntSchema& animals = *BioLegacyEntSchemaOfKind(1);
    for (int n = 0; n < 4; ++n)
        oldest.registers[1].records[n] = BioLegacyTestPackRecord(animals, BioLegacyTestRecordValues(animals, n));
    Write(target, QStringLiteral("kestrova-oldest"), file + BioLegacyTestFile(oldest));

    // A first byte 1 for single records of the fuzz target's own kind.
    const QByteArray record(1, '\1');
    CBioLegacyDataImport_EntSchema schema;
    LegacyFuzzBuildSchema(schema);
    BioLegacyTestRecord values;
    values.bools[12] = true;
    values.bools[13] = false;
    values.texts[2] = "Bramble of Elderhay";
    values.encodedTexts[5] = QByteArray::fromHex("22000204"); // tokens 0 and 4, two spaces between
    values.dates[41] = {2004, 2, 29};
    values.times[28] = 1439;
    values.currencies[17] = (5 << 24) | 12;
    values.refs[21] = 0xFFFFF;
    values.ints[60] = -70000;
    values.ints[61] = 8191;
    Write(target, QStringLiteral("record-every-type"), record + BioLegacyTestPackRecord(schema, values));
    values.texts[2] = QByteArray(300, 'Z');
    Write(target, QStringLiteral("record-long-text"), record + BioLegacyTestPackRecord(schema, values, false));
    // Version 0: BOOL 13, Text 99, 2 and 5 (a token item), nothing else.
    Write(target, QStringLiteral("record-version0"),
          record + QByteArray::fromHex("9500" "80" "e0" "83616263" "8441626364" "020004"));
    // Version 1: a flag byte and Int 60 alone.
    Write(target, QStringLiteral("record-version1"), record + QByteArray::fromHex("950101" "80" "05"));
}

// ---- Long text files -------------------------------------------------------------

// The text reader decodes a file this many bytes at a time, and the import wizard
// deduces the character set and columns from a head of the same length.
constexpr int kChunk = CCmnTextReader::kChunkSize;

// Exactly size bytes of plain lines, each ended by lineEnd but the last, which is cut
// where the size ends: what comes next continues it.
QByteArray Filler(int size, const QByteArray& lineEnd)
{
    QByteArray bytes;
    for (int n = 1; bytes.size() < size; ++n)
        bytes += "Line " + QByteArray::number(n) + ": Bramble of Elderhay, born in the spring" + lineEnd;
    bytes.truncate(size);
    return bytes;
}

// UTF-8 text with CR LF line ends, read as such (first byte 24: UTF-8, CRLF, no mark):
// a character of three bytes lies across the end of the first 10,000 bytes and a CR LF
// pair across the end of the next 10,000. UTF-16 with its mark, read as detected (first
// byte 192): a character outside the basic plane lies across the first 10,000 bytes.
void TextReaderSeeds()
{
    QByteArray utf8 = Filler(kChunk - 1, "\r\n") + "\xE2\x82\xAC";
    utf8 += Filler(2 * kChunk - 1 - utf8.size(), "\r\n") + "\r\nThe last line\r\n";
    Write(QStringLiteral("textreader"), QStringLiteral("long-utf8-crlf"), char(24) + utf8);

    // The mark takes two bytes and every character two: the pair's first half ends the
    // first 10,000 bytes.
    QString text = QString::fromLatin1(Filler(kChunk / 2 - 2, "\n"));
    text += QString::fromUcs4(U"\U0001F40E") + QStringLiteral(" the horse\nThe last line\n");
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : text)
        utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    Write(QStringLiteral("textreader"), QStringLiteral("long-utf16"), char(192) + utf16);
}

// A record as spreadsheet programs write one: comma-separated, a value quoted only
// when it holds a separator, a quote or a line break, with its quotes doubled.
QByteArray CommaLine(const QStringList& fields, const QByteArray& lineEnd)
{
    QStringList values;
    for (QString value : fields)
    {
        if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n')))
            value = QLatin1Char('"') + value.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        values << value;
    }
    return values.join(QLatin1Char(',')).toUtf8().replace("\n", lineEnd) + lineEnd;
}

QByteArray SpreadsheetLine(const QStringList& fields)
{
    return CommaLine(fields, "\r\n");
}

// A spreadsheet's file (UTF-8 with its mark, CR LF, first byte 0: the format deduced)
// of 11,000 bytes: a quoted value of several lines, with doubled quotes and separators
// in it, begins in the first 10,000 bytes (the head the format is deduced from, which
// the text reader decodes at a time) and ends after them, a two-byte letter across
// their end.
void CsvSeeds()
{
    QByteArray file = "\xEF\xBB\xBF" + SpreadsheetLine({"ID", "Name", "Notes", "Born"});
    const QString notes[] = {QStringLiteral("plain"), QStringLiteral("a, b"), QStringLiteral("say \"hi\""),
                             QString()};
    bool fAcross = false;
    for (int i = 1; file.size() < kChunk + 1000; ++i)
    {
        QStringList fields{QString::number(i), QStringLiteral("Animal %1").arg(i), notes[i % 4],
                           QStringLiteral("%1-%2-%3").arg(1990 + i % 30).arg(1 + i % 12).arg(1 + i % 28)};
        if (!fAcross && file.size() > kChunk - 200)
        {
            // Padding before the letter puts its first byte last in the head.
            for (int pad = 0;; ++pad)
            {
                fields[2] = QStringLiteral("Kept \"in\" the\nbarn, ") + QString(pad, QLatin1Char('x')) +
                            QStringLiteral("\u00E9\nthen, \"sold\"");
                const QByteArray line = SpreadsheetLine(fields);
                if (file.size() + line.indexOf("\xC3\xA9") >= kChunk - 1)
                    break;
            }
            fAcross = true;
        }
        file += SpreadsheetLine(fields);
    }
    Write(QStringLiteral("csv"), QStringLiteral("long"), QByteArray(1, '\0') + file);
}

// A delimited file of 2,100 animals, read with the fuzz target's first columns (first
// byte 0: integer IDs, names, sexes, dates, a number) and with the columns deduced from
// its head (first byte 128; the record cut at the head's end makes the IDs text): more
// records than the import's reading thread hands on at once (2,048), and longer than
// the 10,000 bytes the format and the columns are deduced from. The records of the
// head have every column; the later ones only the ID and the parents, to keep the file
// small. Names of several lines lie across the end of the head and on either side of
// the hand-off; parents are named before and after their young and across the hand-off,
// one parent is not in the file, two animals are each other's sire across the hand-off,
// one is its own sire, one line has no ID and one repeats an ID.
void CsvImportSeeds()
{
    const int count = 2100;
    // IDs out of order, as a file sorted by name has them.
    const auto id = [](int i) { return QString::number(1 + (i * 389) % 4099); };
    QByteArray file = CommaLine({"ID", "NAME", "SIRE", "DAM", "SEX", "DOB", "W"}, "\n");
    bool fAcross = false;
    for (int i = 0; i < count; ++i)
    {
        QString sire = i >= 8 ? id(i - 7 - i % 5) : QString();
        if (i % 13 == 0 && i + 3 < count)
            sire = id(i + 3);
        if (i % 97 == 0)
            sire = QString::number(90000 + i);
        if (i == 500)
            sire = id(500);
        if (i == 2040 || i == 2060)
            sire = id(4100 - i);
        const QString dam = i >= 3 && i % 4 == 0 ? id(i - 3) : QString();
        QString name = QStringLiteral("Animal %1").arg(i);
        if (i == 2047 || i == 2048)
            name = QStringLiteral("Bramble\nof Elderhay %1").arg(i);
        QStringList fields{i == 1500 ? QString() : i == 1600 ? id(3) : id(i)};
        if (file.size() < kChunk)
        {
            if (!fAcross && file.size() > kChunk - 60)
            {
                name = QStringLiteral("Kell, Rowan\n\n") + QString(100, QLatin1Char('r')) + QStringLiteral("\nof Ash");
                fAcross = true;
            }
            fields << name << sire << dam << QString(i % 2 ? QStringLiteral("M") : QStringLiteral("F"))
                   << QStringLiteral("%1/%2/%3").arg(1 + i % 28).arg(1 + i % 12).arg(1990 + i % 30)
                   << QStringLiteral("%1.%2").arg(i % 40).arg(i % 10);
        }
        else
            fields << (name.contains(QLatin1Char('\n')) ? name : QString()) << sire << dam;
        file += CommaLine(fields, "\n");
    }
    Write(QStringLiteral("csvimport"), QStringLiteral("long"), '\0' + file);
    Write(QStringLiteral("csvimport"), QStringLiteral("long-deduced"), char(0x80) + file);
}

// ---- The older programs' files through the import ----------------------------------

// A family in a file of each older program, for the import's conversion (first byte:
// the fields as the import fills them from the file, or all of them with long titles):
// named animals of both sexes with titles, suffixes and dates, young of a sire and a
// dam, a sire named after its young, a pair that are each other's sire, an animal that
// is its own sire, a parent the file does not hold, and the contacts that breeder and
// owner fields name. Field numbers as the import takes them for each program.
void LegacyImportSeeds()
{
    const QString target = QStringLiteral("legacyimport");
    struct SFields
    {
        QByteArray edition;
        int name, sex, sire, dam, title, birth, owner, breeder, contactName;
    };
    const SFields programs[] = {{"generic", 15, 17, 27, 28, 83, 30, 24, 25, 95},
                                {"lmgeneric", 34, 39, 45, 46, 35, 47, 43, 44, 64}};
    for (const SFields& p : programs)
    {
        BioLegacyTestUseEdition(p.edition);
        BioLegacyTestFileOptions options;
        options.edition = p.edition;
        if (p.edition == "lmgeneric")
        {
            options.regVersion = 4;
            options.regDocVersion = 4;
            options.clusterVersion = 0;
        }
        const CBioLegacyDataImport_EntSchema& animals = *BioLegacyEntSchemaOfKind(1);
        const CBioLegacyDataImport_EntSchema& contacts = *BioLegacyEntSchemaOfKind(0);
        // Record number -> name, sex (0 none), sire, dam (-1 none).
        struct SAnimal
        {
            int recNo;
            const char* name;
            int sex, sire, dam;
        };
        const SAnimal family[] = {{0, "Bramble of Elderhay", 1, -1, -1}, {1, "Lark", 2, -1, -1},
                                  {2, "Rowan", 1, 0, 1},                 {3, "Ash", 2, 0, 1},
                                  {4, "Birch", 0, 40, 3},                {5, "Kell", 1, 6, 3},
                                  {6, "Flint", 1, 5, -1},                {7, "Self", 2, 7, -1},
                                  {8, "Orphan", 2, 999, 1},              {40, "Late Sire", 1, 2, 3}};
        for (const SAnimal& a : family)
        {
            BioLegacyTestRecord values = BioLegacyTestRecordValues(animals, a.recNo);
            values.texts[p.name] = a.name;
            if (a.sex)
                values.bools[p.sex] = a.sex == 1;
            if (a.sire >= 0)
                values.refs[p.sire] = a.sire;
            if (a.dam >= 0)
                values.refs[p.dam] = a.dam;
            if (a.recNo % 3 == 0)
                values.texts[p.title] = "{b}CH.{/b}";
            values.dates[p.birth] = BioLegacyDate{2000 + a.recNo % 20, a.recNo % 13, a.recNo % 29};
            values.refs[p.owner] = a.recNo % 3;
            values.refs[p.breeder] = 5;
            options.registers[1].records[a.recNo] = BioLegacyTestPackRecord(animals, values);
        }
        for (int n = 0; n < 3; ++n)
        {
            BioLegacyTestRecord values = BioLegacyTestRecordValues(contacts, n);
            values.texts[p.contactName] = n == 1 ? QByteArray() : "Contact " + QByteArray::number(n);
            options.registers[0].records[n] = BioLegacyTestPackRecord(contacts, values);
        }
        const bool kestrova = p.edition == "generic";
        Write(target, kestrova ? QStringLiteral("kestrova-family") : QStringLiteral("lothmere-family"),
              char(kestrova ? 0 : 5) + BioLegacyTestFile(options));
    }
}

// ---- The options file beside a delimited file ---------------------------------------

// An options file, a form feed, the file to import. One options file fixes everything
// and hides the wizard: the character set, the column formatting and the columns, the
// columns' text over continuation lines between comments. The other has only an entry
// of the wrong case and a continuation line first, so the wizard is shown and deduces
// all from a file of TAB-separated columns.
void ImportOptionsSeeds()
{
    const QString target = QStringLiteral("importoptions");
    CCmnTextEncoding encoding;
    encoding.charset = QStringLiteral("UTF-8");
    encoding.lineEndings = QStringLiteral("LF");
    encoding.fBom = false;
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    CBioImportColsSpec columns;
    if (!columns.FromText(QStringLiteral("0;1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:4,1,SEX;6:5,2,DOB")))
        g_ok = false;
    const QString columnsText = columns.ToText();
    const int half = columnsText.size() / 2;
    const QByteArray hidden = "# The options of herd.csv\nshowwizard:0\ntextencoding:" + encoding.ToString().toUtf8() +
                              "\ncsvformat:" + format.ToString().toUtf8() + "\ncolumns:" +
                              columnsText.left(half).toUtf8() + "\n# the rest of the columns\n+" +
                              columnsText.mid(half).toUtf8() + "\n";
    const QByteArray herd = "ID,NAME,SIRE,DAM,SEX,DOB\n1,\"Bramble, of Elderhay\",3,4,M,14/5/2015\n2,Lark,3,4,F,\n"
                            "3,Rowan,,,M,2010\n4,\xC3\x84lva,,,F,\n5,Loop,5,,M,\n6,Young,9,2,F,1/2010\n";
    Write(target, QStringLiteral("hidden-wizard"), hidden + '\f' + herd);
    const QByteArray shown = "+a continuation first\nShowwizard:0\n";
    QByteArray tabbed = herd;
    tabbed.replace(",\"Bramble, of Elderhay\",", ",Bramble of Elderhay,").replace(',', '\t');
    Write(target, QStringLiteral("shown-wizard"), shown + '\f' + tabbed);
}

}

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    FuzzInitialize();
    g_root = QString::fromLocal8Bit(argv[1]);
    DocumentSeeds();
    SampleAndLongTextSeeds();
    SectionSeeds();
    OldThemeSeeds();
    DateSeeds();
    LegacySeeds();
    LegacyImportSeeds();
    TextReaderSeeds();
    CsvSeeds();
    CsvImportSeeds();
    ImportOptionsSeeds();
    return g_ok ? 0 : 1;
}
