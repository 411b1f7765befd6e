// The field configuration dialog: the group boxes shown for each type and mode,
// the enabling rules, and the transfer of every option with the checks of the
// current type, as the user sees and uses them.
#include "support/VorlinTestUi.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <memory>

#include "common/dates/CmnDate.h"
#include "common/fieldconfig/CmnRegFieldConfDialog.h"
#include "common/fieldconfig/CmnRegFieldConfEdit.h"
#include "common/fieldconfig/CmnRegFieldContextsCtrl.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnRadioButton.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
using CDialog = CCmnRegFieldConfDialog;

// Each name's position in this list is taken as that type's value, by TypeNamed and by
// TypeNames.at(conf.nType). ShownGroups and the row names therefore rely on the list keeping the
// enum's order: "Choice" is 2 and "Multiline" is 7.
const QStringList TypeNames{"Text", "Boolean", "Choice", "Integer", "Number", "Percentage", "Date", "Multiline"};

// A name that is not in the list gives indexOf -1, so the result is type -1. NumberCtrls maps that
// to nullptr, and the dialog's combo finds no entry for it.
ECmnRegFieldType TypeNamed(const QString& name)
{
    return ECmnRegFieldType(TypeNames.indexOf(name));
}

// Gives the dialog's controls for the three numeric types, whose boxes share one layout. Any other
// type gives nullptr, which Box takes as the sign to look the key up in its general table instead.
const CDialog::CNumberCtrls* NumberCtrls(const CDialog& dialog, ECmnRegFieldType type)
{
    switch (type)
    {
    case CmnRegFieldType_Integer:
        return &dialog.Controls().integer;
    case CmnRegFieldType_Number:
        return &dialog.Controls().number;
    case CmnRegFieldType_Percentage:
        return &dialog.Controls().percentage;
    default:
        return nullptr;
    }
}

// A control by "Type.box" ("Integer.min", "Boolean.true") or "name".
QWidget* Box(const CDialog& dialog, const QString& key)
{
    const CDialog::CControls& c = dialog.Controls();
    // "name" and "required" have no type prefix, so they are answered before the key is split at
    // its dot.
    if (key == "name")
        return dialog.LineEdit();
    if (key == "required")
        return c.required;
    // For "Integer.min" the type is "Integer" and the box is "min". For a key with no dot the box
    // part is empty, so only the general table below can match it.
    const QString type = key.section('.', 0, 0);
    const QString box = key.section('.', 1);
    // A numeric type with an unknown box name, such as "Integer.width", gets nullptr from
    // QHash::value. It does not fall through to the general table.
    if (const CDialog::CNumberCtrls* n = NumberCtrls(dialog, TypeNamed(type)))
    {
        const QHash<QString, QWidget*> boxes{{"min", n->minimum},      {"max", n->maximum},
                                             {"default", n->defaultValue}, {"spin", n->useSpinBox},
                                             {"suffix", n->suffix},     {"precision", n->precision}};
        return boxes.value(box);
    }
    // Keys of the other types are looked up whole. "Text.width" reaches this table because
    // TypeNamed("Text") has no numeric controls. An unknown key gives nullptr, which Apply reports
    // through its QVERIFY2.
    const QHash<QString, QWidget*> boxes{
        {"Text.default", c.textDefault},       {"Text.private", c.privateList},
        {"Text.shared", c.sharedList},         {"Text.sharedName", c.sharedListName},
        {"Boolean.true", c.trueLabel},         {"Boolean.false", c.falseLabel},
        {"Boolean.notGiven", c.notGivenLabel}, {"Boolean.defaultTrue", c.defaultTrue},
        {"Boolean.defaultFalse", c.defaultFalse},  {"Boolean.defaultNotGiven", c.defaultNotGiven},
        {"Choice.editable", c.editableValues}, {"Date.default", c.dateDefault},
        {"Multiline.default", c.multilineDefault}, {"Text.width", c.textWidth},
        {"Multiline.width", c.multilineWidth}, {"Multiline.lines", c.multilineLines}};
    return boxes.value(key);
}

void Pick(CDialog& dialog, ECmnRegFieldType type)
{
    // The combo stores each type's value as item data. findData finds the entry by that value
    // rather than by its position, so the order of the combo's entries does not matter.
    CCmnComboBox* combo = dialog.Controls().type;
    combo->setCurrentIndex(combo->findData(int(type)));
    // setCurrentIndex does not raise activated, the signal a user's choice in the combo raises. It
    // is emitted here so the dialog reacts as it would to a user picking the type.
    emit combo->activated(combo->currentIndex());
}

// Applies "key=value" edits as the user would make them: "type=Choice" picks a type,
// a line or text box gets the text, a check or radio box is clicked into the state.
void Apply(CDialog& dialog, const QStringList& edits)
{
    for (const QString& edit : edits)
    {
        // Only the first '=' splits the edit. "Multiline.default=\n Two\nlines \n" keeps its line
        // breaks, and "Percentage.min=" gives an empty value that clears the box.
        const QString key = edit.section('=', 0, 0);
        const QString value = edit.section('=', 1);
        if (key == "type")
        {
            Pick(dialog, TypeNamed(value));
            continue;
        }
        QWidget* widget = Box(dialog, key);
        // When the key finds no control, QVERIFY2 records the key as the failure and returns from
        // Apply, so the edits after it are not made.
        QVERIFY2(widget, qPrintable(key));
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->setText(value);
        else if (auto* text = qobject_cast<QTextEdit*>(widget))
            text->setPlainText(value);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            // A button is clicked only when its state differs from the one asked for, where "1"
            // means checked. With "Boolean.defaultTrue=1" followed by "Boolean.defaultFalse=1",
            // each radio button is clicked once and the false default ends up checked.
            if (button->isChecked() != (value == "1"))
                button->click();
        }
    }
}

const CCmnRegFieldContextCatalogue& Catalogue()
{
    // The catalogue is built once, on first use, and shared by every run. Its only group holds
    // contexts 33 and 34, and 33 is the first check box that inbuiltFieldKeepsItsType ticks.
    static const CCmnRegFieldContextCatalogue catalogue = [] {
        CCmnRegFieldContextCatalogue c;
        const int group = c.AddGroup({0, "Pedigree"});
        c.AddContext({33, group, 0, 0, 1, "Title", "PedigreeTitle"});
        c.AddContext({34, group, 0, 1, 1, "Photo", "PedigreePic"});
        return c;
    }();
    return catalogue;
}

// As many contexts as the program's animal register offers, laid out as it lays them:
// the most the dialog shows.
const CCmnRegFieldContextCatalogue& FullCatalogue()
{
    // The three Pedigree contexts are 33 to 35, and the six generations are added as contexts 40
    // to 45.
    static const CCmnRegFieldContextCatalogue catalogue = [] {
        CCmnRegFieldContextCatalogue c;
        const int pedigree = c.AddGroup({0, "Pedigree"});
        c.AddContext({33, pedigree, 0, 0, 1, "Title", "PedigreeTitle"});
        c.AddContext({34, pedigree, 1, 0, 1, "Details", "PedigreeDetails"});
        c.AddContext({35, pedigree, 2, 0, 1, "Photo", "PedigreePic"});
        const int ancestors = c.AddGroup({1, "Ancestors"});
        const QStringList generations{"Parents", "Grandparents", "GG-Parents", "GGG-Parents", "GGGG-Parents",
                                      "GGGGG-Parents"};
        // The two numbers after the group come from i / 3 and i % 3. For the six generations they
        // run 0,0 0,1 0,2 1,0 1,1 1,2.
        for (int i = 0; i < generations.size(); ++i)
            c.AddContext({40 + i, ancestors, i / 3, i % 3, 1, QString("G%1 (%2)").arg(i + 1).arg(generations.at(i)),
                          "AncestorsGen"});
        return c;
    }();
    return catalogue;
}

// One run of the dialog on a working copy: the test's actions, then OK (or Cancel),
// with the warnings shown and the box that holds the keyboard afterwards.
struct CRun
{
    // The dialog gets this field's address, so its OK writes straight into conf. The tests read
    // the stored result here after Run, and a Cancel must leave it as it was.
    CCmnRegFieldConf conf;
    CCmnRegFieldContexts contexts;
    // The dialog's mode bits as a plain int. 0 is a user's field, and rows combine CDialog::Mode_*
    // flags for system fields.
    int mode = 0;
    // Points at a catalogue whose lifetime is static, so the pointer stays valid for any run.
    // Tests that need every context switch it to FullCatalogue.
    const CCmnRegFieldContextCatalogue* catalogue = &Catalogue();
    QString name = QStringLiteral("Colour");
    QList<CCmnValidator*> validators;
    // Lives as long as the run, so the message boxes the dialog shows during exec are recorded in
    // its shown list.
    CTestMessageBoxAnswerer answerer;
    // The texts of the message boxes shown. They are appended after each Run and never cleared, so
    // a CRun that runs twice collects both runs' boxes.
    QStringList warnings;
    QWidget* focused = nullptr;
    // The key, out of the keys passed to Run, whose control held the keyboard after OK or Cancel.
    // It stays empty when none of them did.
    QString focusedKey;
    // The name as the dialog leaves it in m_value after exec, so a test can see which name is
    // filed.
    QString storedName;
    // The runner of this run's dialogs, while it runs: a dialog the test opens from
    // inside the field dialog is queued here.
    CTestDialogDriver* driver = nullptr;
    // Looks at the dialog once OK has been pressed, while it is still there.
    std::function<void(CDialog&)> afterOk;

    // act runs while the dialog is open. fOk chooses between pressing OK and Cancel. keys are the
    // Box keys that are matched against the focused widget afterwards. Returns the value of exec.
    int Run(const std::function<void(CDialog&)>& act, bool fOk = true, const QStringList& keys = {})
    {
        CTestDialogDriver runner;
        driver = &runner;
        // The handler is queued on the local driver before exec, so it runs on the field dialog
        // once that is shown. Handlers a test queues through driver later run on the dialogs
        // opened from inside it, in order.
        runner.Then([&](QDialog& d) {
            auto& dialog = static_cast<CDialog&>(d);
            act(dialog);
            // Pressing OK comes after the test's actions, so those actions are what the dialog
            // checks and stores. When a check refuses, the dialog stays open for the focus and
            // afterOk steps below.
            const int result = fOk ? CTestDialogDriver::Accept(d) : CTestDialogDriver::Reject(d);
            // The focus is read after OK, because a refusal puts the keyboard into the box it
            // names. The tests compare that box through focusedKey.
            focused = QApplication::focusWidget();
            // Each key is turned back into its control with Box, so a test names the expected box
            // with the same key it used for the edit. When several keys match, the last one wins.
            for (const QString& key : keys)
                if (Box(dialog, key) == focused)
                    focusedKey = key;
            if (afterOk)
                afterOk(dialog);
            return result;
        });
        // "Dog" and "Dogs" are the record names the dialog builds its captions from, such as "Edit
        // Settings (for 'Dog Details' window)" and "Select Dog".
        CDialog dialog(mode, &conf, &contexts, catalogue, "Dog", "Dogs");
        dialog.m_value = name;
        // The name and the caller's validators are set on the dialog's members before exec,
        // because the dialog checks the name only when OK is pressed.
        dialog.m_validators = validators;
        // A refusal is acknowledged as the user would, with OK.
        answerer.Answer(QMessageBox::Ok);
        // exec blocks until the queued handler accepts or rejects. Every check in act therefore
        // runs inside this call.
        const int result = dialog.exec();
        // The driver is a local that dies when Run returns. The pointer is cleared so no test can
        // reach it once the dialog has closed.
        driver = nullptr;
        // Only the shown text of each message box is kept. The tests compare it whole, or with
        // startsWith where a message ends in an example.
        for (const auto& shown : answerer.shown)
            warnings.append(shown.shownText);
        storedName = dialog.m_value;
        return result;
    }
};

