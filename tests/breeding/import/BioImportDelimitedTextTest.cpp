// The import of a delimited text file into the animal register: names, sexes, dates,
// titles, suffixes and typed user fields; parents created for IDs the file does not
// list, named by sire and dam names or "Unknown-%1", each with its message; the lines
// left out with their messages (no ID, repeated ID, an ID that is no number, a link
// that would make a loop); a file as the export writes it read back; the user-field
// limit; wide integer IDs; and files that are not delimited text.
#include <QBuffer>

#include <cmath>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// gcc names the sanitizer a build has by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define VORLIN_TEST_ASAN 1
#elif defined(__SANITIZE_THREAD__)
#define VORLIN_TEST_TSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLIN_TEST_ASAN 1
#elif __has_feature(thread_sanitizer)
#define VORLIN_TEST_TSAN 1
#endif
#endif

#if defined(VORLIN_TEST_ASAN)
// AddressSanitizer counts the guard bytes around every block as handed out and never
// as given back, so its count only grows: the heap in use cannot be read.
#elif defined(VORLIN_TEST_TSAN)
// ThreadSanitizer's allocator counts what it hands out (its runtime has it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define VORLIN_TEST_SANITIZER_HEAP 1
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include "support/VorlinTest.h"

#include "../register/BioRegFixture.h"
#include "breeding/import/BioImportColsSpec.h"
#include "breeding/import/BioImportDelimitedText.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/dates/CmnDate.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnTextEncoding.h"
#include "common/widgets/CmnDataType.h"

using BioRegTest::UseSet;

namespace
{
const QString kHead = QStringLiteral("0;male:M,MALE;female:F,FEMALE;dateformat:[[dd/]mm/]yyyy;");

// A column specification from its text form, with the sex words and the date pattern of
// kHead unless it gives its own.
CBioImportColsSpec Spec(const QString& columns)
{
    CBioImportColsSpec spec;
    const bool ok = spec.FromText(kHead + columns);
    Q_ASSERT(ok);
    Q_UNUSED(ok);
    return spec;
}

// Integer IDs, names, sire and dam IDs.
const QString kIntegerColumns = QStringLiteral("1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM");
// The same with text IDs.
const QString kTextColumns = QStringLiteral("1:1,1,ID;2:6,1,NAME;3:2,1,SIRE;4:3,1,DAM");
// Integer IDs with the sire's and the dam's names beside their IDs.
const QString kParentNameColumns =
    QStringLiteral("1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:7,1,SIRE NAME;5:3,3,DAM;6:8,1,DAM NAME");

// The message of an animal added for a parent's ID that no line has.
QString Added(int line, const QString& parent, const QString& id, const QString& name)
{
    return QStringLiteral("Line %1, %2 ID (%3): no line has this ID, so a new dog \"%4\" was added for it")
        .arg(line)
        .arg(parent, id, name);
}

class CCancellingProgress : public CBioImportProgress
{
public:
    void NextPhase(const QString& text) override
    {
        phases.append(text);
        values = 0;
    }
    void SetPhaseMaximum(qint64) override {}
    bool SetPhaseValue(qint64) override { return phases.size() < cancelInPhase || ++values <= valuesBeforeCancel; }

