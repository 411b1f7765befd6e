// The mouse wheel over the value controls of a page that scrolls: without the focus
// a control keeps its value and the page scrolls; tabbed or clicked into, the
// control changes and the page stays. An open drop-down's list still scrolls. The
// wheel arrives as the window system delivers it, spontaneous: only such an event
// gives the focus to a control the wheel turns over and goes on to its parents.
#include "support/VorlinTestUi.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/widgets/CmnCheckComboBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnSlider.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnWheelFocusGuard.h"

namespace
{
enum EKind
{
    Kind_Combo,
    Kind_EditableCombo,
    Kind_CheckCombo,
    Kind_FontCombo,
    Kind_SpinBox,
    Kind_DoubleSpinBox,
    Kind_Date,
    Kind_Slider,
};

enum EFocus
{
    Focus_Elsewhere, // the user works in another part of the window
    Focus_Tabbed,
    Focus_Clicked,
};

// Each control with a value in the middle of its range, so that the wheel can
// change it either way.
QWidget* MakeControl(EKind kind)
{
    switch (kind)
    {
    case Kind_Combo:
    case Kind_EditableCombo:
    {
        auto* combo = new CCmnComboBox;
        combo->addItems({"8", "9", "10", "11", "12", "14"});
        combo->setEditable(kind == Kind_EditableCombo);
        combo->setCurrentIndex(3);
        return combo;
    }
    case Kind_CheckCombo:
    {
        auto* combo = new CCmnCheckComboBox;
        for (const char* name : {"Sire", "Dam", "Breeder", "Owner"})
            combo->AddItem(name, name, QString(), false);
        combo->SetItemChecked(1, true);
        combo->EnableEditText();
        return combo;
    }
    case Kind_FontCombo:
    {
        auto* combo = new CCmnFontComboBox;
        combo->setCurrentIndex(combo->count() / 2);
        return combo;
    }
    case Kind_SpinBox:
    {
        auto* spin = new CCmnSpinBox;
        spin->setRange(1, 6);
        spin->setValue(4);
        return spin;
    }
    case Kind_DoubleSpinBox:
    {
        auto* spin = new CCmnDoubleSpinBox;
        spin->setRange(0.0, 10.0);
        spin->setValue(2.5);
        return spin;
    }
    case Kind_Date:
        return new QDateEdit(QDate(1987, 5, 17));
    case Kind_Slider:
    {
        auto* slider = new CCmnSlider(Qt::Horizontal);
        slider->setRange(-50, 50);
        slider->setValue(0);
        return slider;
    }
    }
    return nullptr;
}

// A window with a line edit that stands for the rest of the program (the chart)
// and below it a page of settings higher than its scroll area.
struct CScrolledPage
{
    explicit CScrolledPage(QWidget* control)
        : control(control)
    {
        auto* layout = new QVBoxLayout(&window);
        elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        area = new QScrollArea(&window);
        area->setWidgetResizable(true);
        area->setFixedHeight(150);
        layout->addWidget(area);
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addSpacing(400);
        pageLayout->addWidget(new QLabel(QStringLiteral("Setting:"), page));
        pageLayout->addWidget(control);
        pageLayout->addSpacing(400);
        area->setWidget(page);
        // Wide enough for the page beside the scroll bar, which the area's size leaves out.
        window.resize(qMax(320, window.sizeHint().width() + area->verticalScrollBar()->sizeHint().width()), 220);
    }

    QWidget window;
    QLineEdit* elsewhere;
    QScrollArea* area;
    QWidget* control;
};
} // namespace

class CCmnWheelFocusGuardUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CCmnWheelFocusGuard::Install(qApp); }

    void wheelOverControl_data();
    void wheelOverControl();
    void openListScrolls();
};

