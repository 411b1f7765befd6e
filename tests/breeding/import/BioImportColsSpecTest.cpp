// The column specification of a delimited text import: role and type names in the
// terminology in force, the defaults and their sex words per species, the one-line
// text form read from outside (options files, remembered settings), the deduction of
// columns from a file's header and sample, and the check of a column list.
#include "support/VorlinTest.h"

#include "../register/BioRegFixture.h"
#include "breeding/import/BioImportColsDeduction.h"
#include "breeding/import/BioImportColsSettings.h"
#include "breeding/import/BioImportColsValidation.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"

using BioRegTest::UseCustomWords;
using BioRegTest::UseSet;

namespace
{
// Columns written "role,type,label" and joined by ";" (labels here hold neither).
QString ColumnsText(const QList<CBioImportColsSpec::CColumn>& columns)
{
    QStringList parts;
    for (const CBioImportColsSpec::CColumn& column : columns)
        parts.append(QStringLiteral("%1,%2,%3").arg(column.Role).arg(column.Type).arg(column.Label));
    return parts.join(QLatin1Char(';'));
}

// Reverses ColumnsText. QStringList::value gives an empty string for a missing field, so a missing
// role or type becomes 0 through toInt, and a missing label becomes empty.
QList<CBioImportColsSpec::CColumn> Columns(const QString& text)
{
    QList<CBioImportColsSpec::CColumn> columns;
    if (text.isEmpty())
        return columns;
    for (const QString& part : text.split(QLatin1Char(';')))
    {
        const QStringList fields = part.split(QLatin1Char(','));
        CBioImportColsSpec::CColumn column;
        column.Role = fields.value(0).toInt();
        column.Type = fields.value(1).toInt();
        column.Label = fields.value(2);
        columns.append(column);
    }
    return columns;
}

// Sample rows written with "," between fields and "|" between rows; an empty text
// is no rows.
QList<QStringList> Rows(const QString& text)
{
    QList<QStringList> rows;
    if (text.isEmpty())
        return rows;
    for (const QString& row : text.split(QLatin1Char('|')))
        rows.append(row.split(QLatin1Char(',')));
    return rows;
}

QStringList Headers(const QString& text)
{
    // An empty text gives no headers rather than one empty header.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

// The date pattern handed to Deduce, which stores it as the spec's DateFormat.
const QString kPattern = QStringLiteral("[[dd/]mm/]yyyy");
}

class CBioImportColsSpecTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void roleNames_data();
    void roleNames();
    void namesFollowTerminology();
    void defaults_data();
    void defaults();
    void textForm();
    void fromText_data();
    void fromText();
    void hostileText_data();
    void hostileText();
    void roundTrip();
    void sexWordLists_data();
    void sexWordLists();
    void headerTests_data();
    void headerTests();
    void deduce_data();
    void deduce();
    void deduceUsesTerminology();
    void validate_data();
    void validate();
    void integerNullId_data();
    void integerNullId();
    void settingsCurrent();
};

void CBioImportColsSpecTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.SetShortName(QStringLiteral("Vor"));
    CmnAppStartup(descriptor);
    // The terminology is created once for the run; init then picks a set before each test.
    CBioTerminologySettings::CreateGlobal();
}

void CBioImportColsSpecTest::init()
{
    // Each test starts from the "Other" set, whose defaults carry no species sex words; tests that
    // need dog or horse words switch sets themselves.
    UseSet(BioTerminology_Other);
}

void CBioImportColsSpecTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

// ---- Roles and types ------------------------------------------------------------------

void CBioImportColsSpecTest::roleNames_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("types");
    const QList<int> textOrInteger{1, 3};
    const QList<int> text{1};
    const QList<int> all{1, 2, 3, 4};
    // Under the dog set, self ID, parent IDs and sex allow text or integer; dates allow only date;
    // names, title and suffix allow only text; user and ignored fields allow all four types.
    QTest::newRow("1 self ID") << 1 << "Dog ID" << textOrInteger;
    QTest::newRow("2 sire ID") << 2 << "Sire ID" << textOrInteger;
    QTest::newRow("3 dam ID") << 3 << "Dam ID" << textOrInteger;
    QTest::newRow("4 sex") << 4 << "Sex" << textOrInteger;
    QTest::newRow("5 birth") << 5 << "Date of Birth" << QList<int>{2};
    QTest::newRow("6 name") << 6 << "Name" << text;
    QTest::newRow("7 sire name") << 7 << "Sire Name" << text;
    QTest::newRow("8 dam name") << 8 << "Dam Name" << text;
    QTest::newRow("9 death") << 9 << "Date of Death" << QList<int>{2};
    // Roles 10 and 11 have no name and allow no type, like 0 and 16, which lie outside the range.
    QTest::newRow("10 unused") << 10 << "" << QList<int>{};
    QTest::newRow("11 unused") << 11 << "" << QList<int>{};
    QTest::newRow("12 user field") << 12 << "User Field" << all;
    QTest::newRow("13 ignore") << 13 << "Ignore" << all;
    QTest::newRow("14 title") << 14 << "Title" << text;
    QTest::newRow("15 suffix") << 15 << "Suffix" << text;
    QTest::newRow("0") << 0 << "" << QList<int>{};
    QTest::newRow("16") << 16 << "" << QList<int>{};
}

void CBioImportColsSpecTest::roleNames()
{
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QList<int>, types);
    UseSet(BioTerminology_Dogs);
    QCOMPARE(BioImportColRoleName(role), name);
    QCOMPARE(BioImportColAllowedTypes(role), types);
    // Type names exist only for 1 to 4; types 0 and 5 give empty names.
    const QStringList typeNames{"", "Text", "Date", "Integer", "Number", ""};
    for (int type = 0; type <= 5; ++type)
        QCOMPARE(BioImportColTypeName(type), typeNames.at(type));
}