    QStringList phases;
    int cancelInPhase = 1000;
    // The progress values that phase takes before the user cancels.
    int valuesBeforeCancel = 0;
    int values = 0;
};

struct CImport
{
    QString result;
    QStringList messages;
};

// The bytes the program holds on the heap as the allocator counts them; -1 where
// it cannot tell.
qint64 HeapInUse()
{
#if defined(VORLIN_TEST_SANITIZER_HEAP)
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__) && !defined(VORLIN_TEST_ASAN) && __GLIBC_PREREQ(2, 33)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// How far the heap grows at most while work runs, watched from another thread.
qint64 HeapGrowthDuring(const std::function<void()>& work)
{
    const qint64 before = HeapInUse();
    std::atomic<bool> fDone{false};
    std::atomic<qint64> peak{before};
    std::thread watcher([&] {
        while (!fDone.load())
        {
            peak.store(qMax(peak.load(), HeapInUse()));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    fDone.store(true);
    watcher.join();
    return qMax(peak.load(), HeapInUse()) - before;
}

// heapGrowth, when given, is how far the heap grew while the engine ran.
CImport ImportAs(CBioReg& reg, const QByteArray& text, const CBioImportColsSpec& spec,
                 const CCmnTextEncoding& encoding, const CCmnCSVFormat& format, int maxUserFields = 100,
                 CBioImportProgress* progress = nullptr, qint64* heapGrowth = nullptr)
{
    QByteArray data = text;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CImport import;
    const auto run = [&] {
        import.result = BioImportDelimitedText(reg, progress, import.messages, BioDefaultFieldContexts(0), encoding,
                                               format, spec, &buffer, maxUserFields,
                                               QStringLiteral("Vorlin has a maximum of 100 user fields."));
    };
    if (heapGrowth)
        *heapGrowth = HeapGrowthDuring(run);
    else
        run();
    return import;
}

// Comma-separated, in the encoding detected from the whole text.
CImport Import(CBioReg& reg, const QByteArray& text, const CBioImportColsSpec& spec, bool header = true,
               int maxUserFields = 100, CBioImportProgress* progress = nullptr, qint64* heapGrowth = nullptr)
{
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(text);
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    format.fHeaderLine = header;
    return ImportAs(reg, text, spec, encoding, format, maxUserFields, progress, heapGrowth);
}

// The names of the animals in record-number order.
QStringList Names(const CBioReg& reg)
{
    QStringList names;
    for (int recNo : reg.UsedRecNos())
        names.append(reg.Animal(recNo)->Name());
    return names;
}

// "name<sire name,dam name>sex" for every animal in record-number order; a parent
// missing is "-".
QString Animals(const CBioReg& reg)
{
    QStringList parts;
    for (int recNo : reg.UsedRecNos())
    {
        const CBioRegRecord* animal = reg.Animal(recNo);
        const CBioRegRecord* sire = reg.Animal(animal->Sire());
        const CBioRegRecord* dam = reg.Animal(animal->Dam());
        parts.append(QStringLiteral("%1<%2,%3>%4")
                         .arg(animal->Name(), sire ? sire->Name() : QStringLiteral("-"),
                              dam ? dam->Name() : QStringLiteral("-"))
                         .arg(animal->Sex()));
    }
    return parts.join(QLatin1Char(' '));
}

// The record numbers of a list, in its order.
QVector<int> ListedRecNos(const CCmnRegIndex* index)
{
    QVector<int> recNos;
    for (int row = 0; row < index->Count(); ++row)
        recNos.append(index->EntryAt(row).nRecNo);
    return recNos;
}

int UserFieldId(const CBioReg& reg, const QString& name)
{
    return reg.UserFieldIdByName(name);
}
}

class CBioImportDelimitedTextTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void breedSocietyFile();
    void numbersReadAsTheToolkitReadsThem();
    void linesAndMessages_data();
    void linesAndMessages();
    void daysPastTheirMonthAreNamed_data();
    void daysPastTheirMonthAreNamed();
    void names_data();
    void names();
    void exportedFileReadBack();
    void wideIntegerIds_data();
    void wideIntegerIds();
    void charsets_data();
    void charsets();
    void stripSpaces_data();
    void stripSpaces();
    void inputFields();
    void userFieldLimit();
    void refusedBeforeTouching();
    void notDelimitedText_data();
    void notDelimitedText();
    void emptyTextTakesLittleMemory_data();
    void emptyTextTakesLittleMemory();
    void repeatedTextsHeldOnce();
    void cancel_data();
    void cancel();
    void largeFile_data();
    void largeFile();
    void parentsMissingOnEveryLine();

private:
    QScopedPointer<CBioReg> m_reg;
};

void CBioImportDelimitedTextTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.SetShortName(QStringLiteral("Vor"));
    CmnAppStartup(descriptor);
    CBioTerminologySettings::CreateGlobal();
}

void CBioImportDelimitedTextTest::init()
{
    UseSet(BioTerminology_Dogs);
    m_reg.reset(new CBioReg(BioDefaultRegFieldsSettings()));
}

void CBioImportDelimitedTextTest::cleanupTestCase()
{
    m_reg.reset();
    CBioTerminologySettings::DestroyGlobal();
}

// Every kind of column of a small breed society's file, with quoted names, a parent
// listed after its offspring and parents the file does not list.
void CBioImportDelimitedTextTest::breedSocietyFile()
{
    const QByteArray file = "ID,NAME,SIRE,DAM,SEX,DOB,TITLE,SUFFIX,COLOUR,WEIGHT,BORN AT,CHIPPED\r\n"
                            "10,\"Ashgrove Bramble\",20,21,bitch,03/04/2019,CH,JW,Red,27.5,Leeds,04/2020\r\n"
                            "20,Ashgrove Flint,30,,dog,2015,,,Black,31,,\r\n"
                            "11,\"Kell, Rowan\",20,21,D,,,,\"Red \"\"dark\"\"\",x,,\r\n";
    const CBioImportColsSpec spec =
        Spec(QStringLiteral("1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:4,1,SEX;6:5,2,DOB;7:14,1,TITLE;"
                            "8:15,1,SUFFIX;9:12,1,Colour;10:12,4,Weight;11:13,1,BORN AT;12:12,2,Chipped;"
                            "male:M,MALE,DOG,D;female:F,FEMALE,BITCH,B"));
    const CImport import = Import(*m_reg, file, spec);
    QCOMPARE(import.result, QString());
    // Each parent the file does not list is named, at the first line that gives it.
    QCOMPARE(import.messages, (QStringList{"Line 4, column 10: \"x\" is not a number, not imported",
                                           Added(2, "dam", "21", "Unknown-1"), Added(3, "sire", "30", "Unknown-2")}));

    // The file's animals in file order, then the missing parents in order of mention,
    // named "Unknown-%1" in ID order (21 before 30).
    QCOMPARE(Animals(*m_reg), QStringLiteral("Ashgrove Bramble<Ashgrove Flint,Unknown-1>2 "
                                             "Ashgrove Flint<Unknown-2,->1 "
                                             "Kell, Rowan<Ashgrove Flint,Unknown-1>1 "
                                             "Unknown-1<-,->2 Unknown-2<-,->1"));
    const QVector<int> recNos = m_reg->UsedRecNos();
    const CBioRegRecord* bramble = m_reg->Animal(recNos.at(0));
    QCOMPARE(bramble->Title(), QStringLiteral("CH"));
    QCOMPARE(bramble->Suffix(), QStringLiteral("JW"));
    QCOMPARE(bramble->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>(),
             CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 3, 4, 2019));
    const CCmnDate year2015 = CCmnDate::Parse(QStringLiteral("2015"), spec.DateFormat, ECmnCalendar::Gregorian);
    QVERIFY(!year2015.IsEmpty());
    QCOMPARE(m_reg->Animal(recNos.at(1))->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>(),
             year2015);

    const int colour = UserFieldId(*m_reg, QStringLiteral("Colour"));
    const int weight = UserFieldId(*m_reg, QStringLiteral("Weight"));
    const int chipped = UserFieldId(*m_reg, QStringLiteral("Chipped"));
    QVERIFY(colour > 0 && weight > 0 && chipped > 0);
    QCOMPARE(UserFieldId(*m_reg, QStringLiteral("BORN AT")), 0);
    QCOMPARE(m_reg->FieldsSettings().UserFields().Count(), 3);
    QCOMPARE(bramble->Value(colour, CmnDataType_String).toString(), QStringLiteral("Red"));
    QCOMPARE(bramble->Value(weight, CmnDataType_Number).toDouble(), 27.5);
    QCOMPARE(bramble->Value(chipped, CmnDataType_Date).value<CCmnDate>(),
             CCmnDate::Parse(QStringLiteral("04/2020"), spec.DateFormat, ECmnCalendar::Gregorian));
    QVERIFY(bramble->Value(chipped, CmnDataType_Date).isValid());
    const CBioRegRecord* rowan = m_reg->Animal(recNos.at(2));
    QCOMPARE(rowan->Value(colour, CmnDataType_String).toString(), QStringLiteral("Red \"dark\""));
    QVERIFY(!rowan->Value(weight, CmnDataType_Number).isValid());

    // The register is ready for use: indexes and the children's look-up built.
    QCOMPARE(m_reg->Index(0)->Count(), 5);
    QCOMPARE(m_reg->Index(1)->Count(), 3);
    QCOMPARE(m_reg->Children(recNos.at(1)), (QList<int>{recNos.at(0), recNos.at(2)}));
}

// A number column's cells, plain decimals or not, become the numbers the toolkit's
// own reading of the text gives, and a cell it does not read gives no value.
void CBioImportDelimitedTextTest::numbersReadAsTheToolkitReadsThem()
{
    const QStringList cells{"27.5", "-3", "007", "0.1", "0.30000000000000004", "-0", "1500", "2.50",
                            "123456789012345678901234567890.5", "9007199254740993", "1e3", "+2", ".5", "5.",
                            "\"1,5\"", "1.2.3", "--1", "-", "abc", "nan", "inf", "0x10", "12 kg", "\"4.25\""};
    QByteArray file = "ID,NAME,SIRE,DAM,WEIGHT\n";
    for (int i = 0; i < cells.size(); ++i)
        file += QByteArray::number(i + 1) + ",N" + QByteArray::number(i + 1) + ",,," + cells.at(i).toUtf8() + "\n";
    const CImport import =
        Import(*m_reg, file, Spec(QStringLiteral("1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:12,4,Weight")));
    QCOMPARE(import.result, QString());
    const int weight = UserFieldId(*m_reg, QStringLiteral("Weight"));
    QVERIFY(weight > 0);
    const QVector<int> recNos = m_reg->UsedRecNos();
    QCOMPARE(recNos.size(), cells.size());
    for (int i = 0; i < cells.size(); ++i)
    {
        QString text = cells.at(i);
        text.remove(QLatin1Char('"'));
        bool ok = false;
        const double expected = text.toDouble(&ok);
        const QVariant stored = m_reg->Animal(recNos.at(i))->Value(weight, CmnDataType_Number);
        QVERIFY2(stored.isValid() == ok, qPrintable(text));
        if (ok)
        {
            QVERIFY2(stored.toDouble() == expected || (std::isnan(expected) && std::isnan(stored.toDouble())),
                     qPrintable(text));
            QCOMPARE(std::signbit(stored.toDouble()), std::signbit(expected));
        }
    }
}

