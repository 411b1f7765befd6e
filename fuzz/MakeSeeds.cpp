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
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "tests/breeding/legacy/BioLegacyTestFiles.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/dates/CmnDate.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"
#include "common/text/CmnStream.h"
#include "common/text/CmnTextFile.h"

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
    return g_ok ? 0 : 1;
}