void CBioImportColsSpecTest::namesFollowTerminology()
{
    UseSet(BioTerminology_Horses);
    QCOMPARE(BioImportColRoleName(1), QStringLiteral("Horse ID"));
    UseSet(BioTerminology_People);
    QCOMPARE(BioImportColRoleName(1), QStringLiteral("Person ID"));
    QCOMPARE(BioImportColRoleName(8), QStringLiteral("Mother Name"));
    // An empty word reads "!", as everywhere in the labels.
    UseCustomWords({{BioTerm_Sire, QString()}});
    // A sire word cleared to empty shows as "!" in the role name.
    QCOMPARE(BioImportColRoleName(2), QStringLiteral("! ID"));
}

// ---- Defaults -------------------------------------------------------------------------

void CBioImportColsSpecTest::defaults_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("animal");
    QTest::addColumn<QString>("male");
    QTest::addColumn<QString>("female");
    QTest::addColumn<QString>("maleWords");
    QTest::addColumn<QString>("femaleWords");
    // The words are "M,MALE" and "F,FEMALE". When the animal term matches a species row, that
    // row's male and female words follow in upper case, with their initials: dogs add DOG with D
    // and BITCH with B.
    QTest::newRow("dogs") << int(BioTerminology_Dogs) << "" << "" << "" << "M,MALE,DOG,D" << "F,FEMALE,BITCH,B";
    QTest::newRow("cattle: Cow") << int(BioTerminology_Cattle) << "" << "" << "" << "M,MALE,BULL,B"
                                 << "F,FEMALE,COW,C";
    QTest::newRow("rabbits") << int(BioTerminology_Rabbits) << "" << "" << "" << "M,MALE,BUCK,B" << "F,FEMALE,DOE,D";
    // M is already the male initial: neither letter is added.
    QTest::newRow("horses") << int(BioTerminology_Horses) << "" << "" << "" << "M,MALE,STALLION"
                            << "F,FEMALE,MARE";
    QTest::newRow("sheep") << int(BioTerminology_Sheep) << "" << "" << "" << "M,MALE,RAM,R" << "F,FEMALE,EWE,E";
    QTest::newRow("pigs") << int(BioTerminology_Pigs) << "" << "" << "" << "M,MALE,BOAR,B" << "F,FEMALE,SOW,S";
    QTest::newRow("no row") << int(BioTerminology_Other) << "" << "" << "" << "M,MALE" << "F,FEMALE";
    QTest::newRow("birds") << int(BioTerminology_Birds) << "" << "" << "" << "M,MALE" << "F,FEMALE";
    // The row is looked up by the animal term. "Cattle" matches none, while "cow" in lower case
    // matches the cattle row, so the match ignores case.
    QTest::newRow("Cattle is no row") << int(BioTerminology_Custom) << "Cattle" << "" << "" << "M,MALE" << "F,FEMALE";
    QTest::newRow("lower-case cow") << int(BioTerminology_Custom) << "cow" << "" << "" << "M,MALE,BULL,B"
                                    << "F,FEMALE,COW,C";
    // Custom male and female terms take the place of M,MALE and F,FEMALE. "Stallion" gives S and
    // STALLION, and the horse row then appends STALLION again; the female side gives M, MARE,
    // MARE.
    QTest::newRow("male term is the row's word") << int(BioTerminology_Custom) << "Horse" << "Stallion" << "Mare"
                                                 << "S,STALLION,STALLION" << "M,MARE,MARE";
}

void CBioImportColsSpecTest::defaults()
{
    QFETCH(int, set);
    QFETCH(QString, animal);
    QFETCH(QString, male);
    QFETCH(QString, female);
    QFETCH(QString, maleWords);
    QFETCH(QString, femaleWords);
    if (set == BioTerminology_Custom)
    {
        // Only the animal term is customised unless the row supplies male and female terms.
        QList<QPair<int, QString>> words{{BioTerm_Animal, animal}};
        if (!male.isEmpty())
            words << qMakePair(int(BioTerm_Male), male) << qMakePair(int(BioTerm_Female), female);
        UseCustomWords(words);
    }
    else
        UseSet(set);

    CBioImportColsSpec spec;
    QCOMPARE(spec.MaleWords, maleWords);
    QCOMPARE(spec.FemaleWords, femaleWords);
    QVERIFY(spec.Columns.isEmpty());
    // A new spec has no columns, all three flags off and no Null ID.
    QVERIFY(!spec.CaseSensitiveIDs && !spec.AddIDField && !spec.AddLineNumberField);
    QVERIFY(spec.NullID.isEmpty());
    QVERIFY(!CmnDefaultDateEntryPattern().isEmpty());
    // The default date format is the locale's entry pattern; it is checked to be non-empty so that
    // the comparison means something.
    QCOMPARE(spec.DateFormat, CmnDefaultDateEntryPattern());

    // SetDefaults puts everything back.
    spec.Columns = Columns(QStringLiteral("1,1,ID"));
    spec.CaseSensitiveIDs = spec.AddIDField = spec.AddLineNumberField = true;
    spec.NullID = spec.MaleWords = spec.FemaleWords = spec.DateFormat = QStringLiteral("x");
    // SetDefaults must restore every field, so equality with a newly built spec checks all of them
    // at once.
    spec.SetDefaults();
    QVERIFY(spec == CBioImportColsSpec());
}

