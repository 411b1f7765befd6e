// The lists of user fields and of system fields: adding, deleting, renaming and
// configuring fields, the ids new fields get, and the names they may not take.
#include "support/VorlinTestUi.h"

#include <QVBoxLayout>

#include "common/fieldconfig/CmnRegFieldConfDialog.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsCtrl.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsCtrl.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
using CUserCtrl = CCmnRegFieldsSettingsUserFieldsCtrl;
using CSystemCtrl = CCmnRegFieldsSettingsSystemFieldsCtrl;

// Builds a user-field list from name and id pairs, each field with a default configuration and
// default contexts. The tests pass the ids explicitly so they can check the ids that later fields
// get.
CCmnRegUserFieldList Fields(const QList<QPair<QString, int>>& namesAndIds)
{
    CCmnRegUserFieldList list;
    for (const auto& field : namesAndIds)
        list.Add(field.first, CCmnRegUserField(field.second, CCmnRegFieldConf(), CCmnRegFieldContexts()));
    return list;
}

// Reads the text of every row of the control's list widget, top to bottom. The tests therefore
// compare what the user sees, and the tests show that this is name order, not the order the list
// was filled in.
QStringList Rows(CCmnNamedItemsListCtrl& ctrl)
{
    QStringList rows;
    for (int i = 0; i < ctrl.ListWidget()->count(); ++i)
        rows.append(ctrl.ListWidget()->item(i)->text());
    return rows;
}

// A short wrapper over CmnRegUserFieldIds, so the checks read as Ids(list).
QList<int> Ids(const CCmnRegUserFieldList& list)
{
    return CmnRegUserFieldIds(list);
}

// Names the field in the field dialog and presses OK; records what the dialog was.
struct CNameField
{
    // A newType of -1 leaves the dialog's type combo box as it opened.
    explicit CNameField(const QString& newName, int newType = -1)
        : name(newName)
        , type(newType)
    {
    }

    QString name;
    int type = -1; // -1: keep the type
    // The title, prompt, shown name and mode are recorded before the handler changes anything.
    // They describe how the dialog opened: an empty name and mode 0 on Add, the current name on
    // Edit.
    QString title;
    QString prompt;
    QString shownName;
    int mode = -1;
    // The texts of every message box raised while OK was pressed, such as the duplicate-name
    // warning.
    QStringList warnings;

    // The returned handler captures this. The CNameField must therefore live until the dialog has
    // run, and the test reads its fields after the click that opened the dialog.
    CTestDialogDriver::Handler operator()()
    {
        return [this](QDialog& d) {
            // The cast assumes the driver hands this handler a CCmnRegFieldConfDialog.
            // emptyListAndTheFirstField checks the dialog class for the Add path.
            auto& dialog = static_cast<CCmnRegFieldConfDialog&>(d);
            title = dialog.windowTitle();
            prompt = TestShownCaption(dialog.PromptLabel()->text());
            shownName = dialog.LineEdit()->text();
            mode = dialog.Mode();
            // The new name is set only after shownName is read, so shownName keeps the dialog's
            // initial value.
            dialog.LineEdit()->setText(name);
            if (type >= 0)
            {
                CCmnComboBox* combo = dialog.Controls().type;
                combo->setCurrentIndex(combo->findData(type));
                // In Qt, setCurrentIndex alone does not emit activated. The signal is emitted by
                // hand so the dialog reacts as it would to a user's choice.
                emit combo->activated(combo->currentIndex());
            }
            // One Ok answer is queued, so a warning raised by OK is dismissed and recorded instead
            // of blocking the test.
            CTestMessageBoxAnswerer answerer;
            answerer.Answer(QMessageBox::Ok);
            const int result = CTestDialogDriver::Accept(d);
            for (const auto& shown : answerer.shown)
                warnings.append(shown.shownText);
            // If OK did not close the dialog because the name was refused, the handler rejects it.
            // exec then returns and the control adds or changes nothing.
            if (result != QDialog::Accepted)
                return CTestDialogDriver::Reject(d);
            return result;
        };
    }
};

