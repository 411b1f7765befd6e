// The help pages as shipped: every page the program asks for is there, every link
// inside the pages leads somewhere, and the user guide holds them all.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/userguide/UserGuide.h"
#include "common/text/CmnHelp.h"

namespace
{
// What one page holds: its ids, its links and pictures, its title and heading.
struct SPage
{
    QSet<QString> ids;
    QStringList links;
    QString title;
    QString heading;
    QStringList subheadings;
    QString error;
};

SPage ReadPage(const QString& path)
{
    SPage page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        page.error = file.errorString();
        return page;
    }
    QXmlStreamReader xml(&file);
    QString inside;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isStartElement())
        {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute(QStringLiteral("id")))
                page.ids.insert(attributes.value(QStringLiteral("id")).toString());
            for (const char* name : {"href", "src"})
                if (attributes.hasAttribute(QLatin1String(name)))
                    page.links.append(attributes.value(QLatin1String(name)).toString());
            inside = xml.name().toString();
        }
        else if (xml.isCharacters() && inside == QLatin1String("title"))
            page.title += xml.text();
        else if (xml.isCharacters() && inside == QLatin1String("h1"))
            page.heading += xml.text();
        else if (xml.isCharacters() && (inside == QLatin1String("h2") || inside == QLatin1String("h3")))
            page.subheadings.append(xml.text().toString().simplified());
        else if (xml.isEndElement())
            inside.clear();
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

QStringList HelpPages()
{
    return QDir(CmnHelpFolderPath()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Names "page.html" or "page.html#anchor" written in the program's sources and its
// what's-this texts, with the file each comes from.
QHash<QString, QString> PagesNamedBySources()
{
    // In double quotes (string literals, attributes) or single quotes (links in texts).
    static const QRegularExpression literal(QStringLiteral("[\"']([A-Za-z0-9_]+\\.html(#[A-Za-z0-9_-]+)?)[\"']"));
    static const QRegularExpression whatsThis(QStringLiteral("BEGIN ([A-Za-z0-9_]+\\.html):"));
    QHash<QString, QString> named;
    const QDir root(QStringLiteral(VORLIN_SOURCE_DIR));
    for (const char* folder : {"common", "breeding", "app"})
    {
        QDirIterator it(root.filePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            QRegularExpressionMatchIterator m = literal.globalMatch(text);
            while (m.hasNext())
                named.insert(m.next().captured(1), root.relativeFilePath(file.fileName()));
        }
    }
    QFile defs(root.filePath(QStringLiteral("resources/shell/WhatsThisDefs.txt")));
    if (defs.open(QIODevice::ReadOnly))
    {
        const QString text = QString::fromUtf8(defs.readAll());
        for (const QRegularExpression& re : {literal, whatsThis})
        {
            QRegularExpressionMatchIterator m = re.globalMatch(text);
            while (m.hasNext())
                named.insert(m.next().captured(1), QStringLiteral("resources/shell/WhatsThisDefs.txt"));
        }
    }
    return named;
}
// A PDF writer of the guide's paper, writing into memory.
struct SGuidePaper
{
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    SGuidePaper() { writer.setPageLayout(UserGuidePageLayout()); }
};

// What of the laid-out guide ends a page alone: a heading (or one of the terms of a list
// of definitions named) whose first two lines after it (a table row counting as one) do
// not end on its page, and a table's header row without the row under it.
QStringList AloneAtPageFoot(const QTextDocument& document, const QStringList& terms = {})
{
    const qreal pageHeight = document.pageSize().height();
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const auto page = [&](qreal y) { return static_cast<int>(y / pageHeight); };
    QStringList alone;
    for (QTextBlock start = document.begin(); start.isValid(); start = start.next())
    {
        const QTextTable* table = QTextCursor(start).currentTable();
        const bool header = table && table->rows() > 1 && table->cellAt(0, 0).firstCursorPosition().block() == start;
        if (start.blockFormat().headingLevel() == 0 && !header && !terms.contains(start.text()))
            continue;
        // A heading without lines would not be printed at all.
        if (start.layout()->lineCount() == 0)
        {
            alone.append(QStringLiteral("%1 (not laid out)").arg(start.text()));
            continue;
        }
        const qreal top = layout.blockBoundingRect(start).top() + start.layout()->lineAt(0).y();
        QList<qreal> tops;
        if (header)
            tops.append(top);
        qreal bottom = top + start.layout()->lineAt(0).height();
        for (QTextBlock block = start.next(); block.isValid() && tops.size() < 2; block = block.next())
        {
            // A chapter that starts a page of its own is not kept with what stands before it.
            if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                break;
            const qreal origin = layout.blockBoundingRect(block).top();
            for (int i = 0; i < block.layout()->lineCount(); ++i)
            {
                const QTextLine line = block.layout()->lineAt(i);
                if (!tops.contains(origin + line.y()) && tops.size() == 2)
                    break;
                if (!tops.contains(origin + line.y()))
                    tops.append(origin + line.y());
                bottom = std::max(bottom, origin + line.y() + line.height());
            }
        }
        if (page(bottom - 1) != page(top))
            alone.append(QStringLiteral("%1 (page %2)").arg(start.text()).arg(page(top) + 1));
    }
    return alone;
}

// The tables of the laid-out guide whose cells leave more of the text's width free
// than their padding: how much of the width their text spans, with their first cell.
QStringList NarrowTables(const QTextDocument& document)
{
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const qreal width = document.pageSize().width();
    QStringList narrow;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
    {
        const QTextTable* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        const QRectF first = layout.blockBoundingRect(table->cellAt(0, 0).firstCursorPosition().block());
        const QRectF last =
            layout.blockBoundingRect(table->cellAt(0, table->columns() - 1).firstCursorPosition().block());
        const qreal share = (last.right() - first.left()) / width;
        // The cells' padding and borders take a few hundredths of the width.
        if (share < 0.94)
            narrow.append(QStringLiteral("%1 (%2%)")
                              .arg(table->cellAt(1, 0).firstCursorPosition().block().text())
                              .arg(qRound(share * 100)));
    }
    return narrow;
}
} // namespace

class CHelpPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPageTheProgramNamesExists();
    void pagesAreWellFormedAndTheirLinksResolve_data();
    void pagesAreWellFormedAndTheirLinksResolve();
    void everyPageIsReachedFromTheIndex();
    void helpMenuPagesAndGuideExist();
    void userGuideHoldsEveryPage();
    void userGuideDropsNavigationAndLinks();
    void userGuidePictureLeavesNoGap();
    void userGuideKeepsHeadingsWithTheirText_data();
    void userGuideKeepsHeadingsWithTheirText();
    void userGuideAsPrinted();
};