// ---- Text form ------------------------------------------------------------------------

void CBioImportColsSpecTest::textForm()
{
    CBioImportColsSpec spec;
    spec.DateFormat = QStringLiteral("[mm/[dd/]]yyyy");
    // The text opens with the format mark "0", then one "n:role,type,label" entry per column
    // numbered from 1, then the options in a fixed key order. With no columns, only the options
    // follow the mark.
    QCOMPARE(spec.ToText(), QStringLiteral("0;cs:0;addidfield:0;addlinenumberfield:0;nullid:;male:M,MALE;"
                                           "female:F,FEMALE;dateformat:[mm/[dd/]]yyyy"));
    spec.Columns = Columns(QStringLiteral("1,3,ID;6,1,NAME"));
    QCOMPARE(spec.ToText(), QStringLiteral("0;1:1,3,ID;2:6,1,NAME;cs:0;addidfield:0;addlinenumberfield:0;nullid:;"
                                           "male:M,MALE;female:F,FEMALE;dateformat:[mm/[dd/]]yyyy"));

    // As the column panel leaves it: "N/A" labels for all but user fields.
    spec.Columns = Columns(QStringLiteral("1,1,N/A;6,1,N/A;12,1,Colour"));
    QCOMPARE(spec.ToText(),
             QStringLiteral("0;1:1,1,N/A;2:6,1,N/A;3:12,1,Colour;cs:0;addidfield:0;addlinenumberfield:0;nullid:;"
                            "male:M,MALE;female:F,FEMALE;dateformat:[mm/[dd/]]yyyy"));

    // Labels lose their commas, every value its ':' and ';'; keys are never changed.
    spec.Columns = {CBioImportColsSpec::CColumn{12, 4, QStringLiteral("Weight, kg: net;")}};
    spec.CaseSensitiveIDs = spec.AddIDField = spec.AddLineNumberField = true;
    spec.NullID = QStringLiteral("0:;0");
    spec.MaleWords = QStringLiteral("M,HE");
    spec.FemaleWords = QStringLiteral("F;SHE");
    spec.DateFormat = QStringLiteral("[mm:[dd:]]yyyy");
    // "Weight, kg: net;" becomes "Weight kg net" and Null ID "0:;0" becomes "00", while the male
    // words keep their comma, since only labels lose commas.
    QCOMPARE(spec.ToText(), QStringLiteral("0;1:12,4,Weight kg net;cs:1;addidfield:1;addlinenumberfield:1;nullid:00;"
                                           "male:M,HE;female:FSHE;dateformat:[mm[dd]]yyyy"));
}

void CBioImportColsSpecTest::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The columns read, then the other fields as ToText writes them after the columns,
    // with the locale's pattern written "%D".
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("options");
    // These are the options a fresh spec writes. The date format depends on the locale, so %D is
    // replaced at comparison time.
    const QString defaults = QStringLiteral("cs:0;addidfield:0;addlinenumberfield:0;nullid:;male:M,MALE;"
                                            "female:F,FEMALE;dateformat:%D");
    // Text is rejected unless its first entry is exactly "0": empty text, a leading blank, another
    // number and "00" all fail.
    QTest::newRow("empty") << "" << false << "" << defaults;
    QTest::newRow("blank before 0") << " 0;cs:1" << false << "" << defaults;
    QTest::newRow("other format") << "1;cs:1" << false << "" << defaults;
    QTest::newRow("00") << "00;1:1,1,ID" << false << "" << defaults;
    QTest::newRow("0 alone") << "0" << true << "" << defaults;
    // Empty entries, an empty key, an entry without a colon and a bare number are skipped rather
    // than rejecting the text.
    QTest::newRow("empty entries") << "0;;;:x;nokey;1" << true << "" << defaults;
    // Keys match in any case, and any whole number other than 0 turns a flag on, so 2 and -1 both
    // write as 1.
    QTest::newRow("keys in any case") << "0;CS:1;AddIDField:2;ADDLINENUMBERFIELD:-1" << true << ""
                                      << "cs:1;addidfield:1;addlinenumberfield:1;nullid:;male:M,MALE;"
                                         "female:F,FEMALE;dateformat:%D";
    // Keys are not trimmed, so "cs " is unknown and skipped; a value that is no number leaves the
    // flag as it was.
    QTest::newRow("blank before colon") << "0;cs :1" << true << "" << defaults;
    QTest::newRow("not a number") << "0;cs:yes" << true << "" << defaults;
    // String values are trimmed, and a key given twice keeps its later value: " x " then " 0 "
    // leaves "0".
    QTest::newRow("strings trimmed") << "0; nullid : x ;nullid: 0 ;male: A,B ;female:C;dateformat:yyyy" << true
                                     << "" << "cs:0;addidfield:0;addlinenumberfield:0;nullid:0;male:A,B;female:C;"
                                              "dateformat:yyyy";
    // Column numbers are positions counted from 1. A gap is filled with an ignored text column
    // with an empty label, so entries 1 and 3 give three columns.
    QTest::newRow("columns 1 and 3") << "0;1:1,3,ID;3:6,1,Name" << true << "1,3,ID;13,1,;6,1,Name" << defaults;
    QTest::newRow("column 3 only") << "0;3:6,1,Name" << true << "13,1,;13,1,;6,1,Name" << defaults;
    // Only numbers 1 to 255 place a column; 0, 256, text, negative numbers and numbers too big for
    // an int are dropped.
    QTest::newRow("numbers 0 and 256") << "0;0:1,1,X;256:1,1,Y" << true << "" << defaults;
    QTest::newRow("not a column number") << "0;2x:1,1,X;-1:1,1,Y;99999999999:1,1,Z" << true << "" << defaults;
    QTest::newRow("later entry wins") << "0;1:12,1,A;1:6,1,B" << true << "6,1,B" << defaults;
    // A column whose type or role is out of range, or whose entry lacks a field, falls back to the
    // same ignored text column with no label. Role 10 is kept as given.
    QTest::newRow("type 5") << "0;1:12,5,Weight" << true << "13,1," << defaults;
    QTest::newRow("role 16") << "0;1:16,1,X" << true << "13,1," << defaults;
    QTest::newRow("role 0") << "0;1:0,1,X" << true << "13,1," << defaults;
    QTest::newRow("role 10 kept") << "0;1:10,1," << true << "10,1," << defaults;
    QTest::newRow("one comma") << "0;1:6,1" << true << "13,1," << defaults;
    QTest::newRow("role not a number") << "0;1:x,1,N" << true << "13,1," << defaults;
    // Numbers are trimmed before conversion, but the label is everything after the second comma,
    // blanks and commas included.
    QTest::newRow("blanks around numbers") << "0;1: 6 , 1 ,N" << true << "6,1,N" << defaults;
    QTest::newRow("label keeps commas and leading blank") << "0;1:12,1, a,b" << true << "12,1, a,b" << defaults;
}

