// The automatic-or-custom panel and the automatic-or-manual control: which
// widgets they build, what loads and saves move, and when the custom widgets are
// greyed out.
#include "support/VorlinTestUi.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/widgets/CmnAutoOrManualCtrl.h"
#include "common/widgets/CmnAutomaticOrCustomPanel.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnRadioButton.h"

namespace
{
// A panel whose custom settings are one line edit.
class CTextPanel : public CCmnAutomaticOrCustomPanel
{
public:
    // `m_explanationText` is set before `CreateContents` runs; `panelExplanation` then finds the
    // explanation label as the first item of the box. The custom layout holds only the line edit.
    CTextPanel(int flags, bool* automatic, QBoxLayout* box, const QString& explanation = QString())
        : CCmnAutomaticOrCustomPanel(flags, automatic, box)
    {
        m_explanationText = explanation;
        edit = new QLineEdit;
        auto* layout = new QVBoxLayout;
        layout->addWidget(edit);
        CreateContents(layout);
    }
    // Records each reported custom state in order, so tests can check which toggles reached the
    // panel and which were blocked.
    void OnCustomChanged(bool fCustom) override { changes.append(fCustom); }
    QLineEdit* edit;
    QList<bool> changes;
};

// A control editing one number: automatic value 10.
class CNumberCtrl : public CCmnAutoOrManualCtrl
{
public:
    // The spin box is created without a parent; `Install` later gives it one by adding the
    // returned contents to the host.
    explicit CNumberCtrl(QObject* host)
        : CCmnAutoOrManualCtrl(host)
    {
        spin = new QSpinBox;
        spin->setRange(0, 1000);
    }
    // Stores the bound int and, when no grid items are passed, places the spin box alone.
    // `ctrlSpan` passes its own item to set the column and span.
    CCmnAutoOrManualContents Create(int flags, int* bound, QList<CCmnGridLayoutItem> items = {})
    {
        m_bound = bound;
        if (items.isEmpty())
        {
            CCmnGridLayoutItem item;
            item.widget = spin;
            items.append(item);
        }
        return CreateContents(QStringLiteral("Width"), flags, {}, items);
    }
    bool DataExchange(CCmnDataExchange& context) override
    {
        int automaticValue = 10;
        // On a load while the choice is live and automatic, the spin box is loaded from a local
        // holding the automatic value 10, and `*m_bound` stays untouched. Otherwise it loads from
        // or saves to the bound int. This is how `ctrlAutomaticKeepsCustomValue` can see 10 shown
        // while the bound int keeps 77.
        int& value = (context.IsLoad() && IsChoiceLive() && IsAutomatic()) ? automaticValue : *m_bound;
        // A failed spin-box exchange returns before the base class exchanges the choice state.
        if (!CmnDxSpinBox(context, value, spin))
            return false;
        return CCmnAutoOrManualCtrl::DataExchange(context);
    }
    QSpinBox* spin;
    int* m_bound = nullptr;
};

// Places what CreateContents returned into a widget so that it owns the widgets.
void Install(QWidget& host, const CCmnAutoOrManualContents& contents)
{
    auto* layout = new QVBoxLayout(&host);
    // `ctrlCaptions` expects exactly one of box and layout to be set for each form, so only that
    // one is added.
    if (contents.box)
        layout->addWidget(contents.box);
    else
        layout->addLayout(contents.layout);
}
}

class CCmnAutomaticOrCustomUiTest : public QObject
{
    Q_OBJECT
private slots:
    void panelChoiceForms_data();
    void panelChoiceForms();
    void panelExplanation_data();
    void panelExplanation();
    void panelLoadAndSave();
    void panelUserToggle();
    void panelBlockedToggleIgnored();

    void ctrlCaptions_data();
    void ctrlCaptions();
    void ctrlSpan_data();
    void ctrlSpan();
    void ctrlAutomaticKeepsCustomValue();
    void ctrlNotReadyOnlyRecords();
    void ctrlWithoutLiveChoice();
    void ctrlRadioForm();
};

void CCmnAutomaticOrCustomUiTest::panelChoiceForms_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("caption");
    // The flag value picks the choice widget: 2 a check box, 1 a checkable group box, 4 an
    // automatic/custom radio pair. The later tests use 0 and also get a check box. Only the radio
    // form captions the custom choice "Custom" rather than "Customize".
    QTest::newRow("check box") << 2 << "check" << "Customize";
    QTest::newRow("group box") << 1 << "group" << "Customize";
    QTest::newRow("radio pair") << 4 << "radio" << "Custom";
}

