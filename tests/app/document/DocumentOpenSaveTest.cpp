// Opening a data file and saving it again writes what the program has always written
// for that file, and the opened register lists and offers what it always did: the
// inbuilt samples and a generated register of 10,000 animals with every kind of
// content a file can hold. Each is compared by SHA-256 with the figures in
// tests/data/document/open-save.sha256, made by the reader these figures guard;
// the content is compared uncompressed, so that another zlib cannot change it.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegIndex.h"
#include "common/text/CmnApplicationDescriptor.h"

namespace
{
QString LoadFile(CDocument& doc, const QByteArray& file, QHash<QString, QByteArray>* sections)
{
    QByteArray bytes = file;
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
    {
        CCmnIOCompressor compressor(&buffer);
        compressor.open(QIODevice::WriteOnly);
        if (!doc.Save(nullptr, QStringLiteral("Herd.vor"), &compressor, sections).isEmpty())
            return QByteArray();
    }
    return bytes;
}

QByteArray Content(const QByteArray& file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::ReadOnly);
    return compressor.readAll();
}

QByteArray Compress(const QByteArray& content)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        CCmnIOCompressor compressor(&buffer);
        compressor.open(QIODevice::WriteOnly);
        compressor.write(content);
    }
    return bytes;
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The rows of the four name indexes, then every drop-down list's entries.
QByteArray ListsOf(const CBioReg& reg)
{
    QByteArray text;
    for (int filter = 0; filter <= 3; ++filter)
    {
        const CCmnRegIndex* index = reg.Index(filter);
        text += "index " + QByteArray::number(filter) + ':';
        for (int row = 0; row < index->Count(); ++row)
            text += ' ' + QByteArray::number(index->EntryAt(row).nRecNo);
        text += '\n';
    }
    const CCmnRegMetadata& metadata = reg.Metadata();
    QList<int> ids = metadata.fields.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : qAsConst(ids))
    {
        if (const CCmnRegMetadataItem* list = CmnRegPrivateLookupList(*metadata.fields.constFind(id)))
        {
            text += "field " + QByteArray::number(id) + ':';
            for (const CCmnComboItemListEntry& entry : list->Values().Entries())
                text += " [" + entry.text.toUtf8() + ']';
            text += '\n';
        }
    }
    QStringList keys = metadata.lists.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys))
    {
        text += key.toUtf8() + ':';
        for (const CCmnComboItemListEntry& entry : metadata.lists.constFind(key)->Values().Entries())
            text += " [" + entry.text.toUtf8() + ']';
        text += '\n';
    }
    return text;
}

// What opening a file and saving it again gives: the content saved, the register's
// lists, and the number of links to absent parents the open removed.
struct SOpenSave
{
    QString error;
    QByteArray content;
    QByteArray lists;
    int missingLinks = 0;
};

SOpenSave OpenAndSave(const QByteArray& file)
{
    SOpenSave result;
    CDocument doc;
    QHash<QString, QByteArray> sections;
    result.error = LoadFile(doc, file, &sections);
    if (!result.error.isEmpty())
        return result;
    CDocumentSettingsBundle bundle;
    LoadDocumentSections(bundle, sections);
    doc.ApplySettings(nullptr, bundle, true);
    result.missingLinks = doc.Register()->MissingParentLinksCleared();
    result.lists = ListsOf(*doc.Register());
    result.content = Content(SaveFile(doc, SaveDocumentSections(bundle)));
    return result;
}

enum EField
{
    Field_Text = 1,
    Field_Boolean,
    Field_Choice,
    Field_Integer,
    Field_Number,
    Field_Percentage,
    Field_Date,
    Field_Multiline,
    Field_Breeder, // Text feeding the shared list "Breeders"
    Field_Owner,   // Text feeding the shared list "breeders" too, without a list of its own
};

