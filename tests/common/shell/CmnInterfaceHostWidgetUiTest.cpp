// The interface host: components, interfaces per key, selector, tool row and menus.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include "common/shell/CmnInterfaceHostWidget.h"
#include "common/widgets/CmnComboBox.h"

namespace
{
// An interface that opens the components it is told, contributes widgets and menu
// entries, and records what the host asked of it.
class CFakeInterface : public CCmnInterface
{
public:
    // The host pointer is read only by Record(), so it may be null when only Open() and Close()
    // are used, as in interfaceBase().
    CFakeInterface(const QString& name, const QStringList& openable, CCmnInterfaceHostWidget* host)
        : CCmnInterface(name), m_openable(openable), m_host(host)
    {
    }

    // The buttons are owned by the scoped pointers. The actions are children of the interface and
    // die with it.
    void CreateWidgets() override
    {
        m_main.reset(new QLabel(Name()));
        allTools.reset(new QPushButton(QStringLiteral("all")));
        otherTools.reset(new QPushButton(QStringLiteral("other")));
        rightTools.reset(new QPushButton(QStringLiteral("right")));
        viewAction = new QAction(QStringLiteral("%1 view").arg(Name()), this);
        recordAction = new QAction(QStringLiteral("%1 record").arg(Name()), this);
    }
    QWidget* MainWidget() override { return m_main.data(); }
    // Three tool items: "*" for every component, "OTHER" for that component only, and one tied to
    // the first component this interface can open, with its third field set to true.
    QList<CCmnToolBarItem> ToolBarItems() override
    {
        return {{{QStringLiteral("*")}, allTools.data(), false},
                {{QStringLiteral("OTHER")}, otherTools.data(), false},
                {{m_openable.value(0)}, rightTools.data(), true}};
    }
    // The View entry applies to every component; the Record entry applies only to OTHER.
    QList<CCmnInterfaceMenuItems> MenuItems() override
    {
        return {CCmnInterfaceMenuItems({QStringLiteral("*")}, QStringLiteral("View"), {{viewAction, nullptr, false}}),
                CCmnInterfaceMenuItems({QStringLiteral("OTHER")}, QStringLiteral("Record"),
                                       {{recordAction, nullptr, false}})};
    }
    bool CanOpen(const QString& component) override { return m_openable.contains(component); }
    // Records the call before the base Close(), which clears Component() but keeps Caption().
    void Close() override
    {
        calls.append(QStringLiteral("Close"));
        CCmnInterface::Close();
    }
    void UpdateTexts() override { Record(QStringLiteral("UpdateTexts")); }
    void UpdateDesignControls() override { Record(QStringLiteral("UpdateDesignControls")); }
    void RegRecordNotification(CCmnReg*, int nRecNo, int nNotification) override
    {
        Record(QStringLiteral("Notification %1 %2").arg(nRecNo).arg(nNotification));
    }

    QStringList calls;
    bool fCalledUnblocked = false;
    QScopedPointer<QPushButton> allTools;
    QScopedPointer<QPushButton> otherTools;
    QScopedPointer<QPushButton> rightTools;
    QAction* viewAction = nullptr;
    QAction* recordAction = nullptr;

private:
    // Logs the call and flags it if it arrives while the host's slots are not blocked; passedOn()
    // expects no such flag.
    void Record(const QString& call)
    {
        calls.append(call);
        if (!m_host->SlotsBlocked())
            fCalledUnblocked = true;
    }
    QScopedPointer<QLabel> m_main;
    QStringList m_openable;
    CCmnInterfaceHostWidget* m_host;
};

// Serves the keys "A" (components "A1", "A2", "OTHER") and "B" (component "B1"); other keys
// get no interface.
class CTestHost : public CCmnInterfaceHostWidget
{
public:
    // Every request is logged, including keys that yield no interface. Made interfaces are kept in
    // made_ so tests can reach them through Fake().
    QSharedPointer<CCmnInterface> CreateInterface(const QString& key, QWidget*) override
    {
        factoryCalls.append(key);
        QSharedPointer<CFakeInterface> made;
        if (key == QLatin1String("A"))
            made.reset(new CFakeInterface(key, {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("OTHER")}, this));
        else if (key == QLatin1String("B"))
            made.reset(new CFakeInterface(key, {QStringLiteral("B1")}, this));
        if (made)
            made_.insert(key, made);
        return made;
    }
    // Logs each reported change as "key/component", so tests can count activations.
    void OnCurrentInterfaceChanged(const QString& key, const QString& component) override
    {
        changes.append(key + QLatin1Char('/') + component);
    }

