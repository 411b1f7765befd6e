// A one-page box-properties dialog where the toolkit scales the program's pixels by a
// fraction: this test sets QT_SCALE_FACTOR=1.5 before the application starts, in its
// own process.
#include "support/VorlinTestUi.h"
#include "support/VorlinTestBoxDialog.h"

#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesDialog.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnGridLayoutEx.h"

namespace
{
const bool s_scaled = []
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    return true;
}();
}

class CCmnFormBoxPropertiesDialogScaledUiTest : public QObject
{
    Q_OBJECT
private slots:
    void wholeAfterWindowSystemSteps_data();
    void wholeAfterWindowSystemSteps();
};

void CCmnFormBoxPropertiesDialogScaledUiTest::wholeAfterWindowSystemSteps_data()
{
    QTest::addColumn<QSize>("rows");
    QTest::addColumn<bool>("fromLeastSize");
    // Rows one pixel apart, so that the dialog comes to each width and height between
    // two of the window system's steps.
    for (const bool fromLeastSize : {false, true})
    {
        for (int extra = 0; extra < 4; ++extra)
            QTest::addRow("rows %d pixels larger, steps counted from %s", extra,
                          fromLeastSize ? "the least size" : "nothing")
                << QSize(300 + extra, 150 + extra) << fromLeastSize;
    }
}

// The dialog opens at the size its rows need, as the window system leaves it: a pixel
// short of them would bring both scroll bars on a screen with room for the whole.
void CCmnFormBoxPropertiesDialogScaledUiTest::wholeAfterWindowSystemSteps()
{
    QFETCH(QSize, rows);
    QFETCH(bool, fromLeastSize);
    QVERIFY(s_scaled);
    CCmnFormBoxPropertiesDialog dialog;
    QCOMPARE(dialog.devicePixelRatioF(), qreal(1.5));
    CCmnFormBoxPropertiesPanel& panel = *dialog.Panel();
    panel.AddTextcolorCtrl(false, Qt::red, Qt::black);
    auto* sized = new QWidget;
    sized->setMinimumSize(rows);
    panel.GridLayout()->AddWidget(sized, 1, 0, 1, 2);

    QStringList reasons;
    QSize shown;
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d)
        {
            shown = TestTakeWindowSystemSteps(&d, fromLeastSize);
            reasons = TestOnePageDialogSizeReasons(dialog);
            reasons += TestUnseenReasons(&d, {panel.TextcolorCtrl()->AutomaticButton(), dialog.ButtonBox()});
            return CTestDialogDriver::Reject(d);
        });
    dialog.exec();
    QCOMPARE(driver.unexpected, 0);
    QVERIFY2(reasons.isEmpty(), qPrintable(QStringLiteral("%1x%2: ").arg(shown.width()).arg(shown.height())
                                           + reasons.join(QStringLiteral("; "))));
}

VORLIN_TEST_MAIN(CCmnFormBoxPropertiesDialogScaledUiTest)
#include "CmnFormBoxPropertiesDialogScaledUiTest.moc"
