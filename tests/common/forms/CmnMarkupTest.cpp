/*
 * Checks the markup used in form text boxes. CmnMarkupToHtml turns a line into HTML, replacing
 * bracketed field references and lists with record values and brace codes with tags, and writes
 * "!" wherever the markup cannot be read. CmnMarkupFieldNames collects the keys a text refers to,
 * and CmnSplitOutsideQuotes splits words without breaking quoted groups. Data rows feed each line,
 * with a base pixel size and a field order, against the single record built by Values(), and
 * compare exact strings. The last test parses generated table HTML with QTextDocument to see how
 * cell padding is read.
 */
#include "support/VorlinTest.h"

#include "common/forms/CmnMarkup.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

// The values of one record as the register renders them: upper-cased keys, escaped
// HTML lines. Notes has no value lines; Colour has three.
static CCmnMarkupValues Values()
{
    CCmnMarkupValues values;
    values.insert("NAME", {"Rex"});
    values.insert("#NAME", {"Rex"});
    values.insert("NAME-UNTITLED", {"Rex of Dale"});
    values.insert("SEX", {"Male"});
    // The empty second line is dropped on output: a direct reference gives "Black, Tan, White".
    values.insert("COLOUR", {"Black", "", "Tan", "White"});
    // No value lines, so a reference writes nothing and lists skip the field with its separator.
    values.insert("NOTES", {});
    values.insert("BREEDER", {"J. Smith"});
    // Already escaped; the u and l modifiers change the letters but keep entities such as &amp;
    // intact.
    values.insert("OWNER", {"Tom &amp; Ann&nbsp;Lee"});
    // Values typed by a breeder that look like markup.
    values.insert("REMARK", {"{B}keep{/B}"});
    values.insert("MOTTO", {"a { b"});
    values.insert("HOLDER", {"[Name]"});
    return values;
}

// Order used by "*" and exclusion lists. Owner, Remark, Motto and Holder are absent, so only
// direct references reach them.
static const QStringList s_fields = {"Name", "Sex", "Colour", "Notes", "Breeder"};

class CmnMarkupTest : public QObject
{
    Q_OBJECT

private slots:
    void toHtml_data();
    void toHtml();
    void fieldNames_data();
    void fieldNames();
    void splitOutsideQuotes_data();
    void splitOutsideQuotes();
    void tablePaddingReadByRichText();
};