void CBioImportColsSpecTest::fromText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, columns);
    QFETCH(QString, options);
    CBioImportColsSpec spec;
    // The spec first holds a column and a Null ID. Rejected rows still expect defaults, so
    // FromText resets the spec before it reads.
    spec.Columns = Columns(QStringLiteral("1,1,old"));
    spec.NullID = QStringLiteral("old");
    QCOMPARE(spec.FromText(text), accepted);
    // Columns compared one by one, since labels may hold commas here.
    const QList<CBioImportColsSpec::CColumn> expected = Columns(columns);
    // The expected count comes from the ";" separators, one column per entry.
    QCOMPARE(spec.Columns.size(), columns.isEmpty() ? 0 : columns.count(QLatin1Char(';')) + 1);
    // In the comma-joined form a label holding commas cannot be told apart from extra fields, so
    // that one row is compared as a column.
    if (columns == QStringLiteral("12,1, a,b"))
        QCOMPARE(spec.Columns.first(), (CBioImportColsSpec::CColumn{12, 1, QStringLiteral(" a,b")}));
    else
        QCOMPARE(ColumnsText(spec.Columns), columns);
    QString written = spec.ToText();
    // Only the options are compared here; they start at the "cs:" key, after the columns.
    written = written.mid(written.indexOf(QStringLiteral("cs:")));
    QCOMPARE(written, QString(options).replace(QStringLiteral("%D"), CmnDefaultDateEntryPattern()));
}

void CBioImportColsSpecTest::hostileText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    // The numbers cycle through 0 to 299. Each of 1 to 255 is set many times, the later entry
    // winning, while 0 and 256 to 299 are dropped, so 255 columns result.
    QString many = QStringLiteral("0");
    for (int i = 0; i < 200000; ++i)
        many += QStringLiteral(";%1:12,1,Field %1").arg(i % 300);
    QTest::newRow("a column number repeated 200,000 times") << many << 255;
    // The highest number alone makes 255 columns, 254 of them gap fillers.
    QTest::newRow("highest number") << "0;255:12,1,X" << 255;
    QTest::newRow("huge label") << QStringLiteral("0;1:12,1,") + QString(1 << 20, QLatin1Char('x')) << 1;
    QString noise = QStringLiteral("0;");
    // A generated megabyte of varied characters. Its column count is not fixed, so -1 skips that
    // check and only the bounds and the round trip are tested.
    for (int i = 0; i < (1 << 20); ++i)
        noise += QChar(ushort((qint64(i) * 7919) % 0x3000 + 1));
    QTest::newRow("a megabyte of noise") << noise << -1;
    // Separators alone give empty entries and colons alone give entries with an empty key, so
    // neither adds a column; the leading "0" still makes both accepted.
    QTest::newRow("only separators") << QStringLiteral("0") + QString(1 << 20, QLatin1Char(';')) << 0;
    QTest::newRow("only colons") << QStringLiteral("0;") + QString(1 << 20, QLatin1Char(':')) << 0;
}

void CBioImportColsSpecTest::hostileText()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    CBioImportColsSpec spec;
    QVERIFY(spec.FromText(text));
    // Whatever the input, no more than kMaxColumnNumber columns are made.
    QVERIFY(spec.Columns.size() <= CBioImportColsSpec::kMaxColumnNumber);
    if (columns >= 0)
        QCOMPARE(spec.Columns.size(), columns);
    // What was read writes and reads back alike.
    CBioImportColsSpec again;
    QVERIFY(again.FromText(spec.ToText()));
    QCOMPARE(again.Columns.size(), spec.Columns.size());
}

void CBioImportColsSpecTest::roundTrip()
{
    UseSet(BioTerminology_Dogs);
    CBioImportColsSpec spec;
    // Every named role appears, with role 12 twice and an ignored column with an empty label, so
    // the round trip covers duplicates and empty labels.
    spec.Columns = Columns(QStringLiteral("1,3,ID;2,3,SIRE;3,3,DAM;4,1,SEX;5,2,DOB;6,1,NAME;7,1,SN;8,1,DN;9,2,DOD;"
                                          "12,4,Weight;13,1,;14,1,T;15,1,S;12,2,Shown"));
    spec.CaseSensitiveIDs = true;
    spec.AddLineNumberField = true;
    spec.NullID = QStringLiteral("0");
    spec.DateFormat = QStringLiteral("[mm/[dd/]]yyyy");
    CBioImportColsSpec back;
    QVERIFY(back.FromText(spec.ToText()));
    // Equality after ToText then FromText shows that every field survives the text form when no
    // value holds ':' or ';'.
    QVERIFY(back == spec);

    // A pattern with ':' separators loses them.
    spec.DateFormat = QStringLiteral("[mm:[dd:]]yyyy");
    QVERIFY(back.FromText(spec.ToText()));
    QCOMPARE(back.DateFormat, QStringLiteral("[mm[dd]]yyyy"));
}