// Lines left out and links refused, with their messages in line order.
void CBioImportDelimitedTextTest::linesAndMessages_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("duplicates: the first wins") << kIntegerColumns
                                                << QByteArray("ID,NAME,SIRE,DAM\n5,A,,\n5,B,7,\n5,C,,\n")
                                                << "A<-,->0"
                                                << QStringList{"Line 3, dog with duplicate ID (5), ignored",
                                                               "Line 4, dog with duplicate ID (5), ignored"};
    QTest::newRow("no ID, then duplicates") << kIntegerColumns
                                            << QByteArray("ID,NAME,SIRE,DAM\n1,A,,\n1,B,,\n,C,,\n,,,\n")
                                            << "A<-,->0"
                                            << QStringList{"Line 4, dog with no ID, ignored",
                                                           "Line 5, dog with no ID, ignored",
                                                           "Line 3, dog with duplicate ID (1), ignored"};
    QTest::newRow("blank and comment lines count")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n\n#,x\n4,A,,\n4,B,,\n") << "A<-,->0"
        << QStringList{"Line 5, dog with duplicate ID (4), ignored"};
    QTest::newRow("IDs that are no number are not one animal 0")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\nabc,A,,\nn/a,B,,\n3,C,x1,99999999999999999999\n")
        << "C<-,->0"
        << QStringList{"Line 2, dog ID \"abc\" is not a number, ignored",
                       "Line 3, dog ID \"n/a\" is not a number, ignored", "Line 4, sire ID \"x1\" is not a number, ignored",
                       "Line 4, dam ID \"99999999999999999999\" is not a number, ignored"};
    QTest::newRow("own sire") << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n5,A,5,6\n") << "A<-,Unknown-1>0 Unknown-1<-,->2"
                              << QStringList{Added(2, "dam", "6", "Unknown-1"),
                                             "Line 2, sire ID (5) is the dog's own ID, ignored"};
    QTest::newRow("two animals each the other's sire")
        << kTextColumns << QByteArray("ID,NAME,SIRE,DAM\nA,Ash,B,\nB,Birch,A,\n") << "Ash<Birch,->0 Birch<-,->0"
        << QStringList{"Line 3, sire ID (A) would make the dog its own ancestor (see line 2), ignored"};
    QTest::newRow("a loop over three generations")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n1,A,,2\n2,B,,3\n3,C,,1\n")
        << "A<-,B>0 B<-,C>0 C<-,->0"
        << QStringList{"Line 4, dam ID (1) would make the dog its own ancestor (see line 2), ignored"};
    QTest::newRow("one ID as sire and as dam")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n1,A,9,\n2,B,,9\n3,C,,9\n") << "A<Unknown-1,->0 B<-,Unknown-1>0 C<-,Unknown-1>0 Unknown-1<-,->1"
        << QStringList{"Line 3, dam ID (9) is also a sire ID on line 2", Added(2, "sire", "9", "Unknown-1")};
    // Parents no line lists: each added animal is named once, at the first line that
    // gives its ID, in line order (the names go in ID order).
    QTest::newRow("a sire ID no line has")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n1,A,7,\n2,B,,\n") << "A<Unknown-1,->0 B<-,->0 Unknown-1<-,->1"
        << QStringList{Added(2, "sire", "7", "Unknown-1")};
    QTest::newRow("a dam ID no line has, text IDs")
        << kTextColumns << QByteArray("ID,NAME,SIRE,DAM\na1,Ash,,b2\n") << "Ash<-,Unknown-1>0 Unknown-1<-,->2"
        << QStringList{Added(2, "dam", "B2", "Unknown-1")};
    QTest::newRow("missing IDs given by several lines")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n1,A,,\n2,B,1,8\n3,C,,8\n4,D,7,8\n5,E,7,\n")
        << "A<-,->0 B<A,Unknown-2>0 C<-,Unknown-2>0 D<Unknown-1,Unknown-2>0 E<Unknown-1,->0 Unknown-2<-,->2 "
           "Unknown-1<-,->1"
        << QStringList{Added(3, "dam", "8", "Unknown-2"), Added(5, "sire", "7", "Unknown-1")};
    // The name comes from any line's sire or dam name, not only the first line's.
    QTest::newRow("added parents named by a sire name or Unknown")
        << kParentNameColumns << QByteArray("h\n1,A,9,,8,\n2,B,9,Ninth,,\n")
        << "A<Ninth,Unknown-1>0 B<Ninth,->0 Ninth<-,->1 Unknown-1<-,->2"
        << QStringList{Added(2, "sire", "9", "Ninth"), Added(2, "dam", "8", "Unknown-1")};
    // A record over two lines of the file is named by its first, as in the message
    // about its fields; the next record by the line it starts on.
    QTest::newRow("added parents after a record over two lines")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n1,\"Ash\nGrove\",9,,x\n2,B,,8\n")
        << "Ash\nGrove<Unknown-2,->0 B<-,Unknown-1>0 Unknown-2<-,->1 Unknown-1<-,->2"
        << QStringList{"Line 2 has 5 fields but there are 4 columns: the fields after column 4 were not imported",
                       Added(2, "sire", "9", "Unknown-2"), Added(4, "dam", "8", "Unknown-1")};
    QTest::newRow("text IDs ignore case")
        << kTextColumns << QByteArray("ID,NAME,SIRE,DAM\nab1,A,,\nAB1,B,,\n") << "A<-,->0"
        << QStringList{"Line 3, dog with duplicate ID (AB1), ignored"};
    QTest::newRow("text IDs with a null ID")
        << kTextColumns + QStringLiteral(";nullid:none") << QByteArray("ID,NAME,SIRE,DAM\nA,Ash,NONE,none\n,Empty,,\nnone,X,,\n")
        << "Ash<-,->0"
        << QStringList{"Line 3, dog with no ID, ignored", "Line 4, dog with no ID, ignored"};
    // The null ID of whole-number IDs is read as a number is typed: "1,000" is the
    // parent ID 1000, which then means no parent rather than a new animal.
    QTest::newRow("integer IDs with a grouped null ID")
        << kIntegerColumns + QStringLiteral(";nullid:1,000") << QByteArray("ID,NAME,SIRE,DAM\n1,A,1000,\n2,B,0,1000\n")
        << "A<-,->0 B<Unknown-1,->0 Unknown-1<-,->1" << QStringList{Added(3, "sire", "0", "Unknown-1")};
    // A line that ends in LF alone in a file of CR LF lines is a line of its own,
    // not the start of the next one.
    QTest::newRow("a lone LF in a CR LF file")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\r\n1,A,,\n2,B,1,\r\n3,C,2,\r\n")
        << "A<-,->0 B<A,->0 C<B,->0" << QStringList();
    // What stands past the last column is not imported, and the line says so; empty
    // fields past it lose nothing.
    QTest::newRow("more fields than columns")
        << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n1,A,,,Bold\n2,B,,, \n3,C,,\n")
        << "A<-,->0 B<-,->0 C<-,->0"
        << QStringList{"Line 2 has 5 fields but there are 4 columns: the fields after column 4 were not imported"};
    // A cell that does not convert to its column's type cannot be stored: its line and
    // column are named. Empty cells and cells that convert say nothing.
    QTest::newRow("cells that are not of their column's type")
        << kIntegerColumns + QStringLiteral(";5:5,2,DOB;6:12,2,Seen;7:12,3,Litters;8:12,4,Weight")
        << QByteArray("ID,NAME,SIRE,DAM,DOB,SEEN,LITTERS,WEIGHT\n1,A,,,yesterday,soon,two,\"27,5\"\n2,B,,,,,,\n"
                      "3,C,,,01/02/2019,03/04/2020,4,27.5\n4,D,,,,,3000000000,\n")
        << "A<-,->0 B<-,->0 C<-,->0 D<-,->0"
        << QStringList{"Line 2, column 5: \"yesterday\" is not a date (dd/mm/yyyy), not imported",
                       "Line 2, column 6: \"soon\" is not a date (dd/mm/yyyy), not imported",
                       "Line 2, column 7: \"two\" is not a whole number from -2147483648 to 2147483647, not imported",
                       "Line 2, column 8: \"27,5\" is not a number, not imported",
                       "Line 5, column 7: \"3000000000\" is not a whole number from -2147483648 to 2147483647, not "
                       "imported"};
    QTest::newRow("an ID in the text form of another") << kTextColumns + QStringLiteral(";cs:1")
                                                       << QByteArray("ID,NAME,SIRE,DAM\n%2,A,,\n%2,B,,\n")
                                                       << "A<-,->0"
                                                       << QStringList{"Line 3, dog with duplicate ID (%2), ignored"};
}

