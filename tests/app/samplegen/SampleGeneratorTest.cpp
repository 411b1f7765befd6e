// The generator of the sample data files: its seed descriptions, and files that are
// the same for the same seed and hold the full ancestry the seed asks for.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QSet>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/samplegen/SampleGenerator.h"
#include "app/samplegen/SampleSeed.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnApplicationDescriptor.h"

namespace
{
QStringList SmallSeed()
{
    return {
        QStringLiteral("# a test herd"),
        QStringLiteral("species: Goat"),
        QStringLiteral("seed: 42"),
        QStringLiteral("subject: Ashby Daisy | F | 2020-05-01 | CH. | Q*"),
        QStringLiteral("owner: Ann Owner"),
        QStringLiteral("generations: 5"),
        QStringLiteral("littermates: 2"),
        QStringLiteral("affix: Ashby = Ann Breeder"),
        QStringLiteral("affix: Birch Hill = Bob Breeder"),
        QStringLiteral("male: Adam, Basil, Cedric, Dunstan"),
        QStringLiteral("female: Ada, Bea, Cora, Dora"),
        QStringLiteral("titles: CH., GR. CH."),
        QStringLiteral("title-chance: 50"),
        QStringLiteral("suffixes: Q*, R"),
        QStringLiteral("suffix-chance: 50"),
        QStringLiteral("colours: Black, Brown"),
        QStringLiteral("breed: Test Breed"),
        QStringLiteral("regno: GT | 5"),
        QStringLiteral("gap: 2-3"),
        QStringLiteral("year: 2025"),
        QStringLiteral("fields: Breeder, Owner, Reg. No., Breed, Colour, Species, Notes"),
        QStringLiteral("notes: The subject's notes."),
    };
}

// Reads a generated file back as the program would: the bytes go through the compressor into
// CDocument::Load, then the named sections it returns go into the settings bundle. It returns an
// empty string on success, the document's own error, or "sections" when only the bundle could not
// take them.
QString Load(const QByteArray& file, CDocument& document, CDocumentSettingsBundle& bundle)
{
    // QBuffer needs a non-const QByteArray pointer, hence the local copy of the const argument.
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer, 6, 65500);
    compressor.open(QIODevice::ReadOnly);
    QHash<QString, QByteArray> sections;
    const QString error =
        document.Load(nullptr, nullptr, nullptr, QStringLiteral("sample.vor"), &compressor, &sections);
    if (error.isEmpty() && !LoadDocumentSections(bundle, sections))
        return QStringLiteral("sections");
    return error;
}

// Parse and generation failures are only logged as warnings, so the callers judge the outcome by
// the bytes, such as sameSeedSameBytes requiring them to be non-empty.
QByteArray Generate(const QStringList& lines)
{
    CSampleSeed seed;
    QString error;
    if (!seed.Parse(lines, &error))
        qWarning("%s", qPrintable(error));
    QByteArray bytes;
    error = CSampleGenerator::Generate(seed, &bytes);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return bytes;
}

CCmnDate Born(const CBioRegRecord* animal)
{
    return animal->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>();
}

// Walks the ancestry of recNo to the depth, checking that every ancestor is there,
// of the right sex and born before its offspring; counts the titles and suffixes.
void CheckAncestry(const CBioReg& reg, int recNo, int depth, int& titles, int& suffixes)
{
    const CBioRegRecord* animal = reg.Animal(recNo);
    QVERIFY(animal);
    QVERIFY(!Born(animal).IsEmpty());
    titles += animal->Title().isEmpty() ? 0 : 1;
    suffixes += animal->Suffix().isEmpty() ? 0 : 1;
    // Depth 0 counts this animal and stops, so depth 5 from the subject reaches five generations
    // of ancestors: 2 + 4 + 8 + 16 + 32 = 62 animals.
    if (depth == 0)
        return;
    // Side 1 must be a male parent and side 2 a female one. A failing QVERIFY returns from this
    // call only, and the callers up the recursion carry on their loops.
    for (int side = 1; side <= 2; ++side)
    {
        const CBioRegRecord* parent = reg.Animal(animal->Parent(side));
        QVERIFY2(parent, qPrintable(animal->Name()));
        QCOMPARE(parent->Sex(), side == 1 ? int(BioSex_Male) : int(BioSex_Female));
        // Each parent must be born more than a year before its offspring.
        QVERIFY(Born(parent).DaysUntil(Born(animal)) > 365);
        CheckAncestry(reg, animal->Parent(side), depth - 1, titles, suffixes);
    }
}
}

class CSampleGeneratorTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void seedErrors_data();
    void seedErrors();
    void sameSeedSameBytes();
    void ancestry();
    void ownFields();
    void unknownOptionalField();
};

// Runs once before any test slot: registers the date type read back through value<CCmnDate>() and
// publishes an application descriptor.
void CSampleGeneratorTest::initTestCase()
{
    CmnRegisterDateMetaType();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
}

// Runs once after every slot, releasing the global terminology settings.
void CSampleGeneratorTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CSampleGeneratorTest::seedErrors_data()
{
    QTest::addColumn<QStringList>("replace"); // key prefix, new line ("" drops the line)
    QTest::addColumn<QString>("error");
    QTest::newRow("no species") << QStringList{"species:", ""} << "a seed needs species, seed and subject";
    QTest::newRow("seed not a number") << QStringList{"seed:", "seed: many"} << "line 3: the seed is not a number";
    QTest::newRow("subject without date")
        << QStringList{"subject:", "subject: Ashby Daisy | F"} << "line 4: expected name | sex | date";
    QTest::newRow("subject of no sex")
        << QStringList{"subject:", "subject: Ashby Daisy | X | 2020-05-01"} << "line 4: a subject needs";
    QTest::newRow("impossible date")
        << QStringList{"subject:", "subject: Ashby Daisy | F | 2020-02-30"} << "line 4: a subject needs";
    QTest::newRow("too deep") << QStringList{"generations:", "generations: 8"} << "line 6: generations must be 1 to 7";
    QTest::newRow("no key") << QStringList{"owner:", "just words"} << "line 5: expected \"key: value\"";
    QTest::newRow("unknown key") << QStringList{"owner:", "colour: Red"} << "line 5: unknown key \"colour\"";
    QTest::newRow("affix without breeder") << QStringList{"affix: Ashby", "affix: Ashby ="} << "line 8: expected affix";
    QTest::newRow("no male names") << QStringList{"male:", ""} << "a seed needs affixes and male and female names";
    QTest::newRow("chance over 100") << QStringList{"title-chance:", "title-chance: 101"} << "a chance is a percentage";
    QTest::newRow("backwards gap") << QStringList{"gap:", "gap: 5-2"} << "expected years min-max";
    QTest::newRow("unknown field type")
        << QStringList{"notes:", "userfield: Size | colour"} << "unknown field type \"colour\"";
    QTest::newRow("field without type") << QStringList{"notes:", "userfield: Size"} << "expected caption | type";
    QTest::newRow("huge line") << QStringList{"notes:", "notes: " + QString(5000, QLatin1Char('x'))}
                               << "line too long";
    QTest::newRow("no format") << QStringList{"owner:", "name-format: {affix}"} << "the name format needs {given}";
}

void CSampleGeneratorTest::seedErrors()
{
    QFETCH(QStringList, replace);
    QFETCH(QString, error);
    QStringList lines = SmallSeed();
    for (int i = 0; i < lines.size(); ++i)
    {
        if (lines.at(i).startsWith(replace.at(0)))
        {
            if (replace.at(1).isEmpty())
                lines.removeAt(i);
            else
                lines[i] = replace.at(1);
            // Stopping here matters after removeAt, which shifts every later line down by one.
            break;
        }
    }
    CSampleSeed seed;
    QString message;
    QVERIFY(!seed.Parse(lines, &message));
    QVERIFY2(message.contains(error), qPrintable(message));

    // The small seed itself is sound.
    QVERIFY(seed.Parse(SmallSeed(), &message));
}