void CBioImportColsSpecTest::sexWordLists_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("list");
    // Words are split on ",", upper-cased, and empty pieces are dropped.
    QTest::newRow("defaults") << "M,male" << QStringList{"M", "MALE"};
    // A cleared box must not make blank sex cells match.
    QTest::newRow("cleared") << "" << QStringList{};
    QTest::newRow("stray commas") << ",m,,Hengst," << QStringList{"M", "HENGST"};
}

void CBioImportColsSpecTest::sexWordLists()
{
    QFETCH(QString, words);
    QFETCH(QStringList, list);
    CBioImportColsSpec spec;
    spec.MaleWords = words;
    spec.FemaleWords = words;
    QCOMPARE(spec.MaleWordList(), list);
    QCOMPARE(spec.FemaleWordList(), list);
}

// ---- Deduction ------------------------------------------------------------------------

void CBioImportColsSpecTest::headerTests_data()
{
    QTest::addColumn<QString>("header");
    // The tests that hold, in the order self ID, name, sire ID, sire name, dam ID, dam
    // name, sex, birth, death, unused, title, suffix.
    QTest::addColumn<QString>("holds");
    // The header tests expect upper-case text. Each row gives which of the twelve tests accept the
    // header.
    QTest::newRow("ID") << "ID" << "100000000000";
    QTest::newRow("KEY") << "KEY" << "100000000000";
    QTest::newRow("NAME") << "NAME" << "010000000000";
    QTest::newRow("animal term") << "ANIMAL" << "010000000000";
    QTest::newRow("NAME OF ANIMAL") << "NAME OF ANIMAL" << "010000000000";
    QTest::newRow("ANIMAL NAME") << "ANIMAL NAME" << "010000000000";
    // Single letters are ambiguous: S and F pass both sire tests, M and D both dam tests, and
    // Deduce settles which one applies.
    QTest::newRow("S") << "S" << "001100000000";
    QTest::newRow("F") << "F" << "001100000000";
    QTest::newRow("M") << "M" << "000011000000";
    QTest::newRow("D") << "D" << "000011000000";
    QTest::newRow("SIRE NO") << "SIRE NO" << "001000000000";
    QTest::newRow("FATHER NUMBER") << "FATHER NUMBER" << "001000000000";
    QTest::newRow("SIREID") << "SIREID" << "001000000000";
    QTest::newRow("SIRES NAME") << "SIRES NAME" << "000100000000";
    QTest::newRow("MOTHER ID") << "MOTHER ID" << "000010000000";
    QTest::newRow("DAM NAME") << "DAM NAME" << "000001000000";
    QTest::newRow("GENDER") << "GENDER" << "000000100000";
    // DATE alone is neither birth nor death, while YEAR, BIRTH DATE and DATE BORN count as birth.
    QTest::newRow("DATE") << "DATE" << "000000000000";
    QTest::newRow("YEAR") << "YEAR" << "000000010000";
    QTest::newRow("BIRTH DATE") << "BIRTH DATE" << "000000010000";
    QTest::newRow("DATE BORN") << "DATE BORN" << "000000010000";
    QTest::newRow("DATE OF DEATH") << "DATE OF DEATH" << "000000001000";
    QTest::newRow("DIED ON DATE") << "DIED ON DATE" << "000000001000";
    QTest::newRow("VOID") << "VOID" << "000000000100";
    // A header naming a title or suffix passes only that test, not the sire or name test its words
    // also suggest.
    QTest::newRow("SIRE TITLE") << "SIRE TITLE" << "000000000010";
    QTest::newRow("NAME SUFFIX") << "NAME SUFFIX" << "000000000001";
    QTest::newRow("lower case is not tested here") << "id" << "000000000000";
    QTest::newRow("empty") << "" << "000000000000";
}

void CBioImportColsSpecTest::headerTests()
{
    QFETCH(QString, header);
    QFETCH(QString, holds);
    // The order of this list matches the positions in the holds string, one character per test.
    const QList<bool (*)(const QString&)> tests{
        BioImportIsSelfIdHeader,  BioImportIsNameHeader,      BioImportIsSireIdHeader,   BioImportIsSireNameHeader,
        BioImportIsDamIdHeader,   BioImportIsDamNameHeader,   BioImportIsSexHeader,      BioImportIsBirthDateHeader,
        BioImportIsDeathDateHeader, BioImportIsUnusedHeader, BioImportIsTitleHeader, BioImportIsSuffixHeader};
    QString result;
    for (auto test : tests)
        result += test(header) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(result, holds);
}