void CHelpPagesTest::everyPageTheProgramNamesExists()
{
    const QHash<QString, QString> named = PagesNamedBySources();
    // The scan itself must find the pages we know the program asks for.
    QVERIFY(named.contains(QStringLiteral("CBioRegRecordGeneralTab.html")));
    QVERIFY(named.contains(QStringLiteral("CSystemSettingsTab.html#dates")));
    QStringList missing;
    for (auto it = named.cbegin(); it != named.cend(); ++it)
    {
        const QString file = it.key().section(QLatin1Char('#'), 0, 0);
        const QString anchor = it.key().section(QLatin1Char('#'), 1);
        if (!CmnHelpPageExists(file))
            missing.append(QStringLiteral("%1 (named in %2)").arg(it.key(), it.value()));
        else if (!anchor.isEmpty() && !ReadPage(CmnHelpFolderPath() + file).ids.contains(anchor))
            missing.append(QStringLiteral("%1: no anchor (named in %2)").arg(it.key(), it.value()));
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
}

void CHelpPagesTest::pagesAreWellFormedAndTheirLinksResolve_data()
{
    QTest::addColumn<QString>("name");
    const QStringList pages = HelpPages();
    QVERIFY(!pages.isEmpty());
    for (const QString& page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void CHelpPagesTest::pagesAreWellFormedAndTheirLinksResolve()
{
    QFETCH(QString, name);
    const QDir folder(CmnHelpFolderPath());
    const SPage page = ReadPage(folder.filePath(name));
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    QVERIFY(!page.title.trimmed().isEmpty());
    QCOMPARE(page.heading.simplified(), page.title.simplified());
    QVERIFY(page.links.contains(QStringLiteral("help.css")));
    for (const QString& link : page.links)
    {
        // Pages never send the user off the computer: every address is one of ours.
        const QUrl url(link);
        QVERIFY2(url.scheme().isEmpty() && url.host().isEmpty(), qPrintable(link));
        const QString file = link.section(QLatin1Char('#'), 0, 0);
        const QString anchor = link.section(QLatin1Char('#'), 1);
        const QString target = file.isEmpty() ? name : file;
        QVERIFY2(QFile::exists(folder.filePath(target)), qPrintable(link));
        if (!anchor.isEmpty())
            QVERIFY2(ReadPage(folder.filePath(target)).ids.contains(anchor), qPrintable(link));
    }
}

void CHelpPagesTest::everyPageIsReachedFromTheIndex()
{
    QString error;
    const QStringList guide = UserGuidePages(CmnHelpFolderPath(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(guide.first(), QStringLiteral("index.html"));
    QStringList unreached;
    for (const QString& page : HelpPages())
        if (!guide.contains(page))
            unreached.append(page);
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QLatin1Char(' '))));
}

void CHelpPagesTest::helpMenuPagesAndGuideExist()
{
    for (const char* page : {"index.html", "faq.html", "support.html", "releasenotes.html", "revisionhistory.html"})
        QVERIFY2(CmnHelpPageExists(QLatin1String(page)), page);
    QVERIFY(CmnUserGuideExists());
}

void CHelpPagesTest::userGuideHoldsEveryPage()
{
    QFile guide(CmnUserGuidePath());
    QVERIFY(guide.open(QIODevice::ReadOnly));
    QVERIFY(guide.read(5) == "%PDF-");
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), CmnUserGuidePath(), QStringLiteral("-")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    // Compatibility forms undo the ligatures of the PDF text ("ﬁ" in "files").
    const QString pdfText = QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    // No page is blank but for its number (pdftotext ends each page with a form feed).
    const QStringList pdfPages = pdfText.split(QLatin1Char('\f'));
    for (int i = 0; i < pdfPages.size(); ++i)
    {
        const QString page = pdfPages.at(i).simplified();
        if (i == pdfPages.size() - 1 && page.isEmpty())
            continue;
        QVERIFY2(page != QString::number(i + 1) && !page.isEmpty(), qPrintable(QStringLiteral("page %1 is blank").arg(i + 1)));
    }
    const QString text = pdfText.simplified();
    QString error;
    for (const QString& page : UserGuidePages(CmnHelpFolderPath(), &error))
    {
        // Every heading, with the section under it: a section left out of the layout
        // is missing from the guide without a word.
        const SPage read = ReadPage(CmnHelpFolderPath() + page);
        for (const QString& heading : QStringList(read.heading.simplified()) + read.subheadings)
            QVERIFY2(text.contains(heading), qPrintable(QStringLiteral("%1: %2").arg(page, heading)));
    }
}

void CHelpPagesTest::userGuideDropsNavigationAndLinks()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto write = [&](const char* name, const char* body) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<html><head><title>t</title></head><body>") + body + "</body></html>");
    };
    write("index.html", "<p class=\"nav\"><a href=\"index.html\">Help</a></p><h1>Start</h1>"
                        "<p>See <a href=\"b.html#x\">the second page</a> and <a href=\"a.html\">the first</a>; "
                        "<a href=\"b.html\">again</a>.</p>");
    write("a.html", "<h1>First</h1>");
    write("b.html", "<h1>Second</h1>");
    QString error;
    const QStringList pages = UserGuidePages(folder.path(), &error);
    QCOMPARE(pages, QStringList({"index.html", "b.html", "a.html"}));
    const QString html = UserGuideHtml(folder.path(), pages, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!html.contains(QLatin1String("<a ")));
    QVERIFY(!html.contains(QLatin1String("class=\"nav\"")));
    QVERIFY(html.contains(QLatin1String("See the second page and the first")));
    QCOMPARE(html.count(QLatin1String("page-break-before")), 2);

    // A page the index names but that is not there stops the guide with its name.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("a.html"))));
    QVERIFY(UserGuideHtml(folder.path(), pages, &error).isEmpty());
    QVERIFY(error.contains(QLatin1String("a.html")));
}

