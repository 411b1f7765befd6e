// A box's text made to fit its area: broken only between words, shrunk down to the
// smallest legible scale, then elided with an ellipsis instead of being cut away.
#include "support/VorlinTest.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "common/forms/CmnBoxTextFit.h"

namespace
{
const QString g_ellipsis{QChar(CmnEllipsis)};

// The lines as laid out, each without its trailing spaces.
QStringList Lines(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
        {
            const QTextLine line = layout->lineAt(i);
            QString part = text.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines << part;
        }
    }
    return lines;
}

// The widest line with the document's margins, or the layout where it is wider (a
// table's columns and padding), and the height of the document, as drawn at the scale.
QSizeF DrawnSize(const QTextDocument& document, double scale)
{
    const QSizeF size = document.size(); // lays the document out
    double widest = 0.0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i)
            widest = qMax(widest, block.layout()->lineAt(i).naturalTextWidth());
    return QSizeF(qMax(widest + 2 * document.documentMargin(), size.width()) * scale, size.height() * scale);
}

// A fresh document holding the HTML in the font, laid out at the text width.
void LayOutFresh(QTextDocument& document, const QString& html, const QFont& font, double textWidth)
{
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    document.setTextWidth(textWidth);
    document.size();
}

// The scale of a text that fits without eliding, found the long way: a fresh document
// laid out at every scale tried, halving the range eight times from the smallest scale,
// and a single line lower than the area drawn within the room around it, set solid
// where its letters fit the room.
double ScaleTheLongWay(const QString& html, const QFont& font, const QSizeF& area, double minScale, double room)
{
    const auto fits = [&](double scale) {
        QTextDocument document;
        LayOutFresh(document, html, font, area.width() / scale);
        const double lineRoom = document.textWidth() - 2 * document.documentMargin();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                if (block.layout()->lineAt(i).naturalTextWidth() > lineRoom + 0.5)
                    return false;
        // A table as narrow as its words let it is laid out wider than the text width.
        return document.size().width() <= document.textWidth() + 0.5
               && document.size().height() * scale <= area.height() + 0.5;
    };
    double scale = 1.0;
    if (!fits(1.0))
    {
        scale = minScale;
        if (fits(minScale))
        {
            double tooLarge = 1.0;
            for (int step = 0; step < 8; ++step)
            {
                const double middle = (scale + tooLarge) / 2;
                (fits(middle) ? scale : tooLarge) = middle;
            }
        }
    }
    QTextDocument document;
    LayOutFresh(document, html, font, area.width() / scale);
    const double height = document.size().height();
    const double lineRoom = std::max(area.height(), room);
    if (height * scale > lineRoom + 0.5)
    {
        const QStringList lines = Lines(document);
        const QFontMetricsF metrics(font);
        if (lines.size() == 1 && metrics.tightBoundingRect(lines.first()).height() * scale <= lineRoom + 0.5)
            return scale;
        scale = lineRoom / height;
    }
    return scale;
}
}

class CCmnBoxTextFitTest : public QObject
{
    Q_OBJECT
private slots:
    void fits_data();
    void fits();
    void secondLineTakesTheRoom_data();
    void secondLineTakesTheRoom();
    void surelyOneLine_data();
    void surelyOneLine();
    void lineBreaksOnlyBetweenWords();
    void sameAsLayingOutEveryScale_data();
    void sameAsLayingOutEveryScale();
    void shrinkCause_data();
    void shrinkCause();
    void marksStayInTheRoom_data();
    void marksStayInTheRoom();
    void marksMeasuredInTheFontDrawn_data();
    void marksMeasuredInTheFontDrawn();
    void smallTexts_data();
    void smallTexts();
};

