// The table exports as the files they write: delimited text and HTML byte for byte,
// the spreadsheet XML read back element by element, the text document's table, and
// what a failed or cancelled export leaves behind and tells the user.
#include "support/VorlinTestUi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>
#include <QXmlStreamReader>

#include "common/exchange/CmnExportTableController_CSV.h"
#include "common/exchange/CmnExportTableController_HTML.h"
#include "common/exchange/CmnExportTableController_TextDocument.h"
#include "common/exchange/CmnExportTableController_XLSXML.h"

namespace
{
using Column = CCmnExportTableColumn;
using Value = CCmnExportTableValue;

// Holds one export as plain data. Columns, captions and each row run parallel by column index,
// because Drive reads all three with the same i, so each row needs one value per column.
struct CTable
{
    QList<Column> columns;
    QStringList captions;
    QList<QList<Value>> rows;
};

// Name (text), Registered (boolean), Born (date), Weight (integer), Share (percentage).
CTable SampleTable()
{
    CTable t;
    // Going by the comment above, kinds 0, 1, 8, 4 and 7 are the text, boolean, date, integer and
    // percentage columns. Only the date column has a format, and only the percentage column has
    // number style 1.
    t.columns = {Column(0, 0, -1, ""), Column(1, 0, -1, ""), Column(8, 0, -1, "dd/mm/yyyy"), Column(4, 0, -1, ""),
                 Column(7, 1, -1, "")};
    t.captions = QStringList{"Name", "Registered", "Born", "Weight", "Share"};
    // The first row has quote, angle bracket and ampersand characters, so each format's escaping
    // is exercised. The second row has a comma, which tests CSV quoting, and three default values,
    // which test empty cells.
    t.rows = {{Value("Bel \"Fleur\" <1> & Co", "Bel \"Fleur\" <1> & Co"), Value("1", "Yes"),
               Value("17/05/1987", "17/05/1987"), Value("412", "412 kg"), Value("0.125", "12.50%")},
              {Value("Rex, the 2nd", "Rex, the 2nd"), Value("0", "No"), Value(), Value(), Value()}};
    return t;
}

// Drives the controller through the calls the data export makes.
void Drive(CCmnExportTableController& c, const CTable& t, int cancelAtRow = -1)
{
    // Column styles go to the controller only when it asks for them, and always before
    // BeginDocument, so every style is known before any content is written.
    if (c.WantsColumnStyles())
        for (const Column& column : t.columns)
            c.AddColumnStyle(column);
    // The record and column counts are given up front. In the spreadsheet test, 2 records plus the
    // header row give the expected ExpandedRowCount of 3.
    c.BeginDocument(false, t.rows.size(), t.columns.size());
    c.BeginHeaderRow();
    for (int i = 0; i < t.columns.size(); ++i)
        c.AddHeaderCell(t.columns.at(i), t.captions.at(i));
    c.EndHeaderRow();
    c.EndHeader();
    // The loop stops at the first row after an error, so a failed controller gets no more cells.
    for (int r = 0; r < t.rows.size() && !c.HasError(); ++r)
    {
        c.BeginDataRow();
        // The cancel comes after BeginDataRow but before any cell. With cancelAtRow 1, the first
        // record is written in full and the second is opened and left empty.
        if (r == cancelAtRow)
        {
            c.SetError("Cancelled");
            break;
        }
        for (int i = 0; i < t.columns.size(); ++i)
            c.AddDataCell(t.columns.at(i), t.rows.at(r).at(i));
        c.EndDataRow();
    }
    // EndData and EndDocument still run after an error. The failures test then checks that the
    // file left behind is the one that was there before.
    c.EndData();
    c.EndDocument();
}

// With fAutomatic false, the custom charset, line endings and byte order mark flag are the choice
// in force.
TCmnAutomaticOrCustom<CCmnTextEncoding> Utf8(bool fBom, const QString& endings)
{
    TCmnAutomaticOrCustom<CCmnTextEncoding> choice;
    choice.fAutomatic = false;
    choice.custom.charset = "UTF-8";
    choice.custom.lineEndings = endings;
    choice.custom.fBom = fBom;
    return choice;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be read returns the text <missing>. A comparison then fails with readable
    // output instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class CmnExportTableControllerUiTest : public QObject
{
    Q_OBJECT

private slots:
    void csvFile_data()
    {
        QTest::addColumn<bool>("fComma");
        QTest::addColumn<bool>("fHeaderLine");
        QTest::addColumn<QByteArray>("expected");
        // Booleans and texts as shown, integers and numbers in their plain form, dates in
        // the export format; quotes doubled and values with a separator quoted. Without
        // a quote character only the value that holds a quote is enclosed.
        QTest::newRow("comma, header") << true << true
                                       << QByteArray("\xEF\xBB\xBF"
                                                     "\"Name\",\"Registered\",\"Born\",\"Weight\",\"Share\"\r\n"
                                                     "\"Bel \"\"Fleur\"\" <1> & Co\",\"Yes\",\"17/05/1987\",\"412\","
                                                     "\"0.125\"\r\n"
                                                     "\"Rex, the 2nd\",\"No\",\"\",\"\",\"\"\r\n");
        // With tabs as separators, only the first value is quoted, because it holds a quote
        // character. The comma in the second row needs no quoting.
        QTest::newRow("tab, no header") << false << false
                                        << QByteArray("\xEF\xBB\xBF"
                                                      "\"Bel \"\"Fleur\"\" <1> & Co\"\tYes\t17/05/1987\t412\t0.125\r\n"
                                                      "Rex, the 2nd\tNo\t\t\t\r\n");
    }
    void csvFile()
    {
        QFETCH(bool, fComma);
        QFETCH(bool, fHeaderLine);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("out.csv");
        // Records every message box shown. A successful export must show none.
        CTestMessageBoxAnswerer boxes;
        {
            TCmnAutomaticOrCustom<CCmnCSVFormat> format;
            format.fAutomatic = true;
            // The automatic format is in force. SetCommaSeparated picks comma or tab, and
            // fHeaderLine decides whether the captions line is written.
            format.automatic.SetCommaSeparated(fComma);
            format.automatic.fHeaderLine = fHeaderLine;
            CCmnExportTableController_CSV c("Export", nullptr);
            QVERIFY(c.Open(path, Utf8(true, "CRLF"), format));
            // Neither expected file contains the label text. A row label followed by a fresh
            // BeginHeaderRow therefore writes nothing, with or without a header line.
            c.BeginHeaderRow();
            c.AddRowLabel("label"); // a label cell only with a header line
            c.BeginHeaderRow();
            Drive(c, SampleTable());
            QVERIFY(c.ErrorText().isEmpty());
        }
        // Both expected files start with the UTF-8 byte order mark, because Utf8(true, ...) asks
        // for one, and both end each line with CRLF.
        QCOMPARE(ReadAll(path), expected);
        QCOMPARE(boxes.shown.size(), 0);
    }

    void htmlFile_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("two records")
            << 2
            << QByteArray("<tr><th>Name</th><th>Registered</th><th>Born</th><th>Weight</th><th></th></tr>\n"
                          "<tr><td>Bel &quot;Fleur&quot; &lt;1&gt; &amp; Co</td><td>Yes</td><td>17/05/1987</td>"
                          "<td>412 kg</td><td>12.50%</td></tr>\n"
                          "<tr><td>Rex, the 2nd</td><td>No</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>\n");
        QTest::newRow("no records") << 0
                                    << QByteArray("<tr><th>Name</th><th>Registered</th><th>Born</th><th>Weight</th>"
                                                  "<th></th></tr>\n");
    }
    void htmlFile()
    {
        QFETCH(int, rows);
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        const QString path = dir.filePath("out.html");
        CTable table = SampleTable();
        // The body then expects <th></th> for that header, while empty data cells get &nbsp;.
        table.captions[4] = QString(); // an empty caption gives an empty th element
        table.rows = table.rows.mid(0, rows);
        {
            CCmnExportTableController_HTML c("Export", nullptr);
            // In the expected title, angle brackets and the ampersand become entities and the
            // apostrophes stay as they are.
            c.SetTitle("Herd <2026> & 'Co'");
            QVERIFY(c.Open(path, Utf8(true, "LF")));
            Drive(c, table);
        }
        QCOMPARE(ReadAll(path),
                 QByteArray("\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC\n"
                            "  \"-//W3C//DTD HTML 4.01//EN\"\n"
                            "  \"http://www.w3.org/TR/html4/strict.dtd\">\n"
                            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\" />"
                            "<title>Herd &lt;2026&gt; &amp; 'Co'</title></head><body><table border='1'>\n")
                     + body + "</table></body></html>\n");
    }

    void spreadsheetXml()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.xml");
        CTable table = SampleTable();
        // A second date column shares the first one's style.
        table.columns.append(Column(8, 0, -1, "dd/mm/yyyy"));
        table.captions.append("Weaned");
        table.rows[0].append(Value("05/1987", "05/1987")); // a month only: no whole day
        table.rows[1].append(Value("01/02/2003", "01/02/2003"));
        {
            CCmnExportTableController_XLSXML c("Export", nullptr);
            QVERIFY(c.Open(path));
            Drive(c, table);
        }
        const QByteArray bytes = ReadAll(path);
        QXmlStreamReader xml(bytes);
        QStringList styles, columns, cells;
        QString rowCount;
        while (!xml.atEnd())
        {
            xml.readNext();
            // A Cell with no Data child is still an empty entry when its end tag arrives. It
            // becomes "-" there, so empty cells show up in the comparison.
            if (xml.isEndElement() && xml.name() == QLatin1String("Cell") && cells.last().isEmpty())
                cells.last() = "-";
            if (!xml.isStartElement())
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("Style"))
                styles.append(a.value("ss:ID").toString());
            else if (xml.name() == QLatin1String("NumberFormat") && a.hasAttribute("ss:Format"))
                styles.last() += "=" + a.value("ss:Format").toString();
            else if (xml.name() == QLatin1String("Table"))
                rowCount = a.value("ss:ExpandedRowCount").toString();
            else if (xml.name() == QLatin1String("Column"))
                columns.append(a.value("ss:Index") + QStringLiteral(":") + a.value("ss:StyleID"));
            else if (xml.name() == QLatin1String("Cell"))
                cells.append(QString());
            else if (xml.name() == QLatin1String("Data"))
                cells.last() = a.value("ss:Type") + QStringLiteral(" ") + xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The list holds Default plus one style for each distinct styled column. The text and
        // boolean columns get no style, and the two date columns share s62.
        QCOMPARE(styles, (QStringList{"Default", "s62=Short Date", "s63=0", "s64=0.00%"}));
        // Column indices count from 1, and only styled columns appear, so Name and Registered (1
        // and 2) are absent.
        QCOMPARE(columns, (QStringList{"3:s62", "4:s63", "5:s64", "6:s62"}));
        QCOMPARE(rowCount, QString("3"));
        // Booleans are written as String cells with the export text 1 or 0. The full date becomes
        // a DateTime at midnight, while the month-only value stays a String.
        QCOMPARE(cells, (QStringList{"String Name", "String Registered", "String Born", "String Weight",
                                     "String Share", "String Weaned",
                                     "String Bel \"Fleur\" <1> & Co", "String 1", "DateTime 1987-05-17T00:00:00.000",
                                     "Number 412", "Number 0.125", "String 05/1987",
                                     // empty values are empty cells, not empty typed data
                                     "String Rex, the 2nd", "String 0", "-", "-", "-",
                                     "DateTime 2003-02-01T00:00:00.000"}));
    }