void CBioImportDelimitedTextTest::linesAndMessages()
{
    QFETCH(QString, columns);
    QFETCH(QByteArray, file);
    QFETCH(QString, animals);
    QFETCH(QStringList, messages);
    const CImport import = Import(*m_reg, file, Spec(columns));
    QCOMPARE(import.result, QString());
    QCOMPARE(import.messages, messages);
    QCOMPARE(Animals(*m_reg), animals);
}

// A date of birth, of death or of a user field whose day its month does not have is
// not taken as a day of the next month: it is left out and its line and column named,
// with its month's length as the windows give it where such a day is typed. Last days, leap days and months alone come in.
void CBioImportDelimitedTextTest::daysPastTheirMonthAreNamed_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("day first") << "[[dd/]mm/]yyyy"
                               << QByteArray("ID,NAME,SIRE,DAM,DOB,DOD,LAST TRIAL\n"
                                             "1,Ash,,,31/02/2020,,31/02/2021\n"
                                             "2,Birch,,,29/02/2021,31/04/2021,29/02/2020\n"
                                             "3,Cedar,,,28/02/2021,30/04/2021,02/2021\n")
                               << QStringList{"Line 2, column 5: February 2020 has 29 days: \"31/02/2020\" is not a date, not imported",
                                              "Line 2, column 7: February 2021 has 28 days: \"31/02/2021\" is not a date, not imported",
                                              "Line 3, column 5: February 2021 has 28 days: \"29/02/2021\" is not a date, not imported",
                                              "Line 3, column 6: April 2021 has 30 days: \"31/04/2021\" is not a date, not imported"};
    QTest::newRow("month first") << "[mm/[dd/]]yyyy"
                                 << QByteArray("ID,NAME,SIRE,DAM,DOB,DOD,LAST TRIAL\n"
                                               "1,Ash,,,02/31/2020,,02/31/2021\n"
                                               "2,Birch,,,02/29/2021,04/31/2021,02/29/2020\n"
                                               "3,Cedar,,,02/28/2021,04/30/2021,02/2021\n")
                                 << QStringList{"Line 2, column 5: February 2020 has 29 days: \"02/31/2020\" is not a date, not imported",
                                                "Line 2, column 7: February 2021 has 28 days: \"02/31/2021\" is not a date, not imported",
                                                "Line 3, column 5: February 2021 has 28 days: \"02/29/2021\" is not a date, not imported",
                                                "Line 3, column 6: April 2021 has 30 days: \"04/31/2021\" is not a date, not imported"};
}

void CBioImportDelimitedTextTest::daysPastTheirMonthAreNamed()
{
    QFETCH(QString, dateFormat);
    QFETCH(QByteArray, file);
    const CImport import = Import(*m_reg, file,
                                  Spec(kIntegerColumns + QStringLiteral(";5:5,2,DOB;6:9,2,DOD;7:12,2,Last Trial;dateformat:")
                                       + dateFormat));
    QCOMPARE(import.result, QString());
    QTEST(import.messages, "messages");
    QCOMPARE(Names(*m_reg), (QStringList{"Ash", "Birch", "Cedar"}));

    const auto day = [](int d, int m, int y) { return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, d, m, y); };
    const int trial = UserFieldId(*m_reg, QStringLiteral("Last Trial"));
    QVERIFY(trial > 0);
    const QVector<int> recNos = m_reg->UsedRecNos();
    QCOMPARE(recNos.size(), 3);
    // What each animal holds: date of birth, date of death, last trial; empty for none.
    const QList<QList<CCmnDate>> held = {{CCmnDate(), CCmnDate(), CCmnDate()},
                                         {CCmnDate(), CCmnDate(), day(29, 2, 2020)},
                                         {day(28, 2, 2021), day(30, 4, 2021), day(0, 2, 2021)}};
    for (int i = 0; i < recNos.size(); ++i)
    {
        const CBioRegRecord* animal = m_reg->Animal(recNos.at(i));
        const int fields[3] = {BioRegField_DateOfBirth, BioRegField_DateOfDeath, trial};
        for (int f = 0; f < 3; ++f)
        {
            const QVariant value = animal->Value(fields[f], CmnDataType_Date);
            const CCmnDate date = value.isValid() ? value.value<CCmnDate>() : CCmnDate();
            if (date != held.at(i).at(f))
                QFAIL(qPrintable(QStringLiteral("%1, field %2: days %3-%4")
                                     .arg(animal->Name())
                                     .arg(f)
                                     .arg(date.FirstDayNumber())
                                     .arg(date.LastDayNumber())));
        }
    }
}