void CCmnBoxTextFitTest::fits_data()
{
    // The area's width is a share of the width of a word, its height a number of
    // lines of the font.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("lines");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<bool>("fShrunk");
    QTest::addColumn<QString>("shownStart"); // empty: the whole text is shown
    QTest::addColumn<double>("roomLines");   // the room of one line, in lines; 0: none
    QTest::addColumn<bool>("fSetSolid");     // one line kept at the smallest scale by its letters

    QTest::newRow("fits as it is") << "Amber Dawn" << "Amber Dawn" << 1.2 << 2.0 << 0.5 << false << QString() << 0.0
                                   << false;
    QTest::newRow("a word too wide is shrunk")
        << "Brightwater Amber Dawn" << "Brightwater" << 0.8 << 4.0 << 0.5 << true << QString() << 0.0 << false;
    QTest::newRow("too many lines are shrunk")
        << "<p>Thornbury Stormcrest</p><p>Gold</p><p>Champion</p>" << "Thornbury Stormcrest" << 1.5 << 2.6 << 0.5
        << true << QString() << 0.0 << false;
    QTest::newRow("a word too wide at the smallest scale is elided")
        << "Brightwater Amber Dawn" << "Brightwater" << 0.6 << 4.0 << 0.9 << true << QStringLiteral("Brigh") << 0.0
        << false;
    QTest::newRow("lines below the area at the smallest scale are elided")
        << "<p>Thornbury Stormcrest</p><p>Gold</p><p>Champion</p>" << "Thornbury Stormcrest" << 1.5 << 2.2 << 1.0
        << false << QStringLiteral("Thornbury Stormcrest") << 0.0 << false;
    QTest::newRow("a box lower than the letters of a line shows the line smaller")
        << "<p>Thornbury Stormcrest</p><p>Gold</p>" << "Thornbury Stormcrest" << 1.5 << 0.4 << 0.9 << true
        << QStringLiteral("Thornbury Stormcrest") << 0.0 << false;
    QTest::newRow("a box lower than a line but not its letters sets it solid")
        << "<p>Thornbury Stormcrest</p><p>Gold</p>" << "Thornbury Stormcrest" << 1.5 << 0.75 << 0.9 << true
        << QStringLiteral("Thornbury Stormcrest") << 0.0 << true;
    QTest::newRow("a box lower than a line takes the room around it for the line")
        << "<p>Thornbury Stormcrest</p><p>Gold</p>" << "Thornbury Stormcrest" << 1.5 << 0.6 << 0.9 << true
        << QStringLiteral("Thornbury Stormcrest") << 1.2 << false;
    QTest::newRow("a room too low for the line's letters: drawn smaller in it")
        << "Thornbury Stormcrest" << "Thornbury Stormcrest" << 1.5 << 0.4 << 0.9 << true << QString() << 0.5
        << false;
    QTest::newRow("a room too low for the line, not for its letters: set solid in it")
        << "Thornbury Stormcrest" << "Thornbury Stormcrest" << 1.5 << 0.4 << 0.9 << true << QString() << 0.75
        << true;
    // A table of labels and values: its columns are as wide as their widest words and
    // their cells' padding, and its rows go whole.
    const QString table = QStringLiteral(
        "<table><tr><td style='padding-left: 10; padding-right: 20;'><b>Breed</b></td>"
        "<td style='padding-right: 10; padding-left: 20;'>Golden Retriever</td></tr>"
        "<tr><td style='padding-left: 10; padding-right: 20;'><b>Microchip</b></td>"
        "<td style='padding-right: 10; padding-left: 20;'>999299647504725</td></tr>"
        "<tr><td style='padding-left: 10; padding-right: 20;'><b>Colour</b></td>"
        "<td style='padding-right: 10; padding-left: 20;'>Dark Gold</td></tr></table>");
    const QString tableWords = QStringLiteral("Microchip 999299647504725");
    QTest::newRow("a table wider than its words is shrunk")
        << table << tableWords << 1.0 << 6.0 << 0.5 << true << QString() << 0.0 << false;
    QTest::newRow("a table too wide at the smallest scale loses the end of its widest word")
        << table << tableWords << 0.8 << 6.0 << 0.9 << true
        << QStringLiteral("\nBreed\nGolden Retriever\nMicrochip\n9992") << 0.0 << false;
    QTest::newRow("a table too high at the smallest scale loses its last rows")
        << table << tableWords << 2.0 << 2.3 << 0.9 << true
        << QStringLiteral("\nBreed\nGolden Retriever\nMicrochip\n999299647504725") << 0.0 << false;
    QTest::newRow("the room is not taken while the lines fit the area")
        << "<p>Thornbury Stormcrest</p><p>Gold</p><p>Champion</p>" << "Thornbury Stormcrest" << 1.5 << 2.2 << 1.0
        << false << QStringLiteral("Thornbury Stormcrest") << 4.0 << false;
}

void CCmnBoxTextFitTest::fits()
{
    QFETCH(QString, html);
    QFETCH(QString, word);
    QFETCH(double, share);
    QFETCH(double, lines);
    QFETCH(double, minScale);
    QFETCH(bool, fShrunk);
    QFETCH(QString, shownStart);
    QFETCH(double, roomLines);
    QFETCH(bool, fSetSolid);

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    document.setDefaultFont(font);
    document.setHtml(html);
    const QString whole = document.toPlainText();
    const QFontMetricsF metrics(font);
    const QSizeF area(share * metrics.horizontalAdvance(word) + 2 * document.documentMargin(),
                      lines * metrics.lineSpacing() + 2 * document.documentMargin());

    const double room = roomLines > 0.0 ? roomLines * metrics.lineSpacing() + 2 * document.documentMargin() : 0.0;

    QRectF ink;
    const double scale = CmnFitBoxText(document, area, minScale, room, &ink);
    QVERIFY(scale > 0.0 && scale <= 1.0);
    QCOMPARE(!ink.isNull(), fSetSolid);
    if (lines >= 1.0 || roomLines >= 1.0 || fSetSolid)
        QVERIFY(scale >= minScale - 1e-9);
    else
        QVERIFY(scale < minScale);
    QCOMPARE(scale < 1.0, fShrunk);
    QVERIFY(qFuzzyCompare(document.textWidth(), area.width() / scale));

    const QString shown = document.toPlainText();
    if (shownStart.isEmpty())
    {
        QCOMPARE(shown, whole);
        // Shrunk no further than needed: a little larger would not fit.
        if (fShrunk)
        {
            QTextDocument larger;
            larger.setDefaultFont(font);
            larger.setHtml(html);
            QTextOption option = larger.defaultTextOption();
            option.setWrapMode(QTextOption::WordWrap);
            larger.setDefaultTextOption(option);
            larger.setTextWidth(area.width() / (scale * 1.05));
            const QSizeF drawn = DrawnSize(larger, scale * 1.05);
            QVERIFY2(drawn.width() > area.width() || drawn.height() > area.height(),
                     qPrintable(QStringLiteral("%1 fits too").arg(scale * 1.05)));
        }
    }
    else
    {
        QVERIFY2(shown.startsWith(shownStart), qPrintable(shown));
        // Only what does not fit goes: a word too wide is cut, the words after it stay.
        QVERIFY2(shown.contains(g_ellipsis), qPrintable(shown));
        QVERIFY(shown.size() < whole.size() + 1);
    }
    const QSizeF drawn = DrawnSize(document, scale);
    QVERIFY2(drawn.width() <= area.width() + 1.0, qPrintable(QString::number(drawn.width())));
    // Lines that fit the area stay within it; a single line may fill the room, and
    // the letters of a line set solid do.
    const double drawnHeight = fSetSolid ? ink.height() * scale : drawn.height();
    QVERIFY2(drawnHeight <= std::max(area.height(), room) + 1.0, qPrintable(QString::number(drawnHeight)));
    if (drawn.height() > area.height() + 1.0)
        QCOMPARE(Lines(document).size(), 1);
    if (fSetSolid)
        QCOMPARE(ink, CmnFirstLineInk(document));
}