// The host gives the control's widgets a parent. Adding the control's layout to the host's layout
// reparents them to the host widget, and they are destroyed with it.
struct CHost
{
    QWidget widget;
    QVBoxLayout* layout = new QVBoxLayout(&widget);
    template <typename C>
    void Take(C& ctrl)
    {
        layout->addLayout(ctrl.Layout());
    }
};

// The names of the animal register's system fields, as the User Fields tab puts them.
void AvoidSystemNames(CUserCtrl& ctrl)
{
    // Each system name gets two entries: the upper-case name maps to the reason, and "?" plus the
    // upper-case name maps to the note. systemNamesRefused expects lower-case "sire" to be matched
    // through these keys.
    for (const QString& name : {QStringLiteral("Sire"), QStringLiteral("Dam"), QStringLiteral("Sex")})
    {
        ctrl.m_internalNames.insert(name.toUpper(), QStringLiteral("is already in use as an inbuilt (system) field"));
        ctrl.m_internalNames.insert("?" + name.toUpper(), QStringLiteral("NOTE: rename '%1' first.").arg(name));
    }
}
}

// Each slot builds its own host and control, so no state carries over between slots.
class CCmnRegFieldsSettingsFieldsCtrlUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyListAndTheFirstField();
    void newIds_data();
    void newIds();
    void addTakesTheFieldsConfiguration();
    void namesAreCaseSensitive();
    void systemNamesRefused_data();
    void systemNamesRefused();
    void deleteAsksTwice_data();
    void deleteAsksTwice();
    void renameMovesAndKeepsTheField();
    void editReplacesConfiguration();
    void maximumNumberOfFields();
    void systemFieldsEditOnly();
};

