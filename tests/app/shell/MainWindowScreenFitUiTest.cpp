// The main window on a screen of 1600x1000, at the usual text size and at 1.5 times,
// with design mode off and on: the window, its docks and panels included, fits the
// screen less its frame, every control it shows is whole, the side panel scrolls to
// each of its buttons and the count of animals under the list is shown whole.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "common/dates/CmnDate.h"
#include "common/fieldconfig/CmnRegFindPanel.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnLabel.h"

namespace
{
// A title bar and borders as a window manager gives a window.
const QMargins kFrame(4, 30, 4, 4);

QScrollArea* ScrollAreaOf(QWidget* widget)
{
    for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            return area;
    return nullptr;
}

QString Sizes(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
} // namespace

class CMainWindowScreenFitUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
        CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
        CmnAppStartup(AppDescriptor());
        AppCreateSettings();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init() { CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash()); }

    void fitsScreen_data()
    {
        QTest::addColumn<qreal>("textScale");
        QTest::addColumn<bool>("fFile");
        QTest::addColumn<bool>("fDesign");
        // As the program starts, before a file is chosen: the chart's page and its
        // side panel are laid out though not shown, and count in the window's size.
        QTest::newRow("usual text, no file") << 1.0 << false << false;
        QTest::newRow("1.5 times text, no file") << 1.5 << false << false;
        QTest::newRow("usual text") << 1.0 << true << false;
        QTest::newRow("usual text, design mode") << 1.0 << true << true;
        QTest::newRow("1.5 times text") << 1.5 << true << false;
        QTest::newRow("1.5 times text, design mode") << 1.5 << true << true;
    }

    void fitsScreen()
    {
        QFETCH(qreal, textScale);
        QFETCH(bool, fFile);
        QFETCH(bool, fDesign);
        CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
        CTestTextScale scale(textScale);
        const QRect inside = CmnAvailableScreenRect().marginsRemoved(kFrame);

        CMainWindow window;
        // As the window opens on this screen: maximised, it fills the screen less its frame.
        window.setWindowState(Qt::WindowNoState);
        window.setGeometry(inside);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (fFile)
            QVERIFY(window.LoadDocument(QStringLiteral(":/inbuiltsample/dog.vor"), CMainWindow::Load_Example));
        // Design mode as the user ticks it in the shown window; off, it was ticked and
        // unticked, which must give the chart back the room the panel took.
        CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
        chart->DesignModeCheckBox()->setChecked(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        chart->DesignModeCheckBox()->setChecked(fDesign);
        QCOMPARE(chart->IsDesignMode(), fDesign);
        // Every dock the window has, shown, as after an open that had something to say.
        window.AddMessage(QStringLiteral("A message of the open"), true);
        const QList<QDockWidget*> docks = window.findChildren<QDockWidget*>();
        QVERIFY(!docks.isEmpty());
        for (QDockWidget* dock : docks)
            dock->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(inside.size().expandedTo(window.minimumSizeHint()) == inside.size(),
                 qPrintable(QStringLiteral("least size %1 on a screen of %2")
                                .arg(Sizes(window.minimumSizeHint()), Sizes(inside.size()))));
        QVERIFY2(inside.size().expandedTo(window.minimumSize()) == inside.size(),
                 qPrintable(QStringLiteral("least size %1 on a screen of %2")
                                .arg(Sizes(window.minimumSize()), Sizes(inside.size()))));
        QCOMPARE(window.geometry(), inside);
        VORLIN_VERIFY_SEEN(&window, TestShownControls(&window));
        if (!fFile)
            return;

        // The side panel scrolls, down and not across, to each of its buttons.
        QScrollArea* area = ScrollAreaOf(chart->SidePanel());
        QVERIFY(area);
        QCOMPARE(area->widget(), chart->SidePanel());
        VORLIN_VERIFY_SEEN(&window, area);
        QVERIFY2(!area->horizontalScrollBar()->isVisible(), "the side panel scrolls across");
        // As wide as its controls need, no more: the chart has the rest.
        QCOMPARE(area->width(), area->sizeHint().width());
        QStringList buttons;
        for (QAbstractButton* button : area->widget()->findChildren<QAbstractButton*>())
        {
            if (!button->isVisibleTo(area->widget()))
                continue;
            area->ensureWidgetVisible(button, 0, 0);
            buttons << TestShownCaption(button->text());
            VORLIN_VERIFY_SEEN(&window, button);
        }
        QVERIFY(buttons.contains(QStringLiteral("Design Mode")));
        if (fDesign)
            for (const QString& caption : {QStringLiteral("Pedigree Defaults"), QStringLiteral("Ancestor Cell Settings - Defaults")})
                QVERIFY2(buttons.contains(caption), qPrintable(buttons.join(", ")));

        // The count of animals under the list.
        CCmnLabel* count = chart->RecordList().CountLabel();
        QVERIFY(count);
        QVERIFY2(count->text().contains(QString::number(chart->RecordList().ListView()->model()->rowCount())),
                 qPrintable(count->text()));
        VORLIN_VERIFY_SEEN(&window, count);
    }
};

QTEST_MAIN(CMainWindowScreenFitUiTest)
#include "MainWindowScreenFitUiTest.moc"