void CCmnBoxTextFitTest::surelyOneLine_data()
{
    // The text width is a share of the width of the name at 10 pixels, with the
    // document's margins; the font is at 10 pixels too.
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("fOneLine"); // told one line without a document
    const QString name = QStringLiteral("Thornbury Midnight Sonata");
    const QString cell = QStringLiteral("<p style='font-size:10px;'>%1</p> ");
    QTest::newRow("a cell's name with room to spare") << cell.arg(name) << 1.3 << true;
    QTest::newRow("its size in double quotes") << QStringLiteral("<p style=\"font-size:10px\">%1</p>").arg(name)
                                               << 1.3 << true;
    QTest::newRow("a style besides the size")
        << QStringLiteral("<p style='font-size:10px; font-weight:bold'>%1</p>").arg(name) << 1.3 << false;
    QTest::newRow("a plain paragraph, and a second one") << QStringLiteral("<p>%1</p><p>%1 %1 %1</p>").arg(name)
                                                        << 1.3 << true;
    QTest::newRow("escaped characters") << cell.arg(QStringLiteral("Thornbury &amp; Sonata &quot;Midnight&quot;"))
                                        << 1.3 << true;
    QTest::newRow("a name two lines take") << cell.arg(name) << 0.7 << false;
    QTest::newRow("a name as wide as the line, left to the layout") << cell.arg(name) << 1.0 << false;
    QTest::newRow("a paragraph larger than the font") << QStringLiteral("<p style='font-size:20px;'>%1</p>").arg(name)
                                                      << 1.3 << false;
    QTest::newRow("markup within the name") << cell.arg(QStringLiteral("<b>%1</b>").arg(name)) << 1.3 << false;
    QTest::newRow("a break within the name") << cell.arg(QStringLiteral("Thornbury<br/>Midnight")) << 1.3 << false;
    QTest::newRow("text outside a paragraph") << name << 1.3 << false;
    QTest::newRow("a preformatted paragraph") << QStringLiteral("<pre>%1</pre>").arg(name) << 1.3 << false;
}

// A name told to take one line without a document takes one in the document; only a
// paragraph of plain text in one size that is well within the line is told so.
void CCmnBoxTextFitTest::surelyOneLine()
{
    QFETCH(QString, html);
    QFETCH(double, share);
    QFETCH(bool, fOneLine);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    QTextDocument document;
    const double textWidth =
        share * QFontMetricsF(font).horizontalAdvance(QStringLiteral("Thornbury Midnight Sonata"))
        + 2 * document.documentMargin();
    LayOutFresh(document, html, font, textWidth);
    const bool fTold = CmnBoxTextSurelyOneLine(html, font, textWidth);
    if (fTold)
        QCOMPARE(document.firstBlock().layout()->lineCount(), 1);
    QCOMPARE(fTold, fOneLine);
}

void CCmnBoxTextFitTest::secondLineTakesTheRoom_data()
{
    // At the smallest scale, which the text may not go below, in lines of the font at
    // that scale: the area's height, lower than two lines, and the room's around it.
    // A line holds a little more than half the name.
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("lines");
    QTest::addColumn<double>("roomLines");
    QTest::addColumn<QString>("shownStart"); // empty: the whole text is shown, on two lines
    const QString name = QStringLiteral("INT. CH. Brackenhythe Fergus the Bold");
    QTest::newRow("a name too wide for one line takes a second in the room") << name << 1.5 << 2.1 << QString();
    QTest::newRow("a name too wide for one line, in a room just two lines high") << name << 1.2 << 2.0 << QString();
    QTest::newRow("a room too low for two lines: the second cut") << name << 1.2 << 1.9 << QStringLiteral("INT. CH.");
    QTest::newRow("no room around the area: the second cut") << name << 1.5 << 0.0 << QStringLiteral("INT. CH.");
    QTest::newRow("a name on three lines: the third cut")
        << QStringLiteral("INT. CH. Brackenhythe Fergus the Bold of Thornbury") << 1.5 << 2.1
        << QStringLiteral("INT. CH. Brackenhythe Fergus the Bold");
    QTest::newRow("a second paragraph does not take the room")
        << QStringLiteral("<p>Fergus the Bold</p><p>Brackenhythe</p>") << 1.5 << 2.5 << QStringLiteral("Fergus the Bold");
    // Marks above the first line and below the second that the room cannot hold.
    QTest::newRow("two lines whose marks the room cannot hold: the second cut")
        << QStringLiteral("ẪN ỄM ỖC ẨN ẲNG ĢIRTS ĶĻAVIŅŠ") << 1.2 << 2.0 << QStringLiteral("ẪN ỄM");
}