void CCmnAutomaticOrCustomUiTest::panelChoiceForms()
{
    QFETCH(int, flags);
    QFETCH(QString, choice);
    QFETCH(QString, caption);
    QWidget host;
    auto* box = new QVBoxLayout(&host);
    bool automatic = true;
    CTextPanel panel(flags, &automatic, box);
    QCOMPARE(panel.m_customCaption, caption);
    QVERIFY(panel.GroupBox());
    // In every form the custom widgets sit in the group box, whose layout is the custom layout.
    QCOMPARE(panel.GroupBox()->layout(), panel.CustomLayout());
    QCOMPARE(bool(panel.CheckBox()), choice == "check");
    QCOMPARE(bool(panel.CustomRadio()), choice == "radio");
    QCOMPARE(panel.GroupBox()->isCheckable(), choice == "group");
    if (choice == "check")
        QCOMPARE(panel.CheckBox()->text(), caption);
    if (choice == "group")
        QCOMPARE(panel.GroupBox()->title(), caption);
    if (choice == "radio")
    {
        QCOMPARE(panel.AutomaticRadio()->text(), QStringLiteral("Automatic"));
        QCOMPARE(panel.CustomRadio()->text(), QStringLiteral("Custom"));
    }
    // The group box takes the remaining space.
    QCOMPARE(box->stretch(box->indexOf(panel.GroupBox())), 1);
}

void CCmnAutomaticOrCustomUiTest::panelExplanation_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("shown");
    // Text without a leading paragraph tag is wrapped in <p>...</p>. Text that already starts with
    // one, in either letter case, is shown as given.
    QTest::newRow("plain") << "Choose." << "<p>Choose.</p>";
    QTest::newRow("tagged") << "<p>Choose.</p>" << "<p>Choose.</p>";
    QTest::newRow("tagged upper case") << "<P>Choose.</P>" << "<P>Choose.</P>";
}

void CCmnAutomaticOrCustomUiTest::panelExplanation()
{
    QFETCH(QString, explanation);
    QWidget host;
    auto* box = new QVBoxLayout(&host);
    bool automatic = true;
    CTextPanel panel(0, &automatic, box, explanation);
    // The explanation label is expected first in the box, ahead of the choice widgets.
    auto* label = qobject_cast<QLabel*>(box->itemAt(0)->widget());
    QVERIFY(label);
    QTEST(label->text(), "shown");
    QVERIFY(label->wordWrap());
}

void CCmnAutomaticOrCustomUiTest::panelLoadAndSave()
{
    QWidget host;
    auto* box = new QVBoxLayout(&host);
    bool automatic = true;
    CTextPanel panel(0, &automatic, box);

    // As these steps show, `CCmnDataExchange(false)` loads the bound flag into the widgets and
    // `(true)` saves it back. Loading with automatic true leaves the panel automatic and its edit
    // disabled.
    CCmnDataExchange load(false);
    QVERIFY(panel.DataExchange(load));
    QVERIFY(!panel.IsCustom());
    QVERIFY(!panel.edit->isEnabled());
    // A load reports no custom change; only user toggles do, as `panelUserToggle` shows.
    QVERIFY(panel.changes.isEmpty());

    automatic = false;
    QVERIFY(panel.DataExchange(load));
    QVERIFY(panel.IsCustom());
    QVERIFY(panel.edit->isEnabled());

    // Unticking the check box and saving writes automatic back as true, so a ticked box means
    // custom.
    panel.CheckBox()->setChecked(false);
    CCmnDataExchange save(true);
    QVERIFY(panel.DataExchange(save));
    QVERIFY(automatic);
}

void CCmnAutomaticOrCustomUiTest::panelUserToggle()
{
    QWidget host;
    auto* box = new QVBoxLayout(&host);
    bool automatic = true;
    CTextPanel panel(4, &automatic, box);
    CCmnDataExchange load(false);
    panel.DataExchange(load);

    // Each radio click reports the new state to `OnCustomChanged` and enables or disables the edit
    // at once, with no data exchange involved.
    panel.CustomRadio()->click();
    QCOMPARE(panel.changes, QList<bool>({true}));
    QVERIFY(panel.edit->isEnabled());
    panel.AutomaticRadio()->click();
    QCOMPARE(panel.changes, QList<bool>({true, false}));
    QVERIFY(!panel.edit->isEnabled());
}