// Columns: the markup line, the base pixel size, the field order and the exact HTML expected.
void CmnMarkupTest::toHtml_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("basePx");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("expected");

    const QStringList two = {"Name", "Sex"};

    // Plain text and single references.
    QTest::newRow("plain") << "Pedigree Of" << 12 << s_fields << "Pedigree Of";
    QTest::newRow("single") << "Name: [Name]!" << 12 << s_fields << "Name: Rex!";
    QTest::newRow("single any case, trimmed") << "[ name ]" << 12 << s_fields << "Rex";
    QTest::newRow("default-terminology key") << "[#Name]" << 12 << s_fields << "Rex";
    QTest::newRow("variant key") << "[Name-Untitled]" << 12 << s_fields << "Rex of Dale";
    QTest::newRow("multi-line value joined") << "[Colour]" << 12 << s_fields << "Black, Tan, White";
    QTest::newRow("no value lines writes nothing") << "<[Notes]>" << 12 << s_fields << "<>";
    QTest::newRow("unknown field") << "a [Dam] b" << 12 << s_fields << "a ! b";
    QTest::newRow("empty reference") << "a [] b" << 12 << s_fields << "a ! b";
    // An unclosed "[" turns the rest of the line into a single "!", dropping the later "{B}" too.
    QTest::newRow("no closing bracket") << "a [Name] [Sex b {B}" << 12 << s_fields << "a Rex !";
    QTest::newRow("closing bracket alone") << "a ] b" << 12 << s_fields << "a ] b";

    // Field lists: selection and prefixes.
    QTest::newRow("$ lists all inline") << "[$]" << 12 << two << "Name: Rex, Sex: Male";
    QTest::newRow("$ * lists all inline") << "[$ *]" << 12 << two << "Name: Rex, Sex: Male";
    QTest::newRow("@ lists values") << "[@]" << 12 << two << "Rex, Male";
    QTest::newRow("empty all-fields list") << "x[$]y" << 12 << QStringList() << "xy";
    // Listed names are matched ignoring case but shown as typed.
    QTest::newRow("named in written order and case") << "[$ sex,NAME]" << 12 << s_fields << "sex: Male, NAME: Rex";
    QTest::newRow("unknown name shows !") << "[$ Dam]" << 12 << s_fields << "Dam: !";
    QTest::newRow("field without values skipped") << "[@ Notes,Sex]" << 12 << s_fields << "Male";
    QTest::newRow("only empty fields") << "x[$ Notes]y" << 12 << s_fields << "xy";
    QTest::newRow("bold names, one per line") << "[$b * L]" << 12 << two << "<b>Name</b>: Rex<br/><b>Sex</b>: Male";
    // A word after the names that is no layout word becomes the separator, followed by a blank:
    // ";" gives "; ".
    QTest::newRow("semicolon separator") << "[$ * ; ]" << 12 << two << "Name: Rex; Sex: Male";
    // Inside a list, the lines of a multi-line value are joined by <br/>, unlike the ", " of a
    // direct reference.
    QTest::newRow("multi-line value inline") << "[@ Colour]" << 12 << s_fields << "Black<br/>Tan<br/>White";
    QTest::newRow("exclusion") << "[$ !Name,Sex L]" << 12 << s_fields
                               << "Colour: Black<br/>Tan<br/>White<br/>Breeder: J. Smith";
    QTest::newRow("exclusion in capitals") << "[$ !NAME,SEX L]" << 12 << s_fields
                                           << "Colour: Black<br/>Tan<br/>White<br/>Breeder: J. Smith";
    // The blank splits the selection. Only Name is excluded, so Male appears, and "Sex" becomes
    // the separator "Sex ".
    QTest::newRow("exclusion with blank") << "[@ !Name, Sex]" << 12 << s_fields
                                          << "MaleSex Black<br/>Tan<br/>WhiteSex J. Smith";
    QTest::newRow("quoted name not found") << "[$ 'Name']" << 12 << s_fields << "'Name': !";

    // Layout words.
    QTest::newRow("UL") << "[@ Name,Sex UL]" << 12 << s_fields << "&bull;&nbsp;Rex<br/>&bull;&nbsp;Male";
    QTest::newRow("OL numbers written items only") << "[@ * OL]" << 12 << s_fields
                                                   << "1. Rex<br/>2. Male<br/>3. Black<br/>Tan<br/>White<br/>4. J. Smith";
    QTest::newRow("layout words are case-sensitive") << "[@ Name,Sex l]" << 12 << s_fields << "Rexl Male";
    // T writes one row per value line, giving the name cell a rowspan for multi-line values.
    // Paddings are a quarter and half of the base size, so 12 px gives 3 and 6, and 20 px gives 5
    // and 10. TB adds border='1'.
    QTest::newRow("T") << "[$ Name,Colour T]" << 12 << s_fields
                       << "<table><tr><td style='padding-left: 3; padding-right: 6;'>Name</td>"
                          "<td style='padding-right: 3; padding-left: 6;'>Rex</td></tr>"
                          "<tr><td style='padding-left: 3; padding-right: 6;' rowspan='3'>Colour</td>"
                          "<td style='padding-right: 3; padding-left: 6;'>Black</td></tr><tr>"
                          "<td style='padding-right: 3; padding-left: 6;'>Tan</td></tr><tr>"
                          "<td style='padding-right: 3; padding-left: 6;'>White</td></tr></table>";
    QTest::newRow("@ T bullets") << "[@ Name T]" << 12 << s_fields
                                 << "<table><tr><td style='padding-left: 3; padding-right: 6;'>&bull;</td>"
                                    "<td style='padding-right: 3; padding-left: 6;'>Rex</td></tr></table>";
    QTest::newRow("TB bold") << "[$b Sex TB]" << 20 << s_fields
                             << "<table border='1'><tr><td style='padding-left: 5; padding-right: 10;'><b>Sex</b></td>"
                                "<td style='padding-right: 5; padding-left: 10;'>Male</td></tr></table>";

    // Size words.
    QTest::newRow("size wraps the list") << "[@ * L 70]" << 12 << two
                                         << "<span style='font-size:8px;'>Rex<br/>Male</span>";
    QTest::newRow("size in every table cell") << "[$ Sex T 50]" << 12 << s_fields
                                              << "<table><tr><td style='padding-left: 3; padding-right: 6;'>"
                                                 "<span style='font-size:6px;'>Sex</span></td>"
                                                 "<td style='padding-right: 3; padding-left: 6;'>"
                                                 "<span style='font-size:6px;'>Male</span></td></tr></table>";
    // The third word is read as a size even when it is no number, which gives 0px.
    QTest::newRow("size no number") << "[@ Sex , big]" << 12 << s_fields
                                    << "<span style='font-size:0px;'>Male</span>";
    // 2000000000 % of 12 px must come out as the whole 240000000.
    QTest::newRow("size beyond int range") << "[@ Sex , 2000000000]" << 12 << s_fields
                                           << "<span style='font-size:240000000px;'>Male</span>";

    // Modifier letters.
    QTest::newRow("U") << "[$u Name]" << 12 << s_fields << "NAME: REX";
    QTest::newRow("L") << "[$L Name]" << 12 << s_fields << "name: rex";
    QTest::newRow("U wins over L") << "[$lu Name]" << 12 << s_fields << "NAME: REX";
    QTest::newRow("case keeps entities") << "[@u Owner]" << 12 << s_fields << "TOM &amp; ANN&nbsp;LEE";
    QTest::newRow("unknown name keeps its case") << "[$u Dam]" << 12 << s_fields << "Dam: !";
    // b and l take the two modifier places, so "u" starts the name list and is not found.
    QTest::newRow("no third modifier") << "[$blu *]" << 12 << s_fields << "<b>u</b>: !";
    QTest::newRow("blank stops the modifiers") << "[$b Breeder]" << 12 << s_fields << "<b>Breeder</b>: J. Smith";
    // With no blank after "$", the "B" of Breeder is taken as the bold modifier and "reeder" is
    // looked up.
    QTest::newRow("letter after the prefix is a modifier") << "[$Breeder]" << 12 << s_fields << "<b>reeder</b>: !";
    QTest::newRow("blank after the prefix") << "[$ Breeder]" << 12 << s_fields << "Breeder: J. Smith";

    // Brace codes.
    QTest::newRow("bold italic underline") << "{B}a{/B}{i}b{/i}{U}c{/U}" << 12 << s_fields
                                           << "<b>a</b><i>b</i><u>c</u>";
    QTest::newRow("size code") << "{S 120}[Name]{/S}" << 12 << s_fields << "<span style='font-size:14px;'>Rex</span>";
    QTest::newRow("size code lower case") << "{s 50}x{/s}" << 12 << s_fields << "<span style='font-size:6px;'>x</span>";
    QTest::newRow("size code no number") << "{S x}" << 12 << s_fields << "<span style='font-size:0px;'>";
    // A code needs its exact form; a missing or extra blank turns it into "!".
    QTest::newRow("size code without blank") << "{S120}x" << 12 << s_fields << "!x";
    QTest::newRow("blank after brace") << "{ B}x" << 12 << s_fields << "!x";
    QTest::newRow("unknown code") << "a{X}b" << 12 << s_fields << "a!b";
    // An unclosed "{" writes "!" and ends the line, so the later [Name] is never read.
    QTest::newRow("brace without end") << "a{B}b{B c [Name]" << 12 << s_fields << "a<b>b!";
    // Codes are written one for one, without pairing or balancing tags.
    QTest::newRow("unpaired codes stay") << "{/B}{B}" << 12 << s_fields << "</b><b>";
    QTest::newRow("pedigree title") << "{S 120}[#Name]{/S}" << 10 << s_fields
                                    << "<span style='font-size:12px;'>Rex</span>";

    // Record text is literal.
    QTest::newRow("codes in a value stay text") << "[Remark]" << 12 << s_fields << "{B}keep{/B}";
    QTest::newRow("codes in a listed value") << "[@ Remark L]" << 12 << s_fields << "{B}keep{/B}";
    QTest::newRow("open brace in a value") << "[Motto] {B}x{/B}" << 12 << s_fields << "a { b <b>x</b>";
    QTest::newRow("brackets in a value") << "[Holder]" << 12 << s_fields << "[Name]";
    QTest::newRow("code around a value") << "{B}[Motto]{/B}" << 12 << s_fields << "<b>a { b</b>";
    // Field names are HTML-escaped but not read as codes: "&" becomes "&amp;" while "{I}" stays.
    QTest::newRow("field name is escaped and literal") << "[$ *]" << 12 << QStringList({"A&B{I}"})
                                                       << "A&amp;B{I}: !";
}

