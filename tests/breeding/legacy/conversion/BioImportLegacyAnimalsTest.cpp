// The conversion of an older file's animals into a register: inbuilt fields, chosen user
// fields of every type, contact names behind references, parents linked after all
// animals exist (a loop refused and said), and the register's field settings kept.
#include "support/VorlinTest.h"

#include <QBuffer>

#include <memory>

#include "../BioLegacyTestFiles.h"
#include "breeding/import/BioImportDelimitedText.h"
#include "breeding/legacy/conversion/BioImportLegacyAnimals.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParams.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegUserField.h"

class CBioImportLegacyAnimalsTest : public QObject
{
    Q_OBJECT
private slots:
    void kestrovaFile();
    void storedDayPastItsMonthRunsOver();
    void fileWithoutAnimals();
    void progressAndDamagedRecords();
};

namespace
{
// Records are keyed by the record number they get in the file, which is the number refs point at
// and the number the log quotes as "record N of the file".
typedef QMap<int, BioLegacyTestRecord> Records;

// Writes a file of the given edition with animals in register 1 and contacts in register 0, each
// packed by its kind's schema, then reads it back from memory. Returns null when the reader's
// LoadFile returns a non-empty message, so a caller's QVERIFY(doc) stops on any read failure.
std::unique_ptr<CBioLegacyDataImport_KvDoc> LoadFile(const QByteArray& edition, const Records& animals,
                                                     const Records& contacts)
{
    BioLegacyTestUseEdition(edition);
    BioLegacyTestFileOptions options;
    options.edition = edition;
    for (auto it = animals.constBegin(); it != animals.constEnd(); ++it)
        options.registers[1].records[it.key()] = BioLegacyTestPackRecord(*BioLegacyEntSchemaOfKind(1), it.value());
    for (auto it = contacts.constBegin(); it != contacts.constEnd(); ++it)
        options.registers[0].records[it.key()] = BioLegacyTestPackRecord(*BioLegacyEntSchemaOfKind(0), it.value());
    QByteArray bytes = BioLegacyTestFile(options);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<CBioLegacyDataImport_KvDoc> doc(new CBioLegacyDataImport_KvDoc);
    return doc->LoadFile(&buffer).isEmpty() ? std::move(doc) : nullptr;
}

// Returns the first used record with the given name, or null when none has it.
CBioRegRecord* ByName(const CBioReg& reg, const QString& name)
{
    for (int recNo : reg.UsedRecNos())
        if (auto* record = static_cast<CBioRegRecord*>(reg.GetRecord(recNo)))
            if (record->Name() == name)
                return record;
    return nullptr;
}

// Gives 0 when no record has the name, which is also what Sire() reports below for an animal left
// without a link.
int RecNoOf(const CBioReg& reg, const QString& name)
{
    for (int recNo : reg.UsedRecNos())
        if (reg.GetRecord(recNo) && reg.GetRecord(recNo)->Name() == name)
            return recNo;
    return 0;
}

// Finds a user field by its shown name in the register's field settings and returns its id, or 0
// when no field has that name.
int FieldId(const CBioReg& reg, const QString& name)
{
    const CCmnRegUserFieldList& fields = reg.FieldsSettings().UserFields();
    for (int i = 0; i < fields.Count(); ++i)
        if (fields.IndexToName(i) == name)
            return fields.ValueAt(i).nId;
    return 0;
}
}