void CCmnAutomaticOrCustomUiTest::panelBlockedToggleIgnored()
{
    QWidget host;
    auto* box = new QVBoxLayout(&host);
    bool automatic = true;
    CTextPanel panel(0, &automatic, box);
    {
        // While the blocker lives, the check-box change reaches neither `OnCustomChanged` nor the
        // shown state, and leaving the scope does not replay it.
        CCmnSlotBlocker blocker(&panel);
        panel.CheckBox()->setChecked(true);
    }
    QVERIFY(panel.changes.isEmpty());
    QVERIFY(!panel.IsCustomShown());
}

void CCmnAutomaticOrCustomUiTest::ctrlCaptions_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<bool>("boxed");
    // As the rows show, with 1 set the choice is a radio pair and otherwise a check box with no
    // custom radio. With 4 set, the captions drop the name and the contents go in a group box
    // titled with it.
    QTest::newRow("check box") << 2 << "Automatic Width" << "" << false;
    QTest::newRow("check box, short, boxed") << 6 << "Automatic" << "" << true;
    QTest::newRow("radio pair") << 1 << "Automatic Width" << "Custom Width:" << false;
    QTest::newRow("radio pair, short, boxed") << 5 << "Automatic" << "Custom:" << true;
}

void CCmnAutomaticOrCustomUiTest::ctrlCaptions()
{
    QFETCH(int, flags);
    QFETCH(bool, boxed);
    QWidget host;
    int bound = 5;
    CNumberCtrl ctrl(&host);
    const CCmnAutoOrManualContents contents = ctrl.Create(flags, &bound);
    Install(host, contents);
    QCOMPARE(bool(contents.box), boxed);
    QCOMPARE(bool(contents.layout), !boxed);
    if (boxed)
        QCOMPARE(contents.box->title(), QStringLiteral("Width"));
    QTEST(ctrl.AutomaticButton()->text(), "automatic");
    QTEST(ctrl.CustomRadio() ? ctrl.CustomRadio()->text() : QString(), "custom");
    // Only the spin box is listed as a custom widget; the choice buttons are not.
    QCOMPARE(ctrl.CustomWidgets(), QList<QWidget*>({ctrl.spin}));
}

void CCmnAutomaticOrCustomUiTest::ctrlSpan_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("expected");
    // The automatic row's span follows the custom item's column and span, and is never less than
    // one column. Column 2 with span 1 gives 2, column 1 with span 3 gives 3, and column 0 with
    // span 1 still gives 1.
    QTest::newRow("column 2, span 1") << 2 << 1 << 2;
    QTest::newRow("column 1, span 1") << 1 << 1 << 1;
    QTest::newRow("column 0, span 1") << 0 << 1 << 1;
    QTest::newRow("column 1, span 3") << 1 << 3 << 3;
}

void CCmnAutomaticOrCustomUiTest::ctrlSpan()
{
    QFETCH(int, column);
    QFETCH(int, span);
    QWidget host;
    int bound = 5;
    CNumberCtrl ctrl(&host);
    CCmnGridLayoutItem item;
    item.widget = ctrl.spin;
    item.column = column;
    item.columnSpan = span;
    const CCmnAutoOrManualContents contents = ctrl.Create(2, &bound, {item});
    Install(host, contents);
    // The automatic row is the first item of the grid.
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    contents.layout->getItemPosition(0, &row, &col, &rowSpan, &colSpan);
    QCOMPARE(row, 0);
    QTEST(colSpan, "expected");
    // The custom row follows the automatic row; the row after it stretches.
    int spinRow = -1;
    contents.layout->getItemPosition(contents.layout->indexOf(ctrl.spin), &spinRow, &col, &rowSpan, &colSpan);
    QCOMPARE(spinRow, 1);
    QCOMPARE(contents.layout->rowStretch(2), 1);
}

