/*
 * Table-driven Qt tests check how a register field configuration renders a value into a rendition.
 * A rendition holds plain text, HTML and HTML lines, and a forms word says which of them were
 * asked for; these rows use 1, 2 and 4 for the single forms and 7 for all three. initTestCase must
 * run first because the date rows depend on the date-entry pattern it installs in the system
 * settings. The file also covers the rendition setters, inserting renditions under keys and
 * reading them back as line lists, export text and display text pairs, and the export column
 * chosen for each field type.
 */
#include "support/VorlinTest.h"

#include "common/dates/CmnDate.h"
#include "common/exchange/CmnExportTableColumn.h"
#include "common/exchange/CmnExportTableValue.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnSystemSettings.h"

// Registering the type lets QTest::addColumn and QFETCH carry a whole field configuration in each
// data row.
Q_DECLARE_METATYPE(CCmnRegFieldConf)

namespace
{
// The options are ORed in before being masked out, so a bit named in both optionsOn and optionsOff
// ends up cleared; for example, Conf(CmnRegFieldType_Text, 0, wrap) turns word wrap off.
CCmnRegFieldConf Conf(int type, int optionsOn = 0, int optionsOff = 0)
{
    CCmnRegFieldConf conf(type, CCmnRegFieldConf::ConstructedOptions);
    conf.nOptions = (conf.nOptions | optionsOn) & ~optionsOff;
    return conf;
}

// The suffix goes on both the integer and the number suffix, so one helper serves either type. A
// decimals value of -2 keeps the default precisions, and any other value, 0 included, overwrites
// both the number and the percentage precision.
CCmnRegFieldConf WithSuffix(int type, const QString& suffix, int decimals = -2)
{
    CCmnRegFieldConf conf = Conf(type);
    conf.strIntegerSuffix = suffix;
    conf.strNumberSuffix = suffix;
    if (decimals != -2) {
        conf.nNumberPrecision = decimals;
        conf.nPercentagePrecision = decimals;
    }
    return conf;
}

// The case goes on both the single-line and the multiline setting, so whichever the field type
// reads, it gets the case.
CCmnRegFieldConf WithCase(int type, ECmnTextCase textCase, int optionsOn = 0, int optionsOff = 0)
{
    CCmnRegFieldConf conf = Conf(type, optionsOn, optionsOff);
    conf.nTextCase = textCase;
    conf.nMultilineCase = textCase;
    return conf;
}

const QString DatePattern = QStringLiteral("[[dd/]mm/]yyyy");

// Wraps a Gregorian CCmnDate in a QVariant so that rows can pass dates as field values.
QVariant Date(int day, int month, int year)
{
    return QVariant::fromValue(CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, day, month, year));
}
} // namespace

class CmnRegFieldRenditionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Dates are shown in the user's date-entry pattern.
        CCmnSystemSettings::Create();
        // With this pattern, the date 17 May 1987 renders as "17/05/1987" in the date rows below.
        CCmnSystemSettings::GetWritable()->SetDateEntryPattern(DatePattern);
    }
    // Destroy pairs with the Create in initTestCase, so the settings do not outlive this test
    // object.
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    // Plain text, HTML and HTML lines of every type, as one table.
    void renderValue_data()
    {
        // Each row gives the expected plain text, HTML and HTML lines when all forms are rendered
        // together.
        QTest::addColumn<CCmnRegFieldConf>("conf");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("lines");

        const int wrap = RegFieldOpt_WordWrap;
        const int paragraphs = RegFieldOpt_FormatParagraphs;
        // With word wrap off, every space becomes its own &nbsp; in the HTML, so two spaces give
        // two entities, while the plain text keeps the spaces as typed.
        QTest::newRow("text without word wrap keeps spaces unbreakable")
            << Conf(CmnRegFieldType_Text, 0, wrap) << QVariant("Red  Fox") << "Red  Fox" << "Red&nbsp;&nbsp;Fox"
            << QStringList{"Red&nbsp;&nbsp;Fox"};
        QTest::newRow("text with word wrap") << Conf(CmnRegFieldType_Text, wrap) << QVariant("Red  Fox") << "Red  Fox"
                                             << "Red  Fox" << QStringList{"Red  Fox"};
        QTest::newRow("text is escaped") << Conf(CmnRegFieldType_Text, wrap) << QVariant("<b>Tom & Jerry</b>")
                                         << "<b>Tom & Jerry</b>" << "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;"
                                         << QStringList{"&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;"};
        QTest::newRow("text case") << WithCase(CmnRegFieldType_Text, CmnTextCase_Upper) << QVariant("smith & co")
                                   << "SMITH & CO" << "SMITH &amp; CO" << QStringList{"SMITH &amp; CO"};
        // The suffix follows the number after one blank, giving "5 kg"; the next row shows that no
        // blank is added when there is no suffix.
        QTest::newRow("integer with suffix") << WithSuffix(CmnRegFieldType_Integer, "kg") << QVariant(5) << "5 kg"
                                             << "5 kg" << QStringList{"5 kg"};
        QTest::newRow("integer without suffix has no trailing blank")
            << Conf(CmnRegFieldType_Integer) << QVariant(5) << "5" << "5" << QStringList{"5"};
        // A string that is no number renders as "0", not as an empty string.
        QTest::newRow("integer that is no number") << Conf(CmnRegFieldType_Integer) << QVariant("many") << "0" << "0"
                                                   << QStringList{"0"};
        // A precision of 2 gives "2.50 cm", while the default configuration in the next row gives
        // three decimals, "2.500".
        QTest::newRow("number in its decimals") << WithSuffix(CmnRegFieldType_Number, "cm", 2) << QVariant(2.5)
                                                << "2.50 cm" << "2.50 cm" << QStringList{"2.50 cm"};
        QTest::newRow("number default decimals") << Conf(CmnRegFieldType_Number) << QVariant(2.5) << "2.500"
                                                 << "2.500" << QStringList{"2.500"};
        // The fraction 0.125 shows as 12.50% by default. With a precision of 0 the next row shows
        // 13%, and the suffix "ignored" is not appended to a percentage.
        QTest::newRow("percentage") << Conf(CmnRegFieldType_Percentage) << QVariant(0.125f) << "12.50%" << "12.50%"
                                    << QStringList{"12.50%"};
        QTest::newRow("percentage decimals") << WithSuffix(CmnRegFieldType_Percentage, "ignored", 0)
                                             << QVariant(0.125f) << "13%" << "13%" << QStringList{"13%"};
        QTest::newRow("boolean true") << Conf(CmnRegFieldType_Boolean) << QVariant(true) << "Yes" << "Yes"
                                      << QStringList{"Yes"};
        QTest::newRow("boolean false") << Conf(CmnRegFieldType_Boolean) << QVariant(false) << "No" << "No"
                                       << QStringList{"No"};
        // A custom true label is escaped in the HTML forms but kept as it is in the plain text.
        CCmnRegFieldConf labels = Conf(CmnRegFieldType_Boolean);
        labels.strTrueLabel = "<yes>";
        QTest::newRow("boolean label escaped") << labels << QVariant(true) << "<yes>" << "&lt;yes&gt;"
                                               << QStringList{"&lt;yes&gt;"};
        // Unlike the text row with word wrap off, a choice keeps ordinary spaces in its HTML.
        QTest::newRow("choice keeps its spaces breakable")
            << Conf(CmnRegFieldType_Choice, 0, wrap) << QVariant("Sable & White") << "Sable & White"
            << "Sable &amp; White" << QStringList{"Sable &amp; White"};
        QTest::newRow("date in the entry pattern") << Conf(CmnRegFieldType_Date) << Date(17, 5, 1987) << "17/05/1987"
                                                   << "17/05/1987" << QStringList{"17/05/1987"};
        // An empty CCmnDate and a value that is no date, such as 12, both give empty strings and a
        // single empty line.
        QTest::newRow("empty date") << Conf(CmnRegFieldType_Date) << QVariant::fromValue(CCmnDate()) << "" << ""
                                    << QStringList{""};
        QTest::newRow("date that is no date") << Conf(CmnRegFieldType_Date) << QVariant(12) << "" << ""
                                              << QStringList{""};

        // With paragraph formatting, "First  line\n second" folds into one line "First line
        // second", and the empty line starts "Third" as a new line. Without formatting, each typed
        // line stays a line, its leading blank is dropped and the double space becomes two &nbsp;
        // entities.
        const QString twoParagraphs = "First  line\n second\n\nThird";
        // The HTML text joins the lines with a blank, so that words of two lines never
        // run together.
        QTest::newRow("paragraphs formatted")
            << Conf(CmnRegFieldType_MultilineText, paragraphs) << QVariant(twoParagraphs) << twoParagraphs
            << "First line second Third" << QStringList{"First line second", "Third"};
        QTest::newRow("paragraphs as typed")
            << Conf(CmnRegFieldType_MultilineText, 0, paragraphs) << QVariant(twoParagraphs) << twoParagraphs
            << "First&nbsp;&nbsp;line second Third" << QStringList{"First&nbsp;&nbsp;line", "second", "Third"};
        QTest::newRow("two lines with an empty line between, formatted")
            << Conf(CmnRegFieldType_MultilineText, paragraphs) << QVariant("ab\n\ncd") << "ab\n\ncd" << "ab cd"
            << QStringList{"ab", "cd"};
        // Tab, vertical tab, CR LF, U+00A0 and U+0085 all count as white space, so they collapse
        // to single blanks on a single line.
        QTest::newRow("white space of every kind collapsed")
            << Conf(CmnRegFieldType_MultilineText, paragraphs)
            << QVariant(QString("a\t\x0B b\r\nc") + QChar(0x00A0) + QChar(0x0085) + "d") << QString("a\t\x0B b\r\nc") + QChar(0x00A0) + QChar(0x0085) + "d"
            << "a b c d" << QStringList{"a b c d"};
        // Here the plain text stays as given, but the HTML is empty and the line list has no
        // entries at all, unlike the empty date, which gives one empty line.
        QTest::newRow("only empty lines") << WithCase(CmnRegFieldType_MultilineText, CmnTextCase_Upper)
                                          << QVariant("\n  \n") << "\n  \n" << "" << QStringList();
        // Sentence case capitalises "three" only in the HTML forms, where it is applied per line;
        // in the plain text the second line stays lower case. Without paragraph formatting, the
        // blank after "One." becomes &nbsp;.
        QTest::newRow("case applied per line")
            << WithCase(CmnRegFieldType_MultilineText, CmnTextCase_Sentence, 0, paragraphs)
            << QVariant("one. two\nthree") << "One. Two\nthree" << "One.&nbsp;Two Three"
            << QStringList{"One.&nbsp;Two", "Three"};
        QTest::newRow("multiline escaped") << Conf(CmnRegFieldType_MultilineText, 0, paragraphs) << QVariant("<i>\n&")
                                           << "<i>\n&" << "&lt;i&gt; &amp;" << QStringList{"&lt;i&gt;", "&amp;"};
    }
    void renderValue()
    {
        QFETCH(CCmnRegFieldConf, conf);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QStringList, lines);

        // First all forms are rendered together, then each single form is rendered into a
        // rendition already holding "stale" text. This checks that forms which were not asked for
        // are cleared rather than left over.
        CCmnRegFieldRendition all;
        conf.RenderValue(all, value, CmnRegRendition_All);
        QCOMPARE(all.nForms, 7);
        QCOMPARE(all.strText, text);
        QCOMPARE(all.strHtml, html);
        QCOMPARE(all.lstHtmlLines, lines);

        // Each form on its own is filled alone, and the forms word says exactly what
        // was asked, even when that form came out empty.
        for (int form : {1, 2, 4}) {
            CCmnRegFieldRendition one;
            one.SetText("stale");
            conf.RenderValue(one, value, form);
            QCOMPARE(one.nForms, form);
            QCOMPARE(one.strText, form == 1 ? text : QString());
            QCOMPARE(one.strHtml, form == 2 ? html : QString());
            QCOMPARE(one.lstHtmlLines, form == 4 ? lines : QStringList());
        }
    }

    // An invalid QVariant resets a filled rendition until it equals a default-constructed one.
    void invalidValueRendersNothing()
    {
        CCmnRegFieldRendition out(7, "stale");
        Conf(CmnRegFieldType_Text).RenderValue(out, QVariant(), CmnRegRendition_All);
        QVERIFY(out.IsEmpty());
        QCOMPARE(out, CCmnRegFieldRendition());
    }

    void renditionSetters()
    {
        // Forms 6 (HTML and lines) escape the given text into the HTML and into one line, and
        // leave the plain text empty.
        CCmnRegFieldRendition r(CmnRegRendition_Html | CmnRegRendition_HtmlLines, "a<b");
        QCOMPARE(r.nForms, 6);
        QVERIFY(r.strText.isEmpty());
        QCOMPARE(r.strHtml, QString("a&lt;b"));
        QCOMPARE(r.lstHtmlLines, QStringList{"a&lt;b"});
        // Set replaces the forms word entirely and clears the forms it does not name.
        r.Set(CmnRegRendition_Text, "x & y");
        QCOMPARE(r.nForms, 1);
        QCOMPARE(r.strText, QString("x & y"));
        QVERIFY(r.strHtml.isEmpty() && r.lstHtmlLines.isEmpty());

        // SetHtml takes the markup as it is and adds both HTML forms, giving 7, while the plain
        // text set earlier is kept. A later SetText then rebuilds both HTML forms, escaped, from
        // the new text.
        r.SetHtml("<i>markup</i>");
        QCOMPARE(r.nForms, 7);
        QCOMPARE(r.strText, QString("x & y"));
        QCOMPARE(r.lstHtmlLines, QStringList{"<i>markup</i>"});
        r.SetText("1 < 2");
        QCOMPARE(r.strHtml, QString("1 &lt; 2"));
        QCOMPARE(r.lstHtmlLines, QStringList{"1 &lt; 2"});
    }

    void lineListsAndKeys()
    {
        CCmnRegFieldRenditions renditions;
        // Both key names with no suffix insert "DATE OF BIRTH" and "#DATE OF BIRTH", which hold
        // the same rendition.
        QVERIFY(CCmnRegRenditionKeys("DATE OF BIRTH", "DATE OF BIRTH", QString())
                    .InsertInto(renditions, CCmnRegFieldRendition(7, "1987")));
        QVERIFY(CCmnRegRenditionKeys("NAME", QString(), "UNTITLED").InsertInto(renditions, CCmnRegFieldRendition(1, "Rex")));
        // Keys whose first two names are empty insert nothing, and InsertInto reports false; that
        // is why the count stays at 3.
        QVERIFY(!CCmnRegRenditionKeys(QString(), QString(), "X").InsertInto(renditions, CCmnRegFieldRendition(7, "lost")));
        QCOMPARE(renditions.size(), 3);
        QCOMPARE(renditions.value("#DATE OF BIRTH"), renditions.value("DATE OF BIRTH"));
        QVERIFY(renditions.contains("NAME-UNTITLED"));

        // With both names and a suffix, the suffix follows a dash, and the second key gets the "#"
        // prefix.
        const CCmnRegRenditionKeys suffixed("NAME", "NAME", "UNTITLED");
        QCOMPARE(suffixed.strKey1, QString("NAME-UNTITLED"));
        QCOMPARE(suffixed.strKey2, QString("#NAME-UNTITLED"));

        // Each key maps to its rendition's HTML lines.
        const QHash<QString, QStringList> lists = CmnRegRenditionLineLists(renditions);
        QCOMPARE(lists.value("DATE OF BIRTH"), QStringList{"1987"});
        // Filled as plain text only: listed, without lines.
        QVERIFY(lists.contains("NAME-UNTITLED"));
        QVERIFY(lists.value("NAME-UNTITLED").isEmpty());
    }

    // The export text is the raw value and the display text is the rendering. For example, a
    // percentage exports the fraction 0.125 but displays 12.50%, a boolean exports 1 or 0 but
    // displays Yes or No, and a suffix appears only in the display text.
    void exportText_data()
    {
        QTest::addColumn<CCmnRegFieldConf>("conf");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("exportText");
        QTest::addColumn<QString>("displayText");

        QTest::newRow("percentage exports its fraction")
            << Conf(CmnRegFieldType_Percentage) << QVariant(0.125f) << "0.125" << "12.50%";
        // A precision of 1 rounds 2.24 to 2.2 in both the export text and the display text.
        QTest::newRow("number") << WithSuffix(CmnRegFieldType_Number, "cm", 1) << QVariant(2.24) << "2.2" << "2.2 cm";
        QTest::newRow("integer without suffix") << WithSuffix(CmnRegFieldType_Integer, "kg") << QVariant(5) << "5"
                                                << "5 kg";
        QTest::newRow("boolean true") << Conf(CmnRegFieldType_Boolean) << QVariant(true) << "1" << "Yes";
        QTest::newRow("boolean false") << Conf(CmnRegFieldType_Boolean) << QVariant(false) << "0" << "No";
        // The date takes the column's "yyyy" format for both texts, not the entry pattern.
        QTest::newRow("date in the column's format") << Conf(CmnRegFieldType_Date) << Date(17, 5, 1987) << "1987"
                                                     << "1987";
        QTest::newRow("text unescaped") << Conf(CmnRegFieldType_Text, 0, RegFieldOpt_WordWrap)
                                        << QVariant("a & <b>") << "a & <b>" << "a & <b>";
        QTest::newRow("no value") << Conf(CmnRegFieldType_Integer) << QVariant() << "" << "";
    }
    void exportText()
    {
        QFETCH(CCmnRegFieldConf, conf);
        QFETCH(QVariant, value);
        QFETCH(QString, exportText);
        QFETCH(QString, displayText);
        // Every row exports through the same column, and only the date row reads its "yyyy"
        // format.
        const CCmnExportTableValue pair = conf.ValueToExportText(value, CCmnExportTableColumn(8, 0, -1, "yyyy"));
        QCOMPARE(pair.strExportText, exportText);
        QCOMPARE(pair.strDisplayText, displayText);
    }

    // The expected export column kind and number style for each field type; the column's third
    // value is always -1 and its format is the default date-entry pattern.
    void exportColumn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("numberStyle");
        QTest::newRow("text") << int(CmnRegFieldType_Text) << 0 << 0;
        QTest::newRow("boolean") << int(CmnRegFieldType_Boolean) << 1 << 0;
        QTest::newRow("choice") << int(CmnRegFieldType_Choice) << 0 << 0;
        QTest::newRow("integer") << int(CmnRegFieldType_Integer) << 4 << 0;
        QTest::newRow("number") << int(CmnRegFieldType_Number) << 7 << 0;
        // A spreadsheet shows the exported fraction as a percentage only in the percent style.
        QTest::newRow("percentage") << int(CmnRegFieldType_Percentage) << 7 << 1;
        QTest::newRow("date") << int(CmnRegFieldType_Date) << 8 << 0;
        QTest::newRow("multiline") << int(CmnRegFieldType_MultilineText) << 0 << 0;
    }
    void exportColumn()
    {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(int, numberStyle);
        QCOMPARE(Conf(type).ExportColumn(),
                 CCmnExportTableColumn(kind, numberStyle, -1, CmnDefaultDateEntryPattern()));
    }
};

VORLIN_TEST_MAIN(CmnRegFieldRenditionTest)
#include "CmnRegFieldRenditionTest.moc"