// The boxes shown, as "Type display" / "Type edit", in the dialog's order.
QStringList ShownGroups(const CDialog& dialog)
{
    QStringList shown;
    // Visits the eight types in value order, so the list comes out in the dialog's type order. A
    // type shows at most a display group and then an edit group.
    for (int t = 0; t < 8; ++t)
    {
        const ECmnRegFieldType type = ECmnRegFieldType(t);
        // A group may be null where a type has none. isHidden reads the group's own hidden state,
        // so a group counts as shown by its own setting whatever its parents are doing.
        if (dialog.DisplayGroup(type) && !dialog.DisplayGroup(type)->isHidden())
            shown.append(TypeNames.at(t) + " display");
        if (dialog.EditGroup(type) && !dialog.EditGroup(type)->isHidden())
            shown.append(TypeNames.at(t) + " edit");
    }
    return shown;
}

// A checked, enabled button gives "on". An unchecked, disabled one gives "off,disabled". A widget
// that is not a button gives "enabled" or "disabled".
QString OnOff(QWidget* widget)
{
    QString state;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        state = button->isChecked() ? "on" : "off";
    if (!widget->isEnabled())
        state += state.isEmpty() ? "disabled" : ",disabled";
    return state.isEmpty() ? "enabled" : state;
}
}

// QTest data columns hold only types the meta-type system knows. These two declarations let the
// rows carry a check function and a whole configuration.
Q_DECLARE_METATYPE(std::function<void(CCmnRegFieldConf&)>)
Q_DECLARE_METATYPE(CCmnRegFieldConf)

class CCmnRegFieldConfDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once before the first test and cleanupTestCase once after the
    // last. Each _data slot fills the rows for the test slot of the same name, which then runs
    // once per row.
    void initTestCase();
    void cleanupTestCase();
    void groupsByTypeAndMode_data();
    void groupsByTypeAndMode();
    void defaultsAsLoaded();
    void enablingRules_data();
    void enablingRules();
    void store_data();
    void store();
    void storedValues_data();
    void storedValues();
    void typeChangedAndBackKeepsSettings();
    void storedNumbersNeverCut();
    void typedNumbersReadWhole_data();
    void typedNumbersReadWhole();
    void emptiedLimitsNoLongerApply_data();
    void emptiedLimitsNoLongerApply();
    void choiceValues();
    void bothDropDownListsLoadAsPrivate();
    void booleanDefaultFiledWhenChosen();
    void inbuiltFieldKeepsItsType();
    void nameValidatorsAndSystemNames();
    void spinBoxRanges();
    void spinBoxTypedTextRefused_data();
    void spinBoxTypedTextRefused();
    void spinBoxArrowStepsFromItsNumber_data();
    void spinBoxArrowStepsFromItsNumber();
    void cancelLeavesNothingChanged();
    void untouchedFieldStaysAsStored_data();
    void untouchedFieldStaysAsStored();
    void filedLabelsComparedTrimmed_data();
    void filedLabelsComparedTrimmed();
    void seenInEveryMode_data();
    void seenInEveryMode();
};

// The dialog's captions and its date parsing read the published application descriptor and the
// system settings, so both must exist before any test opens it.
void CCmnRegFieldConfDialogUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    CCmnSystemSettings::Create();
    // With this pattern the day and the month are optional. "17/05/1987" is read as 17 May 1987,
    // "05/2001" as May 2001, and "31/02/2020" is refused as past the end of February.
    CCmnSystemSettings::GetWritable()->SetDateEntryPattern(QStringLiteral("[[dd/]mm/]yyyy"));
}

void CCmnRegFieldConfDialogUiTest::cleanupTestCase()
{
    // Destroys the settings that initTestCase created, once every test has run.
    CCmnSystemSettings::Destroy();
}

void CCmnRegFieldConfDialogUiTest::groupsByTypeAndMode_data()
{
    // Modes 3 and 5 are system-field bit sets. The test checks Mode_Inbuilt in them to expect the
    // required box to be disabled.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("typeShown");
    QTest::addColumn<bool>("typeEnabled");
    QTest::addColumn<bool>("nameEditable");

    // An empty "picked" shows the dialog as it loads the stored type. A type name in "picked" is
    // chosen through the combo before the groups are read.
    QTest::newRow("user Text") << 0 << 0 << "" << QStringList{"Text display", "Text edit"} << "Text" << true << true;
    QTest::newRow("user picks Choice") << 0 << 0 << "Choice" << QStringList{"Choice edit"} << "Choice" << true << true;
    QTest::newRow("user picks Date") << 0 << 0 << "Date" << QStringList{"Date edit"} << "Date" << true << true;
    QTest::newRow("user Boolean") << 0 << 1 << "" << QStringList{"Boolean display", "Boolean edit"} << "Boolean"
                                  << true << true;
    QTest::newRow("user picks Integer") << 0 << 0 << "Integer" << QStringList{"Integer display", "Integer edit"}
                                        << "Integer" << true << true;
    QTest::newRow("user picks Multiline Text")
        << 0 << 0 << "Multiline" << QStringList{"Multiline display", "Multiline edit"} << "Multiline Text" << true
        << true;
    // The relation field shows no type groups at all, only the single "Inbuilt" entry in a
    // disabled combo, and its name is read only.
    QTest::newRow("relation system field") << 3 << 0 << "" << QStringList{} << "Inbuilt" << false << false;
    QTest::newRow("detail system field, Date") << 5 << 6 << "" << QStringList{"Date edit"} << "Date" << false
                                               << false;
    QTest::newRow("detail system field, Text") << 5 << 0 << "" << QStringList{"Text display", "Text edit"}
                                               << "Text" << false << false;
}

void CCmnRegFieldConfDialogUiTest::groupsByTypeAndMode()
{
    QFETCH(int, mode);
    QFETCH(int, storedType);
    QFETCH(QString, picked);
    QFETCH(QStringList, groups);
    QFETCH(QString, typeShown);
    QFETCH(bool, typeEnabled);
    QFETCH(bool, nameEditable);

    CRun run;
    run.mode = mode;
    // The stored type comes from a plain int column, so its value must follow the enum order that
    // TypeNames also uses.
    run.conf.nType = ECmnRegFieldType(storedType);
    run.Run(
        [&](CDialog& dialog) {
            if (!picked.isEmpty())
                Pick(dialog, TypeNamed(picked));
            // Choice and Date show only an edit group, while Text, Boolean, Integer and Multiline
            // show a display group and then an edit group.
            QCOMPARE(ShownGroups(dialog), groups);
            QCOMPARE(dialog.Controls().type->currentText(), typeShown);
            QCOMPARE(dialog.Controls().type->isEnabled(), typeEnabled);
            QCOMPARE(dialog.LineEdit()->isReadOnly(), !nameEditable);
            // The dialog creates the system note only for fields whose name cannot be edited, so a
            // null note goes with an editable name.
            QCOMPARE(dialog.Controls().systemNote != nullptr, !nameEditable);
            QCOMPARE(dialog.Controls().required->isEnabled(), !(mode & CDialog::Mode_Inbuilt));
            QVERIFY(dialog.Controls().keyField->isEnabled());
            QVERIFY(!dialog.Controls().contexts->GroupBox()->isHidden());
            if (!(mode & CDialog::Mode_Inbuilt))
            {
                // Only non-inbuilt fields have a Text edit group to read the title from; the
                // relation row shows no groups.
                QCOMPARE(dialog.EditGroup(CmnRegFieldType_Text)->title(),
                         QStringLiteral("Edit Settings (for 'Dog Details' window)"));
            }
            // TestShownCaption compares the caption as shown, which the key field's raw text need
            // not be.
            QCOMPARE(TestShownCaption(dialog.Controls().keyField->text()),
                     QStringLiteral("Show as a 'Key Field' in the 'Select Dog' window"));
        },
        false);
    // A QCOMPARE that fails inside the lambda only leaves the lambda and the dialog is still
    // cancelled. This check makes the test function end with the recorded failure too.
    QVERIFY(!QTest::currentTestFailed());
}

void CCmnRegFieldConfDialogUiTest::defaultsAsLoaded()
{
    // A default-constructed configuration is a new Text field. The checks read what the dialog
    // shows for it, and Cancel files nothing.
    CRun run;
    run.Run(
        [](CDialog& dialog) {
            const CDialog::CControls& c = dialog.Controls();
            QCOMPARE(c.type->currentText(), QStringLiteral("Text"));
            QVERIFY(c.privateList->isChecked());
            QVERIFY(!c.sharedList->isChecked());
            QVERIFY(!c.sharedListName->isEnabled());
            QVERIFY(c.wordWrap->isChecked());
            QVERIFY(c.keyField->isChecked());
            QVERIFY(c.formatParagraphs->isChecked());
            QVERIFY(!c.required->isChecked());
            QCOMPARE(c.trueLabel->text(), QStringLiteral("Yes"));
            QCOMPARE(c.falseLabel->text(), QStringLiteral("No"));
            QCOMPARE(c.notGivenLabel->text(), QStringLiteral("Not Given"));
            QVERIFY(c.defaultFalse->isChecked());
            QCOMPARE(c.textWidth->value(), 15);
            QCOMPARE(c.multilineWidth->value(), 30);
            QCOMPARE(c.multilineLines->value(), 3);
            QCOMPARE(c.number.precision->value(), 3);
            QCOMPARE(c.percentage.precision->value(), 2);
            // A new percentage field shows 0.00% to 100.00%, with its precision of 2, while the
            // integer and number limits and every default start empty.
            QCOMPARE(c.percentage.minimum->text(), QStringLiteral("0.00%"));
            QCOMPARE(c.percentage.maximum->text(), QStringLiteral("100.00%"));
            QCOMPARE(c.percentage.defaultValue->text(), QString());
            for (const CDialog::CNumberCtrls* n : {&c.integer, &c.number})
            {
                QCOMPARE(n->minimum->text(), QString());
                QCOMPARE(n->maximum->text(), QString());
                QCOMPARE(n->defaultValue->text(), QString());
            }
            QCOMPARE(TestShownCaption(dialog.PromptLabel()->text()), QStringLiteral("Name:"));
            QCOMPARE(dialog.LineEdit()->text(), QStringLiteral("Colour"));
            // Either test passes. The name box may own the focus inside the dialog without
            // QApplication reporting it as the focus widget yet, and the reverse.
            QVERIFY(dialog.LineEdit()->hasFocus() || QApplication::focusWidget() == dialog.LineEdit());
            QCOMPARE(dialog.HelpPageName(), QStringLiteral("CCmnRegFieldConfDialog.html"));
        },
        false);
    QVERIFY(!QTest::currentTestFailed());
}

void CCmnRegFieldConfDialogUiTest::enablingRules_data()
{
    // Actions: "Required", "Private", "Shared", "Editable" click the check box; "Style n"
    // chooses the n-th way of selecting a Choice value. The state reads
    // not-given label, editable values, private list, shared list, list name.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("state");

    // The state reads "caption label|editable private|shared name", where each word comes from
    // OnOff. The label is the not-given label and the name is the shared list's name.
    const QString start = "enabled enabled|off on|off disabled";
    // "Required" disables both the not-given caption and its label. Clicking it a second time
    // restores the loaded state.
    QTest::newRow("as loaded") << QStringList{} << start;
    QTest::newRow("required disables the not-given label")
        << QStringList{"Required"} << "disabled disabled|off on|off disabled";
    QTest::newRow("and unchecking enables it again")
        << QStringList{"Required", "Required"} << start;
    // Style 2 turns "Editable" from "on" into "off,disabled". Going back to style 0 enables it
    // unchecked, not checked as it was before.
    QTest::newRow("radio buttons uncheck and disable editable values")
        << QStringList{"Editable", "Style 2"} << "enabled enabled|off,disabled on|off disabled";
    QTest::newRow("back to the menu enables them unchecked")
        << QStringList{"Editable", "Style 2", "Style 0"} << start;
    QTest::newRow("a pulldown keeps them checked") << QStringList{"Editable"} << "enabled enabled|on on|off disabled";
    QTest::newRow("shared list unchecks the private one")
        << QStringList{"Shared"} << "enabled enabled|off off|on enabled";
    QTest::newRow("private list unchecks the shared one")
        << QStringList{"Shared", "Private"} << "enabled enabled|off on|off disabled";
    QTest::newRow("unchecking the shared list disables the name")
        << QStringList{"Shared", "Shared"} << "enabled enabled|off off|off disabled";
}

