// The main window on a screen of 1600x1000, at the usual text size and at 1.5 times,
// and on small screens at the desktop's text and 1.5 times, with design mode off and
// on: the window, its docks and panels included, fits the screen less its frame (the
// row of buttons wraps), every control it shows is whole, the side panel scrolls to
// each of its buttons and the count of animals under the list is shown whole. In a
// window that is not maximised, design mode leaves the chart most of its width, and
// the list of animals opens as wide as a long name needs at the text size in use.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStyle>

#include <memory>

#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "common/dates/CmnDate.h"
#include "common/fieldconfig/CmnRegFindPanel.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnFontCtrl.h"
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

// Where the chart remembers the widths of the list and the view beside it.
const QString kSplitterKey = QStringLiteral("biothemedforminterface/splitterstate");

// The main window, not maximised, of the given size with the dog sample open.
bool OpenSample(CMainWindow& window, const QSize& size)
{
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(QRect(QPoint(kFrame.left(), kFrame.top()), size));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)
        || !window.LoadDocument(QStringLiteral(":/inbuiltsample/dog.vor"), CMainWindow::Load_Example))
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return true;
}

// The desktop's text, and 1.5 times it.
void TextScaleRows()
{
    QTest::addColumn<qreal>("textScale");
    QTest::newRow("usual text") << 1.0;
    QTest::newRow("1.5 times text") << 1.5;
}
} // namespace

class CMainWindowScreenFitUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init() { CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash()); }

    void leastSizeCoversNothing_data() { TextScaleRows(); }

    // Made as small as it goes, the window still shows what it holds: the tool row's
    // wrapped lines are not drawn over the list or the chart, and the list keeps room
    // for the start of a name.
    void leastSizeCoversNothing()
    {
        QFETCH(qreal, textScale);
        CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
        CTestDesktopFont desktopFont;
        CTestTextScale scale(textScale);
        CMainWindow window;
        QVERIFY(OpenSample(window, QSize(1200, 800)));
        window.resize(100, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
        QListView* list = chart->RecordList().ListView();
        VORLIN_VERIFY_SEEN(&window, TestShownControls(&window));
        QVERIFY2(list->width() >= 8 * list->fontMetrics().averageCharWidth(),
                 qPrintable(QStringLiteral("the list is %1 wide").arg(list->width())));
    }

    void fitsScreen_data()
    {
        QTest::addColumn<QSize>("screenSize");
        // The desktop's text in place of the test platform's larger one.
        QTest::addColumn<bool>("fDesktopFont");
        QTest::addColumn<qreal>("textScale");
        QTest::addColumn<bool>("fFile");
        QTest::addColumn<bool>("fDesign");
        const QSize large(1600, 1000);
        // As the program starts, before a file is chosen: the chart's page and its
        // side panel are laid out though not shown, and count in the window's size.
        QTest::newRow("usual text, no file") << large << false << 1.0 << false << false;
        QTest::newRow("1.5 times text, no file") << large << false << 1.5 << false << false;
        QTest::newRow("usual text") << large << false << 1.0 << true << false;
        QTest::newRow("usual text, design mode") << large << false << 1.0 << true << true;
        QTest::newRow("1.5 times text") << large << false << 1.5 << true << false;
        QTest::newRow("1.5 times text, design mode") << large << false << 1.5 << true << true;
        // Small screens at the desktop's text.
        for (const bool fDesign : {false, true})
        {
            const char* mode = fDesign ? ", design mode" : "";
            QTest::newRow(qPrintable(QStringLiteral("1024x560, desktop text%1").arg(mode)))
                << QSize(1024, 560) << true << 1.0 << true << fDesign;
            QTest::newRow(qPrintable(QStringLiteral("1024x600, 1.5 times desktop text%1").arg(mode)))
                << QSize(1024, 600) << true << 1.5 << true << fDesign;
        }
        QTest::newRow("1024x600, 1.5 times desktop text, no file") << QSize(1024, 600) << true << 1.5 << false << false;
        // A window of 912x537 inside its frame.
        QTest::newRow("920x571, 1.5 times desktop text") << QSize(920, 571) << true << 1.5 << true << false;
    }

    void fitsScreen()
    {
        QFETCH(QSize, screenSize);
        QFETCH(bool, fDesktopFont);
        QFETCH(qreal, textScale);
        QFETCH(bool, fFile);
        QFETCH(bool, fDesign);
        CTestFixedScreen screen(QRect(QPoint(0, 0), screenSize));
        std::unique_ptr<CTestDesktopFont> desktopFont;
        if (fDesktopFont)
            desktopFont = std::make_unique<CTestDesktopFont>();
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

    // Design mode ticked in a window that is not maximised, at the desktop's text: the
    // side panel grows by no more than a scroll bar, so that the chart keeps most of
    // its width, and each of the panel's controls is whole where it is scrolled to.
    void designModeKeepsChart_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("textScale");
        QTest::newRow("912x537, usual text") << QSize(912, 537) << 1.0;
        QTest::newRow("1200x800, usual text") << QSize(1200, 800) << 1.0;
        QTest::newRow("1200x800, 1.5 times text") << QSize(1200, 800) << 1.5;
    }

    void designModeKeepsChart()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, textScale);
        CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
        CTestDesktopFont desktopFont;
        CTestTextScale scale(textScale);
        QSettings().remove(kSplitterKey);

        CMainWindow window;
        QVERIFY(OpenSample(window, size));
        CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
        QScrollArea* area = ScrollAreaOf(chart->SidePanel());
        QVERIFY(area);
        const int chartOff = chart->SceneWidget()->width();
        const int panelOff = area->width();
        chart->DesignModeCheckBox()->setChecked(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(window.size(), size);
        const int chartOn = chart->SceneWidget()->width();
        const int panelOn = area->width();
        const int scrollBar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        const QString widths = QStringLiteral("side panel %1 -> %2 px, chart %3 -> %4 px")
                                   .arg(panelOff)
                                   .arg(panelOn)
                                   .arg(chartOff)
                                   .arg(chartOn);
        QVERIFY2(panelOn <= panelOff + scrollBar, qPrintable(widths));
        QVERIFY2(chartOn * 100 >= chartOff * 85, qPrintable(widths));
        QVERIFY2(!area->horizontalScrollBar()->isVisible(), "the side panel scrolls across");

        // Each control of the panel, whole where the panel is scrolled to it.
        QList<QWidget*> checked;
        for (QWidget* control : chart->SidePanel()->findChildren<QWidget*>())
        {
            const auto* label = qobject_cast<QLabel*>(control);
            const bool fControl = (label && !label->text().trimmed().isEmpty())
                                  || qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control);
            if (!fControl || !control->isVisibleTo(chart->SidePanel()))
                continue;
            area->ensureWidgetVisible(control, 0, 0);
            VORLIN_VERIFY_SEEN(&window, control);
            checked << control;
        }
        // The font row among them: its boxes no narrower than they need.
        CCmnFontCtrl* font = chart->BaseFontCtrl();
        for (QWidget* part : {static_cast<QWidget*>(font->FaceCombo()), static_cast<QWidget*>(font->SizeCombo()),
                              static_cast<QWidget*>(font->StyleCombo())})
        {
            QVERIFY(checked.contains(part));
            QVERIFY2(part->width() >= part->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("%1 is %2 wide, needs %3")
                                    .arg(part->metaObject()->className())
                                    .arg(part->width())
                                    .arg(part->minimumSizeHint().width())));
        }
    }

    // The list of animals opens as wide as the sample's longest name needs at the text
    // size in use, without a scroll bar across, and at the width the user left it when
    // the window opens again.
    void listFirstWidth_data() { TextScaleRows(); }

    void listFirstWidth()
    {
        QFETCH(qreal, textScale);
        CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
        CTestDesktopFont desktopFont;
        CTestTextScale scale(textScale);
        QSettings().remove(kSplitterKey);
        const QSize size(1200, 800);

        int userWidth = 0;
        {
            CMainWindow window;
            QVERIFY(OpenSample(window, size));
            CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
            QListView* list = chart->RecordList().ListView();
            QString longest;
            int widest = 0;
            const QAbstractItemModel* model = list->model();
            QVERIFY(model->rowCount() > 0);
            for (int row = 0; row < model->rowCount(); ++row)
            {
                const QString name = model->index(row, 0).data().toString();
                const int width = list->fontMetrics().horizontalAdvance(name);
                if (width > widest)
                {
                    widest = width;
                    longest = name;
                }
            }
            // The margins the view leaves on either side of a row's text.
            const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            QVERIFY2(widest + margins <= list->viewport()->width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, the list shows %3")
                                    .arg(longest)
                                    .arg(widest + margins)
                                    .arg(list->viewport()->width())));
            QVERIFY2(!list->horizontalScrollBar()->isVisible(), "the list scrolls across");
            VORLIN_VERIFY_SEEN(&window, list);

        }
        // Closed without the user setting a width: none is remembered, so that the
        // first width follows the text size the next time as well.
        QVERIFY(!QSettings().contains(kSplitterKey));
        {
            CMainWindow window;
            QVERIFY(OpenSample(window, size));
            CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
            // The user drags the list's edge 40 pixels to the left.
            const QList<int> sizes = chart->Splitter()->sizes();
            userWidth = sizes.first() - 40;
            TestDragSplitterHandle(chart->Splitter(), 1, -40);
            QCOMPARE(chart->Splitter()->sizes().first(), userWidth);
        }
        CMainWindow window;
        QVERIFY(OpenSample(window, size));
        QCOMPARE(window.DocumentWidget()->PedigreeInterface()->Splitter()->sizes().first(), userWidth);
    }
};

VORLIN_TEST_MAIN(CMainWindowScreenFitUiTest)
#include "MainWindowScreenFitUiTest.moc"