// The output must be byte for byte the same for the same seed. replaceInStrings touches only the
// seed line, the one line holding "seed: 42", and seed 43 must give other bytes.
void CSampleGeneratorTest::sameSeedSameBytes()
{
    const QByteArray first = Generate(SmallSeed());
    QVERIFY(!first.isEmpty());
    QCOMPARE(Generate(SmallSeed()), first);
    QStringList other = SmallSeed();
    other.replaceInStrings(QStringLiteral("seed: 42"), QStringLiteral("seed: 43"));
    QVERIFY(Generate(other) != first);
}

void CSampleGeneratorTest::ancestry()
{
    CDocument document;
    CDocumentSettingsBundle bundle;
    QCOMPARE(Load(Generate(SmallSeed()), document, bundle), QString());
    const CBioReg& reg = *document.Register();
    // One subject, 62 ancestors over five generations and two littermates.
    QCOMPARE(reg.RecordCount(), 1 + 62 + 2);

    const CBioRegRecord* subject = reg.Animal(1);
    QCOMPARE(subject->Name(), QStringLiteral("Ashby Daisy"));
    QCOMPARE(subject->Sex(), int(BioSex_Female));
    QCOMPARE(subject->Title(), QStringLiteral("CH."));
    QCOMPARE(subject->Suffix(), QStringLiteral("Q*"));
    QCOMPARE(Born(subject), CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 1, 5, 2020));
    int titles = 0;
    int suffixes = 0;
    // Each title or suffix counted includes the subject's own CH. and Q*, so the counts must be
    // above 1 for at least one ancestor to carry each.
    CheckAncestry(reg, 1, 5, titles, suffixes);
    QVERIFY(titles > 1);
    QVERIFY(suffixes > 1);

    // The littermates share the subject's parents and birthday; every name is unique.
    QSet<QString> names;
    for (int recNo : reg.UsedRecNos())
        names.insert(reg.Animal(recNo)->Name());
    // The set holds one entry per distinct name, so equal sizes mean no two records share a name.
    QCOMPARE(names.size(), reg.RecordCount());
    // Record 1 is the subject and the ancestors take 2 to 63, which leaves 64 and 65 for the two
    // littermates.
    for (int recNo : {64, 65})
    {
        QCOMPARE(reg.Animal(recNo)->Sire(), subject->Sire());
        QCOMPARE(reg.Animal(recNo)->Dam(), subject->Dam());
        QCOMPARE(Born(reg.Animal(recNo)), Born(subject));
    }

    // The optional fields, filled; the subject's owner and notes are its own.
    const CCmnRegUserFieldList& fields = bundle.fieldsSettings.UserFields();
    // The seven captions of the "fields:" line.
    QCOMPARE(fields.Count(), 7);
    // Finds the field's id by its caption and reads the record's value as text.
    const auto value = [&](int recNo, const QString& caption) {
        const int id = fields.ValueAt(fields.IndexOfName(caption)).nId;
        return reg.Animal(recNo)->Value(id, CmnDataType_String).toString();
    };
    QCOMPARE(value(1, QStringLiteral("Species")), QStringLiteral("Goat"));
    QCOMPARE(value(1, QStringLiteral("Owner")), QStringLiteral("Ann Owner"));
    QCOMPARE(value(1, QStringLiteral("Breeder")), QStringLiteral("Ann Breeder"));
    QCOMPARE(value(1, QStringLiteral("Notes")), QStringLiteral("The subject's notes."));
    // Notes are given for the subject only, so its sire, record 2, has none.
    QVERIFY(value(2, QStringLiteral("Notes")).isEmpty());
    QVERIFY(value(2, QStringLiteral("Reg. No.")).startsWith(QLatin1String("GT")));
    // "regno: GT | 5" gives the prefix GT followed by 5 characters, 2 + 5 = 7.
    QCOMPARE(value(2, QStringLiteral("Reg. No.")).size(), 7);
    QVERIFY(fields.IndexOfName(QStringLiteral("Colour")) >= 0);
}

