// The delimited-text format: how records are split (enclosed separators, line
// breaks and escaped quotes as spreadsheet programs and Python's csv write them),
// how fields are written, what is deduced from sample lines, the settings text and
// the description.
#include "support/VorlinTest.h"

#include "common/exchange/CmnAutomaticOrCustom.h"
#include "common/exchange/CmnCSVFormat.h"

// Registers CCmnCSVFormat with Qt's meta-type system so that QTest data columns can hold whole
// formats, as addColumn<CCmnCSVFormat> and QFETCH in the tests below need.
Q_DECLARE_METATYPE(CCmnCSVFormat)

namespace
{
// TAB, the default separator, which the tests compare chSeparator against and which the settings
// text writes as the word "tab".
const QChar kTab(9);

// "q" quote ('"', '\'' or none), "d"/"b" doubled or backslash escapes, the
// separator ("tab" or the character), strip flag.
CCmnCSVFormat Format(const QString& quote, bool fBackslash, const QString& separator, bool fStrip = true)
{
    CCmnCSVFormat format;
    // An empty quote string gives a null QChar, meaning no quote character, as the defaults test
    // reads it (chQuote null, written "none").
    format.chQuote = quote.isEmpty() ? QChar() : quote.at(0);
    format.fBackslashEscapes = fBackslash;
    // Only the word "tab" maps to TAB; any other string gives its first character, so the
    // separator argument must not be empty.
    format.chSeparator = separator == "tab" ? kTab : separator.at(0);
    format.fStripSpaces = fStrip;
    return format;
}
}

// Each private slot is run by QTest as one test; a slot ending in _data fills the rows that the
// slot of the same name without the suffix fetches.
class CCmnCSVFormatTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void presets();
    void splitLine_data();
    void splitLine();
    void recordsAcrossLines_data();
    void recordsAcrossLines();
    void headerAndRows_data();
    void headerAndRows();
    void formatLine_data();
    void formatLine();
    void formatThenSplit_data();
    void formatThenSplit();
    void deduce_data();
    void deduce();
    void deducedFromTheHeadReadsTheFile_data();
    void deducedFromTheHeadReadsTheFile();
    void deduceKeepsHeaderFlagWithoutRecords();
    void settingsText_data();
    void settingsText();
    void fromStringRefusesShortText();
    void description_data();
    void description();
    void automaticOrCustom();
};

void CCmnCSVFormatTest::defaults()
{
    // The order of the six settings parts follows from these checks: quote, backslash flag,
    // separator, comment, header flag, strip flag.
    const CCmnCSVFormat format;
    QVERIFY(format.chQuote.isNull());
    QVERIFY(format.fBackslashEscapes);
    QCOMPARE(format.chSeparator, kTab);
    QCOMPARE(format.chComment, QChar('#'));
    QVERIFY(format.fHeaderLine);
    QVERIFY(format.fStripSpaces);
    QCOMPARE(format.ToString(), QStringLiteral("none,1,tab,#,1,1"));
}

void CCmnCSVFormatTest::presets()
{
    CCmnCSVFormat format;
    // Comment and header are changed first so that the checks after the preset show it leaves them
    // alone and sets only quote, separator and escape style.
    format.chComment = QChar();
    format.fHeaderLine = false;
    format.SetCommaSeparated(true);
    QCOMPARE(format.chQuote, QChar('"'));
    QCOMPARE(format.chSeparator, QChar(','));
    // Doubled, as spreadsheet programs and Python's csv write an embedded quote.
    QVERIFY(!format.fBackslashEscapes);
    // The other members stay.
    QVERIFY(format.chComment.isNull());
    QVERIFY(!format.fHeaderLine);

    // Backslash escapes are switched on first so that the check below proves SetTabSeparated turns
    // them off again.
    format.fBackslashEscapes = true;
    format.SetTabSeparated(true);
    QVERIFY(format.chQuote.isNull());
    QCOMPARE(format.chSeparator, kTab);
    // Doubled too: the fields that need it are still enclosed, and the page shows
    // what is written.
    QVERIFY(!format.fBackslashEscapes);
    // Passing false to one preset picks the other separator: tab off gives comma, and comma off
    // gives TAB.
    format.SetTabSeparated(false);
    QCOMPARE(format.chSeparator, QChar(','));
    format.SetCommaSeparated(false);
    QCOMPARE(format.chSeparator, kTab);
}