// Publishes an application descriptor once, before any slot builds a control.
void CCmnRegFieldsSettingsFieldsCtrlUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::emptyListAndTheFirstField()
{
    CHost host;
    // The last argument is the maximum number of fields. maximumNumberOfFields shows Add turning
    // off once 100 fields exist.
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    // With an empty list only Add is enabled. The user-fields control has no Up or Tag button at
    // all, so both accessors return null.
    ctrl.SetItems(CCmnRegUserFieldList());
    QVERIFY(ctrl.AddButton()->isEnabled());
    QVERIFY(!ctrl.DeleteButton()->isEnabled());
    QVERIFY(!ctrl.RenameButton()->isEnabled());
    QVERIFY(!ctrl.EditButton()->isEnabled());
    QVERIFY(!ctrl.UpButton());
    QVERIFY(!ctrl.TagButton());

    CTestDialogDriver driver;
    CNameField first{"Colour"};
    driver.Then(first());
    ctrl.AddButton()->click();
    QCOMPARE(driver.dialogClasses, QStringList{"CCmnRegFieldConfDialog"});
    QCOMPARE(first.title, QStringLiteral("Add Field"));
    QCOMPARE(first.prompt, QStringLiteral("Field name:"));
    QCOMPARE(first.shownName, QString());
    QCOMPARE(first.mode, 0);
    // The first field gets id 1, becomes the current row, and so enables Delete.
    QCOMPARE(Rows(ctrl), QStringList{"Colour"});
    QCOMPARE(Ids(ctrl.List()), QList<int>{1});
    QCOMPARE(ctrl.ListWidget()->currentRow(), 0);
    QVERIFY(ctrl.DeleteButton()->isEnabled());
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::newIds_data()
{
    // The fields loaded, the first free id the owner passes (0: none), the fields
    // deleted (by name) and whether the list is loaded again afterwards, and the ids
    // of two fields then added.
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<int>("firstFree");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<QList<int>>("added");

    // From {2, 7, 3} the next ids are one past the highest: 7 + 1 = 8, then 9.
    QTest::newRow("after the highest") << QList<int>{2, 7, 3} << 0 << QStringList{} << false << QList<int>{8, 9};
    // Deleting every field, the highest among them, still gives 8 and 9, so the id of a deleted
    // field is not handed out again.
    QTest::newRow("three deleted, the highest among them")
        << QList<int>{2, 7, 3} << 0 << QStringList{"F2", "F7", "F3"} << false << QList<int>{8, 9};
    // After F2 of {1, 2} is deleted and the list is loaded again with only {1}, the new ids are
    // still 3 and 4, not 2 and 3.
    QTest::newRow("the highest deleted, the list loaded again")
        << QList<int>{1, 2} << 0 << QStringList{"F2"} << true << QList<int>{3, 4};
    // The first free id wins when it is above the fields: with {1, 2} and 12, the new ids are 12
    // and 13.
    QTest::newRow("ids the file still refers to") << QList<int>{1, 2} << 12 << QStringList{} << false
                                                  << QList<int>{12, 13};
    // The highest id wins when it is above the first free id: with {5} and 3, the new ids are 5 +
    // 1 = 6 and 7.
    QTest::newRow("a first free id below the fields") << QList<int>{5} << 3 << QStringList{} << false
                                                      << QList<int>{6, 7};
    // Ids of 0 and below are ignored, so {-4, 0} behaves like an empty list and gives 1 and 2.
    QTest::newRow("ids below 1 are no user fields") << QList<int>{-4, 0} << 0 << QStringList{} << false
                                                    << QList<int>{1, 2};
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::newIds()
{
    QFETCH(QList<int>, loaded);
    QFETCH(int, firstFree);
    QFETCH(QStringList, deleted);
    QFETCH(bool, reload);
    QFETCH(QList<int>, added);

    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    QList<QPair<QString, int>> fields;
    // Each field is named F plus its id, so the deleted column can name fields by id.
    for (int id : loaded)
        fields.append(qMakePair(QString("F%1").arg(id), id));
    // A firstFree of 0 means SetFirstFreeId is never called.
    if (firstFree)
        ctrl.SetFirstFreeId(firstFree);
    ctrl.SetItems(Fields(fields));

    CTestMessageBoxAnswerer answerer;
    for (const QString& name : deleted)
    {
        // Selects the field by its index in the list, which relies on the rows and the list
        // sharing one order.
        ctrl.ListWidget()->setCurrentRow(ctrl.List().IndexOfName(name));
        // Two Yes answers are queued per field because a delete asks twice, as deleteAsksTwice
        // shows.
        answerer.Answer(QMessageBox::Yes);
        answerer.Answer(QMessageBox::Yes);
        ctrl.DeleteButton()->click();
    }
    if (reload)
        ctrl.SetItems(CCmnRegUserFieldList(ctrl.List()));

    CTestDialogDriver driver;
    CNameField a{"New A"}, b{"New B"};
    driver.Then(a());
    driver.Then(b());
    // The two clicks use the two queued handlers in order, naming the new fields "New A" and then
    // "New B".
    ctrl.AddButton()->click();
    ctrl.AddButton()->click();
    QCOMPARE(ctrl.List().ValueAt(ctrl.List().IndexOfName("New A")).nId, added.at(0));
    QCOMPARE(ctrl.List().ValueAt(ctrl.List().IndexOfName("New B")).nId, added.at(1));
    // No message box beyond the queued delete answers may appear.
    QCOMPARE(answerer.unexpected, 0);
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::addTakesTheFieldsConfiguration()
{
    // The new field is a copy of the list's template with what the dialog set.
    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    CCmnRegUserFieldList list;
    // Sets the contexts on the list's template item. The added field should carry these contexts.
    list.DefaultItem().contexts = CCmnRegFieldContexts(0x8, 0);
    ctrl.SetItems(list);
    CTestDialogDriver driver;
    CNameField hip{"Hip Score", CmnRegFieldType_Integer};
    driver.Then(hip());
    ctrl.AddButton()->click();
    const CCmnRegUserField& field = ctrl.List().ValueAt(0);
    QCOMPARE(field.nId, 1);
    QCOMPARE(field.conf.nType, CmnRegFieldType_Integer);
    QCOMPARE(field.contexts, CCmnRegFieldContexts(0x8, 0));
    // The template still has the Text type after the field became Integer, so the field is a copy
    // and not the template itself.
    QCOMPARE(ctrl.List().DefaultItem().conf.nType, CmnRegFieldType_Text);

    // Cancel adds nothing; an empty name asks again.
    driver.Then([](QDialog& d) {
        static_cast<CCmnGetStringDialog&>(d).LineEdit()->clear();
        return CTestDialogDriver::Accept(d);
    });
    driver.Then(CTestDialogDriver::Reject);
    ctrl.AddButton()->click();
    QCOMPARE(Rows(ctrl), QStringList{"Hip Score"});
    // No third dialog was opened.
    QCOMPARE(driver.unexpected, 0);
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::namesAreCaseSensitive()
{
    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    ctrl.SetItems(Fields({{"Colour", 1}}));
    CTestDialogDriver driver;
    CNameField same{"Colour"}, lower{"colour"};
    driver.Then(same());
    driver.Then(lower());
    ctrl.AddButton()->click();
    // An exact duplicate name is refused with a warning, and the list keeps one row.
    QCOMPARE(same.warnings,
             QStringList{"Field 'Colour' already exists - please choose a different name."});
    QCOMPARE(Rows(ctrl), QStringList{"Colour"});
    ctrl.AddButton()->click();
    // A name that differs only in letter case is accepted without any warning.
    QCOMPARE(lower.warnings, QStringList());
    QCOMPARE(Rows(ctrl), (QStringList{"Colour", "colour"}));
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::systemNamesRefused_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("add") << "Add";
    QTest::newRow("rename") << "Rename";
    QTest::newRow("edit") << "Edit";
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::systemNamesRefused()
{
    // A user field can take no system field's name, in any letter case, however it is
    // named; the note says how to free the name.
    QFETCH(QString, button);
    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    AvoidSystemNames(ctrl);
    ctrl.SetItems(Fields({{"Colour", 1}}));

    CTestDialogDriver driver;
    QStringList warnings;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        dialog.LineEdit()->setText(QStringLiteral("sire"));
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        CTestDialogDriver::Accept(d);
        for (const auto& shown : answerer.shown)
            warnings.append(shown.shownText);
        return CTestDialogDriver::Reject(d);
    });
    // Picks the button named by the data row. All three buttons open a dialog in which the name
    // can be typed.
    CCmnPushButton* pushed = button == "Add" ? ctrl.AddButton() : button == "Rename" ? ctrl.RenameButton()
                                                                                     : ctrl.EditButton();
    pushed->click();
    // Exactly one warning is shown. It joins the typed text, the reason from the upper-case key
    // and the note from the "?" key.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(
                 "'sire' is already in use as an inbuilt (system) field. Please choose a different Field."),
             qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains("NOTE: rename 'Sire' first."), qPrintable(warnings.first()));
    // The handler rejects the dialog after the warning, so no field is added or renamed.
    QCOMPARE(Rows(ctrl), QStringList{"Colour"});
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::deleteAsksTwice_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("rows");
    // The answers are queued in order, and questions is the number of boxes expected. A No to the
    // first box stops before the warning.
    QTest::newRow("yes, yes") << QList<int>{QMessageBox::Yes, QMessageBox::Yes} << 2 << QStringList{"Coat"};
    QTest::newRow("yes, then no to the warning") << QList<int>{QMessageBox::Yes, QMessageBox::No} << 2
                                                 << QStringList{"Coat", "Colour"};
    QTest::newRow("no") << QList<int>{QMessageBox::No} << 1 << QStringList{"Coat", "Colour"};
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::deleteAsksTwice()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, rows);
    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    ctrl.SetItems(Fields({{"Colour", 1}, {"Coat", 2}}));
    // Row 1 is "Colour", because the rows come out as "Coat", "Colour".
    ctrl.ListWidget()->setCurrentRow(1);
    CTestMessageBoxAnswerer answerer;
    for (int answer : answers)
        answerer.Answer(QMessageBox::StandardButton(answer));
    ctrl.DeleteButton()->click();
    QCOMPARE(answerer.shown.size(), questions);
    QCOMPARE(answerer.shown.first().title, QStringLiteral("Delete Field"));
    QCOMPARE(answerer.shown.first().text, QStringLiteral("Are you sure you want to delete the field 'Colour'?"));
    // The first question defaults to No, so pressing Enter does not delete the field.
    QCOMPARE(answerer.shown.first().defaultButton, QMessageBox::No);
    if (questions > 1)
    {
        QCOMPARE(answerer.shown.at(1).icon, QMessageBox::Warning);
        QCOMPARE(answerer.shown.at(1).text,
                 QStringLiteral("<p>WARNING!</p><p>Deleting this field will permanently delete ALL data stored in "
                                "this field, in every record.</p><p>Are you sure you want to delete the field "
                                "'Colour'?</p>"));
    }
    QCOMPARE(Rows(ctrl), rows);
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::renameMovesAndKeepsTheField()
{
    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    CCmnRegUserFieldList list = Fields({{"Breeder", 4}, {"Colour", 9}});
    // Index 1 is "Colour", the second name in order. Its Choice type should survive both renames.
    list.ValueAt(1).conf.nType = CmnRegFieldType_Choice;
    ctrl.SetItems(list);
    ctrl.ListWidget()->setCurrentRow(1);

    CTestDialogDriver driver;
    QString prompt;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnGetStringDialog&>(d);
        prompt = TestShownCaption(dialog.PromptLabel()->text());
        dialog.LineEdit()->setText(QStringLiteral("Coat Colour"));
        return CTestDialogDriver::Accept(d);
    });
    ctrl.RenameButton()->click();
    // The rename prompt names the field that is selected.
    QCOMPARE(prompt, QStringLiteral("Please enter the new name for the field 'Colour':"));
    QCOMPARE(Rows(ctrl), (QStringList{"Breeder", "Coat Colour"}));
    QCOMPARE(ctrl.ListWidget()->currentRow(), 1);

    // Renaming to "Above" moves the field to the top. The selection follows it, and its id of 9
    // and its Choice type stay unchanged.
    ctrl.ListWidget()->setCurrentRow(1);
    driver.Then([](QDialog& d) {
        static_cast<CCmnGetStringDialog&>(d).LineEdit()->setText(QStringLiteral("Above"));
        return CTestDialogDriver::Accept(d);
    });
    ctrl.RenameButton()->click();
    QCOMPARE(Rows(ctrl), (QStringList{"Above", "Breeder"}));
    QCOMPARE(ctrl.ListWidget()->currentRow(), 0);
    QCOMPARE(ctrl.List().ValueAt(0).nId, 9);
    QCOMPARE(ctrl.List().ValueAt(0).conf.nType, CmnRegFieldType_Choice);

    // Its own name changes nothing.
    driver.Then(CTestDialogDriver::Accept);
    ctrl.RenameButton()->click();
    QCOMPARE(Rows(ctrl), (QStringList{"Above", "Breeder"}));
    QCOMPARE(driver.unexpected, 0);
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::editReplacesConfiguration()
{
    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    ctrl.SetItems(Fields({{"Colour", 3}}));
    CTestDialogDriver driver;
    CNameField edit{"Coat", CmnRegFieldType_Boolean};
    driver.Then(edit());
    // A double click edits.
    emit ctrl.ListWidget()->itemDoubleClicked(ctrl.ListWidget()->item(0));
    QCOMPARE(edit.title, QStringLiteral("Edit Field"));
    QCOMPARE(edit.prompt, QStringLiteral("Field name:"));
    QCOMPARE(edit.shownName, QStringLiteral("Colour"));
    QCOMPARE(Rows(ctrl), QStringList{"Coat"});
    // Edit keeps the field's id of 3 while it changes the name and the type.
    QCOMPARE(ctrl.List().ValueAt(0).nId, 3);
    QCOMPARE(ctrl.List().ValueAt(0).conf.nType, CmnRegFieldType_Boolean);

    // Cancel keeps the field as it was.
    driver.Then([](QDialog& d) {
        CCmnComboBox* combo = static_cast<CCmnRegFieldConfDialog&>(d).Controls().type;
        combo->setCurrentIndex(combo->findData(int(CmnRegFieldType_Date)));
        emit combo->activated(combo->currentIndex());
        return CTestDialogDriver::Reject(d);
    });
    ctrl.EditButton()->click();
    QCOMPARE(ctrl.List().ValueAt(0).conf.nType, CmnRegFieldType_Boolean);
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::maximumNumberOfFields()
{
    CHost host;
    CUserCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs", 100);
    host.Take(ctrl);
    QList<QPair<QString, int>> fields;
    for (int i = 1; i <= 99; ++i)
        fields.append(qMakePair(QString("Field %1").arg(i, 3, 10, QLatin1Char('0')), i));
    ctrl.SetItems(Fields(fields));
    QVERIFY(ctrl.AddButton()->isEnabled());
    CTestDialogDriver driver;
    CNameField last{"Zebra"};
    driver.Then(last());
    ctrl.AddButton()->click();
    // The 100th field reaches the maximum given to the constructor, so Add turns off.
    QCOMPARE(ctrl.List().Count(), 100);
    QVERIFY(!ctrl.AddButton()->isEnabled());
    // Calling the slot directly at the maximum opens no dialog, as the unexpected count confirms.
    ctrl.OnAdd(); // ignored at the maximum
    QCOMPARE(driver.unexpected, 0);

    CTestMessageBoxAnswerer answerer;
    // Two Yes answers confirm both questions of the delete. Below the maximum again, Add is
    // enabled.
    answerer.Answer(QMessageBox::Yes);
    answerer.Answer(QMessageBox::Yes);
    ctrl.DeleteButton()->click();
    QVERIFY(ctrl.AddButton()->isEnabled());
}

void CCmnRegFieldsSettingsFieldsCtrlUiTest::systemFieldsEditOnly()
{
    CHost host;
    CSystemCtrl ctrl(&host.widget, nullptr, "Dog", "Dogs");
    host.Take(ctrl);
    // The system-fields control offers only Edit.
    QVERIFY(!ctrl.AddButton());
    QVERIFY(!ctrl.DeleteButton());
    QVERIFY(!ctrl.RenameButton());
    QVERIFY(ctrl.EditButton());

    CCmnRegFieldsSettingsSystemFieldsList list;
    CCmnRegFieldsSettingsSystemFieldsCtrlElt sire;
    // A relation element keeps its data in relationField, and a detail element keeps its data in
    // detailField. The test expects system fields to have negative ids.
    sire.fIsRelation = true;
    sire.relationField = CCmnRegRelationSystemField(-105, CCmnRegFieldConf(), CCmnRegFieldContexts());
    CCmnRegFieldsSettingsSystemFieldsCtrlElt born;
    born.detailField = CCmnRegDetailSystemField(-103, CCmnRegFieldConf(CmnRegFieldType_Date, 0), CCmnRegFieldContexts());
    list.Add("Sire", sire);
    list.Add("Date of Birth", born);
    ctrl.SetItems(list);
    // The rows come out in name order, not in the order the fields were added.
    QCOMPARE(Rows(ctrl), (QStringList{"Date of Birth", "Sire"}));

    CTestDialogDriver driver;
    int mode = -1;
    bool nameReadOnly = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnRegFieldConfDialog&>(d);
        mode = dialog.Mode();
        nameReadOnly = dialog.LineEdit()->isReadOnly();
        dialog.Controls().keyField->setChecked(false);
        return CTestDialogDriver::Accept(d);
    });
    emit ctrl.ListWidget()->itemDoubleClicked(ctrl.ListWidget()->item(1));
    // A relation field opens the dialog in mode 3, with its name read-only.
    QCOMPARE(mode, 3);
    QVERIFY(nameReadOnly);
    // Unchecking the key-field box clears RegFieldOpt_IncludeInSelectWindow on the relation
    // field's configuration, and the field keeps its id.
    QVERIFY(!ctrl.List().ValueAt(1).relationField.conf.HasOption(RegFieldOpt_IncludeInSelectWindow));
    QCOMPARE(ctrl.List().ValueAt(1).relationField.nId, -105);

    driver.Then([&](QDialog& d) {
        mode = static_cast<CCmnRegFieldConfDialog&>(d).Mode();
        return CTestDialogDriver::Accept(d);
    });
    ctrl.ListWidget()->setCurrentRow(0);
    ctrl.EditButton()->click();
    // A detail field opens the dialog in mode 5. Accepting it unchanged keeps its Date type and
    // leaves the rows as they were.
    QCOMPARE(mode, 5);
    QCOMPARE(ctrl.List().ValueAt(0).detailField.conf.nType, CmnRegFieldType_Date);
    QCOMPARE(Rows(ctrl), (QStringList{"Date of Birth", "Sire"}));
}

VORLIN_TEST_MAIN(CCmnRegFieldsSettingsFieldsCtrlUiTest)
#include "CmnRegFieldsSettingsFieldsCtrlUiTest.moc"