// Who names an animal: its own line, then a sire name, then a dam name, else
// "Unknown-%1" in ID order; without a name column the ID.
void CBioImportDelimitedTextTest::names_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("animals");

    const QString& withParentNames = kParentNameColumns;
    QTest::newRow("parents the file does not list") << kIntegerColumns << QByteArray("ID,NAME,SIRE,DAM\n1,A,11,10\n")
                                                    << "A<Unknown-2,Unknown-1>0 Unknown-2<-,->1 Unknown-1<-,->2";
    QTest::newRow("the first sire name names the sire")
        << withParentNames << QByteArray("h\n1,A,9,Ninth,,\n2,B,9,Other,,\n3,C,,,9,As dam\n")
        << "A<Ninth,->0 B<Ninth,->0 C<-,Ninth>0 Ninth<-,->1";
    QTest::newRow("a sire name beats a dam name written earlier")
        << withParentNames << QByteArray("h\n1,A,,,9,As dam\n2,B,9,As sire,,\n") << "A<-,As sire>0 B<As sire,->0 As sire<-,->2";
    QTest::newRow("a parent's own line beats a sire name")
        << withParentNames << QByteArray("h\n1,A,9,Nickname,,\n9,Real,,,,\n") << "A<Real,->0 Real<-,->0";
    QTest::newRow("an animal without a name") << kIntegerColumns << QByteArray("h\n1,,,\n2,B,,\n") << "Unknown-1<-,->0 B<-,->0";
    QTest::newRow("a parent by name only is not made")
        << withParentNames << QByteArray("h\n1,A,,Only a name,,\n") << "A<-,->0";
    QTest::newRow("no name column: integer IDs")
        << QStringLiteral("1:1,3,ID;2:2,3,S;3:3,3,D") << QByteArray("h\n12,7,007\n") << "12<7,7>0 7<-,->1";
    QTest::newRow("no name column: text IDs")
        << QStringLiteral("1:1,1,ID;2:2,1,S;3:3,1,D") << QByteArray("h\nab,cd,\n") << "AB<CD,->0 CD<-,->1";
}

void CBioImportDelimitedTextTest::names()
{
    QFETCH(QString, columns);
    QFETCH(QByteArray, file);
    QFETCH(QString, animals);
    const CImport import = Import(*m_reg, file, Spec(columns));
    QCOMPARE(import.result, QString());
    QCOMPARE(Animals(*m_reg), animals);
}

// A file as File > Export Data writes it with its default choices (tab separated, a
// byte order mark, the animal's record number as its ID, the sire and dam by name)
// read back with the columns the import works out for it: the parents' names stand
// in the ID columns, so no line has them; the two parents come in as new animals,
// and the messages name both.
void CBioImportDelimitedTextTest::exportedFileReadBack()
{
    const QByteArray file = "\xef\xbb\xbfName\tID\tTitle\tSuffix\tSex\tDate of Birth\tDate of Death\tSire\tDam\n"
                            "Ash\t1\t\t\tM\t03/04/2019\t\tBirch\tCedar\n"
                            "Birch\t2\t\t\tM\t\t\t\t\n"
                            "Cedar\t3\t\t\tF\t\t\t\t\n";
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(file);
    const QStringList lines = CmnDecodeSampleLines(file, encoding);
    CCmnCSVFormat format;
    format.Deduce(lines, QLatin1Char('#'));
    CBioImportColsSpec spec;
    spec.Deduce(format.HeaderFields(lines), format.DataRows(lines), QStringLiteral("dd/mm/yyyy"));
    const CImport import = ImportAs(*m_reg, file, spec, encoding, format);
    QCOMPARE(import.result, QString());
    QCOMPARE(import.messages,
             (QStringList{Added(2, "sire", "BIRCH", "Unknown-1"), Added(2, "dam", "CEDAR", "Unknown-2")}));
    QCOMPARE(Animals(*m_reg),
             QStringLiteral("Ash<Unknown-1,Unknown-2>1 Birch<-,->1 Cedar<-,->2 Unknown-1<-,->1 Unknown-2<-,->2"));
}

// IDs far apart (beyond the bit array's reach, or the whole 64-bit range) and
// negative ones are resolved like close ones.
void CBioImportDelimitedTextTest::wideIntegerIds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("animals");
    QTest::newRow("close") << QByteArray("h\n1,A,2,\n2,B,,\n1,C,,\n") << "A<B,->0 B<-,->0";
    QTest::newRow("span above 99,999,999") << QByteArray("h\n1,A,100000001,\n100000001,B,,\n1,C,,\n")
                                           << "A<B,->0 B<-,->0";
    QTest::newRow("negative") << QByteArray("h\n-5,A,-7,\n-7,B,,\n-5,C,,\n") << "A<B,->0 B<-,->0";
    QTest::newRow("the whole 64-bit range")
        << QByteArray("h\n-9223372036854775808,A,9223372036854775807,\n9223372036854775807,B,,\n"
                      "-9223372036854775808,C,,\n")
        << "A<B,->0 B<-,->0";
}

void CBioImportDelimitedTextTest::wideIntegerIds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, animals);
    const CImport import = Import(*m_reg, file, Spec(kIntegerColumns));
    QCOMPARE(import.result, QString());
    QCOMPARE(import.messages.size(), 1);
    QVERIFY2(import.messages.constFirst().startsWith(QLatin1String("Line 4, dog with duplicate ID")),
             qPrintable(import.messages.constFirst()));
    QCOMPARE(Animals(*m_reg), animals);
}

// The character set: a file without a mark that is not valid in the locale's
// (UTF-8 here) is read in the 8-bit charset, as the import deduces from the head
// of the file; bytes not valid in the charset in force (chosen, or further down
// than the head) are reported line by line.
void CBioImportDelimitedTextTest::charsets_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("charset"); // empty: detected from the head
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages");

    const QString bad = QStringLiteral("Line %1 holds bytes that are not valid in the character set UTF-8: they were "
                                       "read as \uFFFD");
    const QByteArray latin1("ID,NAME,SIRE,DAM\n1,Ren\xe9" "e,,\n2,K\xf6nig,1,\n");
    QTest::newRow("Latin-1 without a mark") << latin1 << "" << QStringList{"Renée", "König"} << QStringList();
    QTest::newRow("UTF-8 chosen for a Latin-1 file")
        << latin1 << "UTF-8" << QStringList{"Ren\uFFFDe", "K\uFFFDnig"} << QStringList{bad.arg(2), bad.arg(3)};
    QTest::newRow("a header that does not decode")
        << QByteArray("ID,N\xc4ME,SIRE,DAM\n1,A,,\n") << "UTF-8" << QStringList{"A"} << QStringList{bad.arg(1)};
    // The head decodes but for its last character, which the file ends in the middle
    // of: the character is no letter of UTF-8, and its line is named.
    QTest::newRow("a Latin-1 letter as the last byte")
        << QByteArray("ID,NAME,SIRE,DAM\n1,A,,\n2,Zo\xe9") << "" << QStringList{"A", "Zo\uFFFD"}
        << QStringList{bad.arg(3)};
    QTest::newRow("UTF-8 read as UTF-8") << QByteArray("ID,NAME,SIRE,DAM\n1,Ren\xc3\xa9" "e,,\n") << ""
                                         << QStringList{"Renée"} << QStringList();
    QByteArray late("ID,NAME,SIRE,DAM\n");
    QStringList names;
    for (int i = 1; i <= 1200; ++i)
    {
        late += QByteArray::number(i) + ",N" + QByteArray::number(i) + ",,\n";
        names.append(QStringLiteral("N%1").arg(i));
    }
    QVERIFY(late.size() > 10000);
    late += "9999,Ren\xe9" "e,,\n";
    QTest::newRow("bytes not valid below the head")
        << late << "" << names + QStringList{"Ren\uFFFDe"} << QStringList{bad.arg(1202)};
}