void CCmnCSVFormatTest::splitLine_data()
{
    QTest::addColumn<CCmnCSVFormat>("format");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    // Three formats serve most rows: comma with double quotes and doubled escapes, the same with
    // backslash escapes, and TAB without a quote character.
    const CCmnCSVFormat comma = Format("\"", false, ",");
    const CCmnCSVFormat commaBackslash = Format("\"", true, ",");
    const CCmnCSVFormat tab = Format("", true, "tab");

    QTest::newRow("plain") << tab << "Rex\tMax\tBella" << QStringList{"Rex", "Max", "Bella"};
    // Three TABs give four fields, so an empty field is kept both before the first TAB and after
    // the last one.
    QTest::newRow("empty fields kept") << tab << "\ta\t\t" << QStringList{"", "a", "", ""};
    // An empty line is one empty field; only a comment line gives no fields at all.
    QTest::newRow("empty line is one empty field") << tab << "" << QStringList{""};
    QTest::newRow("comment line") << tab << "# note" << QStringList();
    // The blank in front means the line does not begin with the comment character, so it is data,
    // and stripping then leaves "# note".
    QTest::newRow("comment only at the start") << tab << " # note" << QStringList{"# note"};
    QTest::newRow("blanks stripped") << tab << "  Rex \t Max" << QStringList{"Rex", "Max"};
    QTest::newRow("blanks kept") << Format("", true, "tab", false) << " Rex \t Max" << QStringList{" Rex ", " Max"};
    // Without a quote character, quotes are ordinary characters and survive in the field.
    QTest::newRow("unquoted keeps quotes") << tab << "\"Rex\"\tMax" << QStringList{"\"Rex\"", "Max"};

    // Enclosed separators belong to the value (a spreadsheet writes "Smith, John").
    QTest::newRow("enclosed separator") << comma << "a,\"b,c\",d" << QStringList{"a", "b,c", "d"};
    QTest::newRow("enclosed name") << comma << "\"Smith, John\",1990" << QStringList{"Smith, John", "1990"};
    // Inside an enclosed field "" stands for one quote: "say ""hi""" reads as say "hi".
    QTest::newRow("doubled quote") << comma << "\"say \"\"hi\"\"\",x" << QStringList{"say \"hi\"", "x"};
    QTest::newRow("two quotes are empty") << comma << "\"\",x" << QStringList{"", "x"};
    QTest::newRow("one quote stays") << comma << "\"" << QStringList{"\""};
    // The outer pair encloses the value and the inner doubled pair gives one quote, so four quotes
    // read as a single quote.
    QTest::newRow("four quotes give one") << comma << "\"\"\"\"" << QStringList{"\""};
    // A quote that is not closed before the end of the line is data, so the comma after it still
    // splits the record: a | "bc | d.
    QTest::newRow("stray quote is data") << comma << "a,\"bc,d" << QStringList{"a", "\"bc", "d"};
    // Text that follows a closing quote is appended to the value: "ab"c reads as abc.
    QTest::newRow("text after closing quote") << comma << "\"ab\"c,d" << QStringList{"abc", "d"};
    QTest::newRow("quote inside plain field") << comma << "ab\"c,d" << QStringList{"ab\"c", "d"};
    // A doubled quote is unescaped even in a field that is not enclosed.
    QTest::newRow("plain field unescaped") << comma << "ab\"\"c,d" << QStringList{"ab\"c", "d"};
    // With stripping, blanks before an opening quote are skipped so the quote still encloses, and
    // blanks after the closing quote are dropped.
    QTest::newRow("blanks before a quote") << comma << "a, \"b, c\" ,d" << QStringList{"a", "b, c", "d"};
    // Without stripping, the blank makes the quote data, so the comma inside splits the value into
    // " \"b" and "c\"".
    QTest::newRow("blanks before a quote kept")
        << Format("\"", false, ",", false) << "a, \"b,c\"" << QStringList{"a", " \"b", "c\""};
    QTest::newRow("enclosed blanks stripped") << comma << "\" a \"" << QStringList{"a"};
    QTest::newRow("empty enclosed fields") << comma << "\"\",\"\"" << QStringList{"", ""};

    QTest::newRow("backslash quote") << commaBackslash << "\"say \\\"hi\\\"\",x" << QStringList{"say \"hi\"", "x"};
    QTest::newRow("lone backslash stays") << commaBackslash << "\"a\\b\",x" << QStringList{"a\\b", "x"};
    // Only a backslash before a quote is an escape; two backslashes stay two characters.
    QTest::newRow("double backslash stays") << commaBackslash << "\"a\\\\b\"" << QStringList{"a\\\\b"};
    QTest::newRow("backslash in plain field") << commaBackslash << "ab\\\"c,d" << QStringList{"ab\"c", "d"};
    QTest::newRow("apostrophe quote") << Format("'", false, ";") << "'O''Brien';'a;b'"
                                      << QStringList{"O'Brien", "a;b"};
    // A quote that is also the separator cannot enclose anything.
    QTest::newRow("quote equals separator") << Format(",", false, ",") << "a,,b" << QStringList{"a", "", "b"};
}