CDocumentSettingsBundle VariedBundle()
{
    CDocumentSettingsBundle bundle;
    CCmnRegUserFieldList fields = bundle.fieldsSettings.UserFields();
    const ECmnRegFieldType types[] = {CmnRegFieldType_Text,       CmnRegFieldType_Boolean, CmnRegFieldType_Choice,
                                      CmnRegFieldType_Integer,    CmnRegFieldType_Number,  CmnRegFieldType_Percentage,
                                      CmnRegFieldType_Date,       CmnRegFieldType_MultilineText,
                                      CmnRegFieldType_Text,       CmnRegFieldType_Text};
    for (int id = Field_Text; id <= Field_Owner; ++id)
    {
        CCmnRegFieldConf conf;
        conf.nType = types[id - 1];
        if (id == Field_Breeder || id == Field_Owner)
        {
            conf.SetOption(RegFieldOpt_UsesSharedLookupList, true);
            conf.strSharedLookupList = id == Field_Breeder ? QStringLiteral("Breeders") : QStringLiteral("breeders");
        }
        if (id == Field_Owner)
            conf.SetOption(RegFieldOpt_PrivateLookupList, false);
        fields.Add(QStringLiteral("Field %1").arg(id), CCmnRegUserField(id, conf, CCmnRegFieldContexts(2, 0)));
    }
    bundle.fieldsSettings.SetUserFields(fields);
    return bundle;
}

QString Pick(QRandomGenerator& random, const QStringList& words)
{
    return words.at(int(random.bounded(words.size())));
}

CCmnDate SomeDate(QRandomGenerator& random)
{
    const int day = CCmnDate::DayNumberOf(ECmnCalendar::Gregorian, 1, 1, 1980) + int(random.bounded(15000));
    switch (random.bounded(5))
    {
    case 0:
        return CCmnDate();
    case 1:
        return CCmnDate::FromDayNumbers(day, day + int(random.bounded(365)), ECmnCalendar::Gregorian);
    case 2:
        return CCmnDate::FromDayNumbers(day, day, ECmnCalendar::Julian);
    case 3:
        return CCmnDate::FromDayNumbers(day, day, ECmnCalendar::Hebrew);
    default:
        return CCmnDate::FromDayNumbers(day, day, ECmnCalendar::Gregorian);
    }
}

