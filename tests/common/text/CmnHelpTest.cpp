// Help pages and what's-this texts.
#include "support/VorlinTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"

// Qt Test runs each private slot in turn, and every slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class CCmnHelpTest : public QObject
{
    Q_OBJECT
private slots:
    void folders();
    void showHelpPage_data();
    void showHelpPage();
    void pageExists();
    void userGuide();
    void preferencesMenuPath();
    void whatsThisHtml_data();
    void whatsThisHtml();
};

void CCmnHelpTest::folders()
{
    // The expected resources folder is a sibling named Resources one level above the executable's
    // folder. The help folder path ends in a slash, so a page name can be appended directly.
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources");
    QCOMPARE(CmnResourcesFolderPath(), resources);
    QCOMPARE(CmnHelpFolderPath(), resources + QStringLiteral("/help/"));
    // Only the ends of the URL are pinned: it must be a file URL and must end in the same
    // slash-terminated help folder.
    QVERIFY(CmnHelpFolderUrl().startsWith(QStringLiteral("file://")));
    QVERIFY(CmnHelpFolderUrl().endsWith(QStringLiteral("/help/")));
}

void CCmnHelpTest::showHelpPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fragment");
    // A name without an anchor must give an empty fragment. "CCmnSystemSettingsTab.html#dates"
    // must split into the file name and the fragment "dates".
    QTest::newRow("page") << QStringLiteral("faq.html") << QStringLiteral("faq.html") << QString();
    QTest::newRow("anchor") << QStringLiteral("CCmnSystemSettingsTab.html#dates")
                            << QStringLiteral("CCmnSystemSettingsTab.html") << QStringLiteral("dates");
}

void CCmnHelpTest::showHelpPage()
{
    QFETCH(QString, page);
    QFETCH(QString, fileName);
    QFETCH(QString, fragment);
    // While the opener lives, the test expects each URL that CmnShowHelpPage opens to be appended
    // to opener.opened rather than shown.
    CTestUrlOpener opener;
    // An empty page name must open nothing, so the list is still empty afterwards.
    CmnShowHelpPage(nullptr, QString());
    QVERIFY(opener.opened.isEmpty());
    CmnShowHelpPage(nullptr, page);
    QCOMPARE(opener.opened.size(), 1);
    const QUrl url = opener.opened.at(0);
    QCOMPARE(url.fileName(), fileName);
    QCOMPARE(url.fragment(), fragment);
    QVERIFY(url.isLocalFile());
    // CmnHelpPageUrl must return the same text as the URL that was opened, so both build the page
    // URL the same way. An empty name gives an empty string.
    QCOMPARE(CmnHelpPageUrl(nullptr, page), url.toString());
    QVERIFY(CmnHelpPageUrl(nullptr, QString()).isEmpty());
}

void CCmnHelpTest::pageExists()
{
    // A private resources folder: the build's own help pages stay out of the way, and
    // the pages written here never replace them.
    QTemporaryDir resources;
    QVERIFY(resources.isValid());
    // Redirecting the resources folder also moves CmnHelpFolderPath, so mkpath below creates
    // "<temp>/help/".
    CmnSetResourcesFolderPath(resources.path());
    QVERIFY(!CmnHelpPageExists(QString()));
    QVERIFY(QDir().mkpath(CmnHelpFolderPath()));
    QFile page(CmnHelpFolderPath() + QStringLiteral("index.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // An empty file is enough, since only the file's existence is checked.
    page.close();
    QVERIFY(CmnHelpPageExists(QStringLiteral("index.html")));
    QVERIFY(!CmnHelpPageExists(QStringLiteral("index.html#top")));
    QVERIFY(!CmnHelpPageExists(QStringLiteral("faq.html")));
    QCOMPARE(CmnHelpPageFilePath(QStringLiteral("index.html#top")), page.fileName());
    QVERIFY(CmnHelpPageFilePath(QString()).isEmpty());
    // The empty path restores the default folder before the temporary directory is removed, so
    // later tests see the normal help location.
    CmnSetResourcesFolderPath(QString());
}

void CCmnHelpTest::userGuide()
{
    CTestUrlOpener opener;
    CmnOpenUserGuide();
    QCOMPARE(opener.opened.size(), 1);
    QCOMPARE(opener.opened.at(0).fileName(), QStringLiteral("userguide.pdf"));
}

void CCmnHelpTest::preferencesMenuPath()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    // The published application name is what the macOS expectation uses as the menu name.
    CmnPublishAppDescriptor(descriptor);
    // Before the main window says where it put the command: where the toolkit puts it.
#if defined(Q_OS_MACOS)
    const QString platformPath = QStringLiteral("<b>Preferences</b> (on the <b>Vorlin</b> menu)");
#else
    const QString platformPath = QStringLiteral("<b>Preferences</b> (on the <b>File</b> menu)");
#endif
    QCOMPARE(CmnPreferencesMenuPathHtml(), platformPath);
    // The menu name is HTML-escaped, so "Tools & More" appears as "Tools &amp; More".
    CmnSetPreferencesMenuName(QStringLiteral("Tools & More"));
    QCOMPARE(CmnPreferencesMenuPathHtml(), QStringLiteral("<b>Preferences</b> (on the <b>Tools &amp; More</b> menu)"));
    // Clearing the name falls back to the platform's menu.
    CmnSetPreferencesMenuName(QString());
    QCOMPARE(CmnPreferencesMenuPathHtml(), platformPath);

    // No document settings command until one is placed.
    QCOMPARE(CmnDocumentSettingsMenuName(), QString());
    CmnSetDocumentSettingsMenuName(QStringLiteral("File"));
    QCOMPARE(CmnDocumentSettingsMenuName(), QStringLiteral("File"));
    CmnSetDocumentSettingsMenuName(QString());
}

void CCmnHelpTest::whatsThisHtml_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("body");
    QTest::newRow("plain") << QStringLiteral("<p>x</p>") << QStringLiteral("<p>x</p>");
    // A relative "images/" source is rewritten to the ":/cmn/pixmaps/" resource path.
    QTest::newRow("image") << QStringLiteral("<img src='images/star.png'>")
                           << QStringLiteral("<img src=':/cmn/pixmaps/star.png'>");
    // "%1" and "%2" pass through untouched, so a later QString::arg call on the result still finds
    // them.
    QTest::newRow("markers stay") << QStringLiteral("%1 and %2") << QStringLiteral("%1 and %2");
}

void CCmnHelpTest::whatsThisHtml()
{
    QFETCH(QString, fragment);
    QFETCH(QString, body);
    const QString style = CmnWhatsThisStyleSheet();
    QVERIFY(style.startsWith(QStringLiteral("body { color: #4C2626; }div.example {")));
    QVERIFY(style.endsWith(QStringLiteral("span.e3, span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }")));
    // The fragment goes inside a body element, with the style sheet inline in a style element
    // before it.
    QCOMPARE(CmnWhatsThisHtml(fragment), QStringLiteral("<html><style type=\"text/css\">") + style +
                                             QStringLiteral("</style><body>") + body +
                                             QStringLiteral("</body></html>"));
}

VORLIN_TEST_MAIN(CCmnHelpTest)
#include "CmnHelpTest.moc"