// A name too wide for one line at the smallest scale takes a second line in the room
// around the area before it is cut, its two lines (not the document's margins) and
// their marks within the room; a third line, a second paragraph, or two lines that
// the room cannot hold are cut.
void CCmnBoxTextFitTest::secondLineTakesTheRoom()
{
    QFETCH(QString, html);
    QFETCH(double, lines);
    QFETCH(double, roomLines);
    QFETCH(QString, shownStart);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(160);
    QTextDocument reference;
    LayOutFresh(reference, QStringLiteral("INT. CH. Brackenhythe Fergus the Bold"), font, 1.0e6);
    const double minScale = 0.5;
    // A line as the layout stacks them, at the smallest scale.
    const double line = QFontMetricsF(font).height() * minScale;
    const QSizeF area(0.6 * reference.idealWidth() * minScale, lines * line);
    const double room = roomLines * line;
    QTextDocument whole;
    LayOutFresh(whole, html, font, 1.0e6);

    QTextDocument document;
    document.setDefaultFont(font);
    CmnSetBoxTextHtml(document, html);
    QRectF placed;
    QRectF ink;
    const double scale = CmnFitBoxText(document, area, minScale, room, &placed, CCmnBoxTextInkRoom(), &ink);
    QCOMPARE(scale, minScale);
    const QStringList shown = Lines(document);
    if (shownStart.isEmpty())
    {
        QCOMPARE(document.toPlainText(), whole.toPlainText());
        QCOMPARE(shown.size(), 2);
        // Placed by its two lines and their marks, within the room.
        const QRectF exact = CmnTextInk(document);
        const double margin = document.documentMargin();
        QVERIFY(!placed.isNull());
        QVERIFY(placed.contains(QRectF(0.0, margin, 1.0, document.size().height() - 2 * margin)));
        QVERIFY(exact.isNull() || placed.contains(exact));
        QVERIFY2(placed.height() * scale <= room + 0.5, qPrintable(QString::number(placed.height() * scale)));
        // Higher than the area, as its document with its margins.
        QVERIFY(document.size().height() * scale > area.height());
    }
    else
    {
        QVERIFY2(shown.join(QLatin1Char(' ')).startsWith(shownStart), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY2(document.toPlainText().endsWith(g_ellipsis), qPrintable(document.toPlainText()));
        QVERIFY(document.toPlainText().size() < whole.toPlainText().size() + 1);
    }
}

// A name that wraps keeps its words whole: every line is made of words of the name.
void CCmnBoxTextFitTest::lineBreaksOnlyBetweenWords()
{
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    document.setDefaultFont(font);
    const QString name = QStringLiteral("INT. CH. Brightwater Amber Dawn of Thornbury");
    document.setHtml(QStringLiteral("<p align=\"center\">%1</p>").arg(name));
    const QFontMetricsF metrics(font);
    CmnFitBoxText(document, QSizeF(metrics.horizontalAdvance(QStringLiteral("Brightwate")), 20 * metrics.lineSpacing()),
                  0.5);
    const QStringList words = name.split(QLatin1Char(' '));
    const QStringList lines = Lines(document);
    QVERIFY(lines.size() > 1);
    for (const QString& line : lines)
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(words.contains(word), qPrintable(lines.join(QLatin1Char('|'))));
}

// The fitting lays a document out only where it must see its lines; the scale it finds
// and the layout it leaves are exactly those of laying the text out afresh at every
// scale tried, whether the text was set in one go or over a text fitted before.
void CCmnBoxTextFitTest::sameAsLayingOutEveryScale_data()
{
    // The area's width and height in lines of the font (width: of the word).
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("lines");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<double>("roomLines");

    const QString cell = QStringLiteral("<center><p style='font-size:40px;'>Animal 61191 of Elm </p> </center>");
    QTest::newRow("fits as it is") << cell << "Animal 61191 of Elm" << 1.5 << 2.0 << 0.5 << 0.0;
    QTest::newRow("one line too high") << cell << "Animal 61191 of Elm" << 3.0 << 0.7 << 0.3 << 0.0;
    QTest::newRow("one line too high, just") << cell << "Animal 61191 of Elm" << 1.02 << 0.97 << 0.5 << 0.0;
    QTest::newRow("one line lower than a line at the smallest scale")
        << cell << "Animal 61191 of Elm" << 3.0 << 0.2 << 0.7 << 0.4;
    QTest::newRow("one line lower than its letters at the smallest scale")
        << cell << "Animal 61191 of Elm" << 3.0 << 0.2 << 0.7 << 0.25;
    QTest::newRow("one line too wide and too high") << cell << "Animal 61191 of Elm" << 0.7 << 0.8 << 0.3 << 0.0;
    QTest::newRow("one line per paragraph, too high")
        << "<p>Thornbury Stormcrest</p><p>Gold</p><p>Champion</p>" << "Thornbury Stormcrest" << 2.0 << 2.0 << 0.3
        << 0.0;
    QTest::newRow("wraps at full size, one line smaller")
        << "Brightwater Amber Dawn" << "Brightwater Amber Dawn" << 0.6 << 1.0 << 0.3 << 0.0;
    QTest::newRow("wraps at every scale")
        << "INT. CH. Brightwater Amber Dawn of Thornbury" << "Brightwater" << 1.3 << 6.0 << 0.5 << 0.0;
    QTest::newRow("a table") << "<table><tr><td>Sire</td><td>Thornbury Stormcrest</td></tr></table>"
                             << "Sire Thornbury Stormcrest" << 1.5 << 0.8 << 0.3 << 0.0;
}

void CCmnBoxTextFitTest::sameAsLayingOutEveryScale()
{
    QFETCH(QString, html);
    QFETCH(QString, word);
    QFETCH(double, share);
    QFETCH(double, lines);
    QFETCH(double, minScale);
    QFETCH(double, roomLines);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    const QFontMetricsF metrics(font);
    const double margin = QTextDocument().documentMargin();
    const QSizeF area(share * metrics.horizontalAdvance(word) + 2 * margin, lines * metrics.lineSpacing() + 2 * margin);
    const double room = roomLines > 0.0 ? roomLines * metrics.lineSpacing() + 2 * margin : 0.0;
    const double expected = ScaleTheLongWay(html, font, area, minScale, room);
    QTextDocument fresh;
    LayOutFresh(fresh, html, font, area.width() / expected);

    // Set in one go, and over another text fitted in a narrower area before.
    for (const bool fOver : {false, true})
    {
        QTextDocument document;
        document.setDefaultFont(font);
        if (fOver)
        {
            CmnSetBoxTextHtml(document, QStringLiteral("Wide Meadow Lark of Glenmore Hill and Dale"));
            CmnFitBoxText(document, QSizeF(area.width() / 3, area.height()), 0.2, room);
        }
        CmnSetBoxTextHtml(document, html);
        const double scale = CmnFitBoxText(document, area, minScale, room);
        QVERIFY2(scale == expected, qPrintable(QStringLiteral("%1, the long way %2").arg(scale).arg(expected)));
        QCOMPARE(document.toPlainText(), fresh.toPlainText());
        QCOMPARE(document.textWidth(), fresh.textWidth());
        QCOMPARE(document.size(), fresh.size());
        QCOMPARE(Lines(document), Lines(fresh));
    }
}

// Marks above and below a letter that reach beyond its line stay within the area and
// the room around it that the ink may take: the text placed by its lines, then
// brought down or up by its ink, is drawn smaller or elided only where that room is
// too low; text whose ink lies within its lines fits and lies as it did.
void CCmnBoxTextFitTest::marksStayInTheRoom_data()
{
    // The area's height in lines of the text (the document's lines with its margins),
    // its width a share of the text's; the ink's room above and below the area in
    // lines of the font.
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("lines");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<double>("above");
    QTest::addColumn<double>("below");
    QTest::addColumn<bool>("fShrunk");
    QTest::addColumn<QString>("shownStart"); // empty: the whole text is shown
    QTest::addColumn<bool>("fMoved");        // placed by its lines, its ink would leave the room

    const QString dat = QStringLiteral("ĐẤT VIỆT KENNEL");
    const QString arabic = QStringLiteral("مُحَمَّدٌ عَبْدُ ٱللَّٰهِ");
    QTest::newRow("two marks, room to spare") << dat << 1.5 << 2.0 << 0.5 << 0.0 << 0.0 << false << QString() << false;
    QTest::newRow("two marks, a line as high as the area, room above")
        << dat << 1.5 << 1.0 << 0.5 << 0.3 << 0.0 << false << QString() << false;
    QTest::newRow("two marks, an area a little higher than the line, no room: moved down")
        << dat << 1.5 << 1.11 << 0.5 << 0.0 << 0.0 << false << QString() << true;
    QTest::newRow("two marks, a line as high as the area, no room: a little smaller")
        << dat << 1.5 << 1.0 << 0.5 << 0.0 << 0.0 << true << QString() << true;
    QTest::newRow("marks below, a line as high as the area, no room")
        << QStringLiteral("ĢIRTS ĶĻAVIŅŠ Bjǫrn") << 1.5 << 1.0 << 0.5 << 0.0 << 0.0 << false << QString() << false;
    QTest::newRow("vowel marks above and below, room above and below")
        << arabic << 1.5 << 1.0 << 0.5 << 0.3 << 0.3 << false << QString() << false;
    QTest::newRow("vowel marks above and below, no room: smaller")
        << arabic << 1.5 << 1.0 << 0.5 << 0.0 << 0.0 << true << QString() << true;
    QTest::newRow("vowel marks, no room, the smallest scale too large: set solid smaller still")
        << arabic << 1.5 << 1.0 << 1.0 << 0.0 << 0.0 << true << QString() << false;
    // Two paragraphs take a little more than two lines; their marks reach beyond them.
    QTest::newRow("two lines with marks, no room, the smallest scale too large: the last elided")
        << QStringLiteral("<p>NGỖ KỸ LÃNG MẠN</p><p>PHƯỢNG HOÀNG ĐỎ</p>") << 1.5 << 2.03 << 1.0 << 0.0 << 0.0 << false
        << QStringLiteral("NGỖ KỸ LÃNG MẠN") + g_ellipsis << false;
    // A table's one row fits the area, its marks do not: the row cannot be elided,
    // nor can the cells beside each other in it.
    QTest::newRow("a table's one row with marks, no room, the smallest scale too large: smaller")
        << QStringLiteral("<table><tr><td>ĐẤT VIỆT KENNEL</td></tr></table>") << 1.5 << 1.03 << 1.0 << 0.0 << 0.0
        << true << QString() << true;
    QTest::newRow("a table's label and value with marks, no room, the smallest scale too large: smaller")
        << QStringLiteral("<table><tr><td>Kennel</td><td>ĐẤT VIỆT</td></tr></table>") << 1.5 << 1.03 << 1.0
        << 0.0 << 0.0 << true << QString() << true;
    QTest::newRow("no marks, no room: as without it")
        << QStringLiteral("Thornbury Stormcrest") << 1.5 << 1.0 << 0.5 << 0.0 << 0.0 << false << QString() << false;
    QTest::newRow("no marks, several lines, no room: as without it")
        << QStringLiteral("<p>Thornbury Stormcrest</p><p>Gold Champion</p>") << 0.8 << 2.5 << 0.5 << 0.0 << 0.0
        << true << QString() << false;
}

void CCmnBoxTextFitTest::marksStayInTheRoom()
{
    QFETCH(QString, html);
    QFETCH(double, share);
    QFETCH(double, lines);
    QFETCH(double, minScale);
    QFETCH(double, above);
    QFETCH(double, below);
    QFETCH(bool, fShrunk);
    QFETCH(QString, shownStart);
    QFETCH(bool, fMoved);

    // The size of a chart's letters at 1200 dots per inch, where the document's
    // margins are small beside them.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(160);
    const QFontMetricsF metrics(font);
    QTextDocument single;
    LayOutFresh(single, QStringLiteral("x"), font, 1.0e6);
    QTextDocument whole;
    LayOutFresh(whole, html, font, 1.0e6);
    const QSizeF area(share * whole.idealWidth(), lines * single.size().height());
    CCmnBoxTextInkRoom room;
    room.above = above * metrics.height();
    room.below = below * metrics.height();

    // Without the ink's room, as the lines alone fit it.
    QTextDocument byLines;
    byLines.setDefaultFont(font);
    CmnSetBoxTextHtml(byLines, html);
    const double linesScale = CmnFitBoxText(byLines, area, minScale);

    QTextDocument document;
    document.setDefaultFont(font);
    CmnSetBoxTextHtml(document, html);
    QRectF solid;
    QRectF ink;
    const double scale = CmnFitBoxText(document, area, minScale, 0.0, &solid, room, &ink);
    // The ink that reaches beyond the lines, as it is; none where it lies within them.
    const QRectF lineRect(QPointF(0.0, 0.0), document.size());
    const QRectF exact = CmnTextInk(document);
    QVERIFY(!exact.isEmpty());
    if (ink.isNull())
        QVERIFY(lineRect.contains(exact));
    else
        QCOMPARE(ink, exact);
    QCOMPARE(scale < 1.0, fShrunk);
    QVERIFY(scale <= linesScale);
    if (shownStart.isEmpty())
        QCOMPARE(document.toPlainText(), whole.toPlainText());
    else
        QVERIFY2(document.toPlainText().startsWith(shownStart), qPrintable(document.toPlainText()));

    // Placed by its lines in the middle of the area, or by its letters set solid, and
    // then by its ink.
    const double height = document.size().height() * scale;
    const double byItsLines = solid.isNull() ? (area.height() - height) / 2
                                             : (area.height() - solid.height() * scale) / 2 - solid.top() * scale;
    const double top = CmnPlaceBoxTextInk(byItsLines, ink, scale, 0.0, area.height(), room);
    QCOMPARE(top != byItsLines, fMoved);
    QVERIFY2(top + exact.top() * scale >= -room.above - 0.5, qPrintable(QString::number(top + exact.top() * scale)));
    QVERIFY2(top + exact.bottom() * scale <= area.height() + room.below + 0.5,
             qPrintable(QString::number(top + exact.bottom() * scale)));

    // Text whose ink lies within its lines is fitted and placed as by its lines alone.
    if (lineRect.contains(exact))
        QCOMPARE(scale, linesScale);
    else if (!fShrunk && shownStart.isEmpty())
        QCOMPARE(scale, 1.0);
}

void CCmnBoxTextFitTest::marksMeasuredInTheFontDrawn_data()
{
    // The same letter in the same family at two sizes or weights: in the first its
    // mark lies within the line, in the second it reaches above the line and the
    // document's margin. The first goes first, so that what was found of its glyph is
    // there to be taken for the second.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstPixels");
    QTest::addColumn<bool>("fFirstBold");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("fBold");
    QTest::newRow("a tilde within the line at 16 pixels, above it at 17")
        << QStringLiteral("\u00C3") << 16 << true << 17 << true;
    QTest::newRow("a macron within the line of a plain letter, above that of a bold one")
        << QStringLiteral("\u0100") << 15 << false << 15 << true;
}

// Whether a character's glyph lies within its line is its font's answer at the size
// and weight drawn: the mark that reaches above the line in one font is measured and
// kept inside the area, whatever the same letter did in another size or weight.
void CCmnBoxTextFitTest::marksMeasuredInTheFontDrawn()
{
    QFETCH(QString, text);
    QFETCH(int, firstPixels);
    QFETCH(bool, fFirstBold);
    QFETCH(int, pixels);
    QFETCH(bool, fBold);

    // A thin margin, which the mark of the second font reaches beyond.
    const double margin = 1.0;
    const auto fit = [&](int size, bool fWeight, QTextDocument& document, QSizeF* pArea, QRectF* pInk) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(size);
        font.setBold(fWeight);
        document.setDefaultFont(font);
        document.setDocumentMargin(margin);
        CmnSetBoxTextHtml(document, text);
        QTextDocument whole;
        whole.setDocumentMargin(margin);
        LayOutFresh(whole, text, font, 1.0e6);
        *pArea = QSizeF(2 * whole.idealWidth(), whole.size().height());
        QRectF solid;
        return CmnFitBoxText(document, *pArea, 0.5, 0.0, &solid, CCmnBoxTextInkRoom{0.0, 0.0}, pInk);
    };

    QTextDocument first;
    QSizeF firstArea;
    QRectF firstInk;
    fit(firstPixels, fFirstBold, first, &firstArea, &firstInk);
    QVERIFY(firstInk.isNull());

    QTextDocument document;
    QSizeF area;
    QRectF ink;
    const double scale = fit(pixels, fBold, document, &area, &ink);
    const QRectF exact = CmnTextInk(document);
    QVERIFY(!QRectF(QPointF(0.0, 0.0), document.size()).contains(exact));
    // The fit saw the mark, and brought it inside the area.
    QCOMPARE(ink, exact);
    const double top = CmnPlaceBoxTextInk(0.0, ink, scale, 0.0, area.height(), CCmnBoxTextInkRoom{0.0, 0.0});
    QVERIFY2(top + exact.top() * scale >= -0.01 && top + exact.bottom() * scale <= area.height() + 0.01,
             qPrintable(QStringLiteral("%1 to %2 in %3")
                            .arg(top + exact.top() * scale)
                            .arg(top + exact.bottom() * scale)
                            .arg(area.height())));
}

