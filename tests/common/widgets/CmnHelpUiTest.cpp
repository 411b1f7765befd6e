// Help asked for by the user: a page that cannot be shown is explained, naming its
// file, instead of nothing happening.
#include "support/VorlinTestUi.h"

#include <QDir>

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnHelpUi.h"

class CCmnHelpUiTest : public QObject
{
    Q_OBJECT

private slots:
    void unopenedPageIsExplained_data();
    void unopenedPageIsExplained();
};

void CCmnHelpUiTest::unopenedPageIsExplained_data()
{
    QTest::addColumn<QString>("page"); // empty: the user guide
    QTest::addColumn<bool>("fBrowser");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("said"); // empty: no message

    QTest::newRow("page opened") << "index.html#firststeps" << true << 1 << "";
    QTest::newRow("no browser") << "index.html#firststeps" << false << 1 << "no web browser or viewer";
    QTest::newRow("page not installed") << "faq.html" << false << 1 << "not installed";
    QTest::newRow("guide opened") << "" << true << 1 << "";
    QTest::newRow("guide, no viewer") << "" << false << 1 << "no web browser or viewer";
}

void CCmnHelpUiTest::unopenedPageIsExplained()
{
    QFETCH(QString, page);
    QFETCH(bool, fBrowser);
    QFETCH(int, opened);
    QFETCH(QString, said);

    const CTestHelpFolder help({QStringLiteral("index.html")}, true);
    CTestUrlOpener opener;
    opener.result = fBrowser;
    CTestMessageBoxAnswerer answerer;
    QWidget parent;
    if (page.isEmpty())
        CmnOpenUserGuideInteractive(&parent);
    else
        CmnShowHelpPageInteractive(&parent, page);

    QCOMPARE(opener.opened.size(), opened);
    if (opened && !page.isEmpty())
        QCOMPARE(opener.opened.at(0).fragment(), page.section(QLatin1Char('#'), 1));
    if (said.isEmpty())
    {
        QVERIFY(answerer.shown.isEmpty());
        return;
    }
    QCOMPARE(answerer.shown.size(), 1);
    const QString text = answerer.shown.at(0).shownText;
    QVERIFY2(text.contains(said), qPrintable(text));
    // The file is named so that the user can open it another way.
    const QString file = page.isEmpty() ? CmnUserGuidePath() : CmnHelpPageFilePath(page);
    QVERIFY2(text.contains(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())), qPrintable(text));
    QVERIFY(!text.contains(QLatin1Char('#')));
}

QTEST_MAIN(CCmnHelpUiTest)
#include "CmnHelpUiTest.moc"