// Cancel closes the dialog afterwards, so the clicks only change what the dialog shows.
void CCmnRegFieldConfDialogUiTest::enablingRules()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, state);
    CRun run;
    run.Run(
        [&](CDialog& dialog) {
            const CDialog::CControls& c = dialog.Controls();
            for (const QString& action : actions)
            {
                // "Style " is six characters, so action.mid(6) of "Style 2" gives the index 2 for
                // the choice style combo.
                if (action == "Required")
                    c.required->click();
                else if (action == "Private")
                    c.privateList->click();
                else if (action == "Shared")
                    c.sharedList->click();
                else if (action == "Editable")
                    c.editableValues->click();
                else if (action.startsWith("Style "))
                    c.enumStyle->setCurrentIndex(action.mid(6).toInt());
            }
            // The two not-given widgets are joined with a space, and '|' separates them from the
            // Choice controls and the list controls, matching the state strings of the rows.
            const QString shown = QStringList{OnOff(c.notGivenCaption), OnOff(c.notGivenLabel)}.join(' ') + '|'
                + OnOff(c.editableValues) + ' ' + OnOff(c.privateList) + '|' + OnOff(c.sharedList) + ' '
                + OnOff(c.sharedListName);
            QCOMPARE(shown, state);
        },
        false);
    QVERIFY(!QTest::currentTestFailed());
}

void CCmnRegFieldConfDialogUiTest::store_data()
{
    // The field starts as a new field of the start type; the user makes the edits and
    // presses OK. A refusal names its message and the box that holds the keyboard; an
    // accepted store names option bits that must be set and bits that must be clear.
    QTest::addColumn<QString>("startType");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("clear");

    // The four limit messages are shared by the three numeric types. The same wording appears for
    // Integer, Number and Percentage.
    const QString minMax = "Maximum needs to be greater than the minimum.";
    const QString belowMin = "Default cannot be less than the minimum.";
    const QString aboveMax = "Default cannot be greater than the maximum.";
    const QString spin = "You must set the minimum and maximum value when using spin box style.";

    // Equal limits are refused, and the keyboard goes to the minimum. Where a default is also
    // given, the limits are checked before it.
    QTest::newRow("integer 5 to 5") << "Integer" << QStringList{"Integer.min=5", "Integer.max=5"} << minMax
                                    << "Integer.min" << 0 << 0;
    QTest::newRow("integer 5 to 10, default 5")
        << "Integer" << QStringList{"Integer.min=5", "Integer.max=10", "Integer.default=5"} << "" << ""
        << (RegFieldOpt_IntegerHasMinimum | RegFieldOpt_IntegerHasMaximum | RegFieldOpt_IntegerHasDefault
            | RegFieldOpt_HasDefault)
        << 0;
    QTest::newRow("integer default below the minimum")
        << "Integer" << QStringList{"Integer.min=10", "Integer.default=3"} << belowMin << "Integer.default" << 0 << 0;
    // The default 3 also lies below the minimum 10, but the crossed limits are reported first and
    // only one message is shown.
    QTest::newRow("wrong maximum is named first")
        << "Integer" << QStringList{"Integer.min=10", "Integer.max=2", "Integer.default=3"} << minMax << "Integer.min"
        << 0 << 0;
    QTest::newRow("integer default above the maximum")
        << "Integer" << QStringList{"Integer.max=10", "Integer.default=11"} << aboveMax << "Integer.default" << 0 << 0;
    QTest::newRow("integer spin box with a minimum only")
        << "Integer" << QStringList{"Integer.spin=1", "Integer.min=1"} << spin << "Integer.min" << 0 << 0;
    // The integer boxes are hidden on a Text field, yet what was typed into them is still filed,
    // without any check, as the spin box and minimum bits.
    QTest::newRow("the same on a text field is kept unchecked")
        << "Text" << QStringList{"Integer.spin=1", "Integer.min=1"} << "" << ""
        << (RegFieldOpt_IntegerUseSpinBox | RegFieldOpt_IntegerHasMinimum)
        << (RegFieldOpt_IntegerHasMaximum | RegFieldOpt_HasDefault);
    QTest::newRow("integer default alone")
        << "Integer" << QStringList{"Integer.default=-7"} << "" << ""
        << (RegFieldOpt_IntegerHasDefault | RegFieldOpt_HasDefault) << int(RegFieldOpt_IntegerHasMinimum);
    QTest::newRow("integer minimum that is no number")
        << "Integer" << QStringList{"Integer.min=ab"}
        << "Please enter a whole number in the 'Minimum' box, or leave it empty"
        << "Integer.min" << 0 << 0;
    QTest::newRow("integer default with decimals")
        << "Integer" << QStringList{"Integer.default=2.5"}
        << "Please enter a whole number in the 'Default' box, or leave it empty" << "Integer.default" << 0 << 0;
    QTest::newRow("number minimum that is no number")
        << "Number" << QStringList{"Number.min=abc"} << "Please enter a number in the 'Minimum' box, or leave it empty"
        << "Number.min" << 0 << 0;
    QTest::newRow("percentage maximum that is no number")
        << "Percentage" << QStringList{"Percentage.max=lots"}
        << "Please enter a number in the 'Maximum' box, or leave it empty"
        << "Percentage.max" << 0 << 0;
    // A new field starts with a percentage maximum of 100%, so that bit stays set. The bad text in
    // hidden boxes is neither refused nor filed.
    QTest::newRow("no number under a hidden type changes nothing")
        << "Text" << QStringList{"Number.min=abc", "Percentage.max=x"} << "" << ""
        << int(RegFieldOpt_PercentageHasMaximum) << int(RegFieldOpt_NumberHasMinimum);
    QTest::newRow("number minimum equal to the maximum")
        << "Number" << QStringList{"Number.min=1.5", "Number.max=1.5"} << minMax << "Number.min" << 0 << 0;
    QTest::newRow("number default equal to a limit")
        << "Number" << QStringList{"Number.min=1.5", "Number.max=2", "Number.default=2"} << "" << ""
        << (RegFieldOpt_NumberHasDefault | RegFieldOpt_HasDefault) << 0;
    QTest::newRow("percentage default below the minimum")
        << "Percentage" << QStringList{"Percentage.default=-1%"} << belowMin << "Percentage.default" << 0 << 0;
    QTest::newRow("percentage emptied limits")
        << "Percentage" << QStringList{"Percentage.min=", "Percentage.max="} << "" << ""
        << 0 << (RegFieldOpt_PercentageHasMinimum | RegFieldOpt_PercentageHasMaximum | RegFieldOpt_HasDefault);
    // With the maximum emptied, only the minimum is left. The spin box needs both limits, and the
    // keyboard goes to the minimum box.
    QTest::newRow("percentage spin box without limits")
        << "Percentage" << QStringList{"Percentage.spin=1", "Percentage.max="} << spin << "Percentage.min" << 0 << 0;

    QTest::newRow("boolean labels alike") << "Boolean" << QStringList{"Boolean.true=Yes", "Boolean.false=Yes"}
                                          << "The 'True' and 'False' labels need to differ" << "Boolean.true" << 0
                                          << 0;
    QTest::newRow("boolean labels alike after trimming")
        << "Boolean" << QStringList{"Boolean.true= Yes ", "Boolean.false=Yes"}
        << "The 'True' and 'False' labels need to differ" << "Boolean.true" << 0 << 0;
    // Labels are compared after trimming but with their case kept, so "yes" and "Yes" differ and
    // are accepted.
    QTest::newRow("boolean labels differing in case") << "Boolean" << QStringList{"Boolean.true=yes",
                                                                                  "Boolean.false=Yes"}
                                                      << "" << "" << 0 << 0;
    // " " trims to nothing, so the false label is refused as empty, with the keyboard in that box.
    QTest::newRow("boolean empty label") << "Boolean" << QStringList{"Boolean.false= "} << "This box may not be empty"
                                         << "Boolean.false" << 0 << 0;
    QTest::newRow("boolean defaulting to false")
        << "Boolean" << QStringList{"Boolean.defaultTrue=1", "Boolean.defaultFalse=1"} << "" << ""
        << (RegFieldOpt_DefaultFalse | RegFieldOpt_HasDefault) << (RegFieldOpt_DefaultTrue | RegFieldOpt_DefaultNotGiven);
    // Left alone, a field without a yes/no default keeps none: its new records stay
    // without a value, as before.
    QTest::newRow("boolean without a default left alone")
        << "Boolean" << QStringList{} << "" << "" << 0
        << (RegFieldOpt_DefaultFalse | RegFieldOpt_DefaultTrue | RegFieldOpt_DefaultNotGiven | RegFieldOpt_HasDefault);
    QTest::newRow("boolean defaulting to true") << "Boolean" << QStringList{"Boolean.defaultTrue=1"} << "" << ""
                                                << (RegFieldOpt_DefaultTrue | RegFieldOpt_HasDefault)
                                                << int(RegFieldOpt_DefaultFalse);
    // Not-given is filed with its own bit, but unlike true and false it does not set HasDefault.
    QTest::newRow("boolean defaulting to not given")
        << "Boolean" << QStringList{"Boolean.defaultNotGiven=1"} << "" << "" << int(RegFieldOpt_DefaultNotGiven)
        << (RegFieldOpt_DefaultFalse | RegFieldOpt_HasDefault);
    QTest::newRow("the same as text gets no default")
        << "Text" << QStringList{} << "" << "" << 0 << (RegFieldOpt_DefaultFalse | RegFieldOpt_HasDefault);
    QTest::newRow("emptied boolean label under a text field")
        << "Text" << QStringList{"Boolean.true="} << "" << "" << 0 << 0;

    QTest::newRow("text default") << "Text" << QStringList{"Text.default=  Black "} << "" << ""
                                  << int(RegFieldOpt_HasDefault) << 0;
    QTest::newRow("date that is no date")
        << "Date" << QStringList{"Date.default=32/13/2001"} << "Please enter a correctly formatted date, e.g. '"
        << "Date.default" << 0 << 0;
    // The message names the month's length, 29 days for February 2020, rather than the format
    // example that "32/13/2001" gets.
    QTest::newRow("date past its month's end")
        << "Date" << QStringList{"Date.default=31/02/2020"} << "February 2020 has 29 days: '31/02/2020' is not a date"
        << "Date.default" << 0 << 0;
    QTest::newRow("no date under a hidden type") << "Text" << QStringList{"Date.default=never"} << "" << "" << 0
                                                 << int(RegFieldOpt_HasDefault);
    QTest::newRow("date default") << "Date" << QStringList{"Date.default=05/2001"} << "" << ""
                                  << int(RegFieldOpt_HasDefault) << 0;
    QTest::newRow("date without default") << "Date" << QStringList{"Date.default="} << "" << "" << 0
                                          << int(RegFieldOpt_HasDefault);
    QTest::newRow("multiline default") << "Multiline" << QStringList{"Multiline.default=\n Two\nlines \n"} << "" << ""
                                       << int(RegFieldOpt_HasDefault) << 0;
    QTest::newRow("choice without values") << "Choice" << QStringList{} << "" << "" << 0 << int(RegFieldOpt_HasDefault);
    QTest::newRow("required") << "Text" << QStringList{"required=1"} << "" << "" << int(RegFieldOpt_Required) << 0;
}