VORLIN_TEST_MAIN(CCmnBoxTextFitTest)
#include "CmnBoxTextFitTest.moc"

void CCmnBoxTextFitTest::shrinkCause_data()
{
    // The area as for fits(): a share of the width of a word, a number of lines.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("lines");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<double>("roomLines");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("causeWord"); // the word named where a word's width is the cause

    const QString table = QStringLiteral(
        "<table><tr><td style='padding-left: 10; padding-right: 20;'><b>Breed</b></td>"
        "<td style='padding-right: 10; padding-left: 20;'>Golden Retriever</td></tr>"
        "<tr><td style='padding-left: 10; padding-right: 20;'><b>Microchip</b></td>"
        "<td style='padding-right: 10; padding-left: 20;'>999299647504725</td></tr></table>");
    QTest::newRow("fits as it is") << "Amber Dawn" << "Amber Dawn" << 1.2 << 2.0 << 0.5 << 0.0
                                   << int(CmnBoxTextShrink_None) << QString();
    QTest::newRow("a long word") << "Brightwater Amber Dawn" << "Brightwater" << 0.8 << 4.0 << 0.5 << 0.0
                                 << int(CmnBoxTextShrink_Width) << "Brightwater";
    QTest::newRow("a long word among short ones")
        << "Amber Dawn of Brightwaterhollyford" << "Brightwaterhollyford" << 0.7 << 4.0 << 0.5 << 0.0
        << int(CmnBoxTextShrink_Width) << "Brightwaterhollyford";
    // Words joined by no-break spaces take one line: the longest of them is named,
    // wherever it stands.
    QTest::newRow("a long word joined to short ones by no-break spaces")
        << "Amber Dawn of&nbsp;Brightwaterhollyford&nbsp;IV" << "Brightwaterhollyford" << 0.9 << 4.0 << 0.5 << 0.0
        << int(CmnBoxTextShrink_Width) << "Brightwaterhollyford";
    QTest::newRow("a long word in a table, cut at the smallest scale")
        << table << "Microchip 999299647504725" << 0.8 << 6.0 << 0.9 << 0.0 << int(CmnBoxTextShrink_Width)
        << "999299647504725";
    QTest::newRow("too many lines") << "<p>Thornbury Stormcrest</p><p>Gold</p><p>Champion</p>"
                                    << "Thornbury Stormcrest" << 1.5 << 2.6 << 0.5 << 0.0
                                    << int(CmnBoxTextShrink_Height) << QString();
    QTest::newRow("too many lines of short words")
        << "<p>Amber</p><p>Dawn</p><p>Gold</p><p>Champion</p>" << "Champion" << 3.0 << 2.5 << 0.5 << 0.0
        << int(CmnBoxTextShrink_Height) << QString();
    QTest::newRow("a line too tall for a low box, drawn below the smallest scale")
        << "Thornbury Stormcrest" << "Thornbury Stormcrest" << 1.5 << 0.4 << 0.9 << 0.5
        << int(CmnBoxTextShrink_Height) << QString();
    QTest::newRow("a long word in a box too low for its line")
        << "Brightwater" << "Brightwater" << 0.95 << 0.4 << 0.9 << 0.5 << int(CmnBoxTextShrink_Height)
        << QString();
}