void CCmnCSVFormatTest::splitLine()
{
    QFETCH(CCmnCSVFormat, format);
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(format.SplitLine(line), fields);
}

void CCmnCSVFormatTest::recordsAcrossLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<QStringList>>("records");
    // An enclosed value left open at the end of a line continues on the next line, and the line
    // break is kept as LF: "first\nsecond".
    QTest::newRow("line break in a value")
        << QStringList{"a,\"first", "second\",b", "c,d"}
        << QList<QStringList>{{"a", "first\nsecond", "b"}, {"c", "d"}};
    // The CR that ends each line of a CR LF file is dropped, both inside the value and after the
    // closing quote, so the record is x, LF, y.
    QTest::newRow("CR of a CR LF break dropped")
        << QStringList{"\"x\r", "y\"\r"} << QList<QStringList>{{"x\ny"}};
    QTest::newRow("CRs before a break dropped")
        << QStringList{"\"x\r\r", "y\"\r"} << QList<QStringList>{{"x\ny"}};
    // Each empty line inside an open value adds one more LF: a, two empty lines, b gives three LFs
    // between a and b.
    QTest::newRow("empty lines inside a value")
        << QStringList{"\"a", "", "", "b\""} << QList<QStringList>{{"a\n\n\nb"}};
    // A line that starts with the comment character is data while a value is open; the "#c" line
    // after the record has closed is a comment and yields nothing.
    QTest::newRow("comment inside a value is data")
        << QStringList{"\"a", "#b\"", "#c"} << QList<QStringList>{{"a\n#b"}};
    // A value still open at the last line is taken as data, opening quote included, and the line
    // break is kept.
    QTest::newRow("value open at the end") << QStringList{"x,\"a", "b"} << QList<QStringList>{{"x", "\"a\nb"}};
    QTest::newRow("blank line row") << QStringList{"a", "", "b"} << QList<QStringList>{{"a"}, {""}, {"b"}};
}

void CCmnCSVFormatTest::recordsAcrossLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<QStringList>, records);
    CCmnCSVFormat format = Format("\"", false, ",");
    // next is set to -1 first so that the check below shows Records wrote the index after the last
    // line it consumed.
    int next = -1;
    QCOMPARE(format.Records(lines, 0, -1, &next), records);
    QCOMPARE(next, lines.size());
    // Every first line here is open exactly when it holds an odd number of quotes, so the count
    // serves as the expected NeedsMoreLines result.
    QCOMPARE(format.NeedsMoreLines(lines.first()), lines.first().count('"') % 2 == 1);
}

void CCmnCSVFormatTest::headerAndRows_data()
{
    QTest::addColumn<bool>("fHeader");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    // The sample mixes leading and inner comment lines, a header with blanks around the comma, and
    // an empty line that counts as a row.
    const QStringList sample{"# exported", "Name , Sire", "Rex,Max", "", "# more", "Bella,Rex"};
    QTest::newRow("header") << true << sample << QStringList{"Name", "Sire"}
                            << QList<QStringList>{{"Rex", "Max"}, {""}, {"Bella", "Rex"}};
    QTest::newRow("no header") << false << sample << QStringList()
                               << QList<QStringList>{{"Name ", " Sire"}, {"Rex", "Max"}, {""}, {"Bella", "Rex"}};
    // An empty first data line still becomes the header, with one empty label.
    QTest::newRow("blank header line") << true << QStringList{"", "a,b"} << QStringList{""}
                                       << QList<QStringList>{{"a", "b"}};
    QTest::newRow("only comments") << true << QStringList{"#a", "#b"} << QStringList() << QList<QStringList>();
    // The header itself may span lines through an enclosed line break.
    QTest::newRow("header over two lines")
        << true << QStringList{"\"Date of", "birth\",Name", "1,Rex"} << QStringList{"Date of\nbirth", "Name"}
        << QList<QStringList>{{"1", "Rex"}};
}