void CCmnRegFieldConfDialogUiTest::store()
{
    QFETCH(QString, startType);
    QFETCH(QStringList, edits);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    QFETCH(int, set);
    QFETCH(int, clear);

    CRun run;
    run.conf.nType = TypeNamed(startType);
    // A stale "has default" bit of an earlier type must go.
    run.conf.nOptions |= RegFieldOpt_HasDefault;
    // The copy is taken after the stale bit is set, so an accepted row can show that the type
    // itself was never changed.
    const CCmnRegFieldConf before = run.conf;
    // The row's focus key is the only key matched. For accepted rows it is empty and plays no
    // part.
    const int result = run.Run([&](CDialog& dialog) { Apply(dialog, edits); }, true, {focus});
    if (warning.isEmpty())
    {
        QCOMPARE(run.warnings, QStringList());
        QCOMPARE(result, int(QDialog::Accepted));
        // Every bit in set must be on and every bit in clear must be off. Bits named in neither
        // mask are not checked.
        QCOMPARE(run.conf.nOptions & set, set);
        QCOMPARE(run.conf.nOptions & clear, 0);
        QCOMPARE(run.conf.nType, before.nType);
    }
    else
    {
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(run.warnings.size(), 1);
        // Only the start is compared, because the date message goes on with an example that
        // follows the date pattern.
        QVERIFY2(run.warnings.first().startsWith(warning), qPrintable(run.warnings.first()));
        QCOMPARE(run.focusedKey, focus);
    }
}

void CCmnRegFieldConfDialogUiTest::storedValues_data()
{
    QTest::addColumn<QString>("startType");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<std::function<void(CCmnRegFieldConf&)>>("check");

    // "25" and " 25 % " are both read as 25 percent and filed as the fraction 0.25.
    QTest::newRow("percentage 25") << "Percentage" << QStringList{"Percentage.default=25"}
                                   << std::function<void(CCmnRegFieldConf&)>(
                                          [](CCmnRegFieldConf& c) { QCOMPARE(c.rPercentageDefault, 0.25f); });
    QTest::newRow("percentage 25%") << "Percentage" << QStringList{"Percentage.default= 25 % "}
                                    << std::function<void(CCmnRegFieldConf&)>(
                                           [](CCmnRegFieldConf& c) { QCOMPARE(c.rPercentageDefault, 0.25f); });
    // Every text box is filed trimmed, the multiline default too: "\n a \n" becomes "a".
    QTest::newRow("texts trimmed") << "Text"
                                   << QStringList{"Text.default=  Black ", "Text.sharedName= Colours ",
                                                  "Integer.suffix= kg ", "Multiline.default=\n a \n"}
                                   << std::function<void(CCmnRegFieldConf&)>([](CCmnRegFieldConf& c) {
                                          QCOMPARE(c.strTextDefault, QStringLiteral("Black"));
                                          QCOMPARE(c.strSharedLookupList, QStringLiteral("Colours"));
                                          QCOMPARE(c.strIntegerSuffix, QStringLiteral("kg"));
                                          QCOMPARE(c.strMultilineDefault, QStringLiteral("a"));
                                      });
    // The typed date follows the dd/mm/yyyy pattern set in initTestCase, and the check prints it
    // back in a fixed year-month-day form.
    QTest::newRow("date in the user's pattern")
        << "Date" << QStringList{"Date.default=17/05/1987"} << std::function<void(CCmnRegFieldConf&)>([](CCmnRegFieldConf& c) {
               QCOMPARE(c.dtDateDefault.ToString(QStringLiteral("yyyy-mm-dd"), ECmnCalendar::Gregorian),
                        QStringLiteral("1987-05-17"));
           });
    QTest::newRow("emptied date") << "Date" << QStringList{"Date.default="}
                                  << std::function<void(CCmnRegFieldConf&)>(
                                         [](CCmnRegFieldConf& c) { QVERIFY(c.dtDateDefault.IsEmpty()); });
    QTest::newRow("shared list chosen") << "Text" << QStringList{"Text.shared=1", "Text.sharedName=Colours"}
                                        << std::function<void(CCmnRegFieldConf&)>([](CCmnRegFieldConf& c) {
                                               QVERIFY(c.HasOption(RegFieldOpt_UsesSharedLookupList));
                                               QVERIFY(!c.HasOption(RegFieldOpt_PrivateLookupList));
                                           });
}

void CCmnRegFieldConfDialogUiTest::storedValues()
{
    QFETCH(QString, startType);
    QFETCH(QStringList, edits);
    QFETCH(std::function<void(CCmnRegFieldConf&)>, check);
    CRun run;
    run.conf.nType = TypeNamed(startType);
    // The date default starts as today, so the "emptied date" row shows that clearing the box
    // empties a date that was there.
    run.conf.dtDateDefault = CCmnDate::Today();
    QCOMPARE(run.Run([&](CDialog& dialog) { Apply(dialog, edits); }), int(QDialog::Accepted));
    check(run.conf);
}

void CCmnRegFieldConfDialogUiTest::typeChangedAndBackKeepsSettings()
{
    CRun run;
    run.conf.nType = CmnRegFieldType_Choice;
    run.conf.lstChoiceValues = QStringList{"Red", "Green", "Blue"};
    run.conf.strChoiceDefault = "Green";
    run.conf.nEnumUserInterfaceStyle = CmnRegEnumUiStyle_Radio2Columns;
    run.conf.nIntegerMinimum = 4;
    // The integer minimum and the yes/no default belong to types the field does not have. They
    // must survive the trip through Text and back.
    run.conf.nOptions |= RegFieldOpt_IntegerHasMinimum | RegFieldOpt_HasDefault | RegFieldOpt_DefaultFalse;
    CCmnRegFieldConf original = run.conf;

    // Picked as Text, the field keeps every Choice setting. Only HasDefault drops, because a Text
    // field with an empty default has none.
    QCOMPARE(run.Run([](CDialog& dialog) { Pick(dialog, CmnRegFieldType_Text); }), int(QDialog::Accepted));
    QCOMPARE(run.conf.nType, CmnRegFieldType_Text);
    QCOMPARE(run.conf.lstChoiceValues, original.lstChoiceValues);
    QCOMPARE(run.conf.strChoiceDefault, QStringLiteral("Green"));
    QCOMPARE(run.conf.nEnumUserInterfaceStyle, CmnRegEnumUiStyle_Radio2Columns);
    QCOMPARE(run.conf.nIntegerMinimum, 4);
    QVERIFY(!run.conf.HasOption(RegFieldOpt_HasDefault));

    QCOMPARE(run.Run([](CDialog& dialog) { Pick(dialog, CmnRegFieldType_Choice); }), int(QDialog::Accepted));
    // Picking Choice again in a second run restores HasDefault from the kept choice default, so
    // the whole configuration equals the original.
    QCOMPARE(run.conf, original);
}

void CCmnRegFieldConfDialogUiTest::storedNumbersNeverCut()
{
    // A stored minimum longer than the box's five characters is shown whole and stored
    // back as it was; numbers shown with fewer decimals than they hold keep them.
    CRun run;
    run.conf.nType = CmnRegFieldType_Integer;
    // -100000 is seven characters, longer than the five the comment gives the box, and must be
    // shown whole.
    run.conf.nIntegerMinimum = -100000;
    run.conf.dNumberMinimum = 1.23456;
    run.conf.dNumberDefault = 2.5;
    run.conf.rPercentageMinimum = 0.123456f;
    run.conf.nNumberPrecision = 3;
    run.conf.nPercentagePrecision = 3;
    run.conf.nOptions |= RegFieldOpt_IntegerHasMinimum | RegFieldOpt_NumberHasMinimum | RegFieldOpt_NumberHasDefault
        | RegFieldOpt_DefaultFalse;
    const CCmnRegFieldConf before = run.conf;
    run.Run([](CDialog& dialog) {
        const CDialog::CControls& c = dialog.Controls();
        QCOMPARE(c.integer.minimum->text(), QStringLiteral("-100000"));
        // The boxes show 1.23456 with 3 decimals and 0.123456 as 12.346%. Left untouched, the full
        // values are filed back rather than the rounded texts.
        QCOMPARE(c.number.minimum->text(), QStringLiteral("1.235"));
        QCOMPARE(c.number.defaultValue->text(), QStringLiteral("2.500"));
        QCOMPARE(c.percentage.minimum->text(), QStringLiteral("12.346%"));
    });
    QCOMPARE(run.conf.nIntegerMinimum, before.nIntegerMinimum);
    QCOMPARE(run.conf.dNumberMinimum, before.dNumberMinimum);
    QCOMPARE(run.conf.rPercentageMinimum, before.rPercentageMinimum);
    QCOMPARE(run.conf, before);

    // Typed into an empty box, every box keeps every key typed.
    CRun typed;
    typed.Run(
        [](CDialog& dialog) {
            for (const CDialog::CNumberCtrls* n :
                 {&dialog.Controls().integer, &dialog.Controls().number, &dialog.Controls().percentage})
            {
                for (QLineEdit* edit : {n->minimum, n->maximum, n->defaultValue})
                {
                    // All nine limit and default boxes get the seven digits, and each must hold
                    // every one of them. The run is cancelled, so nothing is stored.
                    edit->clear();
                    QTest::keyClicks(edit, QStringLiteral("1234567"));
                }
                QCOMPARE(n->minimum->text(), QStringLiteral("1234567"));
                QCOMPARE(n->maximum->text(), QStringLiteral("1234567"));
                QCOMPARE(n->defaultValue->text(), QStringLiteral("1234567"));
            }
        },
        false);
    QVERIFY(!QTest::currentTestFailed());
}