void CBioImportColsSpecTest::deduce_data()
{
    QTest::addColumn<QString>("headers");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    // Header mode.
    QTest::newRow("ID NAME SIRE DAM SEX DOB") << "ID,Name ,SIRE,DAM,SEX,dob" << "101,Rex,103,104,M,01/02/2010|102,Bella,,,F,"
                                              << "1,3,ID;6,1,Name;2,3,SIRE;3,3,DAM;4,1,SEX;5,2,dob";
    QTest::newRow("text IDs") << "ID,NAME,SIRE,DAM" << "A1,Rex,B2,C3" << "1,1,ID;6,1,NAME;2,1,SIRE;3,1,DAM";
    // A single cell that is no whole number, X9 here, makes the self, sire and dam IDs all text.
    QTest::newRow("one text cell keeps every ID text") << "ID,SIRE,DAM" << "101,103,104|102,X9,"
                                                       << "1,1,ID;2,1,SIRE;3,1,DAM";
    // With no ID header, the NAME column takes the self ID role; likewise SIRE NAME and DAM NAME
    // take the parent ID roles when no parent ID header exists. With no rows, ID columns are
    // integer.
    QTest::newRow("names serve as IDs") << "NAME,SIRE,DAM" << "Rex,Max,Bella" << "1,1,NAME;2,1,SIRE;3,1,DAM";
    QTest::newRow("parent names as IDs") << "ID,SIRE NAME,DAM NAME" << "" << "1,3,ID;2,3,SIRE NAME;3,3,DAM NAME";
    QTest::newRow("name left of ID") << "NAME,ID" << "" << "6,1,NAME;1,3,ID";
    // A second SIRE or DAM header becomes that parent's name only when a NAME column exists;
    // otherwise, as in the next row, it becomes a user field.
    QTest::newRow("second SIRE with ID and name") << "ID,NAME,SIRE,SIRE,DAM,DAM"
                                                  << "" << "1,3,ID;6,1,NAME;2,3,SIRE;7,1,SIRE;3,3,DAM;8,1,DAM";
    QTest::newRow("second SIRE without name") << "ID,SIRE,SIRE" << "" << "1,3,ID;2,3,SIRE;12,3,SIRE";
    // S and D take the sire and dam roles first, so F and M, whose roles are then taken, become
    // user fields.
    QTest::newRow("letters") << "ID,S,D,F,M" << "" << "1,3,ID;2,3,S;3,3,D;12,3,F;12,3,M";
    QTest::newRow("title first") << "ID,SIRE TITLE,SIRE" << "" << "1,3,ID;14,1,SIRE TITLE;2,3,SIRE";
    QTest::newRow("DATE is a user field, YEAR the birth") << "ID,DATE,YEAR" << "" << "1,3,ID;12,3,DATE;5,2,YEAR";
    // IGNORE, VOID and unused become ignored columns, and an empty header becomes a user field
    // with an empty label. User fields with no sample default to integer.
    QTest::newRow("ignored and empty headers") << "ID,IGNORE,VOID,unused,, Colour " << ""
                                               << "1,3,ID;13,1,IGNORE;13,1,VOID;13,1,unused;12,3,;12,3,Colour";
    QTest::newRow("death suffix title") << "ID,DOD,NAME SUFFIX,TITLE" << "" << "1,3,ID;9,2,DOD;15,1,NAME SUFFIX;14,1,TITLE";
    // A user field's type follows its cells. W holds 1.5, so it is a number; H holds only whole
    // numbers; C holds text; E holds only empty cells, so it stays integer.
    QTest::newRow("user field types") << "ID,W,H,C,E" << "101,1.5,3,x,|102,2,4,7,"
                                      << "1,3,ID;12,4,W;12,3,H;12,1,C;12,3,E";
    QTest::newRow("animal term as name") << "KEY,ANIMAL" << "" << "1,3,KEY;6,1,ANIMAL";
    // A whole-number field holds -2147483648 to 2147483647: longer numbers (microchips)
    // make the column text, which keeps them, instead of a field that would refuse each.
    QTest::newRow("numbers too long for a whole-number field")
        << "ID,MICROCHIP,LOW,HIGH,MIXED" << "101,999000000012345,-2147483648,2147483647,2147483648|102,,1,2,1.5"
        << "1,3,ID;12,1,MICROCHIP;12,3,LOW;12,3,HIGH;12,4,MIXED";
    // Sample mode.
    QTest::newRow("sample: integer IDs") << "" << "101,Rex,103,104|102,Bella,,104|103,Max,,"
                                         << "1,3,ID;6,1,NAME;2,3,SIRE;3,3,DAM";
    // Text IDs change the generated labels to "SIRE ID" and "DAM ID", and the columns right after
    // the ID become sire and dam, with no name; the rest are numbered User1, User2.
    QTest::newRow("sample: text IDs") << "" << "A1,Rex,B2,C3,x|A2,Bella,B2,C3,y"
                                      << "1,1,ID;2,1,SIRE ID;3,1,DAM ID;12,1,User1;12,1,User2";
    // A column of sex words becomes the sex only once; the next such column is a text user field.
    QTest::newRow("sample: sex column") << "" << "101,Rex,M,F|102,Bella,F,M"
                                        << "1,3,ID;6,1,NAME;4,1,SEX;12,1,User1";
    // The first date column becomes the birth date, and any later one a date user field.
    QTest::newRow("sample: dates") << "" << "101,3/4/2010,5/6/2011|102,,7/8/2012"
                                   << "1,3,ID;5,2,DATE OF BIRTH;12,2,User1";
    // A day its month does not have is still written as a date: the column stays one of
    // dates, whose import then names that day as refused, rather than becoming text.
    QTest::newRow("sample: dates with a day past its month") << "" << "101,3/4/2010,31/2/2011|102,,29/02/2021"
                                                             << "1,3,ID;5,2,DATE OF BIRTH;12,2,User1";
    // One cell that is no date, 7.5 here, makes the whole column text.
    QTest::newRow("sample: dates among numbers") << "" << "101,3/4/2010,5/6/2011|102,,7.5"
                                                 << "1,3,ID;5,2,DATE OF BIRTH;12,1,User1";
    // An all-empty column counts as integer; here it becomes User2, since the sire already took
    // the whole-number column.
    QTest::newRow("sample: numbers") << "" << "101,1.5,7,|102,2,8," << "1,3,ID;12,4,User1;2,3,SIRE;12,3,User2";
    QTest::newRow("sample: numbers too long for a whole-number field")
        << "" << "101,Rex,103,104,999000000012345,2147483647|102,Max,,,999000000012346,5"
        << "1,3,ID;6,1,NAME;2,3,SIRE;3,3,DAM;12,1,User1;12,3,User2";
    // Headers that no test matches leave the work to the sample. Role columns get generated
    // labels, while user fields keep the header's text, and columns without a header get User
    // names.
    QTest::newRow("sample: header labels") << "A,B,C" << "101,Rex,x|102,Bella,y" << "1,3,ID;6,1,NAME;12,1,C";
    QTest::newRow("sample: generated names") << "A" << "x1,Rex,1.5,2.5|x2,Max,3.5,4.5"
                                             << "1,1,ID;2,1,SIRE ID;12,4,User1;12,4,User2";
    // Short rows leave their missing cells empty. The ID is the first column holding values, and
    // the empty columns before it become integer user fields.
    QTest::newRow("sample: short rows") << "" << ",,101|,,102|," << "12,3,User1;12,3,User2;1,3,ID";
    // When no column can be the ID, deduction falls back to a fixed layout of text IDs, sex and
    // birth date; no header with no rows, and only empty rows, give the same.
    QTest::newRow("sample: no ID column") << "" << "1.5,M|,F" << "1,1,ID;2,1,SIRE;3,1,DAM;4,1,SEX;5,2,DATE OF BIRTH";
    QTest::newRow("no header, no rows") << "" << "" << "1,1,ID;2,1,SIRE;3,1,DAM;4,1,SEX;5,2,DATE OF BIRTH";
    QTest::newRow("only empty rows") << "A,B" << "|" << "1,1,ID;2,1,SIRE;3,1,DAM;4,1,SEX;5,2,DATE OF BIRTH";
}