void CBioImportDelimitedTextTest::charsets()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, charset);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    CCmnTextEncoding encoding;
    // The import deduces the encoding from the file's first 10,000 bytes.
    encoding.DetectFromBytes(file.left(10000));
    if (!charset.isEmpty())
        encoding.charset = charset;
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    const CImport import = ImportAs(*m_reg, file, Spec(kIntegerColumns), encoding, format);
    QCOMPARE(import.result, QString());
    QCOMPARE(import.messages, messages);
    QCOMPARE(Names(*m_reg), names);
}

// With Strip spaces unticked the blanks around a text value are kept, as the
// preview shows them; IDs, sexes and numbers are read without them either way,
// and a cell of blanks alone is empty.
void CBioImportDelimitedTextTest::stripSpaces_data()
{
    QTest::addColumn<bool>("fStrip");
    QTest::addColumn<QStringList>("texts"); // name, colour, title of the first animal
    QTest::newRow("stripped") << true << QStringList{"Ash", "Red", "Ch"};
    QTest::newRow("kept") << false << QStringList{"  Ash  ", " Red ", "\tCh "};
}

void CBioImportDelimitedTextTest::stripSpaces()
{
    QFETCH(bool, fStrip);
    QFETCH(QStringList, texts);
    const QByteArray file = "ID,NAME,SIRE,DAM,COLOUR,TITLE,SEX,WEIGHT\n"
                            " 1 ,  Ash  , 2 ,, Red ,\tCh , m , 27.5 \n"
                            "2,   ,,,  ,,,\n";
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    format.fStripSpaces = fStrip;
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(file);
    const CImport import = ImportAs(
        *m_reg, file,
        Spec(QStringLiteral("1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:12,1,Colour;6:14,1,TITLE;7:4,1,SEX;"
                            "8:12,4,Weight")),
        encoding, format);
    QCOMPARE(import.result, QString());
    QCOMPARE(import.messages, QStringList());
    QCOMPARE(Animals(*m_reg), QStringLiteral("%1<Unknown-1,->1 Unknown-1<-,->0").arg(texts.at(0)));
    const QVector<int> recNos = m_reg->UsedRecNos();
    const CBioRegRecord* ash = m_reg->Animal(recNos.at(0));
    QCOMPARE(ash->Value(UserFieldId(*m_reg, QStringLiteral("Colour")), CmnDataType_String).toString(), texts.at(1));
    QCOMPARE(ash->Title(), texts.at(2));
    QCOMPARE(ash->Value(UserFieldId(*m_reg, QStringLiteral("Weight")), CmnDataType_Number).toDouble(), 27.5);
    const CBioRegRecord* second = m_reg->Animal(recNos.at(1));
    QVERIFY(!second->Value(UserFieldId(*m_reg, QStringLiteral("Colour")), CmnDataType_String).isValid());
}

// The input ID and line number kept in fields of their own.
void CBioImportDelimitedTextTest::inputFields()
{
    const CImport import =
        Import(*m_reg, "ID,NAME,SIRE,DAM\n\n007,A,,\n",
               Spec(kIntegerColumns + QStringLiteral(";addidfield:1;addlinenumberfield:1")));
    QCOMPARE(import.result, QString());
    const int inputId = UserFieldId(*m_reg, QStringLiteral("Input ID"));
    const int inputLine = UserFieldId(*m_reg, QStringLiteral("Input Line Number"));
    QVERIFY(inputId > 0 && inputLine > 0);
    const CBioRegRecord* animal = m_reg->Animal(m_reg->UsedRecNos().constFirst());
    QCOMPARE(animal->Value(inputId, CmnDataType_Int64).toLongLong(), 7LL);
    QCOMPARE(animal->Value(inputLine, CmnDataType_Integer).toInt(), 3);
}

// More user-field columns than allowed: the surplus is discarded with one message; the
// two input fields are still made.
void CBioImportDelimitedTextTest::userFieldLimit()
{
    QStringList columns{kIntegerColumns};
    QByteArray header = "ID,NAME,SIRE,DAM";
    QByteArray row = "1,A,,";
    for (int i = 0; i < 105; ++i)
    {
        columns.append(QStringLiteral("%1:12,3,").arg(i + 5));
        header += ",F";
        row += "," + QByteArray::number(i);
    }
    columns.append(QStringLiteral("addidfield:1;addlinenumberfield:1"));
    const CImport import = Import(*m_reg, header + "\n" + row + "\n", Spec(columns.join(QLatin1Char(';'))));
    QCOMPARE(import.result, QString());
    QCOMPARE(import.messages,
             QStringList{"The number of user defined fields exceeded the maximum allowed with Vorlin;  7 input "
                         "columns were discarded. Vorlin has a maximum of 100 user fields."});
    const CCmnRegUserFieldList& fields = m_reg->FieldsSettings().UserFields();
    QCOMPARE(fields.Count(), 100);
    const int first = UserFieldId(*m_reg, QStringLiteral("User1"));
    QCOMPARE(m_reg->Animal(m_reg->UsedRecNos().constFirst())->Value(first, CmnDataType_Integer).toInt(), 0);
    QVERIFY(UserFieldId(*m_reg, QStringLiteral("User98")) > 0);
    QCOMPARE(UserFieldId(*m_reg, QStringLiteral("User99")), 0);
    QVERIFY(UserFieldId(*m_reg, QStringLiteral("Input ID")) > 0);
}

// A column specification that cannot be imported leaves the register as it was.
void CBioImportDelimitedTextTest::refusedBeforeTouching()
{
    m_reg->AddNewRecord(QStringLiteral("Kept"), true);
    const CImport import = Import(*m_reg, "ID,NAME\n1,A\n", Spec(QStringLiteral("1:1,3,ID;2:6,1,NAME")));
    QCOMPARE(import.result, QStringLiteral("There is no 'Sire ID' ID column. This column is required."));
    QCOMPARE(Animals(*m_reg), QStringLiteral("Kept<-,->0"));
    // A null ID that is no whole number would be taken as 0 by whole-number IDs. It
    // is read as the program writes numbers whatever the system's language: "1.000"
    // is none, and never the ID 1000, which would drop the animal of that ID as one
    // without an ID and leave its offspring without its sire.
    for (const char* nullId : {"abc", "1000.0", "1.000"})
    {
        const CImport refused = Import(*m_reg, "ID,NAME,SIRE,DAM\n1000,Ash,,\n1,A,1000,\n",
                                       Spec(kIntegerColumns + QStringLiteral(";nullid:") + QLatin1String(nullId)));
        QCOMPARE(refused.result,
                 QStringLiteral("The Null ID \"%1\" is not a whole number, as the IDs are").arg(QLatin1String(nullId)));
        QCOMPARE(Animals(*m_reg), QStringLiteral("Kept<-,->0"));
    }
}

