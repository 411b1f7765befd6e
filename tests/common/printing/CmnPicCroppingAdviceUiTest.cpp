// The photo-cropping advice: its text, the help link and its remembered silence.
#include "support/VorlinTestUi.h"

#include "common/printing/CmnPicCroppingAdvice.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnSystemSettings.h"

class CCmnPicCroppingAdviceUiTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void adviceText_data();
    void adviceText();
    void silencedForGood();
};

void CCmnPicCroppingAdviceUiTest::init()
{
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
    QVERIFY(!ending.contains(QStringLiteral("href=''")));
}

void CCmnPicCroppingAdviceUiTest::silencedForGood()
{
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok); // not ticked: shown again next time
    answerer.Answer(QMessageBox::Ok, true);
    for (int i = 0; i < 3; ++i)
        CmnShowPicCroppingAdvice(nullptr, QPoint(-1, -1), QString(), QStringLiteral("a photo for the dog"),
                                 QStringLiteral("the box in which it is displayed"));
    QCOMPARE(answerer.shown.size(), 2);
    QCOMPARE(answerer.unexpected, 0);
}

VORLIN_TEST_MAIN(CCmnPicCroppingAdviceUiTest)
#include "CmnPicCroppingAdviceUiTest.moc"