void CmnMarkupTest::toHtml()
{
    QFETCH(QString, line);
    QFETCH(int, basePx);
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    QCOMPARE(CmnMarkupToHtml(line, basePx, Values(), fields), expected);
}

// Keys are upper-cased up to the first hyphen, with "#" kept. fAllFields is set by "*", an empty
// selection or an exclusion, none of which add names.
void CmnMarkupTest::fieldNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("allFields");

    QTest::newRow("title box") << "Pedigree Of\n{S 120}[#Name]{/S}\n{S 40}[$b * L]{/S}" << QStringList({"#NAME"})
                               << true;
    QTest::newRow("details box") << "[$b * T]" << QStringList() << true;
    QTest::newRow("empty list selector") << "[$]" << QStringList() << true;
    QTest::newRow("exclusion") << "[@ !Name,Sex]" << QStringList() << true;
    QTest::newRow("named fields") << "[ Name ] and [$ sex,Colour L]" << QStringList({"NAME", "SEX", "COLOUR"})
                                  << false;
    QTest::newRow("variant cut at hyphen") << "[Name-Untitled]" << QStringList({"NAME"}) << false;
    // Only the part before the first hyphen is kept, so a hyphenated field name loses its tail.
    QTest::newRow("hyphenated field lost") << "[Date-Of-Show]" << QStringList({"DATE"}) << false;
    QTest::newRow("modifiers") << "[$bu Breeder] [@l Owner]" << QStringList({"BREEDER", "OWNER"}) << false;
    QTest::newRow("blank stops the modifiers") << "[$b Breeder]" << QStringList({"BREEDER"}) << false;
    // Modifiers are stripped as in CmnMarkupToHtml, so "B" goes and "REEDER" is collected.
    QTest::newRow("letter after the prefix") << "[$Breeder]" << QStringList({"REEDER"}) << false;
    QTest::newRow("empty reference collected") << "[] [Sex]" << QStringList({"", "SEX"}) << false;
    // An unclosed "[" stops the scan, so the later Name is not collected.
    QTest::newRow("unclosed ends the scan") << "[Sex] [Name" << QStringList({"SEX"}) << false;
    // A reference may span a line break; its name is trimmed.
    QTest::newRow("across lines") << "[Sex\n]" << QStringList({"SEX"}) << false;
    QTest::newRow("no references") << "{B}plain{/B}" << QStringList() << false;
}