void CBioImportLegacyAnimalsTest::kestrovaFile()
{
    Records animals;
    // Field 15 holds the text that ByName later finds as the name. Bool 17 set gives Sire sex 1
    // and cleared gives Dam sex 2; Pup, which lacks 17, gets 0.
    animals[0].texts = {{15, "Sire"}};
    animals[0].bools = {{17, true}};
    animals[1].texts = {{15, "Dam"}};
    animals[1].bools = {{17, false}};
    // Stripping removes the brace pairs from Pup's title, but the braces in the photo path and in
    // "brace { kept" must come through untouched.
    animals[2].texts = {{15, "Pup"}, {83, "{b}Champion{/b}"}, {82, "Long Champion"}, {87, "Jr"},
                        {21, "C:\\pics\\{x}pup.jpg"}, {2, "brace { kept"}};
    // The birth date {2001, 0, 0} has only a year and comes in as day 0, month 0, 2001. The other
    // date has year 0, and the assertions expect such a user date to store nothing.
    animals[2].dates = {{30, BioLegacyDate{2001, 0, 0}}, {378, BioLegacyDate{0, 5, 1}}};
    // Refs 27 and 28 point at animal records 0 and 1, which the assertions read back as sire and
    // dam. Refs 25 and 458 point at contacts 0 and 1, whose names end up joined in one breeder
    // field.
    animals[2].refs = {{27, 0}, {28, 1}, {25, 0}, {458, 1}};
    // The top 8 bits hold 12 and the low 24 bits hold 1234, and the assertions expect this value
    // shown as "1234.12".
    animals[2].currencies = {{22, (12 << 24) | 1234}};
    animals[2].ints = {{393, -5}};
    animals[3].texts = {{15, "Loop"}};
    // Record 3 names itself as its own sire, a loop the import must refuse.
    animals[3].refs = {{27, 3}};
    animals[40].texts = {{15, "Orphan"}};
    // The sire ref to record 999 and the ref to contact 7 both point at records the file does not
    // hold.
    animals[40].refs = {{27, 999}, {24, 7}};
    Records contacts;
    // Contact 0 has all three name parts and contact 1 only a first name, so joined they read "Mr
    // John Smith, Ann".
    contacts[0].texts = {{94, "Mr"}, {95, "John"}, {96, "Smith"}};
    contacts[1].texts = {{95, "Ann"}};
    const auto doc = LoadFile("generic", animals, contacts);
    QVERIFY(doc);
    CBioLegacyDataImportParams params;
    params.InitFromDoc(*doc, CCmnRegFieldContexts(), CCmnRegFieldContexts(), CCmnRegFieldContexts());
    // Only date candidate 378 is ticked and every other date candidate is unticked, so this tick
    // alone decides which user dates come in.
    for (CBioLegacyDataImportTargetField& candidate : params.m_dateCandidates)
        candidate.SetSelected(candidate.m_field == 378);

    // The register starts with a user field "Breeder" of id 7, so the imported breeder field meets
    // a name that is already taken.
    CCmnRegFieldsSettings existing;
    CCmnRegUserFieldList fields;
    fields.Add(QStringLiteral("Breeder"), CCmnRegUserField(7, CCmnRegFieldConf(), CCmnRegFieldContexts()));
    existing.SetUserFields(fields);
    CBioReg reg(existing);
    QStringList log;
    // An empty string back means the conversion succeeded; per-record notes go to the log.
    QCOMPARE(BioImportLegacyAnimals(reg, *doc, params, &log), QString());
    // Five records come from animal keys 0, 1, 2, 3 and 40. The loop and the orphan are imported
    // too, only without their bad links.
    QCOMPARE(reg.RecordCount(), 5);

    QCOMPARE(ByName(reg, QStringLiteral("Sire"))->Sex(), 1);
    QCOMPARE(ByName(reg, QStringLiteral("Dam"))->Sex(), 2);
    const CBioRegRecord* pup = ByName(reg, QStringLiteral("Pup"));
    QVERIFY(pup);
    QCOMPARE(pup->Sex(), 0);
    QCOMPARE(pup->Sire(), RecNoOf(reg, QStringLiteral("Sire")));
    QCOMPARE(pup->Dam(), RecNoOf(reg, QStringLiteral("Dam")));
    QCOMPARE(pup->Value(BioRegField_Title, CmnDataType_String).toString(), QStringLiteral("Champion"));
    QCOMPARE(pup->Value(BioRegField_Suffix, CmnDataType_String).toString(), QStringLiteral("Jr"));
    QCOMPARE(pup->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>(),
             CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 0, 0, 2001));
    QCOMPARE(pup->Photo().fileName, QStringLiteral("C:\\pics\\{x}pup.jpg"));
    // The existing field keeps its name and id; the new ones follow the largest id.
    QCOMPARE(FieldId(reg, QStringLiteral("Breeder")), 7);
    // The imported field cannot take "Breeder" and comes in under a lettered name. The check
    // accepts either letter, and qMax picks the one that exists because FieldId gives 0 for the
    // other.
    QVERIFY(FieldId(reg, QStringLiteral("Breeder A")) > 7 || FieldId(reg, QStringLiteral("Breeder B")) > 7);
    const int breederId = qMax(FieldId(reg, QStringLiteral("Breeder A")), FieldId(reg, QStringLiteral("Breeder B")));
    QCOMPARE(pup->Value(breederId, CmnDataType_String).toString(), QStringLiteral("Mr John Smith, Ann"));
    QCOMPARE(pup->Value(FieldId(reg, QStringLiteral("User Field 1")), CmnDataType_String).toString(),
             QStringLiteral("brace { kept"));
    QCOMPARE(pup->Value(FieldId(reg, QStringLiteral("Sale Price")), CmnDataType_String).toString(),
             QStringLiteral("1234.12"));
    QCOMPARE(pup->Value(FieldId(reg, QStringLiteral("User Count 1")), CmnDataType_Integer).toInt(), -5);
    // A user date of year 0 stores nothing.
    QVERIFY(FieldId(reg, QStringLiteral("User Date 1")) > 0);
    QVERIFY(!pup->Value(FieldId(reg, QStringLiteral("User Date 1")), CmnDataType_Date).isValid() ||
            pup->Value(FieldId(reg, QStringLiteral("User Date 1")), CmnDataType_Date).value<CCmnDate>().IsEmpty());
    // Its own sire is refused and said; a parent or contact that is not there gives nothing.
    QCOMPARE(ByName(reg, QStringLiteral("Loop"))->Sire(), 0);
    // The log has exactly two lines: the missing contact 7 writes nothing there, and only the
    // missing sire does.
    QCOMPARE(log, (QStringList{
                      QStringLiteral("Loop: not linked to its sire Loop, which would make an ancestor descend from "
                                     "itself."),
                      QStringLiteral("Orphan: its sire (record 999 of the file) is not in the file; the link was left "
                                     "empty.")}));
    const CBioRegRecord* orphan = ByName(reg, QStringLiteral("Orphan"));
    QCOMPARE(orphan->Sire(), 0);
    QVERIFY(orphan->Value(FieldId(reg, QStringLiteral("Owner")), CmnDataType_String).toString().isEmpty());

    // Long titles: an animal with only a short one gets none.
    params.m_useLongTitle = true;
    params.m_stripEscapes = false;
    // A fresh register from the same settings keeps the first run's records and fields out of this
    // run.
    CBioReg again(existing);
    BioImportLegacyAnimals(again, *doc, params);
    QCOMPARE(ByName(again, QStringLiteral("Pup"))->Value(BioRegField_Title, CmnDataType_String).toString(),
             QStringLiteral("Long Champion"));
}

