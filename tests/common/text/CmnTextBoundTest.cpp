#include "support/VorlinTest.h"

#include "common/text/CmnTextBound.h"

class CmnTextBoundTest : public QObject
{
    Q_OBJECT

private slots:
    void bounded_data();
    void bounded();
    void megabyteTextIsCutInOnePass();
    void unitsForArea_data();
    void unitsForArea();
    void shownText_data();
    void shownText();
};

void CmnTextBoundTest::bounded_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("maxUnits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short text whole") << "<p>Rex</p>" << 10 << "<p>Rex</p>";
    QTest::newRow("exactly the units") << "<p>Rex</p>" << 5 << "<p>Rex</p>";
    QTest::newRow("cut in the text") << "<p>Rexford</p>" << 4 << "<p>Rex";
    QTest::newRow("a tag is one unit") << "<p style='font-size:12px;'><b>A</b>B</p>" << 4
                                       << "<p style='font-size:12px;'><b>A</b>";
    QTest::newRow("an entity is one unit") << "A&amp;B&lt;C" << 4 << "A&amp;B&lt;";
    QTest::newRow("numeric entity") << "&#x1F415;dog" << 2 << "&#x1F415;d";
    QTest::newRow("ampersand standing alone") << "A & B" << 3 << "A &";
    QTest::newRow("no cut inside a surrogate pair") << QString::fromUtf8("🐕🐕🐕") << 2 << QString::fromUtf8("🐕🐕");
    QTest::newRow("unterminated tag is text") << "ab<c" << 3 << "ab<";
    QTest::newRow("nothing allowed") << "<p>Rex</p>" << 0 << "";
    QTest::newRow("empty") << "" << 10 << "";
    QTest::newRow("overlong tag ends the text") << "A<span title='" + QString(5000, QLatin1Char('x')) + "'>B</span>"
                                                << 100 << "A";
}

// The start of the HTML within the units, never cut inside a tag, an entity or a
// character, and told whether something was left out.
void CmnTextBoundTest::bounded()
{
    QFETCH(QString, html);
    QFETCH(int, maxUnits);
    QFETCH(QString, expected);
    bool fCut = false;
    QCOMPARE(CmnHtmlBounded(html, maxUnits, &fCut), expected);
    QCOMPARE(fCut, expected.size() < html.size());
}

// A name of a million characters gives the start the box can hold; the same text
// under the bound is handed on whole.
void CmnTextBoundTest::megabyteTextIsCutInOnePass()
{
    const QString name = QStringLiteral("<p style='font-size:14px;'>") + QString(1000000, QLatin1Char('A'))
                         + QStringLiteral("</p>");
    bool fCut = false;
    const QString shown = CmnHtmlBounded(name, 2000, &fCut);
    QVERIFY(fCut);
    QCOMPARE(shown.size(), 27 + 1999);
    QVERIFY(name.startsWith(shown));
    QCOMPARE(CmnHtmlBounded(name, 2000000, &fCut), name);
    QVERIFY(!fCut);
}

void CmnTextBoundTest::unitsForArea_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<int>("expected");
    // An ancestor's cell: a few lines of a few dozen characters; the least number applies.
    QTest::newRow("small cell") << 100.0 << 30.0 << 12.0 << 1024;
    // A whole page of small text: many characters, within the most.
    QTest::newRow("page of small text") << 800.0 << 1100.0 << 8.0 << 16384;
    // 601 columns of glyphs a fifth of half the size wide, 21 lines.
    QTest::newRow("title across a page") << 600.0 << 80.0 << 10.0 << 601 * 21;
    QTest::newRow("no area") << 0.0 << 100.0 << 12.0 << 1024;
    QTest::newRow("no size") << 100.0 << 100.0 << 0.0 << 1024;
    QTest::newRow("not a number") << qQNaN() << 100.0 << 12.0 << 1024;
    QTest::newRow("endless area") << qInf() << qInf() << 12.0 << 16384;
}

void CmnTextBoundTest::unitsForArea()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, pixelSize);
    QFETCH(int, expected);
    QCOMPARE(CmnHtmlUnitsForArea(width, height, pixelSize), expected);
}

void CmnTextBoundTest::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << "Rex" << 5 << "Rex";
    QTest::newRow("exactly") << "Rexie" << 5 << "Rexie";
    QTest::newRow("cut") << "Rexford" << 5 << QString::fromUtf8("Rexf…");
    QTest::newRow("no half character") << QString::fromUtf8("Rex🐕🐕") << 5 << QString::fromUtf8("Rex…");
    QTest::newRow("empty") << "" << 5 << "";
    QTest::newRow("a million characters") << QString(1000000, QLatin1Char('A')) << CmnShownLineChars
                                          << QString(CmnShownLineChars - 1, QLatin1Char('A')) + QChar(0x2026);
}

void CmnTextBoundTest::shownText()
{
    QFETCH(QString, text);
    QFETCH(int, maxChars);
    QFETCH(QString, expected);
    QCOMPARE(CmnShownText(text, maxChars), expected);
}

VORLIN_TEST_MAIN(CmnTextBoundTest)
#include "CmnTextBoundTest.moc"