void CCmnCSVFormatTest::headerAndRows()
{
    QFETCH(bool, fHeader);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, header);
    QFETCH(QList<QStringList>, rows);
    // Stripping is turned off so that the trimmed labels can only come from HeaderFields itself.
    CCmnCSVFormat format = Format("\"", false, ",", false);
    format.fHeaderLine = fHeader;
    // Header labels are trimmed even without blank stripping.
    QCOMPARE(format.HeaderFields(lines), header);
    QCOMPARE(format.DataRows(lines), rows);
}

void CCmnCSVFormatTest::formatLine_data()
{
    QTest::addColumn<CCmnCSVFormat>("format");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    const CCmnCSVFormat comma = Format("\"", false, ",");
    const CCmnCSVFormat tab = Format("", true, "tab");
    // No fields give an empty line, whereas one empty field with a quote character set is written
    // as "" (next row) so it stays distinct.
    QTest::newRow("no fields") << comma << QStringList() << "";
    QTest::newRow("one empty field quoted") << comma << QStringList{""} << "\"\"";
    QTest::newRow("one empty field unquoted") << tab << QStringList{""} << "";
    // With a quote character set, every field is enclosed, plain and empty ones included.
    QTest::newRow("every field enclosed") << comma << QStringList{"Rex", "a,b", ""} << "\"Rex\",\"a,b\",\"\"";
    QTest::newRow("quote doubled") << comma << QStringList{"say \"hi\""} << "\"say \"\"hi\"\"\"";
    QTest::newRow("quote backslashed") << Format("\"", true, ",") << QStringList{"say \"hi\""}
                                       << "\"say \\\"hi\\\"\"";
    // Stripping applies on writing too: " a " and "b " are written as a and b.
    QTest::newRow("blanks stripped") << tab << QStringList{" a ", "b "} << "a\tb";
    QTest::newRow("blanks kept") << Format("", true, "tab", false) << QStringList{" a "} << " a ";
    // Without a quote character a field that would not read back bare is enclosed as
    // spreadsheet programs and Python's csv enclose it: in double quotes, a quote
    // inside escaped in the chosen style, as the page's radio buttons say.
    const CCmnCSVFormat tabDoubled = Format("", false, "tab");
    // Even without a quote character, a field holding LF or quotes is enclosed in double quotes
    // with its quotes doubled; the plain field c stays bare.
    QTest::newRow("line feed enclosed") << tabDoubled << QStringList{"a\n\"b\"", "c"} << "\"a\n\"\"b\"\"\"\tc";
    QTest::newRow("line feed enclosed, backslash escapes")
        << tab << QStringList{"a\n\"b\"", "c"} << "\"a\n\\\"b\\\"\"\tc";
    // A field that contains the separator is enclosed so that it does not split when read back.
    QTest::newRow("TAB enclosed") << tab << QStringList{"Tab\there", "x"} << "\"Tab\there\"\tx";
    // A value that begins and ends with quotes is enclosed, so those quotes survive a read instead
    // of acting as enclosing quotes.
    QTest::newRow("enclosing quotes kept") << tabDoubled << QStringList{"\"quoted\"", "x"}
                                           << "\"\"\"quoted\"\"\"\tx";
    QTest::newRow("enclosing quotes kept, backslash escapes") << tab << QStringList{"\"quoted\"", "x"}
                                                              << "\"\\\"quoted\\\"\"\tx";
    QTest::newRow("quote inside enclosed") << tabDoubled << QStringList{"Red, \"roan\""} << "\"Red, \"\"roan\"\"\"";
    QTest::newRow("carriage return enclosed") << tab << QStringList{"a\rb", "c"} << "\"a\rb\"\tc";
    // Only the chosen separator forces enclosing: with ";" the field holding a TAB stays bare.
    QTest::newRow("other separator enclosed") << Format("", false, ";") << QStringList{"a;b", "c\td"}
                                              << "\"a;b\";c\td";
    // Only the first field can be mistaken for a comment line, so "#1 Champion" is enclosed and
    // the later "#2" is not.
    QTest::newRow("comment character first enclosed") << tab << QStringList{"#1 Champion", "#2"}
                                                      << "\"#1 Champion\"\t#2";
    QTest::newRow("apostrophe and comma stay bare") << tab << QStringList{"O'Brien, John", "\\"}
                                                    << "O'Brien, John\t\\";
    QTest::newRow("line feed kept in quotes") << comma << QStringList{"a\nb"} << "\"a\nb\"";
    // CR LF and CR CR LF inside a value are both written as LF, while a lone CR stays, as in
    // "e\rf".
    QTest::newRow("CR LF in a value as LF") << comma << QStringList{"a\r\nb", "c\r\r\nd", "e\rf"}
                                            << "\"a\nb\",\"c\nd\",\"e\rf\"";
}