// Files that are not delimited text end in a clear error, quickly and without taking
// all memory; nothing half made stays in the register.
void CBioImportDelimitedTextTest::notDelimitedText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    QByteArray binary("ID,NAME,SIRE,DAM\n1,A,,\n");
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37) & 0xff);
    QTest::newRow("binary data") << binary << "NUL";
    QTest::newRow("a huge line") << QByteArray("ID,NAME,SIRE,DAM\n1,A,,\n") + QByteArray(3 << 20, 'x') << "Line 3";
    QTest::newRow("a million columns") << QByteArray("ID,NAME,SIRE,DAM\n1,A,,\n2") + QByteArray(1000000, ',')
                                       << "Line 3";
    QTest::newRow("a quote that never closes")
        << QByteArray("ID,NAME,SIRE,DAM\n1,\"A,,\n") + QByteArray(2000, '\n') << "line 2";
    // Lines handed on to be converted before the reading fails.
    QByteArray lines = "ID,NAME,SIRE,DAM\n";
    for (int i = 1; i <= 7000; ++i)
        lines += QByteArray::number(i) + ",A,,\n";
    QTest::newRow("a huge line after thousands") << lines + QByteArray(3 << 20, 'x') << "Line 7,002";
    QTest::newRow("binary data after thousands") << lines + binary << "NUL";
}

void CBioImportDelimitedTextTest::notDelimitedText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const CImport import = Import(*m_reg, file, Spec(kIntegerColumns));
    QVERIFY2(import.result.contains(error), qPrintable(import.result));
    QCOMPARE(m_reg->RecordCount(), 0);
}

// Separators and line breaks are no text once read, yet every empty column is one
// value to convert and every line of a quoted value one line to hand on: a file of
// them is imported without holding a multiple of its own size while its lines wait
// to be converted.
void CBioImportDelimitedTextTest::emptyTextTakesLittleMemory_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("lines of empty columns") << QByteArray(CCmnCSVFormat::kMaxFields - 5, ',');
    // The values are in a column the import does not take.
    QTest::newRow("quoted values of empty lines") << ",\"" + QByteArray(6000, '\n') + "\"";
}

void CBioImportDelimitedTextTest::emptyTextTakesLittleMemory()
{
    QFETCH(QByteArray, tail);
    if (HeapInUse() < 0)
        QSKIP("The heap in use cannot be read here");
    QByteArray file = "ID,NAME,SIRE,DAM\n";
    for (int i = 1; i <= 2100; ++i)
        file += QByteArray::number(i) + ",A,," + tail + "\n";
    qint64 growth = 0;
    const CImport import = Import(*m_reg, file, Spec(kIntegerColumns), true, 100, nullptr, &growth);
    QCOMPARE(import.result, QString());
    QCOMPARE(m_reg->RecordCount(), 2100);
    // The files are 34 MB and 13 MB; one chunk's empty values once took 268 MB, and
    // its empty lines 192 MB.
    QVERIFY2(growth < 64 * 1024 * 1024, qPrintable(QStringLiteral("%1 MB").arg(growth >> 20)));
}

// A column of a few long texts repeated line after line (a breeder's address, a
// colour) leaves the register holding each text once, not once for every animal;
// every animal still has its own value, and so has every animal of a column whose
// texts all differ.
void CBioImportDelimitedTextTest::repeatedTextsHeldOnce()
{
    const int count = 6000;
    QVector<QByteArray> breeders;
    for (char c : {'a', 'b', 'c'})
        breeders.append("Breeder " + QByteArray(2000, c));
    QByteArray file = "ID,NAME,SIRE,DAM,BREEDER,NOTE\n";
    for (int i = 1; i <= count; ++i)
    {
        file += QByteArray::number(i) + ",N" + QByteArray::number(i) + ",,," + breeders.at(i % 3) + ",Note " +
                QByteArray::number(i) + "\n";
    }
    const qint64 before = HeapInUse();
    const CImport import = Import(*m_reg, file, Spec(kIntegerColumns + QStringLiteral(";5:12,1,Breeder;6:12,1,Note")));
    const qint64 held = HeapInUse() - before;
    QCOMPARE(import.result, QString());
    QCOMPARE(import.messages, QStringList());

    const int breeder = UserFieldId(*m_reg, QStringLiteral("Breeder"));
    const int note = UserFieldId(*m_reg, QStringLiteral("Note"));
    const QVector<int> recNos = m_reg->UsedRecNos();
    QCOMPARE(recNos.size(), count);
    for (int i = 1; i <= count; ++i)
    {
        const CBioRegRecord* animal = m_reg->Animal(recNos.at(i - 1));
        QCOMPARE(animal->Name(), QStringLiteral("N%1").arg(i));
        QCOMPARE(animal->Value(breeder, CmnDataType_String).toString(), QString::fromLatin1(breeders.at(i % 3)));
        QCOMPARE(animal->Value(note, CmnDataType_String).toString(), QStringLiteral("Note %1").arg(i));
    }
    if (before < 0)
        QSKIP("The heap in use cannot be read here");
    // A copy of the long text for every animal would be 24 MB.
    QVERIFY2(held < 12 * 1024 * 1024, qPrintable(QStringLiteral("%1 MB").arg(held >> 20)));
}

// Cancel while reading or resolving IDs: "Cancelled", and no animal made.
void CBioImportDelimitedTextTest::cancel_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("values");
    QTest::addColumn<QString>("lastPhase");
    for (const QString& columns : {kIntegerColumns, kTextColumns})
    {
        // The reading tells its progress every 500 lines and hands lines on to be
        // converted in thousands: a cancel at the first, the tenth and the last.
        const char* ids = columns == kIntegerColumns ? "integer IDs" : "text IDs";
        QTest::addRow("%s, reading", ids) << columns << 1 << 0 << "Scanning file...";
        QTest::addRow("%s, reading, lines being converted", ids) << columns << 1 << 9 << "Scanning file...";
        QTest::addRow("%s, reading's last lines", ids) << columns << 1 << 17 << "Scanning file...";
        QTest::addRow("%s, duplicates", ids) << columns << 2 << 0 << "Detecting duplicate IDs...";
        QTest::addRow("%s, ID list", ids) << columns << 3 << 0 << "Building ID list...";
    }
}

void CBioImportDelimitedTextTest::cancel()
{
    QFETCH(QString, columns);
    QFETCH(int, phase);
    QFETCH(int, values);
    QFETCH(QString, lastPhase);
    QByteArray file = "ID,NAME,SIRE,DAM\n";
    for (int i = 1; i <= 9000; ++i)
        file += QByteArray::number(i) + ",A" + QByteArray::number(i) + "," + QByteArray::number(i + 10000) + ",\n";
    CCancellingProgress progress;
    progress.cancelInPhase = phase;
    progress.valuesBeforeCancel = values;
    const CImport import = Import(*m_reg, file, Spec(columns), true, 100, &progress);
    QCOMPARE(import.result, QStringLiteral("Cancelled"));
    QCOMPARE(progress.phases.constLast(), lastPhase);
    QCOMPARE(progress.values, values + 1);
    QCOMPARE(m_reg->RecordCount(), 0);
}

