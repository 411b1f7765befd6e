// The mouse wheel over the chart's side panel in design mode, on screens where the
// panel scrolls, with the focus on the chart: the panel scrolls past each of its
// drop-downs and spin boxes and none of the chart's settings changes, Ancestor
// Generations and the font size among them.
#include "support/VorlinTestUi.h"

#include <QGraphicsView>
#include <QScrollArea>
#include <QScrollBar>

#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnWheelFocusGuard.h"

namespace
{
// A title bar and borders as a window manager gives a window.
const QMargins kFrame(4, 30, 4, 4);
} // namespace

class CMainWindowWheelUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
        // As the program does at its start.
        CCmnWheelFocusGuard::Install(qApp);
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init() { CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash()); }

    void sidePanelScrolls_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("textScale");
        QTest::newRow("1366x768") << QSize(1366, 768) << 1.0;
        QTest::newRow("1600x1000, 1.5 times text") << QSize(1600, 1000) << 1.5;
    }

    void sidePanelScrolls()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, textScale);
        CTestFixedScreen fixedScreen(QRect(QPoint(0, 0), screen));
        CTestTextScale scale(textScale);

        CMainWindow window;
        window.setWindowState(Qt::WindowNoState);
        window.setGeometry(CmnAvailableScreenRect().marginsRemoved(kFrame));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.LoadDocument(QStringLiteral(":/inbuiltsample/dog.vor"), CMainWindow::Load_Example));
        CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
        chart->DesignModeCheckBox()->setChecked(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window.Document()->SetModified(false);
        window.DocumentWidget()->SetSettingsModified(false);

        QScrollArea* area = nullptr;
        for (QScrollArea* each : window.findChildren<QScrollArea*>())
            if (each->widget() == chart->SidePanel())
                area = each;
        QVERIFY(area);
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the side panel does not scroll");
        QGraphicsView* view = chart->SceneWidget()->View();
        view->setFocus();
        QVERIFY(view->hasFocus());
        const int generations = chart->Settings()->GenerationsShown();

        // Every value control in the panel, Ancestor Generations first, as the pointer
        // passes over it.
        QList<QWidget*> controls{chart->GenerationsComboBox()};
        for (QWidget* control : area->widget()->findChildren<QWidget*>())
            if (CCmnWheelFocusGuard::IsValueControl(control) && !controls.contains(control))
                controls << control;
        QStringList passed;
        for (QWidget* control : qAsConst(controls))
        {
            if (!control->isVisibleTo(area->widget()) || !control->isEnabled())
                continue;
            area->ensureWidgetVisible(control, 0, 0);
            VORLIN_VERIFY_SEEN(&window, control);
            const QString name = control->toolTip().isEmpty() ? control->metaObject()->className() : control->toolTip();
            const QString value = TestControlValue(control);
            const int scrolled = bar->value();
            // Down where the panel can go down, else up.
            const bool fDown = scrolled < bar->maximum();
            TestTurnWheel(&window, control->mapTo(&window, control->rect().center()), fDown);
            QVERIFY2(TestControlValue(control) == value,
                     qPrintable(QStringLiteral("%1 went from %2 to %3").arg(name, value, TestControlValue(control))));
            QVERIFY2(bar->value() != scrolled, qPrintable(QStringLiteral("the panel stayed over %1").arg(name)));
            QVERIFY2(view->hasFocus(), qPrintable(QStringLiteral("the chart lost the focus to %1").arg(name)));
            passed << name;
        }
        QVERIFY2(passed.size() > 2, qPrintable(passed.join(", ")));
        QCOMPARE(chart->Settings()->GenerationsShown(), generations);
        QVERIFY(!window.Document()->IsModified());
        QVERIFY(!window.DocumentWidget()->IsSettingsModified());
    }
};

QTEST_MAIN(CMainWindowWheelUiTest)
#include "MainWindowWheelUiTest.moc"