void CCmnCSVFormatTest::formatLine()
{
    QFETCH(CCmnCSVFormat, format);
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(format.FormatLine(fields), line);
}

void CCmnCSVFormatTest::formatThenSplit_data()
{
    QTest::addColumn<CCmnCSVFormat>("format");
    CCmnCSVFormat comma;
    comma.SetCommaSeparated(true);
    QTest::newRow("comma preset") << comma;
    QTest::newRow("semicolon, apostrophes") << Format("'", false, ";");
    QTest::newRow("backslash escapes") << Format("\"", true, ",");
    QTest::newRow("tab, doubled quotes") << Format("\"", false, "tab");
}

void CCmnCSVFormatTest::formatThenSplit()
{
    // The program reads back what it writes, separators, quotes and line breaks
    // inside values included.
    QFETCH(CCmnCSVFormat, format);
    // The records hold every awkward case at once: separators, both quote kinds, a line break, a
    // TAB and a semicolon, a trailing quote, a leading comment character and a blank-only value.
    const QList<QStringList> records{
        {"Name", "Sire", "Notes"},
        {"Smith, John", "O'Brien's \"Lad\"", "first line\nsecond line"},
        {"", "a;b\tc", "ends with a quote\""},
        {"#not a comment", "  ", "x"},
    };
    QStringList lines;
    for (const QStringList& record : records)
        lines += format.FormatLine(record).split('\n');
    QList<QStringList> expected = records;
    // Every format in this test strips blanks, so the value "  " reads back empty.
    expected[3][1] = QString(); // blanks are stripped
    QCOMPARE(format.Records(lines, 0, -1, nullptr), expected);
}