// A file far longer than the import reads at once, with lines left out and links
// refused all through it: the animals, their order, their list and the messages (in
// line order, each kind after the kinds found earlier) are those of a reading line
// by line. IDs i of a narrow numbering are looked up directly, those of a wide one
// (i times a large factor) through sets.
void CBioImportDelimitedTextTest::largeFile_data()
{
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<bool>("loop");
    // The first part of each animal's name.
    QTest::addColumn<QString>("prefix");
    QTest::newRow("narrow numbering") << qint64(1) << true << "N";
    QTest::newRow("wide numbering") << qint64(1000003) << true << "N";
    QTest::newRow("no loop") << qint64(1) << false << "N";
    // The names the unlisted parents get sort among the file's names, and three are
    // the same as names of the file.
    QTest::newRow("names among the unknown parents'") << qint64(1) << true << "Unknown-";
}

void CBioImportDelimitedTextTest::largeFile()
{
    QFETCH(qint64, factor);
    QFETCH(bool, loop);
    QFETCH(QString, prefix);
    const auto id = [factor](int i) { return QByteArray::number(qint64(i) * factor); };
    const int count = 9000;
    // Each data line i (line i + 1 of the file) is animal i, the sire of i + 2; the
    // lines of 1000, 3000 and 5000 are left out, so those three are parents the file
    // does not list.
    QByteArray file = "ID,NAME,SIRE,DAM\n";
    for (int i = 1; i <= count; ++i)
    {
        QByteArray self = id(i);
        QByteArray sire = i > 2 ? id(i - 2) : QByteArray();
        QByteArray dam;
        if (i == 1000)
            self = "x" + self;
        else if (i == 3000)
            self.clear();
        else if (i == 5000)
            self = id(4999);
        else if (i == 2100 && loop)
            sire = id(2104); // 2104 -> 2102 -> 2100 -> 2104 would be a loop
        else if (i == 4100)
            dam = id(4097); // the sire of 4099
        else if (i == 8500)
            sire = self;
        file += self + "," + prefix.toLatin1() + QByteArray::number(i) + "," + sire + "," + dam + "\n";
    }
    const CImport import = Import(*m_reg, file, Spec(kIntegerColumns));
    QCOMPARE(import.result, QString());
    const QString text = QString::fromLatin1(id(1000));
    // The three parents left without a line are each named once, at the first line
    // that gives them as a sire (the line of 5002, not that of the duplicate 5000).
    QStringList expected{QStringLiteral("Line 1001, dog ID \"x%1\" is not a number, ignored").arg(text),
                          QStringLiteral("Line 3001, dog with no ID, ignored"),
                          QStringLiteral("Line 5001, dog with duplicate ID (%1), ignored").arg(QString(id(4999))),
                          QStringLiteral("Line 4101, dam ID (%1) is also a sire ID on line 4100").arg(QString(id(4097))),
                          Added(1003, "sire", id(1000), "Unknown-1"),
                          Added(3003, "sire", id(3000), "Unknown-2"),
                          Added(5003, "sire", id(5000), "Unknown-3")};
    if (loop)
        expected.append(QStringLiteral("Line 2105, sire ID (%1) would make the dog its own ancestor (see line 2103), "
                                       "ignored")
                            .arg(QString(id(2102))));
    expected.append(QStringLiteral("Line 8501, sire ID (%1) is the dog's own ID, ignored").arg(QString(id(8500))));
    QCOMPARE(import.messages, expected);

    QStringList animals;
    const auto name = [&prefix](int i) {
        return i == 1000 ? QStringLiteral("Unknown-1")
                         : i == 3000 ? QStringLiteral("Unknown-2")
                                     : i == 5000 ? QStringLiteral("Unknown-3") : prefix + QString::number(i);
    };
    for (int i = 1; i <= count; ++i)
    {
        if (i == 1000 || i == 3000 || i == 5000)
            continue;
        int sire = i > 2 ? i - 2 : 0;
        if (i == 2100 && loop)
            sire = 2104;
        else if ((i == 2104 && loop) || i == 8500)
            sire = 0;
        animals.append(QStringLiteral("%1<%2,%3>0").arg(name(i), sire ? name(sire) : QStringLiteral("-"),
                                                         i == 4100 ? name(4097) : QStringLiteral("-")));
    }
    animals << QStringLiteral("Unknown-1<-,->1") << QStringLiteral("Unknown-2<-,->1")
            << QStringLiteral("Unknown-3<-,->1");
    QCOMPARE(Animals(*m_reg), animals.join(QLatin1Char(' ')));

    // The list of all animals is the one the register makes of these records itself,
    // and the lists by sex follow from it.
    const QVector<int> listed = ListedRecNos(m_reg->Index(0));
    QCOMPARE(listed.size(), count);
    QCOMPARE(m_reg->Index(1)->Count(), 3);
    m_reg->RebuildIndexes();
    QCOMPARE(ListedRecNos(m_reg->Index(0)), listed);
}

// A file whose every line gives a sire that no line has (as a file of parents given by
// name in the ID columns does), and dams that few lines share: every added animal is
// named once, in line order, the sire before the dam of its line, with the name it
// got, however many there are (the messages are made on several cores).
void CBioImportDelimitedTextTest::parentsMissingOnEveryLine()
{
    const int count = 9000;
    QByteArray file = "ID,NAME,SIRE,DAM\n";
    for (int i = 1; i <= count; ++i)
        file += QByteArray::number(i) + ",N" + QByteArray::number(i) + "," + QByteArray::number(100000 + i) + "," +
                QByteArray::number(200000 + i % 7) + "\n";
    const CImport import = Import(*m_reg, file, Spec(kIntegerColumns));
    QCOMPARE(import.result, QString());

    // The sires take "Unknown-1" to "Unknown-9000" in ID order, the dams 200000 to
    // 200006 the seven names after them; each dam is first given on one of the first
    // seven lines.
    QStringList expected;
    for (int i = 1; i <= count; ++i)
    {
        expected.append(Added(i + 1, "sire", QString::number(100000 + i), QStringLiteral("Unknown-%1").arg(i)));
        if (i <= 7)
            expected.append(Added(i + 1, "dam", QString::number(200000 + i % 7),
                                  QStringLiteral("Unknown-%1").arg(count + 1 + i % 7)));
    }
    QCOMPARE(import.messages.size(), expected.size());
    QCOMPARE(import.messages, expected);
    QCOMPARE(m_reg->RecordCount(), count + expected.size());
}

QTEST_GUILESS_MAIN(CBioImportDelimitedTextTest)
#include "BioImportDelimitedTextTest.moc"
