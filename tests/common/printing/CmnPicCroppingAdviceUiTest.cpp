// The photo-cropping advice: its text, the help link and its remembered silence.
#include "support/VorlinTestUi.h"

#include <QDir>

#include "common/printing/CmnPicCroppingAdvice.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnSystemSettings.h"

namespace
{
// Answers the boxes as queued; the first box is shown and its link clicked first,
// as the user does before pressing OK.
class CLinkClicker : public CTestMessageBoxAnswerer
{
public:
    // Only the first box is shown for real and has its link clicked; every later call goes
    // straight to the base answerer.
    int Exec(QMessageBox& box) override
    {
        if (!m_fDone)
        {
            // Set before the click, because a box raised by the click comes back into Exec and
            // must be answered from the queue, not clicked.
            m_fDone = true;
            box.show();
            // If the window is never exposed, the link is not clicked and clicked stays false,
            // which linkOpensOrSaysWhy then reports.
            if (QTest::qWaitForWindowExposed(&box))
                clicked = TestClickLink(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            box.hide();
        }
        return CTestMessageBoxAnswerer::Exec(box);
    }

    bool clicked = false;

private:
    bool m_fDone = false;
};
}

class CCmnPicCroppingAdviceUiTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void adviceText_data();
    void adviceText();
    void silencedForGood();
    void linkOpensOrSaysWhy_data();
    void linkOpensOrSaysWhy();
};

void CCmnPicCroppingAdviceUiTest::init()
{
    // Each test function gets its own settings object, created before it runs and destroyed after
    // it.
    CCmnSystemSettings::Create();
}

void CCmnPicCroppingAdviceUiTest::cleanup()
{
    CCmnSystemSettings::Destroy();
}

void CCmnPicCroppingAdviceUiTest::adviceText_data()
{
    QTest::addColumn<QString>("helpPage");
    QTest::addColumn<QString>("ending");

    QTest::newRow("with a help page")
        << QStringLiteral("design_croppingpics.html")
        << QStringLiteral("<p>For details of how to fix this please <a href='%1'>click here</a>.</p>")
               .arg(CmnHelpPageUrl(nullptr, QStringLiteral("design_croppingpics.html")));
    QTest::newRow("without") << QString()
                             << QStringLiteral("<p>Please refer to the program help for further information (use "
                                               "<b>Help Topics</b> from the <b>Help</b> menu.</p>");
}

void CCmnPicCroppingAdviceUiTest::adviceText()
{
    QFETCH(QString, helpPage);
    QFETCH(QString, ending);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CmnShowPicCroppingAdvice(nullptr, QPoint(-1, -1), helpPage, QStringLiteral("a background photo"),
                             QStringLiteral("the paper"));
    QCOMPARE(answerer.shown.size(), 1);
    const CTestMessageBoxAnswerer::Shown& box = answerer.shown.first();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.checkBoxText, QStringLiteral("Don't display this message again"));
    QCOMPARE(box.text,
             QStringLiteral("<p>You have set a background photo.</p>"
                            "<p>You may find that when the photo is displayed parts of it are cropped - i.e. the "
                            "left+right sides or top+bottom have been 'chopped off'.</p>"
                            "<p>This happens when the aspect ratio of the photo does not match that of the "
                            "paper.</p>")
                 + ending);
    // Guards the expected text itself: no row may expect a link with an empty href.
    QVERIFY(!ending.contains(QStringLiteral("href=''")));
}

void CCmnPicCroppingAdviceUiTest::silencedForGood()
{
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok); // not ticked: shown again next time
    // The second answer ticks the check box, so the third call shows nothing. Two boxes shown and
    // no unexpected ones prove that no third box was asked for.
    answerer.Answer(QMessageBox::Ok, true);
    for (int i = 0; i < 3; ++i)
        CmnShowPicCroppingAdvice(nullptr, QPoint(-1, -1), QString(), QStringLiteral("a photo for the dog"),
                                 QStringLiteral("the box in which it is displayed"));
    QCOMPARE(answerer.shown.size(), 2);
    QCOMPARE(answerer.unexpected, 0);
}

void CCmnPicCroppingAdviceUiTest::linkOpensOrSaysWhy_data()
{
    QTest::addColumn<bool>("fViewer");
    QTest::addColumn<bool>("fInstalled");
    QTest::addColumn<QString>("said"); // empty: nothing more is said

    // fViewer is what the URL opener reports, and fInstalled says whether the help folder holds
    // the page.
    QTest::newRow("opened") << true << true << "";
    QTest::newRow("no viewer") << false << true
                               << "could not open this help page, because no web browser or viewer is set up";
    QTest::newRow("page not installed") << false << false << "This help page is not installed";
}

// The "click here" link opens the help page; where it cannot be opened the user is
// told why and which file it is, instead of the click doing nothing.
void CCmnPicCroppingAdviceUiTest::linkOpensOrSaysWhy()
{
    QFETCH(bool, fViewer);
    QFETCH(bool, fInstalled);
    QFETCH(QString, said);
    const QString page = QStringLiteral("design_croppingpics.html");
    const CTestHelpFolder help(fInstalled ? QStringList{page} : QStringList{});
    CTestUrlOpener opener;
    opener.result = fViewer;
    CLinkClicker answerer;
    // A second OK is queued only when an explanation box is expected on top of the advice.
    answerer.Answer(QMessageBox::Ok);
    if (!said.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    CmnShowPicCroppingAdvice(nullptr, QPoint(-1, -1), page, QStringLiteral("a background photo"),
                             QStringLiteral("the paper"));

    QVERIFY(answerer.clicked);
    // In every row the opener is asked once for the page's URL, even when the page is not
    // installed. The explanation follows only when the opener reports failure.
    QCOMPARE(opener.opened, QList<QUrl>{QUrl(CmnHelpPageUrl(nullptr, page))});
    QCOMPARE(answerer.unexpected, 0);
    if (said.isEmpty())
    {
        QCOMPARE(answerer.shown.size(), 1);
        return;
    }
    QCOMPARE(answerer.shown.size(), 2);
    // The explanation comes while the advice is still open.
    const QString text = answerer.shown.first().shownText;
    QVERIFY2(text.contains(said), qPrintable(text));
    // The file path must appear with native separators, as the user would type it.
    QVERIFY2(text.contains(QDir::toNativeSeparators(CmnHelpPageFilePath(page))), qPrintable(text));
    QVERIFY(answerer.shown.last().shownText.startsWith(QStringLiteral("You have set a background photo.")));
}

VORLIN_TEST_MAIN(CCmnPicCroppingAdviceUiTest)
#include "CmnPicCroppingAdviceUiTest.moc"
