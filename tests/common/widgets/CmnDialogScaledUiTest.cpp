// The kit's dialog where the toolkit scales the program's pixels by a fraction: this
// test sets QT_SCALE_FACTOR=1.5 before the application starts, in its own process.
#include "support/VorlinTestUi.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnDialogEx.h"

namespace
{
const bool s_scaled = []
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    return true;
}();

// A dialog that leaves its opening size to the kit: contents of a given size in a
// contents scroll area, above the buttons.
class CContentsDialog : public CCmnDialogEx
{
public:
    explicit CContentsDialog(const QSize& contents) : area(new CCmnContentsScrollArea(this))
    {
        auto* inner = new QWidget;
        auto* block = new QWidget;
        block->setMinimumSize(contents);
        auto* rows = new QVBoxLayout(inner);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(block);
        area->setWidget(inner);
        MainLayout()->addWidget(area);
    }
    CCmnContentsScrollArea* area;
};
}

class CCmnDialogScaledUiTest : public QObject
{
    Q_OBJECT
private slots:
    void keepsItsSizeAfterWindowSystemSteps_data();
    void keepsItsSizeAfterWindowSystemSteps();
};

void CCmnDialogScaledUiTest::keepsItsSizeAfterWindowSystemSteps_data()
{
    QTest::addColumn<QSize>("contents");
    // Contents one pixel apart, so that the dialog comes to each width and height
    // between two of the window system's steps.
    for (int extra = 0; extra < 4; ++extra)
        QTest::addRow("contents %d pixels larger", extra) << QSize(300 + extra, 150 + extra);
}

// A dialog sized by its layout opens at a size the window system's resize steps leave
// whole: a pixel short of its contents brings both scroll bars on a screen with room.
void CCmnDialogScaledUiTest::keepsItsSizeAfterWindowSystemSteps()
{
    QFETCH(QSize, contents);
    QVERIFY(s_scaled);
    CContentsDialog dialog(contents);
    QCOMPARE(dialog.devicePixelRatioF(), qreal(1.5));
    QSize asked;
    QSize kept;
    bool fScrollBar = true;
    CTestDialogDriver driver;
    driver.Then(
        [&](QDialog& d)
        {
            asked = d.size();
            kept = TestTakeWindowSystemSteps(&d, false);
            fScrollBar = dialog.area->horizontalScrollBar()->isVisible()
                         || dialog.area->verticalScrollBar()->isVisible();
            return CTestDialogDriver::Reject(d);
        });
    dialog.exec();
    QCOMPARE(driver.unexpected, 0);
    QVERIFY2(!fScrollBar, qPrintable(QStringLiteral("asked for %1x%2, kept %3x%4")
                                         .arg(asked.width())
                                         .arg(asked.height())
                                         .arg(kept.width())
                                         .arg(kept.height())));
}

VORLIN_TEST_MAIN(CCmnDialogScaledUiTest)
#include "CmnDialogScaledUiTest.moc"