void CCmnCSVFormatTest::deduce_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<bool>("fBackslash");
    QTest::addColumn<bool>("fHeader");

    QTest::newRow("empty sample") << QStringList() << "," << "" << true << false;
    // A single TAB per line is not enough for TAB to be taken as the separator, so the comma is
    // chosen instead.
    QTest::newRow("one TAB per line") << QStringList{"a\tb", "c\td"} << "," << "" << true << true;
    // A field further down may come enclosed, as the program's own export and
    // spreadsheet programs enclose a field holding a TAB or a quote.
    QTest::newRow("tabs") << QStringList{"Name\tSire\tDam", "Rex\tMax\tBella"} << "\t" << "\"" << false << true;
    // One line votes for TABs and one for commas; on a tie the comma is chosen.
    QTest::newRow("commas win a tie") << QStringList{"a\tb\tc", "a,b,c"} << "," << "\"" << false << true;
    // Comment lines are skipped when counting, so their TABs do not outvote the one comma line.
    QTest::newRow("comments do not vote")
        << QStringList{"#a\tb\tc", "#a\tb\tc", "Name,Sire,Dam"} << "," << "\"" << false << true;
    QTest::newRow("double quotes")
        << QStringList{"\"Name\",\"Sire\",\"Dam\"", "\"Rex\",\"Max\",\"Bella\""} << "," << "\"" << false << true;
    QTest::newRow("apostrophes") << QStringList{"'a','b','c'", "'d','e',f"} << "," << "'" << false << true;
    // A backslash before a quote in the sample selects backslash escapes; a doubled quote (next
    // row) selects doubling.
    QTest::newRow("backslash escapes")
        << QStringList{"\"a\",\"b\\\"c\",\"d\"", "\"x\",\"y\",\"z\""} << "," << "\"" << true << true;
    QTest::newRow("doubled escapes")
        << QStringList{"\"a\",\"b\"\"c\",\"d\"", "\"x\",\"y\",\"z\""} << "," << "\"" << false << true;
    // Without escapes in the sample the style spreadsheets write is taken.
    QTest::newRow("no escapes: doubled") << QStringList{"\"1\",\"2\",\"3\""} << "," << "\"" << false << false;
    QTest::newRow("header Name, Sire, Dam") << QStringList{"Name, Sire, Dam", "1,2,3"} << "," << "\"" << false << true;
    // An empty field in the first line rules out a header.
    QTest::newRow("empty field: no header") << QStringList{"Name,,Dam", "1,2,3"} << "," << "\"" << false << false;
    // Labels may contain blanks: two such labels still give a header, while three do not (next
    // row).
    QTest::newRow("two labels with a blank")
        << QStringList{"Name,Date of birth,Place of birth,Sire", "a,b,c,d"} << "," << "\"" << false << true;
    QTest::newRow("three labels with a blank")
        << QStringList{"Name,Date of birth,Place of birth,Name of sire", "a,b,c,d"} << "," << "\"" << false << false;
    QTest::newRow("numbers: no header") << QStringList{"1,2,3", "4,5,6"} << "," << "\"" << false << false;
    // Three letter labels are enough for a header among six or seven fields, but two letter labels
    // among six are not.
    QTest::newRow("3 of 7 letters") << QStringList{"a,b,c,1,2,3,4"} << "," << "\"" << false << true;
    QTest::newRow("3 of 6 letters") << QStringList{"a,b,c,1,2,3"} << "," << "\"" << false << true;
    QTest::newRow("2 of 6 letters") << QStringList{"a,b,1,2,3,4"} << "," << "\"" << false << false;
    // Accented letters count as letters when judging the header.
    QTest::newRow("accented letters") << QStringList{"Élan,Ödön,Ñu"} << "," << "\"" << false << true;
    QTest::newRow("header enclosed") << QStringList{"\"Name\",\"Sire\",\"Dam\"", "\"1\",\"2\",\"3\""} << ","
                                     << "\"" << false << true;
    // Spreadsheets and Python's csv enclose only fields that need it; those hold the
    // separator, so a plain split cuts each of them in two.
    QTest::newRow("enclosed only where a comma is")
        << QStringList{"ID,Name,Sire,Dam", "7,\"Rowan of Wyndham, the Swift\",1,2", "8,Fern,3,4"} << "," << "\"" << false
        << true;
    QTest::newRow("an enclosed comma and a doubled quote")
        << QStringList{"7,\"Ash, called \"\"Bo\"\"\",1,2", "8,\"Elm, the \"\"Tall\"\"\",3,4"} << "," << "\"" << false
        << false;
    QTest::newRow("apostrophes inside names")
        << QStringList{"Name,Sire,Dam", "O'Neil's Pride,'Tis True,Bob"} << "," << "\"" << false << true;
    QTest::newRow("an enclosed TAB")
        << QStringList{"Name\tSire\tDam", "\"Rex\tthe Red\"\tMax\tBella"} << "\t" << "\"" << false << true;
    QTest::newRow("an enclosed field that never closes")
        << QStringList{"\"a,b,c", "d,e,f"} << "," << "\"" << false << true;
    // What spreadsheet programs write where the decimal separator is a comma: every
    // record splits at the semicolon into as many fields, and at the comma not.
    QTest::newRow("semicolons") << QStringList{"ID;Name;Sire;Dam", "1;Ash;2;3", "2;Elm;;"} << ";" << "\"" << false
                                << true;
    // Each record splits into the same number of fields at ";" but not at ",", so semicolons win
    // despite the decimal commas.
    QTest::newRow("semicolons and decimal commas")
        << QStringList{"ID;Name;Weight;Height", "1;Ash;27,5;60,5", "2;Elm;30;61,25"} << ";" << "\"" << false << true;
    QTest::newRow("an enclosed semicolon and blank lines")
        << QStringList{"ID;Name;Sire", "", "1;\"Ash; the Tall\";2", "2;Elm;"} << ";" << "\"" << false << true;
    // A sample cut off inside its last record, giving a short "2;El", does not stop semicolons
    // from being chosen.
    QTest::newRow("semicolons, the sample cut in its last record")
        << QStringList{"ID;Name;Sire;Dam", "1;Ash;2;3", "2;El"} << ";" << "\"" << false << true;
    // When both characters split every line evenly, the comma is chosen, with no quote character
    // and backslash escapes.
    QTest::newRow("commas split as evenly: commas")
        << QStringList{"Name,Notes;more", "Ash,a;b"} << "," << "" << true << true;
    QTest::newRow("semicolons unevenly: commas")
        << QStringList{"Name,Sire,Notes", "Ash,Elm,a;b", "Oak,Yew,c"} << "," << "\"" << false << true;
    QTest::newRow("one field each: commas") << QStringList{"Name", "Ash"} << "," << "" << true << true;
}

// The sample is the head of a file: what is deduced from it must read the rest.
void CCmnCSVFormatTest::deducedFromTheHeadReadsTheFile_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("plainLines");

    // With three plain lines the enclosed record falls inside the 20-line sample; with forty it
    // lies beyond it.
    QTest::newRow("commas, first enclosed name in the sample") << "," << 3;
    QTest::newRow("commas, first enclosed name after the sample") << "," << 40;
    QTest::newRow("tabs, first enclosed name in the sample") << "\t" << 3;
    QTest::newRow("tabs, first enclosed name after the sample") << "\t" << 40;
}