void CHelpPagesTest::userGuidePictureLeavesNoGap()
{
    // Pages with generous line spacing: the paragraph of a screenshot, laid out as the
    // guide prints it, takes the screenshot's height (with a paragraph's margin), not the
    // spacing times that height, which left a blank band under the picture.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("images")));
    const int height = 400;
    for (const int width : {300, 1200})
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("images/shot%1.png").arg(width))));
    }
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("help.css", "body { font-size: 11pt; line-height: 1.4; }\n");
    write("index.html", "<html><head><title>t</title><link rel=\"stylesheet\" href=\"help.css\"/></head><body>"
                        "<h1>Start</h1><p>Some text before.</p>\n"
                        "<p><img class=\"shot\" src=\"images/shot300.png\" alt=\"narrow\"/></p>\n"
                        "<p>Between.</p><p><img class=\"shot\" src=\"images/shot1200.png\" alt=\"wide\"/></p>"
                        "<p>Some text after.</p></body></html>");
    QString error;
    const QString html = UserGuideHtml(folder.path(), UserGuidePages(folder.path(), &error), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTextDocument document;
    LoadUserGuide(&document, folder.path(), html);
    QList<qreal> shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        if (!block.text().contains(QChar::ObjectReplacementCharacter))
            continue;
        const QTextImageFormat image = block.begin().fragment().charFormat().toImageFormat();
        QVERIFY(image.isValid());
        // The wide one is scaled to the text's width with its proportions.
        const qreal pictureHeight = image.hasProperty(QTextFormat::ImageHeight) ? image.height() : height;
        // From the picture's paragraph to the next one: the blank band lay between.
        const QAbstractTextDocumentLayout* layout = document.documentLayout();
        const qreal blockHeight = layout->blockBoundingRect(block.next()).top() - layout->blockBoundingRect(block).top();
        QVERIFY2(blockHeight < pictureHeight + 40,
                 qPrintable(QStringLiteral("%1 high for a picture of %2").arg(blockHeight).arg(pictureHeight)));
        shown.append(pictureHeight);
    }
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.last() < height);
}

