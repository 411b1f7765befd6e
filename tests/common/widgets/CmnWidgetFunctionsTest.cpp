// Small widget and menu functions of the common text library: sizes in lines and
// characters, menu entries and the state of a group of controls.
#include "support/VorlinTest.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>

#include "common/text/CmnWidgetFunctions.h"

// Each slot builds its own widgets, actions and menus on the stack, so no state carries from one
// test to the next.
class CCmnWidgetFunctionsTest : public QObject
{
    Q_OBJECT
private slots:
    void widthOfChars();
    void sizeInLinesAndChars_data();
    void sizeInLinesAndChars();
    void actionsOfWidgets();
    void addMenuItems_data();
    void addMenuItems();
    void controlGroupState_data();
    void controlGroupState();
};

void CCmnWidgetFunctionsTest::widthOfChars()
{
    const QFontMetrics metrics(QApplication::font());
    const int x = metrics.horizontalAdvance(QLatin1Char('x'));
    QVERIFY(x > 0);
    // The width of n characters is n + 2 advances of "x": 10 characters give 12 widths, and 0
    // characters still give 2.
    QCOMPARE(CmnWidthOfChars(metrics, 10), 12 * x);
    QCOMPARE(CmnWidthOfChars(metrics, 0), 2 * x);
}

void CCmnWidgetFunctionsTest::sizeInLinesAndChars_data()
{
    QTest::addColumn<int>("n");
    // Zero lines still yields a height, checked below as one line spacing.
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
    QTest::newRow("many") << 20;
}