void CCmnRegFieldConfDialogUiTest::typedNumbersReadWhole_data()
{
    // Keys typed into one of the limit and default boxes of a new field of the box's
    // type, then OK. Every key stays in the box; the text is read whole, as every box
    // that takes a number reads it. Accepted, the number is stored with its bit;
    // refused, the message names the box and the true reason, the window stays open
    // with the text as typed and the keyboard in the box, and nothing is stored.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<double>("stored");

    // Twenty nines, beyond the range of every numeric type's boxes.
    const QString twenty = QStringLiteral("99999999999999999999");
    const auto whole = [](const char* box) {
        return QStringLiteral("Please enter a whole number in the '%1' box, or leave it empty").arg(box);
    };
    const auto number = [](const char* box) {
        return QStringLiteral("Please enter a number in the '%1' box, or leave it empty").arg(box);
    };
    // The integer maximum shown is 2147483647, the largest 32-bit int, while the minimum message
    // further down names -2147483647.
    const QString intMax = QStringLiteral("Maximum value 2147483647 expected in the 'Maximum' box");
    struct SText
    {
        const char* name;
        QString text;
    };
    // The texts every kind of box is given, with what a whole-number box makes of
    // them (NaN: refused as no number).
    const double no = qQNaN();
    // Each pair holds the row's name and text with the integer value expected, where NaN means
    // refused. A comma passes only as a thousands grouping, "1,000" giving 1000, and "10.0" is
    // refused as not whole.
    const QList<QPair<SText, double>> texts{
        {{"2,5", "2,5"}, no},           {{"5,", "5,"}, no},          {{",5", ",5"}, no},
        {{"1,000", "1,000"}, 1000},     {{"1,0,0", "1,0,0"}, no},    {{"10.0", "10.0"}, no},
        {{"1e3", "1e3"}, no},           {{"0x10", "0x10"}, no},      {{"arabic-indic 3", QString(QChar(0x0663))}, 3},
        {{"nan", "nan"}, no},           {{"inf", "inf"}, no},        {{"-12", "-12"}, -12},
        {{"1.000", "1.000"}, no}};
    for (const auto& row : texts)
    {
        const bool fNumber = !qIsNaN(row.second);
        // Each text becomes an "integer maximum" row. A refused text expects the whole-number
        // message naming the Maximum box.
        QTest::addRow("integer maximum %s", row.first.name)
            << "Integer.max" << row.first.text << (fNumber ? QString() : whole("Maximum")) << row.second;
    }
    QTest::newRow("integer maximum 20 digits") << "Integer.max" << twenty << intMax << no;
    QTest::newRow("integer maximum one past 32 bits") << "Integer.max" << "2147483648" << intMax << no;
    QTest::newRow("integer maximum at 32 bits") << "Integer.max" << "2147483647" << "" << 2147483647.0;
    QTest::newRow("integer default 20 digits")
        << "Integer.default" << twenty << "Maximum value 2147483647 expected in the 'Default' box" << no;
    QTest::newRow("integer default arabic-indic 3") << "Integer.default" << QString(QChar(0x0663)) << "" << 3.0;
    // A minus sign before the twenty nines gives the lower-limit message instead.
    QTest::newRow("integer minimum 20 digits below")
        << "Integer.min" << "-" + twenty << "Minimum value -2147483647 expected in the 'Minimum' box" << no;
    QTest::newRow("integer minimum longer than five characters") << "Integer.min" << "-1000000" << "" << -1000000.0;
    QTest::newRow("integer minimum 10.0") << "Integer.min" << "10.0" << whole("Minimum") << no;

    QTest::newRow("number maximum 2,5") << "Number.max" << "2,5" << number("Maximum") << no;
    QTest::newRow("number maximum 2.5") << "Number.max" << "2.5" << "" << 2.5;
    QTest::newRow("number maximum 1,000.5") << "Number.max" << "1,000.5" << "" << 1000.5;
    // In number boxes the point is the decimal point whatever the locale, so "1.000" is 1.0 and
    // "1,000.5" is 1000.5, while "1.000,5" is refused.
    QTest::newRow("number maximum 1.000") << "Number.max" << "1.000" << "" << 1.0;
    QTest::newRow("number maximum 1.000,5") << "Number.max" << "1.000,5" << number("Maximum") << no;
    QTest::newRow("number maximum 1e3") << "Number.max" << "1e3" << number("Maximum") << no;
    QTest::newRow("number maximum nan") << "Number.max" << "nan" << number("Maximum") << no;
    // The number limits are shown with the new field's three decimals, and a percentage's with
    // two.
    QTest::newRow("number maximum 20 digits")
        << "Number.max" << twenty << "Please enter at most 1000000000000.000 in the 'Maximum' box" << no;
    QTest::newRow("number minimum 20 digits below")
        << "Number.min" << "-" + twenty << "Please enter at least -1000000000000.000 in the 'Minimum' box" << no;

    QTest::newRow("percentage maximum 20 digits")
        << "Percentage.max" << twenty << "Please enter at most 100000000.00% in the 'Maximum' box" << no;
    QTest::newRow("percentage maximum 20 digits with %")
        << "Percentage.max" << twenty + "%" << "Please enter at most 100000000.00% in the 'Maximum' box" << no;
    // The row names this text arabic-indic 50 followed by '%'. It is expected to be filed as the
    // fraction 0.5.
    QTest::newRow("percentage maximum arabic-indic 50")
        << "Percentage.max" << QString(QChar(0x0665)) + QChar(0x0660) + "%" << "" << 0.5;
    QTest::newRow("percentage maximum 2,5") << "Percentage.max" << "2,5" << number("Maximum") << no;
    QTest::newRow("percentage default 0x10") << "Percentage.default" << "0x10" << number("Default") << no;
}

void CCmnRegFieldConfDialogUiTest::typedNumbersReadWhole()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(double, stored);

    CRun run;
    // The field's type is the key's prefix, so the typed box belongs to the shown type and is
    // checked on OK.
    run.conf.nType = TypeNamed(key.section('.', 0, 0));
    const CCmnRegFieldConf before = run.conf;
    QString shown;
    QString selected;
    // Reads the box after OK while the dialog still exists, to show that a refusal keeps the text
    // and selects all of it.
    run.afterOk = [&](CDialog& dialog) {
        auto* edit = qobject_cast<QLineEdit*>(Box(dialog, key));
        shown = edit->text();
        selected = edit->selectedText();
    };
    const int result = run.Run(
        [&](CDialog& dialog) {
            auto* edit = qobject_cast<QLineEdit*>(Box(dialog, key));
            QVERIFY(edit);
            edit->setFocus();
            edit->selectAll();
            // Typing replaces the selected text. The comparison after it shows that no key was
            // dropped by the box.
            TestTypeText(edit, typed);
            QCOMPARE(edit->text(), typed);
        },
        true, {key});
    if (warning.isEmpty())
    {
        QCOMPARE(run.warnings, QStringList());
        QCOMPARE(result, int(QDialog::Accepted));
        const QString box = key.section('.', 1);
        const QString type = key.section('.', 0, 0);
        double value = 0;
        int bit = 0;
        if (type == "Integer")
        {
            // Picks the filed member and its bit by the box name. An integer is widened to double
            // so one tolerance serves every type.
            value = box == "min" ? run.conf.nIntegerMinimum
                    : box == "max" ? run.conf.nIntegerMaximum : run.conf.nIntegerDefault;
            bit = box == "min" ? RegFieldOpt_IntegerHasMinimum
                  : box == "max" ? RegFieldOpt_IntegerHasMaximum : RegFieldOpt_IntegerHasDefault;
        }
        else if (type == "Number")
        {
            value = box == "min" ? run.conf.dNumberMinimum
                    : box == "max" ? run.conf.dNumberMaximum : run.conf.dNumberDefault;
            bit = box == "min" ? RegFieldOpt_NumberHasMinimum
                  : box == "max" ? RegFieldOpt_NumberHasMaximum : RegFieldOpt_NumberHasDefault;
        }
        else
        {
            value = box == "min" ? run.conf.rPercentageMinimum
                    : box == "max" ? run.conf.rPercentageMaximum : run.conf.rPercentageDefault;
            bit = box == "min" ? RegFieldOpt_PercentageHasMinimum
                  : box == "max" ? RegFieldOpt_PercentageHasMaximum : RegFieldOpt_PercentageHasDefault;
        }
        // The tolerance covers percentages, which are filed as floats, so 0.5 and the like compare
        // within 1e-6 of the expected double.
        QVERIFY2(qAbs(value - stored) < 1e-6, qPrintable(QString::number(value, 'g', 17)));
        QVERIFY(run.conf.HasOption(bit));
        return;
    }
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(run.warnings, QStringList{warning});
    QCOMPARE(run.focusedKey, key);
    QCOMPARE(shown, typed);
    // The whole typed text is selected, so the user can type over it at once.
    QCOMPARE(selected, typed);
    // before was taken after the type was set, so a refusal must leave the configuration exactly
    // as it started.
    QCOMPARE(run.conf, before);
}

void CCmnRegFieldConfDialogUiTest::emptiedLimitsNoLongerApply_data()
{
    // A field's limits as filed, the boxes the user empties (or leaves) in the
    // dialog, then a number typed into the field in a record: a limit emptied no
    // longer applies, one left still does. A file's limits without their bits apply
    // where the minimum lies below the maximum; the dialog shows them, and keeps them
    // when left alone.
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("shown"); // the minimum and maximum boxes as loaded
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // the record's refusal, empty for none

    // Builds an integer field with the given option bits and limits, so rows can file limits with
    // or without their bits.
    const auto integer = [](int options, int minimum, int maximum) {
        CCmnRegFieldConf conf(CmnRegFieldType_Integer, options);
        conf.nIntegerMinimum = minimum;
        conf.nIntegerMaximum = maximum;
        return conf;
    };
    const int both = RegFieldOpt_IntegerHasMinimum | RegFieldOpt_IntegerHasMaximum;
    // Emptied limits no longer apply. 15 is over the old maximum of 8 and -3 is under the old
    // minimum of 0, yet both are accepted.
    QTest::newRow("both emptied") << integer(both, 0, 8) << QStringList{"Integer.min=", "Integer.max="}
                                  << QStringList{"0", "8"} << "15" << "";
    QTest::newRow("both emptied, below the old minimum")
        << integer(both, 0, 8) << QStringList{"Integer.min=", "Integer.max="} << QStringList{"0", "8"} << "-3" << "";
    QTest::newRow("maximum emptied") << integer(both, 0, 8) << QStringList{"Integer.max="} << QStringList{"0", "8"}
                                     << "15" << "";
    QTest::newRow("maximum emptied, minimum still applies")
        << integer(both, 0, 8) << QStringList{"Integer.max="} << QStringList{"0", "8"} << "-1"
        << "<p>Minimum value 0 expected in the 'Litters' box</p>";
    QTest::newRow("minimum emptied") << integer(both, 2, 8) << QStringList{"Integer.min="} << QStringList{"2", "8"}
                                     << "1" << "";
    QTest::newRow("minimum emptied, maximum still applies")
        << integer(both, 2, 8) << QStringList{"Integer.min="} << QStringList{"2", "8"} << "15"
        << "<p>Maximum value 8 expected in the 'Litters' box</p>";
    QTest::newRow("left alone") << integer(both, 0, 8) << QStringList{} << QStringList{"0", "8"} << "15"
                                << "<p>Maximum value 8 expected in the 'Litters' box</p>";
    // Limits 1 and 10 filed without their bits still show, and still refuse 11. Emptying the
    // maximum keeps only the minimum, which refuses 0.
    QTest::newRow("filed without bits, left alone")
        << integer(0, 1, 10) << QStringList{} << QStringList{"1", "10"} << "11"
        << "<p>Maximum value 10 expected in the 'Litters' box</p>";
    QTest::newRow("filed without bits, maximum emptied")
        << integer(0, 1, 10) << QStringList{"Integer.max="} << QStringList{"1", "10"} << "11" << "";
    QTest::newRow("filed without bits, minimum kept") << integer(0, 1, 10) << QStringList{"Integer.max="}
                                                      << QStringList{"1", "10"} << "0"
                                                      << "<p>Minimum value 1 expected in the 'Litters' box</p>";
    // Limits 0 and 0 do not have the minimum below the maximum, so the boxes load empty and 15 is
    // accepted.
    QTest::newRow("filed without limits") << integer(0, 0, 0) << QStringList{} << QStringList{"", ""} << "15" << "";

    // Precision 1 makes the limits 14 and 22 show as "14.0" and "22.0", both in the dialog and in
    // the record's refusal.
    CCmnRegFieldConf number(CmnRegFieldType_Number, RegFieldOpt_NumberHasMinimum | RegFieldOpt_NumberHasMaximum);
    number.dNumberMinimum = 14;
    number.dNumberMaximum = 22;
    number.nNumberPrecision = 1;
    QTest::newRow("number both emptied") << number << QStringList{"Number.min=", "Number.max="}
                                         << QStringList{"14.0", "22.0"} << "30" << "";
    QTest::newRow("number maximum emptied") << number << QStringList{"Number.max="} << QStringList{"14.0", "22.0"}
                                            << "3" << "<p>Please enter at least 14.0 in the 'Litters' box</p>";
    // A new percentage field has 0 % to 100 %.
    CCmnRegFieldConf percentage(CmnRegFieldType_Percentage, 0);
    QTest::newRow("percentage both emptied") << percentage << QStringList{"Percentage.min=", "Percentage.max="}
                                             << QStringList{"0.00%", "100.00%"} << "150%" << "";
    QTest::newRow("percentage maximum emptied")
        << percentage << QStringList{"Percentage.max="} << QStringList{"0.00%", "100.00%"} << "-5%"
        << "<p>Please enter at least 0.00% in the 'Litters' box</p>";
}