void CHelpPagesTest::userGuideKeepsHeadingsWithTheirText_data()
{
    // A heading after a run of one-line paragraphs, the run one line longer from row to
    // row, so that the heading comes to every place at and near the foot of a page.
    QTest::addColumn<int>("linesBefore");
    for (int lines = 30; lines <= 75; ++lines)
        QTest::addRow("%d lines", lines) << lines;
}

void CHelpPagesTest::userGuideKeepsHeadingsWithTheirText()
{
    QFETCH(int, linesBefore);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile css(folder.filePath(QStringLiteral("help.css")));
    QVERIFY(css.open(QIODevice::WriteOnly));
    css.write("body { font-size: 11pt; line-height: 1.4; } h2 { font-size: 14pt; margin-top: 1.4em; }\n");
    css.close();
    QByteArray body = "<h1>Start</h1>";
    for (int i = 0; i < linesBefore; ++i)
        body += "<p>Line " + QByteArray::number(i) + ".</p>";
    // A heading over a table (its header row and first row go with it), a table under a
    // paragraph (its header row goes with its first row), the term of a list of
    // definitions, then a heading over a paragraph of several lines.
    body += "<h2>The table</h2><table><tr><th>Control</th><th>What it does</th></tr>"
            "<tr><td>One</td><td>The first.</td></tr><tr><td>Two</td><td>The second.</td></tr></table>"
            "<p>A table under a paragraph:</p><table><tr><th>Part</th><th>What it does</th></tr>"
            "<tr><td>Three</td><td>The third.</td></tr><tr><td>Four</td><td>The fourth.</td></tr></table>"
            "<dl><dt id=\"term\">A term</dt><dd>" + QByteArray("What the term means, over several lines. ").repeated(6) +
            "</dd></dl><h2>The words</h2><p>" + QByteArray("Words of a paragraph long enough for several lines. ").repeated(8) +
            "</p>";
    QFile index(folder.filePath(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("<html><head><title>t</title><link rel=\"stylesheet\" href=\"help.css\"/></head><body>" + body +
                "</body></html>");
    index.close();
    QString error;
    const QString html = UserGuideHtml(folder.path(), UserGuidePages(folder.path(), &error), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTextDocument document;
    LoadUserGuide(&document, folder.path(), html);
    SGuidePaper paper;
    PaginateUserGuide(&document, &paper.writer);
    QVERIFY(document.pageCount() >= 2);
    const QStringList alone = AloneAtPageFoot(document, {QStringLiteral("A term")});
    QVERIFY2(alone.isEmpty(), qPrintable(alone.join(QStringLiteral(", "))));
    // Nothing is lost on the way: the guide ends with the last paragraph's words.
    QVERIFY(document.lastBlock().text().trimmed().endsWith(QLatin1String("several lines.")));
}

void CHelpPagesTest::userGuideAsPrinted()
{
    // The shipped pages laid out as the guide prints them: every table of controls
    // spans the text's width, and no heading ends a page.
    QString error;
    const QString html = UserGuideHtml(CmnHelpFolderPath(), UserGuidePages(CmnHelpFolderPath(), &error), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTextDocument document;
    LoadUserGuide(&document, CmnHelpFolderPath(), html);
    SGuidePaper paper;
    PaginateUserGuide(&document, &paper.writer);
    QVERIFY(document.pageCount() > 10);
    int tables = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        tables += qobject_cast<QTextTable*>(frame) ? 1 : 0;
    QVERIFY(tables > 10);
    const QStringList narrow = NarrowTables(document);
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
    const QStringList alone = AloneAtPageFoot(document);
    QVERIFY2(alone.isEmpty(), qPrintable(alone.join(QStringLiteral(", "))));
}

QTEST_MAIN(CHelpPagesTest)
#include "HelpPagesTest.moc"