void CCmnWheelFocusGuardUiTest::wheelOverControl_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("focus");
    const QList<QPair<const char*, EKind>> kinds{
        {"drop-down", Kind_Combo},
        {"editable drop-down", Kind_EditableCombo},
        {"check drop-down", Kind_CheckCombo},
        {"font box", Kind_FontCombo},
        {"spin box", Kind_SpinBox},
        {"decimal spin box", Kind_DoubleSpinBox},
        {"date box", Kind_Date},
        {"slider", Kind_Slider},
    };
    const QList<QPair<const char*, EFocus>> focuses{
        {"focus elsewhere", Focus_Elsewhere}, {"tabbed into", Focus_Tabbed}, {"clicked into", Focus_Clicked}};
    for (const auto& kind : kinds)
        for (const auto& focus : focuses)
            QTest::addRow("%s, %s", kind.first, focus.first) << int(kind.second) << int(focus.second);
}

void CCmnWheelFocusGuardUiTest::wheelOverControl()
{
    QFETCH(int, kind);
    QFETCH(int, focus);
    CScrolledPage page(MakeControl(EKind(kind)));
    QWidget* control = page.control;
    page.window.show();
    page.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    page.area->ensureWidgetVisible(control);
    VORLIN_VERIFY_SEEN(&page.window, page.elsewhere, page.area, control);
    QScrollBar* bar = page.area->verticalScrollBar();
    QVERIFY(bar->value() > bar->minimum() && bar->value() < bar->maximum());

    page.elsewhere->setFocus();
    QVERIFY(page.elsewhere->hasFocus());
    if (focus == Focus_Tabbed)
    {
        // Tab goes through the scroll area on its way, as on the program's pages.
        for (int n = 0; n < 4 && !control->hasFocus(); ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    else if (focus == Focus_Clicked)
    {
        QWidget* target = control->childAt(control->rect().center());
        if (!target)
            target = control;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(control, control->rect().center()));
        // A drop-down opens its list at the click; the user closes it again.
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->hidePopup();
    }
    const bool fFocus = focus != Focus_Elsewhere;
    QVERIFY2(control->hasFocus() == fFocus,
             qPrintable(QStringLiteral("the focus is on %1")
                            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                             : "nothing")));
    const QString value = TestControlValue(control);
    const int scrolled = bar->value();

    // The pointer stays where it is while the page moves under it.
    const QPoint pointer = control->mapTo(&page.window, control->rect().center());
    TestTurnWheel(&page.window, pointer);
    if (fFocus)
    {
        QVERIFY2(TestControlValue(control) != value, qPrintable(value));
        QCOMPARE(bar->value(), scrolled);
        QVERIFY(control->hasFocus());
    }
    else
    {
        QCOMPARE(TestControlValue(control), value);
        QVERIFY2(bar->value() > scrolled, "the page did not scroll down");
        TestTurnWheel(&page.window, pointer, false);
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(TestControlValue(control), value);
        QVERIFY(page.elsewhere->hasFocus());
    }
}

void CCmnWheelFocusGuardUiTest::openListScrolls()
{
    auto* combo = new CCmnComboBox;
    for (int n = 0; n < 50; ++n)
        combo->addItem(QString::number(n));
    combo->setMaxVisibleItems(5);
    combo->setCurrentIndex(0);
    CScrolledPage page(combo);
    page.window.show();
    page.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    page.area->ensureWidgetVisible(combo);
    page.elsewhere->setFocus();
    const int scrolled = page.area->verticalScrollBar()->value();

    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QScrollBar* listBar = list->verticalScrollBar();
    QCOMPARE(listBar->value(), 0);
    TestTurnWheel(list->window(), list->viewport()->mapTo(list->window(), list->viewport()->rect().center()));
    QVERIFY2(listBar->value() > 0, "the open list did not scroll");
    QCOMPARE(page.area->verticalScrollBar()->value(), scrolled);
    combo->hidePopup();
    QCOMPARE(combo->currentIndex(), 0);
}

QTEST_MAIN(CCmnWheelFocusGuardUiTest)
#include "CmnWheelFocusGuardUiTest.moc"