void CBioImportColsSpecTest::deduce()
{
    QFETCH(QString, headers);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    CBioImportColsSpec spec;
    // Deduce clears the Null ID, stores the given pattern as the date format, and leaves the sex
    // words at the terminology's defaults.
    spec.NullID = QStringLiteral("stale");
    spec.Deduce(Headers(headers), Rows(rows), kPattern);
    QCOMPARE(ColumnsText(spec.Columns), columns);
    QCOMPARE(spec.DateFormat, kPattern);
    QVERIFY(spec.NullID.isEmpty());
    QCOMPARE(spec.MaleWords, QStringLiteral("M,MALE"));
}

void CBioImportColsSpecTest::deduceUsesTerminology()
{
    UseSet(BioTerminology_People);
    CBioImportColsSpec spec;
    // Headers are matched against the terminology in force, so "Father" and "mother" are parent
    // columns under the people set.
    spec.Deduce({QStringLiteral("person"), QStringLiteral("Father"), QStringLiteral("mother")}, {}, kPattern);
    QCOMPARE(ColumnsText(spec.Columns), QStringLiteral("1,3,person;2,3,Father;3,3,mother"));
    spec.Deduce({}, Rows(QStringLiteral("A1,B1,C1,3/4/2010")), kPattern);
    QCOMPARE(ColumnsText(spec.Columns), QStringLiteral("1,1,ID;2,1,FATHER ID;3,1,MOTHER ID;5,2,DATE OF BIRTH"));

    // Dog words: D is a sex word, so a column of them is the sex.
    UseSet(BioTerminology_Dogs);
    // Sex words match without regard to case, so "d" counts as well as "B".
    spec.Deduce({}, Rows(QStringLiteral("101,d|102,B")), kPattern);
    QCOMPARE(ColumnsText(spec.Columns), QStringLiteral("1,3,ID;4,1,SEX"));
    // Without a date pattern nothing is a date.
    spec.Deduce({}, Rows(QStringLiteral("101,2010")), QString());
    // Without a pattern, 2010 reads as a whole number and becomes the sire.
    QCOMPARE(ColumnsText(spec.Columns), QStringLiteral("1,3,ID;2,3,SIRE"));
}

// ---- Validation -----------------------------------------------------------------------