    // Returns null for a key the factory never made an interface for.
    CFakeInterface* Fake(const QString& key) const { return made_.value(key).data(); }

    QStringList factoryCalls;
    QStringList changes;
    QHash<QString, QSharedPointer<CFakeInterface>> made_;
};

// Separators appear as "-" so the texts show where the host's own entries begin.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}
}

class CCmnInterfaceHostWidgetUiTest : public QObject
{
    Q_OBJECT
private slots:
    void interfaceBase();
    void singleComponent();
    void interfacesPerKey();
    void activation_data();
    void activation();
    void menus();
    void showComponent();
    void selector();
    void passedOn();
};

// A bare base interface is inactive, disabled, contributes nothing and can open no component.
void CCmnInterfaceHostWidgetUiTest::interfaceBase()
{
    CCmnInterface base(QStringLiteral("x"));
    QVERIFY(!base.IsActive());
    QVERIFY(!base.IsEnabled());
    QVERIFY(base.MainWidget() == nullptr);
    QVERIFY(base.ToolBarItems().isEmpty());
    QVERIFY(base.MenuItems().isEmpty());
    QVERIFY(!base.Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")));
    QVERIFY(base.Component().isEmpty());
    QVERIFY(base.Caption().isEmpty());

    CFakeInterface fake(QStringLiteral("A"), {QStringLiteral("A1")}, nullptr);
    QVERIFY(fake.Open(QStringLiteral("A1"), QStringLiteral("First")));
    // A failed Open() leaves the component from the earlier successful Open() in place.
    QVERIFY(!fake.Open(QStringLiteral("Z"), QStringLiteral("Other")));
    QCOMPARE(fake.Component(), QStringLiteral("A1"));
    fake.Close();
    QVERIFY(fake.Component().isEmpty());
    QCOMPARE(fake.Caption(), QStringLiteral("First"));

    // "*" matches on either side, and component names are compared case-sensitively.
    QVERIFY(CmnComponentSetMatches({QStringLiteral("A1")}, QStringLiteral("*")));
    QVERIFY(CmnComponentSetMatches({QStringLiteral("*")}, QStringLiteral("A1")));
    QVERIFY(!CmnComponentSetMatches({QStringLiteral("a1")}, QStringLiteral("A1")));
}

void CCmnInterfaceHostWidgetUiTest::singleComponent()
{
    CTestHost host;
    // The extra widget handed to BuildContents ends up in a container whose parent is the host.
    QPushButton extra(QStringLiteral("extra"));
    host.RegisterInterface(QStringLiteral("First"), QStringLiteral("A"), QStringLiteral("A1"));
    host.BuildContents({{&extra, nullptr}});
    QVERIFY(host.IsBuilt());
    // With a single registered entry, no selector is created.
    QVERIFY(host.Selector() == nullptr);
    // The placeholder is shown until a component is activated.
    QCOMPARE(host.Stack()->currentWidget(), static_cast<QWidget*>(host.Placeholder()));
    QCOMPARE(extra.parentWidget()->parentWidget(), static_cast<QWidget*>(&host));
    // Nothing is enabled at first, so disabling changes nothing.
    QVERIFY(!host.EnableInterfaces(false));
    // EnableInterfaces() returns whether the enabled state actually changed.
    QVERIFY(host.EnableInterfaces(true));
    QVERIFY(!host.EnableInterfaces(true));
    // Registration after building is ignored.
    host.RegisterInterface(QStringLiteral("Late"), QStringLiteral("B"), QStringLiteral("B1"));
    QCOMPARE(host.Entries().size(), 1);
}

void CCmnInterfaceHostWidgetUiTest::interfacesPerKey()
{
    CTestHost host;
    host.RegisterInterface(QStringLiteral("First"), QStringLiteral("A"), QStringLiteral("A1"));
    host.RegisterInterface(QStringLiteral("Nothing"), QStringLiteral("N"), QStringLiteral("N1"));
    host.RegisterInterface(QStringLiteral("Second"), QStringLiteral("A"), QStringLiteral("A2"));
    host.RegisterInterface(QStringLiteral("Again nothing"), QStringLiteral("N"), QStringLiteral("N2"));
    host.RegisterInterface(QStringLiteral("Third"), QStringLiteral("B"), QStringLiteral("B1"));
    host.BuildContents({});

    // A key without an interface is asked again; a key with one is not.
    QCOMPARE(host.factoryCalls, (QStringList{"A", "N", "N", "B"}));
    // interfaceIndex is the position of the entry's interface among the interfaces created: A is
    // 0, B is 1, and entries of N, which has none, are -1.
    QList<int> indexes;
    for (const CCmnHostedInterfaceEntry& entry : host.Entries())
        indexes.append(entry.interfaceIndex);
    QCOMPARE(indexes, (QList<int>{0, -1, 0, -1, 1}));
    QVERIFY(host.InterfaceByKey(QStringLiteral("A")) != nullptr);
    QVERIFY(host.InterfaceByKey(QStringLiteral("N")) == nullptr);
    QVERIFY(host.InterfaceByKey(QString()) == nullptr);

    QVERIFY(host.Selector() != nullptr);
    // The selector stays disabled until EnableInterfaces(true), as selector() shows.
    QVERIFY(!host.Selector()->isEnabled());
    // There is one selector item per registered entry, including the entries without an interface.
    QCOMPARE(host.Selector()->count(), 5);
    QCOMPARE(host.Selector()->itemText(2), QStringLiteral("Second"));
    QCOMPARE(host.Selector()->toolTip(), QStringLiteral("Select the type of form shown"));
    // Two main widgets and the placeholder.
    QCOMPARE(host.Stack()->count(), 3);
}

void CCmnInterfaceHostWidgetUiTest::activation_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    // The result is the entry's index in registration order: A1 is 0, A2 is 1, N1 is 2 and B1 is
    // 3.
    QTest::newRow("first") << QStringLiteral("A1") << 0 << QStringLiteral("A") << QStringLiteral("First");
    QTest::newRow("second entry, same interface") << QStringLiteral("A2") << 1 << QStringLiteral("A")
                                                  << QStringLiteral("Second");
    QTest::newRow("other interface") << QStringLiteral("B1") << 3 << QStringLiteral("B") << QStringLiteral("Third");
    // N1 has no interface, B's CanOpen lacks B2, and Z was never registered: each returns -1.
    QTest::newRow("no interface") << QStringLiteral("N1") << -1 << QString() << QString();
    QTest::newRow("refused") << QStringLiteral("B2") << -1 << QString() << QString();
    QTest::newRow("unknown") << QStringLiteral("Z") << -1 << QString() << QString();
}

