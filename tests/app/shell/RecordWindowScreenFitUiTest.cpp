// The record windows (New, Details) and the test of the details layout, opened from
// the main window with a sample file on screens small and large, at the desktop's
// text and at 1.5 times: the window is inside its screen with its buttons on it, each
// page scrolls to each of its fields, and where the screen has room the window shows
// every page whole, without a scroll bar.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTextEdit>

#include "app/shell/AppStart.h"
#include "app/document/Document.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegInteractive.h"
#include "breeding/register/BioRegRecordTabDialog.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnTab.h"
#include "common/widgets/CmnTabWidget.h"

namespace
{
// Where the record window remembers the size the user left it at.
const QString kSizeKey = QStringLiteral("bioregrecorddialog");

enum EWindow
{
    Window_New,
    Window_Details,
    Window_LayoutTest,
};

// Whether a control is one the user reads or fills in.
bool IsField(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return (label && !label->text().trimmed().isEmpty()) || qobject_cast<const QAbstractButton*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QTextEdit*>(widget)
           || (qobject_cast<const QLineEdit*>(widget) && !qobject_cast<const QComboBox*>(widget->parentWidget())
               && !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()));
}

// Scrolls the area to show the whole control: ensureWidgetVisible brings only the
// text cursor of an editor into view.
void ScrollTo(QScrollArea* area, QWidget* control)
{
    const QRect rect(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
}

// The record window as the user sees it: inside its screen with its buttons; each
// page, and each of its fields where the page is scrolled to it. With room on the
// screen, no page shows a scroll bar.
void CheckRecordWindow(QDialog& dialog, bool fRoom)
{
    auto* tabs = qobject_cast<CCmnTabDialog*>(&dialog);
    QVERIFY(tabs);
    QList<QWidget*> buttons;
    for (QAbstractButton* button : tabs->ButtonBox()->buttons())
        buttons << button;
    QVERIFY(!buttons.isEmpty());
    VORLIN_VERIFY_SEEN(&dialog, buttons);
    int fields = 0;
    for (int index = 0; index < tabs->PageCount(); ++index)
    {
        CCmnTab* page = tabs->Page(index);
        tabs->TabWidget()->setCurrentWidget(page);
        // A scroll area shows or hides its bars once the events of the change are in.
        QApplication::processEvents();
        for (QScrollArea* area : page->findChildren<QScrollArea*>())
        {
            if (!area->isVisibleTo(page))
                continue;
            QVERIFY2(!fRoom || !area->verticalScrollBar()->isVisible(),
                     qPrintable(tabs->TabWidget()->tabText(index) + QStringLiteral(" scrolls down")));
            QVERIFY2(!fRoom || !area->horizontalScrollBar()->isVisible(),
                     qPrintable(tabs->TabWidget()->tabText(index) + QStringLiteral(" scrolls across")));
        }
        for (QWidget* control : page->findChildren<QWidget*>())
        {
            if (!IsField(control) || !control->isVisibleTo(page))
                continue;
            // One scroll area to a field: a page that scrolls inside another shows two
            // sets of scroll bars, and the inner one never has the room to show whole.
            int areas = 0;
            for (QWidget* p = control->parentWidget(); p && p != page; p = p->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(p))
                {
                    ScrollTo(area, control);
                    ++areas;
                }
            QVERIFY2(areas == 1, qPrintable(tabs->TabWidget()->tabText(index)
                                            + QStringLiteral(": a field in %1 scroll areas").arg(areas)));
            VORLIN_VERIFY_SEEN(&dialog, control);
            ++fields;
        }
    }
    QVERIFY(fields > 0);
}

// Opens the window from the main window holding the sample, and checks it; the size
// it opened at goes to size.
void OpenAndCheck(CMainWindow& window, EWindow which, bool fRoom, QSize* size = nullptr)
{
    CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
    CTestDialogDriver driver;
    driver.Then([fRoom, size](QDialog& dialog) {
        if (size)
            *size = dialog.size();
        CheckRecordWindow(dialog, fRoom);
        return CTestDialogDriver::Reject(dialog);
    });
    switch (which)
    {
    case Window_New:
        chart->NewRecordAction()->trigger();
        break;
    case Window_Details:
        chart->EditRecord(QPoint(-1, -1), QStringLiteral("Dog Details"), 1);
        break;
    case Window_LayoutTest:
    {
        CBioReg* reg = window.Document()->Register().data();
        reg->TestDetailsLayout(reg->FieldsSettings(), window.DocumentWidget());
        break;
    }
    }
    QCOMPARE(driver.dialogClasses, QStringList{QStringLiteral("CBioRegRecordTabDialog")});
}
} // namespace

class CRecordWindowScreenFitUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
        BioInstallRecordDialogs();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init() { QSettings().remove(kSizeKey); }

    void fitsScreen_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("textScale");
        // Whether the screen has room for the whole window.
        QTest::addColumn<bool>("fRoom");
        QTest::newRow("user fields, New, 1024x560") << "userfields" << int(Window_New) << QSize(1024, 560) << 1.0
                                                    << false;
        QTest::newRow("user fields, Details, 1024x768, 1.5 times text")
            << "userfields" << int(Window_Details) << QSize(1024, 768) << 1.5 << false;
        QTest::newRow("user fields, layout test, 1024x560")
            << "userfields" << int(Window_LayoutTest) << QSize(1024, 560) << 1.0 << false;
        QTest::newRow("dog, New, 1024x600, 1.5 times text") << "dog" << int(Window_New) << QSize(1024, 600) << 1.5
                                                             << false;
        // The photo is as high as fifteen lines of text.
        QTest::newRow("dog, New, 1024x560, 1.5 times text") << "dog" << int(Window_New) << QSize(1024, 560) << 1.5
                                                             << false;
        // 1366x768 scaled by 1.5 leaves this many of the program's pixels.
        QTest::newRow("dog, Details, 1366x768 scaled 1.5") << "dog" << int(Window_Details) << QSize(910, 512) << 1.0
                                                            << false;
        QTest::newRow("user fields, New, 1600x1000") << "userfields" << int(Window_New) << QSize(1600, 1000) << 1.0
                                                     << true;
        QTest::newRow("user fields, Details, 1600x1000, 1.5 times text")
            << "userfields" << int(Window_Details) << QSize(1600, 1000) << 1.5 << true;
        QTest::newRow("dog, layout test, 1366x768") << "dog" << int(Window_LayoutTest) << QSize(1366, 768) << 1.0
                                                    << true;
    }

    void fitsScreen()
    {
        QFETCH(QString, sample);
        QFETCH(int, window);
        QFETCH(QSize, screen);
        QFETCH(qreal, textScale);
        QFETCH(bool, fRoom);
        CTestFixedScreen fixed(QRect(QPoint(0, 0), screen));
        CTestDesktopFont desktopFont;
        CTestTextScale scale(textScale);
        CMainWindow main;
        QVERIFY(main.LoadDocument(QStringLiteral(":/inbuiltsample/%1.vor").arg(sample), CMainWindow::Load_Example));
        OpenAndCheck(main, EWindow(window), fRoom);
    }

    // Opened again and again on a small screen, the window keeps the size it first
    // had; the size it was left at there (as large as the screen allowed) brings no
    // scroll bars on a larger screen.
    void rememberedSizeFromSmallScreen()
    {
        CTestDesktopFont desktopFont;
        CMainWindow main;
        QVERIFY(main.LoadDocument(QStringLiteral(":/inbuiltsample/userfields.vor"), CMainWindow::Load_Example));
        {
            CTestFixedScreen small(QRect(0, 0, 1024, 560));
            // The first opening can grow as a page is shown whose editors show their
            // scroll bars; the size it was left at comes back from then on.
            OpenAndCheck(main, Window_Details, false);
            QVERIFY(QSettings().contains(kSizeKey + QStringLiteral("/size")));
            QSize first;
            OpenAndCheck(main, Window_Details, false, &first);
            for (int again = 0; again < 3 && !QTest::currentTestFailed(); ++again)
            {
                QSize size;
                OpenAndCheck(main, Window_Details, false, &size);
                QCOMPARE(size, first);
            }
        }
        CTestFixedScreen large(QRect(0, 0, 1600, 1000));
        OpenAndCheck(main, Window_Details, true);
    }
};

VORLIN_TEST_MAIN(CRecordWindowScreenFitUiTest)
#include "RecordWindowScreenFitUiTest.moc"