// The older programs stored a day past its month's end as the day it runs into
// (31 February 2020 is 2 March), and their files may hold such days: they come in as
// those days, not as nothing.
void CBioImportLegacyAnimalsTest::storedDayPastItsMonthRunsOver()
{
    Records animals;
    animals[0].texts = {{15, "Ash"}};
    // 2020 is a leap year, so February has 29 days. Day 31 is 2 days past the end and runs into 2
    // March.
    animals[0].dates = {{30, BioLegacyDate{2020, 2, 31}}};
    animals[1].texts = {{15, "Birch"}};
    // February 2021 has 28 days, so day 29 is one day over and gives 1 March.
    animals[1].dates = {{30, BioLegacyDate{2021, 2, 29}}};
    animals[2].texts = {{15, "Cedar"}};
    // April has 30 days, so 31 April becomes 1 May.
    animals[2].dates = {{30, BioLegacyDate{2021, 4, 31}}};
    const auto doc = LoadFile("generic", animals, {});
    QVERIFY(doc);
    CBioLegacyDataImportParams params;
    params.InitFromDoc(*doc, CCmnRegFieldContexts(), CCmnRegFieldContexts(), CCmnRegFieldContexts());
    // Empty field settings: the register has no user fields before the import.
    CBioReg reg((CCmnRegFieldsSettings()));
    QCOMPARE(BioImportLegacyAnimals(reg, *doc, params), QString());
    const auto born = [&reg](const char* name) {
        return ByName(reg, QLatin1String(name))->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>();
    };
    const auto day = [](int d, int m, int y) { return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, d, m, y); };
    QCOMPARE(born("Ash"), day(2, 3, 2020));
    QCOMPARE(born("Birch"), day(1, 3, 2021));
    QCOMPARE(born("Cedar"), day(1, 5, 2021));
}