// Eight own fields, one of each type named, with options such as value lists, labels, suffixes,
// ranges and how the control is drawn.
void CSampleGeneratorTest::ownFields()
{
    QStringList lines = SmallSeed();
    lines << QStringLiteral("userfield: Eyes | text | private | values=Blue/Brown")
          << QStringLiteral("userfield: Tested | boolean | true=Tested | false=Not tested | radio")
          << QStringLiteral("userfield: Coat | choice | values=Short/Long | radio2")
          << QStringLiteral("userfield: Wins | integer | suffix=wins | min=1 | max=9 | spin")
          << QStringLiteral("userfield: Height | number | suffix=cm | min=40 | max=50")
          << QStringLiteral("userfield: Score | percentage")
          << QStringLiteral("userfield: Shown | date | min=10 | max=20")
          << QStringLiteral("userfield: Log | multiline | lines=4 | values=One line.");
    CDocument document;
    CDocumentSettingsBundle bundle;
    QCOMPARE(Load(Generate(lines), document, bundle), QString());
    const CCmnRegUserFieldList& fields = bundle.fieldsSettings.UserFields();
    // The seven named fields of the seed plus the eight own fields, 7 + 8 = 15.
    QCOMPARE(fields.Count(), 15);
    QSet<int> types;
    for (int i = 0; i < fields.Count(); ++i)
        types.insert(fields.ValueAt(i).conf.nType);
    // The eight own fields each use a different type, and the test expects the seven named fields
    // to add no type beyond them.
    QCOMPARE(types.size(), 8);

    const CBioRegRecord* subject = document.Register()->Animal(1);
    const auto field = [&](const QString& caption) { return fields.ValueAt(fields.IndexOfName(caption)); };
    QCOMPARE(field(QStringLiteral("Coat")).conf.lstChoiceValues, (QStringList{"Short", "Long"}));
    QCOMPARE(field(QStringLiteral("Coat")).conf.nEnumUserInterfaceStyle, CmnRegEnumUiStyle_Radio2Columns);
    QCOMPARE(field(QStringLiteral("Tested")).conf.strTrueLabel, QStringLiteral("Tested"));
    QVERIFY(field(QStringLiteral("Tested")).conf.HasOption(RegFieldOpt_UseRadioButtons));
    QCOMPARE(field(QStringLiteral("Wins")).conf.strIntegerSuffix, QStringLiteral("wins"));
    QCOMPARE(field(QStringLiteral("Log")).conf.nMultilineLines, 4);
    const int wins = subject->Value(field(QStringLiteral("Wins")).nId, CmnDataType_Integer).toInt();
    // The generated integer stays within the field's min=1 and max=9.
    QVERIFY(wins >= 1 && wins <= 9);
    const double height = subject->Value(field(QStringLiteral("Height")).nId, CmnDataType_Number).toDouble();
    QVERIFY(height >= 40 && height <= 50);
    QVERIFY(subject->Value(field(QStringLiteral("Score")).nId, CmnDataType_Float).isValid());
    QVERIFY(subject->Value(field(QStringLiteral("Tested")).nId, CmnDataType_Boolean).isValid());
    QCOMPARE(subject->Value(field(QStringLiteral("Log")).nId, CmnDataType_String).toString(),
             QStringLiteral("One line."));
    // For a date field, min and max count days after the animal's birth, so Shown falls 10 to 20
    // days after it.
    const qint64 shown = Born(subject).DaysUntil(
        subject->Value(field(QStringLiteral("Shown")).nId, CmnDataType_Date).value<CCmnDate>());
    QVERIFY(shown >= 10 && shown <= 20);
}

// The parser accepts any name on the "fields:" line, and only the generator finds that "Wingspan"
// is not an optional field. It then returns the message and writes no bytes.
void CSampleGeneratorTest::unknownOptionalField()
{
    QStringList lines = SmallSeed();
    lines << QStringLiteral("fields: Wingspan");
    CSampleSeed seed;
    QString error;
    QVERIFY(seed.Parse(lines, &error));
    QByteArray bytes;
    QCOMPARE(CSampleGenerator::Generate(seed, &bytes), QStringLiteral("no optional field \"Wingspan\""));
    QVERIFY(bytes.isEmpty());
}

VORLIN_TEST_MAIN(CSampleGeneratorTest)
#include "SampleGeneratorTest.moc"
