// "Customize New Data File" where the toolkit scales the program's pixels by a
// fraction: this test sets QT_SCALE_FACTOR=1.5 before the application starts, in its
// own process.
#include "support/VorlinTestUi.h"

#include <QScrollArea>
#include <QScrollBar>

#include "app/document/DocumentNewParamsDialog.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/text/CmnApplicationDescriptor.h"

namespace
{
const bool s_scaled = []
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    return true;
}();
}

class CDocumentNewParamsDialogScaledUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeAfterWindowSystemSteps_data();
    void wholeAfterWindowSystemSteps();
};

void CDocumentNewParamsDialogScaledUiTest::initTestCase()
{
    QVERIFY(s_scaled);
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
    CBioTerminologySettings terms = *BioTerminologySettings();
    BioSpeciesTerms(terms, BioTerminology_Other);
    terms.MakeCurrent();
}

void CDocumentNewParamsDialogScaledUiTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CDocumentNewParamsDialogScaledUiTest::wholeAfterWindowSystemSteps_data()
{
    QTest::addColumn<qreal>("textScale");
    QTest::addColumn<bool>("fromLeastSize");
    // Texts a little larger each time, so that the window comes to widths and heights
    // between two of the window system's steps.
    for (const bool fromLeastSize : {false, true})
    {
        for (const qreal textScale : {1.0, 1.05, 1.1, 1.15, 1.2, 1.25})
            QTest::addRow("text %.2f, steps counted from %s", textScale,
                          fromLeastSize ? "the least size" : "nothing")
                << textScale << fromLeastSize;
    }
}

// On a screen with room for the whole, the window opens with its notes and every group
// in view, as the window system leaves its size: a pixel short of what it asks for
// would bring the groups' scroll bars.
void CDocumentNewParamsDialogScaledUiTest::wholeAfterWindowSystemSteps()
{
    QFETCH(qreal, textScale);
    QFETCH(bool, fromLeastSize);
    // A 1920 by 1080 monitor at 1.5 times.
    const CTestFixedScreen screen(QRect(0, 0, 1280, 720));
    const CTestDesktopFont desktopFont;
    const CTestTextScale text(textScale);
    CDocumentNewParamsDialog dialog(nullptr);
    QCOMPARE(dialog.devicePixelRatioF(), qreal(1.5));

    QString reasons;
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d)
        {
            const QSize shown = TestTakeWindowSystemSteps(&d, fromLeastSize);
            QScrollArea* area = dialog.GroupsArea();
            if (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible())
                reasons = QStringLiteral("the groups scroll in a window of %1x%2 (it asked for %3x%4)")
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(d.sizeHint().width())
                              .arg(d.sizeHint().height());
            const QStringList unseen = TestUnseenReasons(&d, TestShownControls(&d));
            if (!unseen.isEmpty())
                reasons += QStringLiteral("; ") + unseen.join(QStringLiteral("; "));
            return CTestDialogDriver::Reject(d);
        });
    dialog.exec();
    QCOMPARE(driver.unexpected, 0);
    QVERIFY2(reasons.isEmpty(), qPrintable(reasons));
}

VORLIN_TEST_MAIN(CDocumentNewParamsDialogScaledUiTest)
#include "DocumentNewParamsDialogScaledUiTest.moc"