void CCmnCSVFormatTest::deducedFromTheHeadReadsTheFile()
{
    QFETCH(QString, separator);
    QFETCH(int, plainLines);
    QStringList lines{QStringList{"ID", "Name", "Sire", "Dam", "Sex"}.join(separator)};
    for (int i = 0; i < plainLines; ++i)
        lines += QStringList{QString::number(i + 10), QStringLiteral("Fern %1").arg(i + 10), "1", "2", "Bitch"}.join(separator);
    // The last record encloses a name that holds the separator and doubled quotes: "Rowan of
    // Wyndham, the ""Swift""" for commas.
    lines += QStringList{"99", "\"Rowan of Wyndham" + separator + " the \"\"Swift\"\"\"", "1", "2", "Dog"}.join(separator);

    CCmnCSVFormat format;
    // Only the first 20 lines are given to Deduce, so in the forty-line rows the sample holds no
    // quote at all.
    format.Deduce(lines.mid(0, 20), QChar('#'));
    const QList<QStringList> records = format.Records(lines, 0, -1, nullptr);
    // One record per line shows that the enclosed separator did not split the last record.
    QCOMPARE(records.size(), lines.size());
    QCOMPARE(records.last(), (QStringList{"99", "Rowan of Wyndham" + separator + " the \"Swift\"", "1", "2", "Dog"}));
}

void CCmnCSVFormatTest::deduce()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, separator);
    QFETCH(QString, quote);
    QFETCH(bool, fBackslash);
    QFETCH(bool, fHeader);
    CCmnCSVFormat format;
    // Header and strip flags are cleared first so the checks below show what Deduce sets them to.
    format.fHeaderLine = false;
    format.fStripSpaces = false;
    format.Deduce(lines, QChar('#'));
    QCOMPARE(format.chSeparator, separator.at(0));
    QCOMPARE(format.chQuote, quote.isEmpty() ? QChar() : quote.at(0));
    QCOMPARE(format.fBackslashEscapes, fBackslash);
    QCOMPARE(format.fHeaderLine, fHeader);
    // Stripping comes back on whatever the sample holds.
    QVERIFY(format.fStripSpaces);
    QCOMPARE(format.chComment, QChar('#'));
}

void CCmnCSVFormatTest::deduceKeepsHeaderFlagWithoutRecords()
{
    CCmnCSVFormat format;
    // A sample holding only a comment line leaves the header flag as it was (true) but adopts ';'
    // as the comment character.
    format.Deduce(QStringList{"; only a comment"}, QChar(';'));
    QVERIFY(format.fHeaderLine);
    QCOMPARE(format.chComment, QChar(';'));
    format.fHeaderLine = false;
    // An empty sample likewise keeps the cleared header flag, and the null comment character
    // passed in is adopted.
    format.Deduce(QStringList(), QChar());
    QVERIFY(!format.fHeaderLine);
    QVERIFY(format.chComment.isNull());
}

void CCmnCSVFormatTest::settingsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CCmnCSVFormat>("format");
    QTest::addColumn<QString>("written");

    // This format changes every part from its default: quote x, doubled escapes, ';', blanks kept,
    // no comment, no header.
    CCmnCSVFormat odd = Format("x", false, ";", false);
    odd.chComment = QChar();
    odd.fHeaderLine = false;
    QTest::newRow("default") << "none,1,tab,#,1,1" << CCmnCSVFormat() << "none,1,tab,#,1,1";
    QTest::newRow("six odd parts") << "x,0,;,none,0,0" << odd << "x,0,;,none,0,0";
    CCmnCSVFormat comma = Format("\"", false, ",");
    QTest::newRow("comma preset") << "\",0,comma,#,1,1" << comma << "\",0,comma,#,1,1";
    // Parts after the sixth are ignored and are not written back.
    QTest::newRow("extra parts ignored") << "\",0,comma,#,1,1,junk" << comma << "\",0,comma,#,1,1";
    QTest::newRow("empty separator is comma") << "\",0,,#,1,1" << comma << "\",0,comma,#,1,1";
    // A flag part that is not a number reads as 0: "yes" gives doubled escapes.
    QTest::newRow("not a number is 0") << "\",yes,comma,#,1,1" << comma << "\",0,comma,#,1,1";
    CCmnCSVFormat blank = comma;
    blank.chQuote = QChar(' ');
    // Only the exact word "none" means no quote character; " none" yields its first character, a
    // blank, which is written back as a single blank.
    QTest::newRow("blank before none") << " none,0,comma,#,1,1" << blank << " ,0,comma,#,1,1";
    // A comma as quote or comment character is written as "comma" so that the text
    // keeps its six parts.
    CCmnCSVFormat commaQuote = Format(",", false, ";");
    commaQuote.chComment = QChar(',');
    // Writing a comma as "comma" keeps the text at exactly six comma-separated parts.
    QTest::newRow("comma as quote and comment") << "comma,0,;,comma,1,1" << commaQuote << "comma,0,;,comma,1,1";
    CCmnCSVFormat upper = comma;
    upper.chQuote = QChar('N');
    // "None" does not match "none", so its first letter N becomes the quote character.
    QTest::newRow("none is case-sensitive") << "None,0,comma,#,1,1" << upper << "N,0,comma,#,1,1";
}