void CmnMarkupTest::fieldNames()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(bool, allFields);
    const CCmnMarkupFieldScan scan = CmnMarkupFieldNames(text);
    QCOMPARE(scan.names, QSet<QString>(names.begin(), names.end()));
    QCOMPARE(scan.fAllFields, allFields);
}

void CmnMarkupTest::splitOutsideQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("words");

    // Runs of separators count as one, and empty words are dropped.
    QTest::newRow("blanks") << "a b  c " << " " << QStringList({"a", "b", "c"});
    QTest::newRow("empty") << "" << " " << QStringList();
    QTest::newRow("only separators") << "   " << " " << QStringList();
    // Quotes group words and stay in them; a quote of the other kind inside does not close the
    // group.
    QTest::newRow("single quotes group") << "'a b' c" << " " << QStringList({"'a b'", "c"});
    QTest::newRow("double quotes group") << "x \"a b\"c d" << " " << QStringList({"x", "\"a b\"c", "d"});
    QTest::newRow("other quote inside") << "\"it's here\" 'say \"hi\"' z" << " "
                                        << QStringList({"\"it's here\"", "'say \"hi\"'", "z"});
    QTest::newRow("unclosed quote runs to the end") << "a 'b c" << " " << QStringList({"a", "'b c"});
    QTest::newRow("comma") << "Name,,'Sex,Colour'" << "," << QStringList({"Name", "'Sex,Colour'"});
}

void CmnMarkupTest::splitOutsideQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, words);
    // Only the first character of the separator column is passed.
    QCOMPARE(CmnSplitOutsideQuotes(text, separator.at(0)), words);
}

void CmnMarkupTest::tablePaddingReadByRichText()
{
    // The cell paddings carry no unit; the rich-text engine reads them as pixels.
    QTextDocument document;
    document.setHtml(CmnMarkupToHtml("[$ Name T]", 12, Values(), s_fields));
    // Takes the first child frame that is a table.
    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(frame);
    QVERIFY(table);
    const QTextTableCellFormat name = table->cellAt(0, 0).format().toTableCellFormat();
    // For a 12 px base the name cell has padding 3 on the left and 6 on the right, and the value
    // cell has them mirrored.
    QCOMPARE(name.leftPadding(), 3.0);
    QCOMPARE(name.rightPadding(), 6.0);
    const QTextTableCellFormat value = table->cellAt(0, 1).format().toTableCellFormat();
    QCOMPARE(value.leftPadding(), 6.0);
    QCOMPARE(value.rightPadding(), 3.0);
}

VORLIN_TEST_MAIN(CmnMarkupTest)
#include "CmnMarkupTest.moc"