void CCmnRegFieldConfDialogUiTest::emptiedLimitsNoLongerApply()
{
    QFETCH(CCmnRegFieldConf, conf);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, shown);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    CRun run;
    run.conf = conf;
    run.name = QStringLiteral("Litters");
    // The type's name is the prefix of the field's min and max box keys, and it comes from
    // TypeNames by position.
    const QString type = TypeNames.at(conf.nType);
    QStringList loaded;
    // The texts are read before Apply changes them, so they show what the dialog loaded from the
    // filed configuration.
    QCOMPARE(run.Run([&](CDialog& dialog) {
        loaded = QStringList{qobject_cast<QLineEdit*>(Box(dialog, type + ".min"))->text(),
                             qobject_cast<QLineEdit*>(Box(dialog, type + ".max"))->text()};
        Apply(dialog, edits);
    }),
             int(QDialog::Accepted));
    QCOMPARE(run.warnings, QStringList());
    QCOMPARE(loaded, shown);

    // The field in a record, its number typed into its box.
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    QWidget host;
    // Builds the record's edit controls from the configuration the dialog just filed, under a
    // local host widget. The field's name "Litters" is the one the refusals name.
    CCmnRegFieldEditCtrls ctrls = run.conf.CreateEditCtrls(true, run.name, QString(), nullptr, nullptr, &host);
    QVERIFY(ctrls.lineEdit);
    QVariant value;
    // The first exchange, made with false, fills the box from the empty value. setText then
    // replaces it with the typed number.
    CCmnDataExchange load(false);
    QVERIFY(run.conf.DataExchange(load, value, ctrls));
    ctrls.lineEdit->setText(typed);
    // The second exchange, made with true, reads the box back into value, showing a message box
    // when the number breaks a limit that still applies.
    CCmnDataExchange save(true);
    const bool fStored = run.conf.DataExchange(save, value, ctrls);
    QCOMPARE(answerer.shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(answerer.shown.first().text, message);
    // A refusal leaves value invalid and the exchange reports false. An accepted number makes both
    // true.
    QCOMPARE(fStored, message.isEmpty());
    QCOMPARE(value.isValid(), message.isEmpty());
}

void CCmnRegFieldConfDialogUiTest::choiceValues()
{
    CRun run;
    run.conf.nType = CmnRegFieldType_Choice;
    // The empty value and the second "Red" are not listed. The default is marked with '*', so the
    // rows read Red, Green*, Blue.
    run.conf.lstChoiceValues = QStringList{"Red", "Green", "", "Red", "Blue"};
    run.conf.strChoiceDefault = "Green";
    run.Run([](CDialog& dialog) {
        TCmnNamedItemsUnsortedListCtrl<int>* values = dialog.Controls().choiceValues;
        QStringList rows;
        for (int i = 0; i < values->ListWidget()->count(); ++i)
            rows.append(values->ListWidget()->item(i)->text());
        // The tag button's caption follows the current row: "Set Default" with no row current,
        // "Clear Default" on the default's row.
        QCOMPARE(rows, (QStringList{"Red", "Green*", "Blue"}));
        QCOMPARE(values->TagButton()->text(), QStringLiteral("Set Default"));
        values->ListWidget()->setCurrentRow(1);
        // Clicking "Clear Default" on Green leaves no default, so HasDefault is filed clear.
        QCOMPARE(values->TagButton()->text(), QStringLiteral("Clear Default"));
        values->TagButton()->click();
        // Blue to the top.
        values->ListWidget()->setCurrentRow(2);
        // Blue is on row 2, and two moves up bring it to row 0, so the values are filed as Blue,
        // Red, Green.
        values->UpButton()->click();
        values->UpButton()->click();
    });
    QCOMPARE(run.conf.lstChoiceValues, (QStringList{"Blue", "Red", "Green"}));
    QCOMPARE(run.conf.strChoiceDefault, QString());
    QVERIFY(!run.conf.HasOption(RegFieldOpt_HasDefault));

    // A new value comes after the current one and can be made the default.
    QString title;
    run.Run([&](CDialog& dialog) {
        TCmnNamedItemsUnsortedListCtrl<int>* values = dialog.Controls().choiceValues;
        // Blue is made current so the new value goes in after it, as the second entry.
        values->ListWidget()->setCurrentRow(0);
        // The add button opens a modal string dialog, so its handler is queued on the running
        // driver before the click.
        run.driver->Then([&](QDialog& d) {
            auto& ask = static_cast<CCmnGetStringDialog&>(d);
            title = ask.windowTitle();
            ask.LineEdit()->setText(QStringLiteral("Brindle"));
            return CTestDialogDriver::Accept(d);
        });
        values->AddButton()->click();
        values->TagButton()->click();
    });
    QCOMPARE(title, QStringLiteral("Add Choice"));
    // Brindle goes in after the current Blue and becomes current. The tag click then makes it the
    // default and sets HasDefault.
    QCOMPARE(run.conf.lstChoiceValues, (QStringList{"Blue", "Brindle", "Red", "Green"}));
    QCOMPARE(run.conf.strChoiceDefault, QStringLiteral("Brindle"));
    QVERIFY(run.conf.HasOption(RegFieldOpt_HasDefault));
}

void CCmnRegFieldConfDialogUiTest::bothDropDownListsLoadAsPrivate()
{
    CRun run;
    // Both list bits are filed. The dialog shows only the private list checked and the shared name
    // disabled, while keeping the name.
    run.conf.nOptions |= RegFieldOpt_PrivateLookupList | RegFieldOpt_UsesSharedLookupList;
    run.conf.strSharedLookupList = "Colours";
    run.Run([](CDialog& dialog) {
        QVERIFY(dialog.Controls().privateList->isChecked());
        QVERIFY(!dialog.Controls().sharedList->isChecked());
        QVERIFY(!dialog.Controls().sharedListName->isEnabled());
    });
    // Left alone, both stay filed as they were; the edit control offers the private
    // list, as the dialog shows.
    QVERIFY(run.conf.HasOption(RegFieldOpt_PrivateLookupList));
    QVERIFY(run.conf.HasOption(RegFieldOpt_UsesSharedLookupList));
    QCOMPARE(run.conf.strSharedLookupList, QStringLiteral("Colours"));

    // Once the user ticks the shared list, the lists are filed as shown.
    run.Run([](CDialog& dialog) { dialog.Controls().sharedList->click(); });
    // Ticking the shared list unchecks the private one, so only the shared bit is filed, with the
    // kept name.
    QVERIFY(!run.conf.HasOption(RegFieldOpt_PrivateLookupList));
    QVERIFY(run.conf.HasOption(RegFieldOpt_UsesSharedLookupList));
    QCOMPARE(run.conf.strSharedLookupList, QStringLiteral("Colours"));
}

// The yes/no default shown is filed once the user picks it, also the one shown
// already, or makes the field a Boolean here (a new field among them).
void CCmnRegFieldConfDialogUiTest::booleanDefaultFiledWhenChosen()
{
    CRun picked;
    picked.conf.nType = CmnRegFieldType_Boolean;
    picked.Run([](CDialog& dialog) {
        // The shown false default is clicked although it is already checked. That click files it
        // with HasDefault.
        QVERIFY(dialog.Controls().defaultFalse->isChecked());
        dialog.Controls().defaultFalse->click();
    });
    QCOMPARE(picked.conf.nOptions & (RegFieldOpt_DefaultTrue | RegFieldOpt_DefaultFalse | RegFieldOpt_DefaultNotGiven
                                     | RegFieldOpt_HasDefault),
             RegFieldOpt_DefaultFalse | RegFieldOpt_HasDefault);

    CRun made;
    QCOMPARE(made.conf.nType, CmnRegFieldType_Text);
    // A new field starts as Text. Picking Boolean files the shown false default without any click.
    made.Run([](CDialog& dialog) { Pick(dialog, CmnRegFieldType_Boolean); });
    QCOMPARE(made.conf.nType, CmnRegFieldType_Boolean);
    QCOMPARE(made.conf.nOptions & (RegFieldOpt_DefaultTrue | RegFieldOpt_DefaultFalse | RegFieldOpt_DefaultNotGiven
                                   | RegFieldOpt_HasDefault),
             RegFieldOpt_DefaultFalse | RegFieldOpt_HasDefault);
}

void CCmnRegFieldConfDialogUiTest::inbuiltFieldKeepsItsType()
{
    // A relation field: only the key-field box and the contexts change.
    CRun relation;
    relation.mode = CDialog::Mode_SystemField | CDialog::Mode_Inbuilt;
    relation.conf.nOptions = RegFieldOpt_Required | RegFieldOpt_WordWrap;
    relation.conf.nTextCase = CmnTextCase_Upper;
    const CCmnRegFieldConf before = relation.conf;
    relation.Run([](CDialog& dialog) {
        // The combo offers only the one entry, so the type of an inbuilt field cannot be changed.
        QCOMPARE(dialog.Controls().type->count(), 1);
        // The required box shows unchecked even though Required is filed. The expected result
        // keeps the bit, so the box leaves it untouched.
        QVERIFY(dialog.Controls().required->isChecked() == false);
        dialog.Controls().keyField->click();
        // The first check box of the catalogue is context 33, which the run's contexts then hold.
        dialog.Controls().contexts->CheckBoxes().first().second->click();
    });
    CCmnRegFieldConf expected = before;
    expected.nOptions |= RegFieldOpt_IncludeInSelectWindow;
    QCOMPARE(relation.conf, expected);
    QVERIFY(relation.contexts.Has(33));

    // A detail field of fixed type keeps its type even when the combo says otherwise.
    CRun detail;
    detail.mode = CDialog::Mode_SystemField | CDialog::Mode_FixedType;
    detail.conf.nType = CmnRegFieldType_Date;
    detail.Run([](CDialog& dialog) {
        QCOMPARE(dialog.Controls().type->currentText(), QStringLiteral("Date"));
        // setCurrentIndex raises no activated signal, and the fixed type is filed as Date whatever
        // the combo shows.
        dialog.Controls().type->setCurrentIndex(0);
    });
    QCOMPARE(detail.conf.nType, CmnRegFieldType_Date);
}

void CCmnRegFieldConfDialogUiTest::nameValidatorsAndSystemNames()
{
    // The caller's validators refuse on the name box; a system field's name is read
    // only and never checked.
    class CRefuse : public CCmnValidator
    {
    public:
        QString Validate(const QVariant& value, QString*) override
        {
            return value.toString() == "Sire" ? QStringLiteral("'Sire' is taken.") : QString();
        }
    } refuse;
    CRun user;
    user.validators = {&refuse};
    // The name is refused although it has blanks around it, so the validator gets the trimmed
    // name. The keyboard returns to the name box.
    QCOMPARE(user.Run([](CDialog& dialog) { dialog.LineEdit()->setText(" Sire "); }, true, {"name"}),
             int(QDialog::Rejected));
    QCOMPARE(user.warnings, QStringList{"'Sire' is taken."});
    QCOMPARE(user.focusedKey, QStringLiteral("name"));

    CRun system;
    system.mode = CDialog::Mode_SystemField | CDialog::Mode_FixedType;
    system.name = "Sire";
    system.validators = {&refuse};
    QCOMPARE(system.Run([](CDialog& dialog) {
        // The system note is rich text, with <b> markup in it.
        QVERIFY(dialog.Controls().systemNote->text().contains("<b>Terminology</b>"));
    }),
             int(QDialog::Accepted));
    // The same refusing validator is set, yet OK is accepted and the name stays "Sire": a system
    // field's name is not checked.
    QCOMPARE(system.storedName, QStringLiteral("Sire"));
}

void CCmnRegFieldConfDialogUiTest::spinBoxRanges()
{
    CRun run;
    run.Run(
        [](CDialog& dialog) {
            const CDialog::CControls& c = dialog.Controls();
            // Each spin box paired with the minimum and maximum it must allow.
            const QList<QPair<CCmnSpinBox*, QPair<int, int>>> boxes{
                {c.multilineLines, {1, 99}},  {c.multilineWidth, {1, 255}},      {c.textWidth, {1, 255}},
                {c.number.precision, {0, 8}}, {c.percentage.precision, {0, 8}}};
            for (const auto& box : boxes)
            {
                QCOMPARE(box.first->minimum(), box.second.first);
                QCOMPARE(box.first->maximum(), box.second.second);
            }
        },
        false);
    QVERIFY(!QTest::currentTestFailed());
}