void CCmnInterfaceHostWidgetUiTest::activation()
{
    QFETCH(QString, component);
    QFETCH(int, result);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    CTestHost host;
    host.RegisterInterface(QStringLiteral("First"), QStringLiteral("A"), QStringLiteral("A1"));
    host.RegisterInterface(QStringLiteral("Second"), QStringLiteral("A"), QStringLiteral("A2"));
    host.RegisterInterface(QStringLiteral("Nothing"), QStringLiteral("N"), QStringLiteral("N1"));
    host.RegisterInterface(QStringLiteral("Third"), QStringLiteral("B"), QStringLiteral("B1"));
    host.RegisterInterface(QStringLiteral("Refused"), QStringLiteral("B"), QStringLiteral("B2"));
    host.BuildContents({});
    // Shown so that the isVisible() checks below can be true, since a widget counts as visible
    // only when its window is shown.
    host.show();
    host.EnableInterfaces(true);

    QCOMPARE(host.ActivateComponent(component), result);
    CFakeInterface* a = host.Fake(QStringLiteral("A"));
    CFakeInterface* b = host.Fake(QStringLiteral("B"));
    // A failed activation leaves the host, the stack and both interfaces untouched.
    if (result < 0)
    {
        QVERIFY(host.CurrentKey().isEmpty());
        QCOMPARE(host.Stack()->currentWidget(), static_cast<QWidget*>(host.Placeholder()));
        QVERIFY(host.changes.isEmpty());
        QVERIFY(!a->IsActive() && !b->IsActive());
        return;
    }
    CFakeInterface* chosen = key == QLatin1String("A") ? a : b;
    CFakeInterface* other = chosen == a ? b : a;
    QCOMPARE(host.CurrentKey(), key);
    QCOMPARE(chosen->Component(), component);
    QCOMPARE(chosen->Caption(), caption);
    QCOMPARE(host.Stack()->currentWidget(), chosen->MainWidget());
    QVERIFY(chosen->IsActive());
    QVERIFY(!other->IsActive());
    QCOMPARE(host.changes, QStringList{key + QLatin1Char('/') + component});
    // Tool row: "*" items of the chosen interface, the right item only for its own
    // component, nothing of the other interface.
    QVERIFY(chosen->allTools->isVisible());
    QVERIFY(!chosen->otherTools->isVisible());
    // The right-hand item is tied to each interface's first openable component, A1 or B1, so it
    // appears only for those.
    QCOMPARE(chosen->rightTools->isVisible(), component == QLatin1String("A1") || component == QLatin1String("B1"));
    QVERIFY(!other->allTools->isVisible());
    QVERIFY(!other->rightTools->isVisible());
}