void CCmnAutomaticOrCustomUiTest::ctrlAutomaticKeepsCustomValue()
{
    QWidget host;
    int bound = 42;
    CNumberCtrl ctrl(&host);
    Install(host, ctrl.Create(2, &bound));
    ctrl.SetAutomatic(false);
    // Only after `SetReady` does a change of the choice move values. Before it, as
    // `ctrlNotReadyOnlyRecords` checks, `SetAutomatic` leaves both the spin box and the bound int
    // unchanged.
    ctrl.SetReady();
    CCmnDataExchange load(false);
    ctrl.DataExchange(load);
    QCOMPARE(ctrl.spin->value(), 42);
    QVERIFY(ctrl.spin->isEnabled());

    // The user types a custom value, then ticks Automatic.
    ctrl.spin->setValue(77);
    // Ticking Automatic saves the typed 77 to the bound int, loads the automatic 10 into the spin
    // box and disables it.
    static_cast<QCheckBox*>(ctrl.AutomaticButton())->click();
    QVERIFY(ctrl.IsAutomatic());
    QCOMPARE(bound, 77);
    QCOMPARE(ctrl.spin->value(), 10);
    QVERIFY(!ctrl.spin->isEnabled());

    // Back to custom: the value the user typed returns.
    ctrl.SetAutomatic(false);
    QCOMPARE(ctrl.spin->value(), 77);
    QVERIFY(ctrl.spin->isEnabled());
    QVERIFY(!static_cast<QCheckBox*>(ctrl.AutomaticButton())->isChecked());

    // The same value again runs no exchange.
    ctrl.spin->setValue(5);
    ctrl.SetAutomatic(false);
    QCOMPARE(ctrl.spin->value(), 5);
    QCOMPARE(bound, 77);
}

void CCmnAutomaticOrCustomUiTest::ctrlNotReadyOnlyRecords()
{
    QWidget host;
    int bound = 42;
    CNumberCtrl ctrl(&host);
    Install(host, ctrl.Create(2, &bound));
    ctrl.spin->setValue(3);
    ctrl.SetAutomatic(false);
    QVERIFY(!ctrl.IsAutomatic());
    QCOMPARE(ctrl.spin->value(), 3);
    QCOMPARE(bound, 42);
}

void CCmnAutomaticOrCustomUiTest::ctrlWithoutLiveChoice()
{
    QWidget host;
    int bound = 42;
    CNumberCtrl ctrl(&host);
    Install(host, ctrl.Create(0, &bound));
    auto* check = qobject_cast<QCheckBox*>(ctrl.AutomaticButton());
    QVERIFY(check);
    ctrl.SetReady();
    // With flags 0 the choice is not live: `SetAutomatic(false)` leaves `IsAutomatic` true, and
    // the load below takes the bound 42.
    ctrl.SetAutomatic(false);
    QVERIFY(ctrl.IsAutomatic());
    CCmnDataExchange load(false);
    ctrl.DataExchange(load);
    QCOMPARE(ctrl.spin->value(), 42);
    // The check box is not ticked from `IsAutomatic` here, and clicking it does not change
    // `IsAutomatic` either.
    QVERIFY(!check->isChecked());
    check->click();
    QVERIFY(ctrl.IsAutomatic());
    ctrl.UpdateEnabledState();
    // The spin box stays enabled even though `IsAutomatic` holds.
    QVERIFY(ctrl.spin->isEnabled());
}

void CCmnAutomaticOrCustomUiTest::ctrlRadioForm()
{
    QWidget host;
    int bound = 42;
    CNumberCtrl ctrl(&host);
    Install(host, ctrl.Create(1, &bound));
    // In the radio form the choice is live. Automatic shows 10 with its radio checked, and
    // clicking Custom switches to the bound 42 and enables the spin box.
    ctrl.SetAutomatic(true);
    ctrl.SetReady();
    CCmnDataExchange load(false);
    ctrl.DataExchange(load);
    QVERIFY(ctrl.AutomaticButton()->isChecked());
    QCOMPARE(ctrl.spin->value(), 10);
    ctrl.CustomRadio()->click();
    QVERIFY(!ctrl.IsAutomatic());
    QCOMPARE(ctrl.spin->value(), 42);
    QVERIFY(ctrl.spin->isEnabled());
}

VORLIN_TEST_MAIN(CCmnAutomaticOrCustomUiTest)
#include "CmnAutomaticOrCustomUiTest.moc"