void CCmnCSVFormatTest::settingsText()
{
    QFETCH(QString, text);
    QFETCH(CCmnCSVFormat, format);
    QFETCH(QString, written);
    CCmnCSVFormat read;
    // Each row is read, compared, written, and then read a second time, so parsing and writing
    // must agree both ways.
    QVERIFY(read.FromString(text));
    QCOMPARE(read, format);
    QCOMPARE(read.ToString(), written);
    CCmnCSVFormat again;
    QVERIFY(again.FromString(written));
    QCOMPARE(again, format);
}

void CCmnCSVFormatTest::fromStringRefusesShortText()
{
    CCmnCSVFormat format = Format("'", false, ";");
    const CCmnCSVFormat before = format;
    QVERIFY(!format.FromString(QStringLiteral("none,1,tab,#,1")));
    QVERIFY(!format.FromString(QString()));
    QCOMPARE(format, before);
}

void CCmnCSVFormatTest::description_data()
{
    QTest::addColumn<CCmnCSVFormat>("format");
    QTest::addColumn<bool>("fImport");
    QTest::addColumn<QString>("text");
    // The import description mentions comment, header and stripping, while the export one below
    // only says whether the header is included.
    QTest::newRow("default import") << CCmnCSVFormat() << true << "TAB sep, unquoted, comment=#, has header, strip spaces";
    QTest::newRow("default export") << CCmnCSVFormat() << false << "TAB sep, unquoted, include header";
    CCmnCSVFormat comma = Format("\"", false, ",", false);
    comma.chComment = QChar();
    comma.fHeaderLine = false;
    QTest::newRow("comma import") << comma << true
                                  << "comma , quote=\", embedded quotes=doubled, no comments, no header";
    QTest::newRow("semicolon export") << Format("'", true, ";") << false
                                      << "; sep, quote=', embedded quotes=backslash, include header";
}

void CCmnCSVFormatTest::description()
{
    QFETCH(CCmnCSVFormat, format);
    QFETCH(bool, fImport);
    QFETCH(QString, text);
    QCOMPARE(format.Description(fImport), text);
}

void CCmnCSVFormatTest::automaticOrCustom()
{
    TCmnAutomaticOrCustom<CCmnCSVFormat> choice;
    // A new choice starts automatic, with the custom value following each deduction.
    QVERIFY(choice.fAutomatic && choice.fCustomFollows);
    CCmnCSVFormat comma;
    comma.SetCommaSeparated(true);
    // The deduced format is stored as the automatic value and, while custom follows, copied into
    // custom as well.
    choice.SetDeduced(comma);
    QCOMPARE(choice.custom, comma); // the custom value follows the deduction
    choice.custom.chSeparator = QChar(';');
    // While automatic is chosen, Current returns the deduced value even though custom has since
    // been edited.
    QCOMPARE(choice.Current(), comma);
    choice.fAutomatic = false;
    QCOMPARE(choice.Current().chSeparator, QChar(';'));
    QCOMPARE(choice.automatic, comma);

    // FixCustom sets the custom value and clears fCustomFollows, so the SetDeduced after it
    // updates only automatic.
    choice.FixCustom(CCmnCSVFormat());
    choice.SetDeduced(comma);
    QCOMPARE(choice.custom, CCmnCSVFormat()); // a fixed custom value stays
    QCOMPARE(choice.automatic, comma);
    QVERIFY(!choice.fAutomatic && !choice.fCustomFollows);
}

VORLIN_TEST_MAIN(CCmnCSVFormatTest)
#include "CmnCSVFormatTest.moc"