void CCmnInterfaceHostWidgetUiTest::menus()
{
    CTestHost host;
    host.RegisterInterface(QStringLiteral("First"), QStringLiteral("A"), QStringLiteral("A1"));
    host.RegisterInterface(QStringLiteral("Other"), QStringLiteral("A"), QStringLiteral("OTHER"));
    host.BuildContents({});
    QMenu view(QStringLiteral("View"));
    QMenu record(QStringLiteral("Record"));
    QAction messages(QStringLiteral("Messages"), nullptr);
    // Menus are passed by name together with the host's own entries for each. The interface's
    // entries come first, with a separator before the host's.
    host.SetMenus({{QStringLiteral("View"), &view}, {QStringLiteral("Record"), &record}},
                  {{QStringLiteral("View"), {{&messages, nullptr, false}}}});
    host.EnableInterfaces(true);

    QCOMPARE(host.ActivateComponent(QStringLiteral("A1")), 0);
    // With A1 current, View holds A's entry, a separator and Messages. Record stays empty because
    // A's Record entry is for OTHER only.
    QCOMPARE(MenuTexts(&view), (QStringList{"A view", "-", "Messages"}));
    QVERIFY(MenuTexts(&record).isEmpty());

    QCOMPARE(host.ActivateComponent(QStringLiteral("OTHER")), 1);
    QCOMPARE(MenuTexts(&view), (QStringList{"A view", "-", "Messages"}));
    QCOMPARE(MenuTexts(&record), QStringList{"A record"});

    // Disabling leaves only the menus' own entries, and enabling does not bring the
    // interface's back before a component is activated.
    QVERIFY(host.EnableInterfaces(false));
    QCOMPARE(MenuTexts(&view), QStringList{"Messages"});
    QVERIFY(MenuTexts(&record).isEmpty());
    // Disabling also puts the placeholder back and deactivates the interface.
    QCOMPARE(host.Stack()->currentWidget(), static_cast<QWidget*>(host.Placeholder()));
    QVERIFY(!host.Fake(QStringLiteral("A"))->IsActive());
    QVERIFY(!host.Fake(QStringLiteral("A"))->IsEnabled());
    // This returns true because the enabled state changes again.
    QVERIFY(host.EnableInterfaces(true));
    QVERIFY(host.Fake(QStringLiteral("A"))->IsEnabled());
    QCOMPARE(MenuTexts(&view), QStringList{"Messages"});
}