// The fit tells whether a word's width or the area's height kept the text from its
// full size, and which word.
void CCmnBoxTextFitTest::shrinkCause()
{
    QFETCH(QString, html);
    QFETCH(QString, word);
    QFETCH(double, share);
    QFETCH(double, lines);
    QFETCH(double, minScale);
    QFETCH(double, roomLines);
    QFETCH(int, cause);
    QFETCH(QString, causeWord);

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    document.setDefaultFont(font);
    document.setHtml(html);
    const QFontMetricsF metrics(font);
    const QSizeF area(share * metrics.horizontalAdvance(word) + 2 * document.documentMargin(),
                      lines * metrics.lineSpacing() + 2 * document.documentMargin());
    const double room = roomLines > 0.0 ? roomLines * metrics.lineSpacing() + 2 * document.documentMargin() : 0.0;
    QTextDocument whole;
    whole.setDefaultFont(font);
    whole.setHtml(html);
    const QString wholeText = whole.toPlainText();
    const double scale = CmnFitBoxText(document, area, minScale, room);

    QString named = QStringLiteral("not given");
    QCOMPARE(int(CmnBoxTextShrinkCause(whole, area, scale, &named)), cause);
    QCOMPARE(named, causeWord);
    QCOMPARE(whole.toPlainText(), wholeText);
}