void CBioImportLegacyAnimalsTest::fileWithoutAnimals()
{
    // A Lothmere-edition file with neither animals nor contacts.
    const auto doc = LoadFile("lmgeneric", {}, {});
    QVERIFY(doc);
    CBioLegacyDataImportParams params;
    params.InitFromDoc(*doc, CCmnRegFieldContexts(), CCmnRegFieldContexts(), CCmnRegFieldContexts());
    // Clears the shown name of text candidate 2, so the import must name that field on its own.
    for (CBioLegacyDataImportTargetField& candidate : params.m_textCandidates)
        if (candidate.m_field == 2)
            candidate.m_spec.strName.clear();
    CBioReg reg((CCmnRegFieldsSettings()));
    QCOMPARE(BioImportLegacyAnimals(reg, *doc, params), QString());
    QCOMPARE(reg.RecordCount(), 0);
    // The chosen fields exist all the same; an empty title becomes User1.
    QVERIFY(FieldId(reg, QStringLiteral("Breeder")) > 0);
    QCOMPARE(FieldId(reg, QStringLiteral("User1")), 0);
}

namespace
{
// Records every progress call as a line of text in the order of the calls, so the whole sequence
// can be compared at once.
class CRecordedProgress : public CBioImportProgress
{
public:
    void NextPhase(const QString& text) override { steps << QStringLiteral("phase ") + text; }
    void SetPhaseMaximum(qint64 maximum) override { steps << QStringLiteral("maximum %1").arg(maximum); }
    bool SetPhaseValue(qint64 value) override
    {
        steps << QStringLiteral("value %1").arg(value);
        return false; // a Cancel is not heard: the conversion runs to its end
    }
    QStringList steps;
};
}

void CBioImportLegacyAnimalsTest::progressAndDamagedRecords()
{
    BioLegacyTestUseEdition("generic");
    BioLegacyTestFileOptions options;
    const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(1);
    // 2500 animals named A0 to A2499, enough for the progress to pass the 1000 mark twice.
    for (int n = 0; n < 2500; ++n)
    {
        BioLegacyTestRecord animal;
        animal.texts = {{15, QByteArray("A") + QByteArray::number(n)}};
        options.registers[1].records[n] = BioLegacyTestPackRecord(schema, animal);
    }
    // A record whose bytes are no record of the schema.
    options.registers[1].records[7] = QByteArray(40, '\xFF');
    QByteArray bytes = BioLegacyTestFile(options);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CBioLegacyDataImport_KvDoc doc;
    // The damaged record does not stop the file from loading; it only shows during the conversion.
    QCOMPARE(doc.LoadFile(&buffer), QString());
    CBioLegacyDataImportParams params;
    params.InitFromDoc(doc, CCmnRegFieldContexts(), CCmnRegFieldContexts(), CCmnRegFieldContexts());
    CBioReg reg((CCmnRegFieldsSettings()));
    QStringList log;
    CRecordedProgress progress;
    QCOMPARE(BioImportLegacyAnimals(reg, doc, params, &log, &progress), QString());
    // Every animal is there, the damaged one too, and the log says which one it is.
    QCOMPARE(reg.RecordCount(), 2500);
    QCOMPARE(log.size(), 1);
    QVERIFY2(log.first().contains(QStringLiteral("record 7 of the file")), qPrintable(log.first()));
    // One phase with its maximum set to the record count, then a value at each 1000 records and a
    // last one at 2500.
    QCOMPARE(progress.steps, (QStringList{"phase Scanning file...", "maximum 2500", "value 1000", "value 2000",
                                          "value 2500"}));
}

VORLIN_TEST_MAIN(CBioImportLegacyAnimalsTest)
#include "BioImportLegacyAnimalsTest.moc"