void CCmnInterfaceHostWidgetUiTest::showComponent()
{
    CTestHost host;
    host.RegisterInterface(QStringLiteral("First"), QStringLiteral("A"), QStringLiteral("A1"));
    host.RegisterInterface(QStringLiteral("Second"), QStringLiteral("A"), QStringLiteral("A2"));
    host.BuildContents({});
    QMenu view(QStringLiteral("View"));
    host.SetMenus({{QStringLiteral("View"), &view}}, {});
    host.EnableInterfaces(true);

    // The second argument allows falling back to the first entry. The selector follows the
    // component shown, here index 1.
    host.ShowComponent(QStringLiteral("A2"), true, false);
    QCOMPARE(host.Selector()->currentIndex(), 1);
    QCOMPARE(host.Fake(QStringLiteral("A"))->Component(), QStringLiteral("A2"));

    // The component shown already: nothing happens, not even a menu rebuild.
    view.addAction(QStringLiteral("stray"));
    host.ShowComponent(QStringLiteral("A2"), true, false);
    QCOMPARE(MenuTexts(&view).last(), QStringLiteral("stray"));
    QCOMPARE(host.changes.size(), 1);
    // With the third argument true, the component is activated again even though it is already
    // shown. The menu is rebuilt without the stray action, and a second change is logged.
    host.ShowComponent(QStringLiteral("A2"), true, true);
    QCOMPARE(MenuTexts(&view), QStringList{"A view"});
    QCOMPARE(host.changes.size(), 2);

    // Unknown or empty: the first entry when asked to fall back, else nothing.
    host.ShowComponent(QStringLiteral("NOPE"), false, false);
    QCOMPARE(host.Fake(QStringLiteral("A"))->Component(), QStringLiteral("A2"));
    // An empty component with the fall-back flag activates the first entry, A1.
    host.ShowComponent(QString(), true, false);
    QCOMPARE(host.Fake(QStringLiteral("A"))->Component(), QStringLiteral("A1"));
    QCOMPARE(host.Selector()->currentIndex(), 0);
    // The selector moved while the host was blocked: no second activation.
    QCOMPARE(host.changes.size(), 3);
    // A count of zero shows that every block taken during ShowComponent was released.
    QCOMPARE(host.SlotBlockCount(), 0);
}

void CCmnInterfaceHostWidgetUiTest::selector()
{
    CTestHost host;
    host.RegisterInterface(QStringLiteral("First"), QStringLiteral("A"), QStringLiteral("A1"));
    host.RegisterInterface(QStringLiteral("Third"), QStringLiteral("B"), QStringLiteral("B1"));
    host.BuildContents({});
    host.EnableInterfaces(true);
    QVERIFY(host.Selector()->isEnabled());

    // Moving the selector reaches the slot and activates B1, as a user's choice would.
    host.Selector()->setCurrentIndex(1);
    QCOMPARE(host.CurrentKey(), QStringLiteral("B"));
    QCOMPARE(host.changes, QStringList{"B/B1"});

    // Index -1 and the out-of-range 2 are ignored. So is index 0 while the blocker is alive; only
    // the call after it activates A1.
    host.Slot_currentIndexChanged_ComboBox_ComponentSelector(-1);
    host.Slot_currentIndexChanged_ComboBox_ComponentSelector(2);
    {
        CCmnSlotBlocker blocker(&host);
        host.Slot_currentIndexChanged_ComboBox_ComponentSelector(0);
    }
    QCOMPARE(host.changes, QStringList{"B/B1"});
    host.Slot_currentIndexChanged_ComboBox_ComponentSelector(0);
    QCOMPARE(host.changes, (QStringList{"B/B1", "A/A1"}));
}

void CCmnInterfaceHostWidgetUiTest::passedOn()
{
    CTestHost host;
    host.RegisterInterface(QStringLiteral("First"), QStringLiteral("A"), QStringLiteral("A1"));
    host.RegisterInterface(QStringLiteral("Third"), QStringLiteral("B"), QStringLiteral("B1"));
    host.BuildContents({});
    host.EnableInterfaces(true);
    host.ActivateComponent(QStringLiteral("B1"));

    // Texts and notifications go to both interfaces, design controls only to the current one, B,
    // and closing reaches both.
    host.UpdateInterfaceTexts();
    host.UpdateCurrentDesignControls();
    host.BroadcastRegRecordNotification(nullptr, 7, 2);
    host.CloseInterfaces();
    // After CloseInterfaces() there is no current key, so this call reaches neither interface.
    host.UpdateCurrentDesignControls(); // no current key any more
    CFakeInterface* a = host.Fake(QStringLiteral("A"));
    CFakeInterface* b = host.Fake(QStringLiteral("B"));
    QCOMPARE(a->calls, (QStringList{"UpdateTexts", "Notification 7 2", "Close"}));
    QCOMPARE(b->calls, (QStringList{"UpdateTexts", "UpdateDesignControls", "Notification 7 2", "Close"}));
    // Every call passed on arrived while the host held its slots blocked.
    QVERIFY(!a->fCalledUnblocked && !b->fCalledUnblocked);
    QVERIFY(host.CurrentKey().isEmpty());
    QVERIFY(b->Component().isEmpty());
}

VORLIN_TEST_MAIN(CCmnInterfaceHostWidgetUiTest)
#include "CmnInterfaceHostWidgetUiTest.moc"