// Sizes follow the widget's own font, not the application's; the fixed height
// leaves the horizontal policy and the width alone.
void CCmnWidgetFunctionsTest::sizeInLinesAndChars()
{
    QFETCH(int, n);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    QLineEdit fixed;
    fixed.setFont(font);
    fixed.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const int lineSpacing = fixed.fontMetrics().lineSpacing();
    const int x = fixed.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    // The 13-pixel font must space lines differently from the application font, or the test could
    // not tell which font the helpers measured.
    QVERIFY(lineSpacing > 0 && lineSpacing != QFontMetrics(QApplication::font()).lineSpacing());
    const int widthBefore = fixed.minimumWidth();
    CmnSetFixedHeightInLines(&fixed, n);
    // Height in lines is lineSpacing * (n + 1): with a 16-pixel spacing, 3 lines give 64.
    QCOMPARE(fixed.minimumHeight(), lineSpacing * (n + 1));
    QCOMPARE(fixed.maximumHeight(), lineSpacing * (n + 1));
    QCOMPARE(fixed.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(fixed.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The width limits set before the call must come through untouched.
    QCOMPARE(fixed.minimumWidth(), widthBefore);

    QLineEdit minimum;
    minimum.setFont(font);
    CmnSetMinimumHeightInLines(&minimum, n);
    CmnSetMinimumWidthInChars(&minimum, n);
    QCOMPARE(minimum.minimumHeight(), lineSpacing * (n + 1));
    // The minimum-height helper raises only the lower limit; the maximum stays unbounded.
    QCOMPARE(minimum.maximumHeight(), QWIDGETSIZE_MAX);
    // Minimum width follows the same n + 2 rule as CmnWidthOfChars.
    QCOMPARE(minimum.minimumWidth(), x * (n + 2));

    // No widget: nothing happens.
    CmnSetFixedHeightInLines(nullptr, n);
    CmnSetMinimumHeightInLines(nullptr, n);
    CmnSetMinimumWidthInChars(nullptr, n);
}

void CCmnWidgetFunctionsTest::actionsOfWidgets()
{
    // A null widget counts as having no actions.
    QCOMPARE(CmnWidgetActionCount(nullptr), 0);
    QWidget widget;
    QActionGroup group(nullptr);
    QAction* first = group.addAction(QStringLiteral("One"));
    QAction* second = group.addAction(QStringLiteral("Two"));
    CmnAddActionGroupToWidget(&group, &widget);
    // A null group adds nothing, so the count stays at the group's two actions, in the group's
    // order.
    CmnAddActionGroupToWidget(nullptr, &widget);
    QCOMPARE(CmnWidgetActionCount(&widget), 2);
    QCOMPARE(widget.actions(), (QList<QAction*>{first, second}));
}

void CCmnWidgetFunctionsTest::addMenuItems_data()
{
    QTest::addColumn<int>("existing");       // entries already in the menu
    QTest::addColumn<bool>("separatorFirst");
    QTest::addColumn<QString>("items");      // a action, s separator, m sub-menu, n nothing
    QTest::addColumn<QString>("expected");   // the menu's entries afterwards

    // In an empty menu no separator is placed first even when asked for.
    QTest::newRow("into an empty menu") << 0 << true << "a" << "a";
    // Behind an existing entry the separator comes first, then the action, then a sub-menu entry.
    QTest::newRow("separator first") << 1 << true << "am" << "a|am";
    QTest::newRow("no separator asked") << 1 << false << "a" << "aa";
    QTest::newRow("nothing to add") << 1 << true << "" << "a";
    // An item with no action, sub-menu or separator adds nothing; the separator-only item adds one
    // separator.
    QTest::newRow("item with nothing") << 0 << false << "nsn" << "|";
    // An item with an action, a sub-menu and the separator flag all set yields only the action.
    QTest::newRow("action wins") << 0 << false << "a" << "a";
}

void CCmnWidgetFunctionsTest::addMenuItems()
{
    QFETCH(int, existing);
    QFETCH(bool, separatorFirst);
    QFETCH(QString, items);
    QFETCH(QString, expected);

    QMenu menu;
    QMenu subMenu(QStringLiteral("Sub"));
    QAction action(QStringLiteral("Act"), nullptr);
    for (int i = 0; i < existing; ++i)
        menu.addAction(QStringLiteral("Old"));
    QList<CCmnMenuItem> list;
    for (const QChar c : items)
    {
        CCmnMenuItem item;
        if (c == QLatin1Char('a'))
        {
            item.action = &action;
            item.subMenu = &subMenu; // the action comes first
            item.fSeparator = true;
        }
        // The "a" item keeps the separator flag it was given, and "s" sets it on its own.
        item.fSeparator = item.fSeparator || c == QLatin1Char('s');
        if (c == QLatin1Char('m'))
            item.subMenu = &subMenu;
        list.append(item);
    }
    CmnAddMenuItems(&menu, list, separatorFirst);
    // A null menu is ignored, so the list can be passed again without effect.
    CmnAddMenuItems(nullptr, list, separatorFirst);

    QString got;
    for (QAction* entry : menu.actions())
        got += entry->isSeparator() ? QLatin1Char('|') : entry->menu() ? QLatin1Char('m') : QLatin1Char('a');
    QCOMPARE(got, expected);
}

void CCmnWidgetFunctionsTest::controlGroupState_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("expectChecked"); // starting from checked boxes and actions

    // A negative checked value leaves check marks alone, 0 unchecks and a positive value checks.
    QTest::newRow("leave checked") << true << true << -1 << true;
    QTest::newRow("uncheck, hide") << false << true << 0 << false;
    QTest::newRow("check, disable") << true << false << 2 << true;
    QTest::newRow("any negative leaves") << false << false << -7 << true;
}

void CCmnWidgetFunctionsTest::controlGroupState()
{
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(int, checked);
    QFETCH(bool, expectChecked);

    QWidget parent;
    auto* box = new QCheckBox(&parent);
    auto* edit = new QLineEdit(&parent);
    box->setChecked(true);
    QAction action(nullptr);
    action.setCheckable(true);
    action.setChecked(true);

    CCmnControlGroupState state;
    // Null entries in either list are passed over while the others still get the state.
    state.widgets = {box, nullptr, edit};
    state.actions = {nullptr, &action};
    state.visible = visible;
    state.enabled = enabled;
    state.checked = checked;
    CmnApplyControlGroupState(state);

    // isHidden is used because the parent is never shown, so isVisible would be false in every
    // row.
    QCOMPARE(box->isHidden(), !visible);
    QCOMPARE(edit->isHidden(), !visible);
    QCOMPARE(box->isEnabled(), enabled);
    QCOMPARE(edit->isEnabled(), enabled);
    QCOMPARE(action.isEnabled(), enabled);
    QVERIFY(action.isVisible()); // actions are never hidden
    QCOMPARE(box->isChecked(), expectChecked);
    QCOMPARE(action.isChecked(), expectChecked);
}

VORLIN_TEST_MAIN(CCmnWidgetFunctionsTest)
#include "CmnWidgetFunctionsTest.moc"