void CCmnBoxTextFitTest::smallTexts_data()
{
    // Box HTML as the markup writes it, in a font of 40 pixels; the stretches under
    // 30 pixels as "text@pixels".
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("textWidth");
    QTest::addColumn<QStringList>("small");
    const QString colour = QStringLiteral("<p>Thornbury Stormcrest</p><p><span style='font-size:28px;'>Dark Gold</span></p>");
    QTest::newRow("all of it at the font's size") << QStringLiteral("<p>Thornbury Stormcrest</p>") << 2000.0
                                                  << QStringList();
    QTest::newRow("a line of fields at 70 %") << colour << 2000.0 << QStringList{QStringLiteral("Dark Gold@28")};
    // A name and its fields on one line: only the fields, without what stands
    // between them and the name.
    QTest::newRow("fields after the name, on its line")
        << QStringLiteral("<p>Thornbury Stormcrest<span style='font-size:28px;'>, Dark Gold, KR-1234567</span></p>")
        << 2000.0 << QStringList{QStringLiteral("Dark Gold, KR-1234567@28")};
    QTest::newRow("two sizes in a line, the smallest counts")
        << QStringLiteral("<p><span style='font-size:28px;'>Dark <span style='font-size:20px;'>Gold</span></span></p>")
        << 2000.0 << QStringList{QStringLiteral("Dark Gold@20")};
    // A line broken by the layout is two stretches.
    QTest::newRow("small text on two lines")
        << QStringLiteral("<p><span style='font-size:28px;'>Bramble Buck Stormcrest</span></p>") << 300.0
        << QStringList{QStringLiteral("Bramble Buck@28"), QStringLiteral("Stormcrest@28")};
    QTest::newRow("every table cell on its own")
        << QStringLiteral("<table><tr><td><span style='font-size:16px;'><b>Sex</b></span></td>"
                          "<td><span style='font-size:16px;'>: Female</span></td></tr></table>")
        << 2000.0 << QStringList{QStringLiteral("Sex@16"), QStringLiteral("Female@16")};
    QTest::newRow("the whole text smaller than asked")
        << QStringLiteral("<p style='font-size:24px;'>Gold</p><p style='font-size:24px;'>Cream</p>") << 2000.0
        << QStringList{QStringLiteral("Gold@24"), QStringLiteral("Cream@24")};
    // What the fitting cut away shows nothing to read.
    QTest::newRow("a line cut down to its ellipsis")
        << QStringLiteral("<p>Thornbury</p><p><span style='font-size:28px;'>%1</span></p>").arg(g_ellipsis) << 2000.0
        << QStringList();
    QTest::newRow("a line cut short") << QStringLiteral("<p><span style='font-size:28px;'>Dark Go%1</span></p>")
                                             .arg(g_ellipsis)
                                      << 2000.0 << QStringList{QStringLiteral("Dark Go%1@28").arg(g_ellipsis)};
}

// The stretches of a box's text drawn smaller than a size are found by their own
// sizes, the box's font's or a span's, line by line.
void CCmnBoxTextFitTest::smallTexts()
{
    QFETCH(QString, html);
    QFETCH(double, textWidth);
    QFETCH(QStringList, small);
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    LayOutFresh(document, html, font, textWidth);
    QStringList found;
    for (const CCmnSmallText& text : CmnSmallTexts(document, 30.0))
        found << QStringLiteral("%1@%2").arg(text.text).arg(text.size);
    QCOMPARE(found, small);
}