// 17,000 animals of which 7,000 are deleted again, so that the numbers in use have
// gaps and run past the first block of the allocator; names with accents, case
// variants, runs and kinds of white space, characters beyond the basic plane, empty
// and missing names; every sex value; links to animals deleted afterwards; values of
// every data type, some fields twice, fields the settings do not know, invalid
// values; photos by file name and embedded, with adjustments.
void FillVariedRegister(CBioReg& reg)
{
    QRandomGenerator random(20240611);
    const QStringList stems = {
        QStringLiteral("Rex"), QStringLiteral("rex"), QStringLiteral("REX"), QStringLiteral("Ébène"),
        QStringLiteral("ebene"), QStringLiteral("Müller"), QStringLiteral("Straße"), QStringLiteral("STRASSE"),
        QStringLiteral("Søren"), QStringLiteral("Łucja"), QStringLiteral("Ångström"), QStringLiteral("Σίσυφος"),
        QStringLiteral("ǅemal"), QStringLiteral("Iğdır"), QString::fromUtf8("\xe6\x9f\xb4\xe7\x8a\xac"),
        QString::fromUtf8("Dog \xf0\x9f\x90\x95"), QString::fromUtf8("Cafe\xcc\x81"), QStringLiteral("Ch. Willow"),
        QStringLiteral("Brook of Elm"), QStringLiteral("O'Neill"), QStringLiteral("van der Berg"),
        QStringLiteral("Kennel 12 Animal 7"), QStringLiteral("zz top"), QStringLiteral("Ævar"),
        QStringLiteral("Ǿ"), QStringLiteral("ﬁne")};
    const QStringList gaps = {QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t"),
                              QString(QChar(0x00A0)), QStringLiteral(" \n "), QString(QChar(0x2003))};
    const QStringList breeders = {QStringLiteral("Elderhay"), QStringLiteral("elderhay"), QStringLiteral("Élderhay"),
                                  QStringLiteral("Northwind  Kennels"), QStringLiteral("Northwind Kennels"),
                                  QStringLiteral("")};

    // Where one value is made of several random picks, the picks are made from the
    // last to the first, the order the figures in open-save.sha256 were made with;
    // written out one by one so that every compiler makes the same register.
    QVector<int> recNos;
    for (int i = 0; i < 17000; ++i)
    {
        QString name;
        switch (i % 13)
        {
        case 0:
            name = QString(); // never named
            break;
        case 1:
            name = QStringLiteral("");
            break;
        case 2:
            name = Pick(random, stems); // duplicates
            break;
        case 3:
        {
            const QString after = Pick(random, gaps);
            const QString stem = Pick(random, stems);
            name = Pick(random, gaps) + stem + after;
            break;
        }
        default:
        {
            const QString number = QString::number(random.bounded(100000));
            const QString second = Pick(random, stems);
            const QString gap = Pick(random, gaps);
            name = Pick(random, stems) + gap + second + QLatin1Char(' ') + number;
            break;
        }
        }
        const int recNo = reg.AddNewRecord(name, false);
        recNos.append(recNo);
        CBioRegRecord* animal = reg.Animal(recNo);
        const int sexes[] = {0, 1, 2, 1, 2, -1, 7};
        animal->SetSex(sexes[random.bounded(7)]);
        if (i > 10 && random.bounded(10) < 8)
            animal->SetSire(recNos.at(int(random.bounded(i))));
        if (i > 10 && random.bounded(10) < 7)
            animal->SetDam(recNos.at(int(random.bounded(i))));
        if (random.bounded(3) == 0)
            animal->SetValue(BioRegField_DateOfBirth, CmnDataType_Date, QVariant::fromValue(SomeDate(random)));
        if (random.bounded(20) == 0)
            animal->SetValue(BioRegField_DateOfDeath, CmnDataType_Date, QVariant::fromValue(SomeDate(random)));
        if (random.bounded(8) == 0)
            animal->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH."));
        if (random.bounded(15) == 0)
            animal->SetValue(BioRegField_Suffix, CmnDataType_String, QStringLiteral("Jr"));

        if (random.bounded(2))
        {
            const QString gap = Pick(random, gaps);
            animal->SetValue(Field_Text, CmnDataType_String, Pick(random, stems) + gap);
        }
        if (random.bounded(3) == 0)
            animal->SetValue(Field_Boolean, CmnDataType_Boolean, bool(random.bounded(2)));
        if (random.bounded(3) == 0)
            animal->SetValue(Field_Choice, CmnDataType_String, Pick(random, breeders));
        if (random.bounded(3) == 0)
            animal->SetValue(Field_Integer, CmnDataType_Integer, int(random.generate()));
        if (random.bounded(3) == 0)
            animal->SetValue(Field_Number, CmnDataType_Number, random.generateDouble() * 1e6 - 5e5);
        if (random.bounded(4) == 0)
            animal->SetValue(Field_Percentage, CmnDataType_Float, float(random.bounded(10000)) / 100.0f);
        if (random.bounded(3) == 0)
            animal->SetValue(Field_Date, CmnDataType_Date, QVariant::fromValue(SomeDate(random)));
        if (random.bounded(6) == 0)
        {
            const QString second = Pick(random, stems);
            animal->SetValue(Field_Multiline, CmnDataType_String,
                             Pick(random, stems) + QStringLiteral("\nsecond line\r\n") + second);
        }
        if (random.bounded(2))
            animal->SetValue(Field_Breeder, CmnDataType_String, Pick(random, breeders));
        if (random.bounded(2))
            animal->SetValue(Field_Owner, CmnDataType_String, Pick(random, breeders));

        switch (i % 97)
        {
        case 5: // values of other types and of a field the settings do not know
            animal->SetValue(99, CmnDataType_Int64, QVariant(qlonglong(random.generate64())));
            animal->SetValue(98, CmnDataType_Int16, QVariant(uint(random.generate())));
            animal->SetValue(97, CmnDataType_String, QVariant(QDate(2001, 2, 3)));
            animal->SetValue(96, CmnDataType_String, QVariant(QByteArray("\x00\x01raw", 5)));
            animal->SetValue(95, CmnDataType_Age, QVariant(QChar(0x263A)));
            break;
        case 6: // one field twice, an invalid value, a null text
            animal->AppendValue(Field_Text, CmnDataType_String, QStringLiteral("second value"));
            animal->AppendValue(94, CmnDataType_String, QVariant());
            animal->SetValue(93, CmnDataType_String, QVariant(QString()));
            break;
        case 7: // a photo by file name, adjusted
            animal->Photo().fileName = QStringLiteral("photos/%1.jpg").arg(i);
            animal->Photo().gamma = 140;
            animal->Photo().brightness = -12;
            animal->Photo().contrast = 85;
            animal->Photo().rotation = 3;
            animal->Photo().flipHorizontal = true;
            break;
        case 8: // an embedded photo (its bytes are kept as they are)
            animal->Photo().imageBytes = QByteArray(int(random.bounded(2000)), char(i));
            animal->Photo().flipVertical = true;
            break;
        default:
            break;
        }
    }
    // 7,000 animals spread over the register go again.
    QVector<int> deleted;
    for (int i = 0; i < recNos.size() && deleted.size() < 7000; i += 1 + int(random.bounded(3)))
    {
        reg.DeleteRecord(recNos.at(i), false);
        deleted.append(recNos.at(i));
    }
    // Links to animals that are not in the file any more, as an older file may hold.
    for (int i = 0; i < 300; ++i)
    {
        CBioRegRecord* animal = reg.Animal(recNos.at(int(random.bounded(recNos.size()))));
        if (animal)
        {
            const int gone = deleted.at(int(random.bounded(deleted.size())));
            animal->SetParent(1 + int(random.bounded(2)), gone);
        }
    }
    reg.MarkChildrenIndexStale();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
}

