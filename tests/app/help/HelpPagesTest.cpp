// The help pages as shipped: every page the program asks for is there, every link
// inside the pages leads somewhere, and the user guide holds them all.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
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
    const QString text =
        QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
    QString error;
    for (const QString& page : UserGuidePages(CmnHelpFolderPath(), &error))
    {
        const QString heading = ReadPage(CmnHelpFolderPath() + page).heading.simplified();
        QVERIFY2(text.contains(heading), qPrintable(heading));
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

QTEST_MAIN(CHelpPagesTest)
#include "HelpPagesTest.moc"