void CCmnRegFieldConfDialogUiTest::spinBoxTypedTextRefused_data()
{
    QTest::addColumn<QString>("startType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");

    // Each row types into one of the spin boxes of the shown type. A text out of range names the
    // limit, and a text that is not a whole number names the box.
    QTest::newRow("min width past the maximum")
        << "Text" << "Text.width" << "9999" << "Maximum value 255 expected in the 'Min width' box";
    QTest::newRow("min width past the minimum")
        << "Text" << "Text.width" << "0" << "Minimum value 1 expected in the 'Min width' box";
    QTest::newRow("decimal places past the maximum")
        << "Number" << "Number.precision" << "9" << "Maximum value 8 expected in the 'Show decimal places' box";
    QTest::newRow("decimal places with a point")
        << "Percentage" << "Percentage.precision" << "2.5"
        << "Please enter a whole number in the 'Show decimal places' box";
    // A comma only where it groups thousands, a point only as the decimal point,
    // whatever the system's language.
    QTest::newRow("min width with thousands grouped")
        << "Text" << "Text.width" << "1,000" << "Maximum value 255 expected in the 'Min width' box";
    // Here the point is not taken as a thousands grouping, so "1.000" is refused as not a whole
    // number, unlike "1,000" in Min width.
    QTest::newRow("decimal places with a point among the thousands")
        << "Number" << "Number.precision" << "1.000" << "Please enter a whole number in the 'Show decimal places' box";
    QTest::newRow("lines with a space")
        << "Multiline" << "Multiline.lines" << "1 0" << "Please enter a whole number in the 'Height' box";
    QTest::newRow("multiline width with a letter")
        << "Multiline" << "Multiline.width" << "4o" << "Please enter a whole number in the 'Min width' box";
}

// Keys typed into a spin box of the field's type: OK refuses what is no whole number
// of the box's range, naming the box or the limit; the box keeps what was typed and
// the keyboard, and the setting stays as it was.
void CCmnRegFieldConfDialogUiTest::spinBoxTypedTextRefused()
{
    QFETCH(QString, startType);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, warning);

    CRun run;
    run.conf.nType = TypeNamed(startType);
    const CCmnRegFieldConf before = run.conf;
    QString shown;
    const int result = run.Run(
        [&](CDialog& dialog) {
            auto* box = qobject_cast<QAbstractSpinBox*>(Box(dialog, key));
            QVERIFY(box);
            box->setFocus();
            box->selectAll();
            // Typing replaces the selected number, because selectAll ran first.
            QTest::keyClicks(box, typed);
            // Tab moves the keyboard away before OK. The refusal has to bring it back, which
            // focusedKey checks.
            QTest::keyClick(box, Qt::Key_Tab);
            shown = box->text();
        },
        true, {key});
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(run.warnings, QStringList{warning});
    QCOMPARE(run.focusedKey, key);
    QCOMPARE(shown, typed);
    // Maps each key to the integer member it files, so the check compares just the setting that
    // was typed into. Every row's key is in this table.
    const QHash<QString, int CCmnRegFieldConf::*> members{{"Text.width", &CCmnRegFieldConf::nTextWidth},
                                                         {"Number.precision", &CCmnRegFieldConf::nNumberPrecision},
                                                         {"Percentage.precision",
                                                          &CCmnRegFieldConf::nPercentagePrecision},
                                                         {"Multiline.width", &CCmnRegFieldConf::nMultilineWidth},
                                                         {"Multiline.lines", &CCmnRegFieldConf::nMultilineLines}};
    // Only the typed setting is compared. It must equal its value before the run, since nothing is
    // stored on a refusal.
    QCOMPARE(run.conf.*members.value(key), before.*members.value(key));
}

void CCmnRegFieldConfDialogUiTest::spinBoxArrowStepsFromItsNumber_data()
{
    QTest::addColumn<QString>("startType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");

    // Min width holds 15, Show decimal places 3, the lines of a multiline text 3.
    QTest::newRow("min width past the maximum, up") << "Text" << "Text.width" << "256" << int(Qt::Key_Up) << "16" << 16;
    QTest::newRow("min width past the maximum, down") << "Text" << "Text.width" << "256" << int(Qt::Key_Down) << "14"
                                                      << 14;
    // Delete over the selected 15 leaves the box empty. The down arrow still steps from 15 to 14.
    QTest::newRow("min width empty, down") << "Text" << "Text.width" << "" << int(Qt::Key_Down) << "14" << 14;
    QTest::newRow("decimal places past the maximum, up")
        << "Number" << "Number.precision" << "9" << int(Qt::Key_Up) << "4" << 4;
    QTest::newRow("lines with a space, up") << "Multiline" << "Multiline.lines" << "1 0" << int(Qt::Key_Up) << "4"
                                            << 4;
}

// An arrow in a box of the field's settings that holds a text that is no whole number
// of its range, or nothing, steps from the number the box held: "256" in Min width is
// never read as 25. OK stores the number shown without a word.
void CCmnRegFieldConfDialogUiTest::spinBoxArrowStepsFromItsNumber()
{
    QFETCH(QString, startType);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(int, arrow);
    QFETCH(QString, shown);
    QFETCH(int, stored);

    CRun run;
    run.conf.nType = TypeNamed(startType);
    QString afterArrow;
    const int result = run.Run(
        [&](CDialog& dialog) {
            auto* box = qobject_cast<QAbstractSpinBox*>(Box(dialog, key));
            QVERIFY(box);
            box->setFocus();
            box->selectAll();
            // An empty typed column stands for a deleted number and needs a separate key, because
            // keyClicks with an empty text presses nothing.
            if (typed.isEmpty())
                QTest::keyClick(box, Qt::Key_Delete);
            else
                QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key(arrow));
            afterArrow = box->text();
        },
        true);
    QCOMPARE(afterArrow, shown);
    QCOMPARE(run.warnings, QStringList());
    QCOMPARE(result, int(QDialog::Accepted));
    const QHash<QString, int CCmnRegFieldConf::*> members{{"Text.width", &CCmnRegFieldConf::nTextWidth},
                                                         {"Number.precision", &CCmnRegFieldConf::nNumberPrecision},
                                                         {"Multiline.lines", &CCmnRegFieldConf::nMultilineLines}};
    // The number the arrow showed is what OK files, without any message.
    QCOMPARE(run.conf.*members.value(key), stored);
}

void CCmnRegFieldConfDialogUiTest::cancelLeavesNothingChanged()
{
    CRun run;
    const CCmnRegFieldConf before = run.conf;
    // Picks Integer, types a minimum and a text default, then presses Cancel. The configuration
    // must still equal its copy taken before the run.
    run.Run([](CDialog& dialog) { Apply(dialog, {"type=Integer", "Integer.min=3", "Text.default=x"}); }, false);
    QCOMPARE(run.conf, before);
}

namespace
{
// A field as the program files it: built from a field description, as the sample
// files and the older programs' files build theirs, then set up for its type.
CCmnRegFieldConf FiledField(int specFlags, const std::function<void(CCmnRegFieldConf&)>& setUp)
{
    // The spec sets the name, the flags and the shared list "Judges". InitFromFieldSpec turns them
    // into the configuration as the files build it.
    CCmnRegFieldSpec spec;
    spec.strName = QStringLiteral("Field");
    spec.nFlags = specFlags;
    spec.strSharedLookupList = QStringLiteral("Judges");
    CCmnRegFieldConf conf;
    conf.InitFromFieldSpec(spec);
    // setUp is optional. Rows pass nullptr to keep the field just as the spec built it.
    if (setUp)
        setUp(conf);
    return conf;
}

// The bytes the configuration streams out. A QDataStream writes a null QString differently from an
// empty one, so comparing bytes catches a missing text turned into an empty one.
QByteArray StreamBytes(const CCmnRegFieldConf& conf)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << conf;
    return bytes;
}
}

void CCmnRegFieldConfDialogUiTest::untouchedFieldStaysAsStored_data()
{
    // Each field opened and confirmed with OK, nothing changed: the configuration
    // and the bytes it files are as before. Texts the program never set are filed as
    // missing, not as empty; settings of the other types, whose boxes are hidden,
    // stay as they were, the yes/no defaults among them.
    using Set = std::function<void(CCmnRegFieldConf&)>;
    QTest::addColumn<CCmnRegFieldConf>("conf");
    const int key = CCmnRegFieldSpec::KeyField;

    // Each row is a field as the spec builds it, some with further settings of their type, and the
    // test confirms it unchanged.
    QTest::newRow("text, key field") << FiledField(key | CCmnRegFieldSpec::WordWrap, nullptr);
    QTest::newRow("text, private list") << FiledField(CCmnRegFieldSpec::PrivateList, nullptr);
    QTest::newRow("text, shared list") << FiledField(CCmnRegFieldSpec::SharedList, nullptr);
    QTest::newRow("text, both lists") << FiledField(CCmnRegFieldSpec::PrivateList | CCmnRegFieldSpec::SharedList,
                                                     nullptr);
    QTest::newRow("boolean, check box") << FiledField(CCmnRegFieldSpec::Boolean, nullptr);
    QTest::newRow("boolean, radio buttons") << FiledField(CCmnRegFieldSpec::Boolean, Set([](CCmnRegFieldConf& c) {
                                                              c.strTrueLabel = "Tested";
                                                              c.strFalseLabel = "Not tested";
                                                              c.SetOption(RegFieldOpt_UseRadioButtons, true);
                                                          }));
    QTest::newRow("boolean, defaulting to true") << FiledField(CCmnRegFieldSpec::Boolean, Set([](CCmnRegFieldConf& c) {
                                                                   c.nOptions |= RegFieldOpt_DefaultTrue
                                                                       | RegFieldOpt_HasDefault;
                                                               }));
    QTest::newRow("choice, drop-down") << FiledField(0, Set([](CCmnRegFieldConf& c) {
                                              c.nType = CmnRegFieldType_Choice;
                                              c.lstChoiceValues = QStringList{"Smooth", "Medium", "Rough"};
                                          }));
    QTest::newRow("choice, radio buttons with a default") << FiledField(0, Set([](CCmnRegFieldConf& c) {
                                                                 c.nType = CmnRegFieldType_Choice;
                                                                 c.lstChoiceValues = QStringList{"Novice", "Open"};
                                                                 c.strChoiceDefault = "Open";
                                                                 c.nEnumUserInterfaceStyle =
                                                                     CmnRegEnumUiStyle_Radio2Columns;
                                                                 c.nOptions |= RegFieldOpt_HasDefault;
                                                             }));
    QTest::newRow("choice, values repeated") << FiledField(0, Set([](CCmnRegFieldConf& c) {
                                                    c.nType = CmnRegFieldType_Choice;
                                                    c.lstChoiceValues = QStringList{"Red", "", "Red", "Blue"};
                                                    c.strChoiceDefault = "Blue";
                                                    c.nOptions |= RegFieldOpt_HasDefault;
                                                }));
    // The integer field files a maximum of 40 and both limit bits, and keeps the minimum that
    // InitFromFieldSpec gave it.
    QTest::newRow("integer, spin box") << FiledField(CCmnRegFieldSpec::Integer, Set([](CCmnRegFieldConf& c) {
                                              c.strIntegerSuffix = "wins";
                                              c.nIntegerMaximum = 40;
                                              c.nOptions |= RegFieldOpt_IntegerHasMinimum | RegFieldOpt_IntegerHasMaximum
                                                  | RegFieldOpt_IntegerUseSpinBox;
                                          }));
    QTest::newRow("number") << FiledField(0, Set([](CCmnRegFieldConf& c) {
                                   c.nType = CmnRegFieldType_Number;
                                   c.strNumberSuffix = "kg";
                                   c.dNumberMinimum = 14;
                                   c.dNumberMaximum = 22;
                                   c.nNumberPrecision = 1;
                                   c.nOptions |= RegFieldOpt_NumberHasMinimum | RegFieldOpt_NumberHasMaximum;
                               }));
    QTest::newRow("percentage") << FiledField(0, Set([](CCmnRegFieldConf& c) {
                                       c.nType = CmnRegFieldType_Percentage;
                                       c.nPercentagePrecision = 1;
                                   }));
    QTest::newRow("date") << FiledField(CCmnRegFieldSpec::Date, nullptr);
    QTest::newRow("date with a default") << FiledField(CCmnRegFieldSpec::Date, Set([](CCmnRegFieldConf& c) {
                                                c.dtDateDefault =
                                                    CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 1, 6, 2020);
                                                c.nOptions |= RegFieldOpt_HasDefault;
                                            }));
    QTest::newRow("multiline") << FiledField(CCmnRegFieldSpec::Multiline | CCmnRegFieldSpec::FormatParagraphs,
                                             Set([](CCmnRegFieldConf& c) { c.nMultilineLines = 4; }));
    // Settings the boxes cannot show as they are: blanks around a label, a width, a
    // height and decimals beyond the spin boxes' ranges, a case conversion and a
    // choice style no box lists.
    QTest::newRow("settings beyond the boxes") << FiledField(0, Set([](CCmnRegFieldConf& c) {
                                                      c.strTrueLabel = " Yes ";
                                                      c.strNumberSuffix = "kg ";
                                                      c.nTextWidth = 0;
                                                      c.nMultilineLines = 150;
                                                      c.nMultilineWidth = 400;
                                                      c.nNumberPrecision = 12;
                                                      c.nPercentagePrecision = -1;
                                                      c.nTextCase = ECmnTextCase(9);
                                                      c.nMultilineCase = ECmnTextCase(-2);
                                                      c.nEnumUserInterfaceStyle = ECmnRegEnumUiStyle(6);
                                                  }));
}