// The expected figures: per file, the SHA-256 of the content saved after opening,
// of the register's lists, and the number of links the open removed.
QHash<QString, QStringList> ExpectedFigures()
{
    QHash<QString, QStringList> figures;
    QFile file(VorlinTest::DataDir() + QStringLiteral("/document/open-save.sha256"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return figures;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 4 && !line.startsWith('#'))
            figures.insert(QString::fromLatin1(words.at(0)),
                           {QString::fromLatin1(words.at(1)), QString::fromLatin1(words.at(2)),
                            QString::fromLatin1(words.at(3))});
    }
    return figures;
}
}

class CDocumentOpenSaveTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void samples_data();
    void samples();
    void generatedRegister();

private:
    void Check(const QString& name, const QByteArray& file);

    QHash<QString, QStringList> m_expected;
};

void CDocumentOpenSaveTest::initTestCase()
{
    CmnRegisterDateMetaType();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
    m_expected = ExpectedFigures();
    QVERIFY2(!m_expected.isEmpty(), "tests/data/document/open-save.sha256 is missing");
}

void CDocumentOpenSaveTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CDocumentOpenSaveTest::Check(const QString& name, const QByteArray& file)
{
    const SOpenSave first = OpenAndSave(file);
    QCOMPARE(first.error, QString());
    const QStringList actual = {QString::fromLatin1(Sha256(first.content)), QString::fromLatin1(Sha256(first.lists)),
                                QString::number(first.missingLinks)};
    // On a mismatch the line to compare with the file is printed.
    if (actual != m_expected.value(name))
        qWarning("%s", qPrintable(name + QLatin1Char(' ') + actual.join(QLatin1Char(' '))));
    QCOMPARE(actual, m_expected.value(name));

    // Saved again, the file stays as it is.
    const SOpenSave second = OpenAndSave(Compress(first.content));
    QCOMPARE(second.error, QString());
    QVERIFY(second.content == first.content);
    QVERIFY(second.lists == first.lists);
    QCOMPARE(second.missingLinks, 0);
}

void CDocumentOpenSaveTest::samples_data()
{
    QTest::addColumn<QString>("name");
    const QStringList files = QDir(QStringLiteral(":/inbuiltsample")).entryList({QStringLiteral("*.vor")});
    QVERIFY(files.size() >= 11);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void CDocumentOpenSaveTest::samples()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(":/inbuiltsample/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    Check(name, file.readAll());
}

void CDocumentOpenSaveTest::generatedRegister()
{
    CDocument source;
    const CDocumentSettingsBundle bundle = VariedBundle();
    source.ApplySettings(nullptr, bundle, true);
    FillVariedRegister(*source.Register());
    QCOMPARE(source.Register()->RecordCount(), 10000);
    const QByteArray file = SaveFile(source, SaveDocumentSections(bundle));
    QVERIFY(!file.isEmpty());
    // The generator itself must not have changed, or the figures below mean nothing.
    const QStringList generated = {QString::fromLatin1(Sha256(Content(file))), QStringLiteral("-"),
                                   QStringLiteral("-")};
    if (generated != m_expected.value(QStringLiteral("generated-10000")))
        qWarning("generated-10000 %s", qPrintable(generated.join(QLatin1Char(' '))));
    QCOMPARE(generated, m_expected.value(QStringLiteral("generated-10000")));
    Check(QStringLiteral("reopened-10000"), file);
}

VORLIN_TEST_MAIN(CDocumentOpenSaveTest)
#include "DocumentOpenSaveTest.moc"