    void textDocument_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("two records") << 2;
        QTest::newRow("no records") << 0;
    }
    void textDocument()
    {
        QFETCH(int, rows);
        CTable table = SampleTable();
        table.columns = table.columns.mid(0, 3);
        table.rows = table.rows.mid(0, rows);
        CCmnExportTableController_TextDocument c("Print Data", nullptr);
        Drive(c, table);
        QTextCursor cursor(c.Document());
        // Moves the cursor off the first block. The table is then found among the root frame's
        // children.
        cursor.movePosition(QTextCursor::NextBlock);
        QTextTable* t = nullptr;
        // t ends up holding the cast of the last child frame, so the table must be the last frame
        // in the document.
        for (QTextFrame* frame : c.Document()->rootFrame()->childFrames())
            t = qobject_cast<QTextTable*>(frame);
        QVERIFY(t);
        // One header row plus one row per record: 1 row with no records, 3 with two.
        QCOMPARE(t->rows(), rows + 1);
        QCOMPARE(t->columns(), 3);
        const QTextTableCell header = t->cellAt(0, 2);
        QCOMPARE(header.firstCursorPosition().block().text(), QString("Born"));
        // Header captions are bold, and data cells below are not.
        QCOMPARE(header.firstCursorPosition().block().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        if (rows > 0)
        {
            const QTextTableCell shown = t->cellAt(1, 1);
            QCOMPARE(shown.firstCursorPosition().block().text(), QString("Yes")); // the display text
            QVERIFY(shown.firstCursorPosition().charFormat().fontWeight() != int(QFont::Bold));
            // An empty value leaves an empty cell, unlike HTML, which writes &nbsp; there.
            QCOMPARE(t->cellAt(2, 2).firstCursorPosition().block().text(), QString()); // no placeholder
        }
    }

    // A failed or cancelled export leaves no file of its own, keeps a file written
    // before under that name, and tells the user once.
    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing") << "folder" << "Cannot open file '%1' for writing: ";
        QTest::newRow("no such character set") << "charset" << "Cannot write file '%1': unknown/invalid codec";
        QTest::newRow("cancelled after a row") << "cancel" << "Cancelled";
    }
    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath("herd.csv");
        QFile old(path);
        // An earlier file already stands under the target name. Every failure must leave this file
        // and its contents in place.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("written last week\n");
        old.close();
        if (failure == "folder")
            path = dir.filePath("gone/herd.csv");
        TCmnAutomaticOrCustom<CCmnTextEncoding> encoding = Utf8(false, "LF");
        if (failure == "charset")
            encoding.custom.charset = "NO-SUCH-CHARSET";
        CTestMessageBoxAnswerer boxes;
        {
            TCmnAutomaticOrCustom<CCmnCSVFormat> format;
            CCmnExportTableController_CSV c("Export", nullptr);
            // When Open fails, nothing is driven. HasError must still be set, and exactly one
            // warning must be shown.
            if (c.Open(path, encoding, format))
                Drive(c, SampleTable(), failure == "cancel" ? 1 : -1);
            QVERIFY(c.HasError());
        }
        QCOMPARE(boxes.shown.size(), 1);
        // The message is compared only as a prefix, with %1 filled in with the path that was
        // tried. The system's reason may follow it.
        QVERIFY2(boxes.shown.first().text.startsWith(message.arg(path)), qPrintable(boxes.shown.first().text));
        QCOMPARE(boxes.shown.first().icon, QMessageBox::Warning);
        QCOMPARE(ReadAll(dir.filePath("herd.csv")), QByteArray("written last week\n"));
        // Only herd.csv remains in the folder, so a failed export leaves no temporary or partial
        // file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"herd.csv"});
    }
};

VORLIN_TEST_MAIN(CmnExportTableControllerUiTest)
#include "CmnExportTableControllerUiTest.moc"