void CCmnRegFieldConfDialogUiTest::untouchedFieldStaysAsStored()
{
    QFETCH(CCmnRegFieldConf, conf);
    CRun run;
    // With the full catalogue, contexts 33 and 40 are the first of the Pedigree group and the
    // first of the Ancestors group, so one is ticked in each.
    run.catalogue = &FullCatalogue();
    run.conf = conf;
    run.contexts.Set(33, true);
    run.contexts.Set(40, true);
    const CCmnRegFieldContexts contexts = run.contexts;
    QCOMPARE(run.Run([](CDialog&) {}), int(QDialog::Accepted));
    QCOMPARE(run.warnings, QStringList());
    // The option bits are compared on their own first, so a difference there fails with a narrower
    // message than the whole configuration gives.
    QCOMPARE(run.conf.nOptions, conf.nOptions);
    QCOMPARE(run.conf, conf);
    // Compared as hex, a difference in the filed bytes shows in the failure message where it lies.
    QCOMPARE(StreamBytes(run.conf).toHex(), StreamBytes(conf).toHex());
    QCOMPARE(run.contexts, contexts);
    QCOMPARE(run.storedName, QStringLiteral("Colour"));
}

// A label left alone keeps the blanks it was filed with; the labels are compared as
// they are shown, without them.
void CCmnRegFieldConfDialogUiTest::filedLabelsComparedTrimmed_data()
{
    QTest::addColumn<QString>("filedTrue");
    QTest::addColumn<QString>("filedFalse");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<bool>("refused");
    // The filed true label " Yes " trims to "Yes", so a typed false label of "Yes" is refused.
    QTest::newRow("the other typed alike") << " Yes " << "No" << QStringList{"Boolean.false=Yes"} << true;
    QTest::newRow("both filed alike") << " Yes " << "Yes" << QStringList{} << true;
    // The filed labels would be refused as they are. Typing "No" into the false label lets OK
    // through, and the true label is filed with its blanks untouched.
    QTest::newRow("the other typed differing") << " Yes " << "Yes" << QStringList{"Boolean.false=No"} << false;
}

void CCmnRegFieldConfDialogUiTest::filedLabelsComparedTrimmed()
{
    QFETCH(QString, filedTrue);
    QFETCH(QString, filedFalse);
    QFETCH(QStringList, edits);
    QFETCH(bool, refused);
    CRun run;
    run.conf = FiledField(CCmnRegFieldSpec::Boolean, [&](CCmnRegFieldConf& c) {
        c.strTrueLabel = filedTrue;
        c.strFalseLabel = filedFalse;
    });
    const int result = run.Run([&](CDialog& dialog) { Apply(dialog, edits); }, true, {"Boolean.true"});
    if (refused)
    {
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(run.warnings, QStringList{"The 'True' and 'False' labels need to differ"});
        QCOMPARE(run.focusedKey, QStringLiteral("Boolean.true"));
    }
    else
    {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(run.warnings, QStringList());
        QCOMPARE(run.conf.strTrueLabel, filedTrue);
        QCOMPARE(run.conf.strFalseLabel, QStringLiteral("No"));
    }
}

void CCmnRegFieldConfDialogUiTest::seenInEveryMode_data()
{
    // The rows give the mode, the stored type, the text scale, the screen size, the type picked
    // after opening, and whether the whole window fits.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    // 0: the test platform's own text and screen, and a catalogue of two contexts;
    // else the desktop's text so scaled on the screen, with as many contexts as the
    // program offers.
    QTest::addColumn<qreal>("textScale");
    QTest::addColumn<QSize>("screen");
    // The type the user picks once the window is open; -1: none.
    QTest::addColumn<int>("picked");
    // Whether the screen has room for the whole window: it then shows no scroll bar.
    QTest::addColumn<bool>("fRoom");
    // Every type as a user's field on the test platform's own screen, with no scale or fixed
    // screen and the two-context catalogue.
    for (int type = 0; type < 8; ++type)
        QTest::newRow(qPrintable(TypeNames.at(type))) << 0 << type << qreal(0) << QSize() << -1 << false;
    QTest::newRow("relation system field") << 3 << 0 << qreal(0) << QSize() << -1 << false;
    QTest::newRow("detail system field") << 5 << 6 << qreal(0) << QSize() << -1 << false;
    // The usage note wraps: a window sized to two thirds of the screen squeezed the
    // check boxes under it.
    QTest::newRow("detail system field, 1.5 times text, 1366x768")
        << 5 << 6 << qreal(1.5) << QSize(1366, 768) << -1 << false;
    // A 1.5 text scale on a 1366x768 screen with every context, where the choice list and its
    // style combo have to stay in view.
    QTest::newRow("Choice, 1.5 times text, 1366x768")
        << 0 << int(CmnRegFieldType_Choice) << qreal(1.5) << QSize(1366, 768) << -1 << false;
    // Screens lower than the window: its settings scroll, its buttons stay on the screen.
    for (int type = 0; type < 8; ++type)
        QTest::newRow(qPrintable(TypeNames.at(type) + ", 1024x560"))
            << 0 << type << qreal(1) << QSize(1024, 560) << -1 << false;
    QTest::newRow("detail system field, 1024x560") << 5 << 6 << qreal(1) << QSize(1024, 560) << -1 << false;
    QTest::newRow("Multiline, 1.5 times text, 1024x600")
        << 0 << int(CmnRegFieldType_MultilineText) << qreal(1.5) << QSize(1024, 600) << -1 << false;
    // With room, the whole window, also after a type with more settings is picked.
    QTest::newRow("Choice, 1600x1000") << 0 << int(CmnRegFieldType_Choice) << qreal(1) << QSize(1600, 1000) << -1
                                       << true;
    QTest::newRow("Date, Multiline picked, 1600x1000") << 0 << int(CmnRegFieldType_Date) << qreal(1)
                                                       << QSize(1600, 1000) << int(CmnRegFieldType_MultilineText)
                                                       << true;
    QTest::newRow("Date, Choice picked, 1.5 times text, 1600x1000")
        << 0 << int(CmnRegFieldType_Date) << qreal(1.5) << QSize(1600, 1000) << int(CmnRegFieldType_Choice) << true;
}

void CCmnRegFieldConfDialogUiTest::seenInEveryMode()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(qreal, textScale);
    QFETCH(QSize, screen);
    QFETCH(int, picked);
    QFETCH(bool, fRoom);
    // The screen, desktop font and text scale objects are created only for rows with a scale.
    // Declared before run, they outlive the dialog's run.
    std::unique_ptr<CTestFixedScreen> fixed;
    std::unique_ptr<CTestDesktopFont> desktopFont;
    std::unique_ptr<CTestTextScale> text;
    if (textScale > 0)
    {
        fixed = std::make_unique<CTestFixedScreen>(QRect(QPoint(0, 0), screen));
        desktopFont = std::make_unique<CTestDesktopFont>();
        text = std::make_unique<CTestTextScale>(textScale);
    }
    // The full catalogue goes with a scale, so scaled rows show as many contexts as the program
    // offers.
    CRun run;
    run.mode = mode;
    if (textScale > 0)
        run.catalogue = &FullCatalogue();
    run.conf.nType = ECmnRegFieldType(type);
    run.Run(
        [&](CDialog& dialog) {
            // After a pick, pending events are processed so the layout follows the new type's
            // groups before anything is measured.
            if (picked >= 0)
            {
                Pick(dialog, ECmnRegFieldType(picked));
                QApplication::processEvents();
            }
            // The checks follow the picked type when there is one, and the stored type otherwise.
            const ECmnRegFieldType shown = ECmnRegFieldType(picked >= 0 ? picked : type);
            QList<QWidget*> important{dialog.LineEdit(), dialog.Controls().type, dialog.Controls().keyField,
                                      dialog.Controls().contexts->GroupBox()};
            for (CCmnGroupBox* group : {dialog.DisplayGroup(shown), dialog.EditGroup(shown)})
                if (group && !group->isHidden())
                    important.append(group);
            if (shown == CmnRegFieldType_Choice)
                important << dialog.Controls().choiceValues->ListWidget() << dialog.Controls().enumStyle;
            QList<QWidget*> buttons;
            // The dialog's buttons are collected and checked before any scrolling, so OK and
            // Cancel must be on screen as the window opens.
            for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
                buttons << button;
            VORLIN_VERIFY_SEEN(&dialog, buttons);
            const QList<QScrollArea*> areas = dialog.findChildren<QScrollArea*>();
            for (QScrollArea* area : areas)
            {
                // Only rows with room expect no scroll bar. On smaller screens the settings may
                // scroll, as long as the buttons stay seen.
                QVERIFY2(!fRoom || !area->verticalScrollBar()->isVisible(), "the settings scroll down");
                QVERIFY2(!fRoom || !area->horizontalScrollBar()->isVisible(), "the settings scroll across");
            }
            // Each control where the settings are scrolled to it.
            for (QWidget* control : important)
            {
                for (QScrollArea* area : areas)
                    if (area->widget() && area->widget()->isAncestorOf(control))
                    {
                        // The control's rectangle in the scrolled widget's coordinates.
                        // ensureVisible then centres it with margins of half its size plus one, so
                        // a 100x20 control at (0,300) needs centre (50,310) and margins 51 and 11.
                        const QRect rect(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
                        area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 1,
                                            rect.height() / 2 + 1);
                    }
                VORLIN_VERIFY_SEEN(&dialog, control);
            }
        },
        false);
    QVERIFY(!QTest::currentTestFailed());
}

VORLIN_TEST_MAIN(CCmnRegFieldConfDialogUiTest)
#include "CmnRegFieldConfDialogUiTest.moc"