void CBioImportColsSpecTest::validate_data()
{
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("message");
    // The three ID columns as text: the smallest layout that passes.
    const QString ids = QStringLiteral("1,1,;2,1,;3,1,");
    QTest::newRow("valid") << ids << "";
    // User and ignored columns may repeat and may take any type.
    QTest::newRow("valid integer") << "1,3,;2,3,;3,3,;12,4,;12,2,;13,2,;13,1," << "";
    QTest::newRow("empty") << "" << "There is no 'Dog ID' ID column. This column is required.";
    QTest::newRow("no sire") << "1,1,;3,1,;5,1," << "There is no 'Sire ID' ID column. This column is required.";
    // Missing ID columns are reported before any type or duplicate problem, and only one message
    // is returned.
    QTest::newRow("no dam before other problems") << "1,2,;2,1,;6,3,;6,3,"
                                                  << "There is no 'Dam ID' ID column. This column is required.";
    QTest::newRow("two self IDs") << ids + ";1,1," << "The 'Dog ID' column appears more than once. You can only "
                                                      "have one 'Dog ID' column.";
    QTest::newRow("two sexes") << ids + ";4,1,;4,3," << "The 'Sex' column appears more than once. You can only "
                                                        "have one 'Sex' column.";
    QTest::newRow("two role 10") << ids + ";10,1,;10,1," << "The '' column appears more than once. You can only "
                                                            "have one '' column.";
    // Repeats of roles outside 1 to 15, here 0 and 16, are not reported.
    QTest::newRow("roles outside not counted") << ids + ";0,1,;0,1,;16,1,;16,1," << "";
    // The self ID must be text or integer, and the sire and dam IDs must then share its type.
    QTest::newRow("date self ID") << "1,2,;2,2,;3,2," << "The Dog ID column data type must be string or integer";
    QTest::newRow("text and integer") << "1,1,;2,3,;3,1," << "The Dog ID and Sire ID columns must both be string or "
                                                             "integer";
    QTest::newRow("dam type") << "1,3,;2,3,;3,1," << "The Dog ID and Dam ID columns must both be string or integer";
    QTest::newRow("name type") << ids + ";6,3," << "The Name column must be string type";
    QTest::newRow("sire name with name") << ids + ";6,1,;7,1," << "";
    QTest::newRow("sire name without name") << ids + ";7,1," << "If the Sire Name column is included, the Name "
                                                                "column must also be present";
    QTest::newRow("dam name type") << ids + ";8,3," << "The Dam Name column must be string type";
    // Two faults here: the name check comes before the birth type check, so its message is the one
    // returned.
    QTest::newRow("name message before birth") << ids + ";5,1,;8,1," << "If the Dam Name column is included, the "
                                                                        "Name column must also be present";
    QTest::newRow("sex of any type") << ids + ";4,4," << "";
    QTest::newRow("birth type") << ids + ";5,1," << "The Date of Birth column must be date type";
    QTest::newRow("death type") << ids + ";9,3," << "The Date of Death column must be date type";
    QTest::newRow("title type") << ids + ";14,2," << "The Title column must be string type";
    QTest::newRow("suffix type") << ids + ";15,4," << "The Suffix column must be string type";
}

void CBioImportColsSpecTest::validate()
{
    QFETCH(QString, columns);
    QFETCH(QString, message);
    UseSet(BioTerminology_Dogs);
    CBioImportColsSpec spec;
    spec.Columns = Columns(columns);
    // The free function and Validate give the same message, which is empty when the columns are
    // valid.
    QCOMPARE(BioImportValidateColumns(spec.Columns), message);
    QCOMPARE(spec.Validate(), message);
}

void CBioImportColsSpecTest::integerNullId_data()
{
    // The Null ID of a layout kept in a file of layouts, with whole-number IDs: it
    // reads the same on every computer, whatever the system's language, as the
    // program writes numbers ("1,000" is 1000, "1.000" no whole number), digits of
    // every script read.
    QTest::addColumn<QString>("nullId");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<qint64>("id");
    QTest::newRow("thousands grouped") << "1,000" << true << qint64(1000);
    QTest::newRow("a point among the thousands") << "1.000" << false << qint64(0);
    QTest::newRow("a point and a comma") << "1.000,5" << false << qint64(0);
    QTest::newRow("a decimal") << "1000.0" << false << qint64(0);
    QTest::newRow("a comma grouping nothing") << "1,0,0" << false << qint64(0);
    QTest::newRow("blanks around") << " 7 " << true << qint64(7);
    QTest::newRow("negative") << "-1" << true << qint64(-1);
    // A digit of another script reads as its value.
    QTest::newRow("arabic-indic 3") << QString(QChar(0x0663)) << true << qint64(3);
    QTest::newRow("past 64 bits") << "99999999999999999999" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    // An empty Null ID reads as 0 and counts as whole.
    QTest::newRow("none: the IDs' 0") << "" << true << qint64(0);
}

void CBioImportColsSpecTest::integerNullId()
{
    QFETCH(QString, nullId);
    QFETCH(bool, whole);
    QFETCH(qint64, id);
    CBioImportColsSpec spec;
    QVERIFY(spec.FromText(QStringLiteral("0;1:1,3,ID;2:2,3,SIRE;3:3,3,DAM;nullid:") + nullId));
    // -2 is no expected value, so a read that fails to write would fail the comparison.
    qint64 read = -2;
    QCOMPARE(spec.IntegerNullId(&read), whole);
    if (whole)
        QCOMPARE(read, id);
    // With whole-number IDs, Validate also checks the Null ID, and its message quotes the trimmed
    // text.
    QCOMPARE(spec.Validate(), whole ? QString()
                                    : QStringLiteral("The Null ID \"%1\" is not a whole number, as the IDs are")
                                          .arg(nullId.trimmed()));
}

void CBioImportColsSpecTest::settingsCurrent()
{
    CBioImportColsSettings settings;
    // New settings are automatic and take the custom layout from the deduced one.
    QVERIFY(settings.Automatic && settings.CustomFromDeduced);
    settings.Deduced.Columns = Columns(QStringLiteral("1,1,ID"));
    settings.Custom.Columns = Columns(QStringLiteral("6,1,NAME"));
    // Current gives the deduced spec while Automatic is set, and the custom one otherwise.
    QCOMPARE(ColumnsText(settings.Current().Columns), QStringLiteral("1,1,ID"));
    settings.Automatic = false;
    QCOMPARE(ColumnsText(settings.Current().Columns), QStringLiteral("6,1,NAME"));
}

VORLIN_TEST_MAIN(CBioImportColsSpecTest)
#include "BioImportColsSpecTest.moc"
