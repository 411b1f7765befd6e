// The record edit dialog: tabs from the register's details layout (aliases, case
// merging, overflow tabs), the field editors of each tab, read-only system fields,
// the save of a record with a refused field, and the "More Information" button.
#include "support/VorlinTestUi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "FieldFixture.h"
#include "common/fieldconfig/CmnRegRecordEditTabDialog.h"
#include "common/fieldconfig/CmnRegRecordEditableFieldsTab.h"
#include "common/fieldconfig/CmnRegRecordFieldEditor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// Builds a layout entry for field id. An empty tab name means the entry joins the tab of the entry
// before it, and newColumn starts a new column in that tab.
CCmnRegDetailsLayoutItem Entry(int id, const QString& tab = QString(), bool newColumn = false)
{
    return CCmnRegDetailsLayoutItem{id, newColumn, tab};
}

using CTabList = QList<QPair<QString, QList<int>>>;

// Lists each page's tab text with the field ids of its editable-fields tab. Any other page gets an
// empty id list.
CTabList Tabs(const CCmnRegRecordEditTabDialog& dialog)
{
    CTabList tabs;
    for (int i = 0; i < dialog.PageCount(); ++i)
    {
        auto* tab = qobject_cast<CCmnRegRecordEditableFieldsTab*>(dialog.Page(i));
        tabs.append(qMakePair(dialog.TabWidget()->tabText(i), tab ? tab->FieldIds() : QList<int>()));
    }
    return tabs;
}

// Finds the editor for a field id across all field tabs, or returns null. The tests call it while
// the dialog runs, where the editors exist.
CCmnRegRecordFieldEditor* EditorOf(const CCmnRegRecordEditTabDialog& dialog, int fieldId)
{
    for (int i = 0; i < dialog.PageCount(); ++i)
        if (auto* tab = qobject_cast<CCmnRegRecordEditableFieldsTab*>(dialog.Page(i)))
            for (CCmnRegRecordFieldEditor* editor : tab->Editors())
                if (editor->nFieldId == fieldId)
                    return editor;
    return nullptr;
}
}

// Registers the type so QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(CTabList)
Q_DECLARE_METATYPE(QList<CCmnRegDetailsLayoutItem>)

class CCmnRegRecordEditTabDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabsFromLayout_data();
    void tabsFromLayout();
    void overflowTabs();
    void columnBreaks();
    void editsAndSaves();
    void refusedFieldKeepsEarlierValues();
    void moreInformation();
};

void CCmnRegRecordEditTabDialogUiTest::initTestCase()
{
    CCmnSystemSettings::Create();
    // Settings are created for the whole class, and this date pattern lets editsAndSaves enter
    // "03/04/2020". cleanupTestCase destroys the settings again.
    CCmnSystemSettings::GetWritable()->SetDateEntryPattern(QStringLiteral("[[dd/]mm/]yyyy"));
}

void CCmnRegRecordEditTabDialogUiTest::cleanupTestCase()
{
    CCmnSystemSettings::Destroy();
}

void CCmnRegRecordEditTabDialogUiTest::tabsFromLayout_data()
{
    QTest::addColumn<QList<CCmnRegDetailsLayoutItem>>("layout");
    QTest::addColumn<CTabList>("tabs");

    // The register's date-of-birth system field. Every expected tab list must place it.
    const int born = CFieldReg::Born;
    QTest::newRow("no tab names: one tab") << QList<CCmnRegDetailsLayoutItem>{Entry(born), Entry(1), Entry(2), Entry(3)}
                                           << CTabList{{"General", {born, 1, 2, 3}}};
    // "Photo" is passed as an alias of the first tab, so "pHoTo" and "PHOTO" both land in
    // "General".
    QTest::newRow("alias in any case merges into the first tab")
        << QList<CCmnRegDetailsLayoutItem>{Entry(born), Entry(1, "pHoTo"), Entry(2, "Other"), Entry(3, "PHOTO")}
        << CTabList{{"General", {born, 1, 3}}, {"Other", {2}}};
    QTest::newRow("names differing in case make one tab")
        << QList<CCmnRegDetailsLayoutItem>{Entry(born), Entry(1, "Health"), Entry(2, "Other"), Entry(3, "HEALTH")}
        << CTabList{{"General", {born}}, {"Health", {1, 3}}, {"Other", {2}}};
    // Field 3 has no tab name and follows "general" before it. Fields 1 and born share "Notes".
    QTest::newRow("first tab name in another case")
        << QList<CCmnRegDetailsLayoutItem>{Entry(1, "Notes"), Entry(2, "general"), Entry(3), Entry(born, "Notes")}
        << CTabList{{"General", {2, 3}}, {"Notes", {1, born}}};
    // The tab bar shows a doubled ampersand as one character.
    QTest::newRow("ampersand in a tab name")
        << QList<CCmnRegDetailsLayoutItem>{Entry(born), Entry(1, "Health & Care"), Entry(2), Entry(3)}
        << CTabList{{"General", {born}}, {"Health && Care", {1, 2, 3}}};
    // Id 77 names no field and is dropped. The born field, which the layout lacks, is appended to
    // the last tab, "Other".
    QTest::newRow("a field the layout lacks is appended")
        << QList<CCmnRegDetailsLayoutItem>{Entry(1), Entry(77), Entry(2, "Other"), Entry(3)}
        << CTabList{{"General", {1}}, {"Other", {2, 3, born}}};
}

void CCmnRegRecordEditTabDialogUiTest::tabsFromLayout()
{
    QFETCH(QList<CCmnRegDetailsLayoutItem>, layout);
    QFETCH(CTabList, tabs);

    CFieldReg reg;
    // The three user fields get ids 1, 2 and 3, which are the ids the layout rows use.
    reg.AddUserField("Colour", CCmnRegFieldConf(CmnRegFieldType_Text, 0));
    reg.AddUserField("Weight", CCmnRegFieldConf(CmnRegFieldType_Number, 0));
    reg.AddUserField("Notes", CCmnRegFieldConf(CmnRegFieldType_MultilineText, 0));
    reg.Install(&layout);
    CTestRegRecord record(&reg, "Bramble");

    CCmnRegRecordEditTabDialog dialog(CCmnWindowPlacement(), &reg);
    // "General" names the first tab, and the list holds that tab's aliases.
    dialog.AddFieldTabs("General", {"Photo"}, &record);
    // The manual layout drops ids that name no field and appends the fields it lacks.
    QCOMPARE(Tabs(dialog), tabs);

    CTestDialogDriver driver;
    bool fBuilt = false;
    // The handler checks the editors while exec runs and then rejects the dialog.
    driver.Then([&](QDialog& d) {
        // Every field of the layout has its editor once the dialog runs.
        fBuilt = EditorOf(dialog, 1) && EditorOf(dialog, 3) && EditorOf(dialog, CFieldReg::Born);
        return CTestDialogDriver::Reject(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(driver.unexpected, 0);
    QVERIFY(fBuilt);
}

void CCmnRegRecordEditTabDialogUiTest::overflowTabs()
{
    // 100 one-row fields: 3 columns of (30 + 1) / 2 = 15 rows per tab, so the
    // automatic layout spills into "More" and "More 2".
    CFieldReg reg;
    for (int i = 1; i <= 100; ++i)
        reg.AddUserField(QString("Field %1").arg(i, 3, 10, QLatin1Char('0')), CCmnRegFieldConf(0, 0));
    reg.Install();
    CTestRegRecord record(&reg, "Bramble");
    CCmnRegRecordEditTabDialog dialog(CCmnWindowPlacement(), &reg);
    dialog.AddFieldTabs("General", {}, &record);
    const CTabList tabs = Tabs(dialog);
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs.at(0).first, QString("General"));
    QCOMPARE(tabs.at(1).first, QString("More"));
    QCOMPARE(tabs.at(2).first, QString("More 2"));
    // Three columns of 15 rows give 45 fields per tab, so 45 + 45 = 90 fields fill "General" and
    // "More".
    QCOMPARE(tabs.at(0).second.size(), 45);
    QCOMPARE(tabs.at(1).second.size(), 45);
    QCOMPARE(tabs.at(2).second.size(), 101 - 90); // the date field and the last ten
}

void CCmnRegRecordEditTabDialogUiTest::columnBreaks()
{
    CFieldReg reg;
    reg.AddUserField("Colour", CCmnRegFieldConf(0, 0));
    reg.AddUserField("Coat", CCmnRegFieldConf(0, 0));
    // The true on field 2's entry starts a second column in the same tab.
    const QList<CCmnRegDetailsLayoutItem> layout{Entry(1), Entry(2, QString(), true), Entry(CFieldReg::Born)};
    reg.Install(&layout);
    // LayoutTabs computes the tab plan without building a dialog. The break on field 2's entry
    // appears as {2} in columnBreaks.
    const auto tabs = CCmnRegRecordEditTabDialog::LayoutTabs(&reg, "General", {});
    QCOMPARE(tabs.size(), 1);
    QCOMPARE(tabs.first().columnBreaks, QSet<int>{2});

    CTestRegRecord record(&reg, "Bramble");
    CCmnRegRecordEditTabDialog dialog(CCmnWindowPlacement(), &reg);
    dialog.AddFieldTabs("General", {}, &record);
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        // QCOMPARE returns from a void function when it fails. The inner lambda keeps that return
        // away from the handler, so the dialog is still rejected and exec does not hang.
        [&] {
            auto* tab = qobject_cast<CCmnRegRecordEditableFieldsTab*>(dialog.Page(0));
            QCOMPARE(tab->EditCtrls().size(), 3);
            // Only the control at the break is flagged, and later controls in the same column are
            // not.
            QCOMPARE(int(tab->EditCtrls().at(1)->columnBreak), 1);
            QCOMPARE(int(tab->EditCtrls().at(2)->columnBreak), 0);
            // The editors of the second column stand right of the first.
            QVERIFY(EditorOf(dialog, 2)->ctrls.lineEdit->geometry().left()
                    > EditorOf(dialog, 1)->ctrls.lineEdit->geometry().right());
        }();
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
}

void CCmnRegRecordEditTabDialogUiTest::editsAndSaves()
{
    CFieldReg reg;
    CCmnRegFieldConf choice(CmnRegFieldType_Choice, 0);
    choice.lstChoiceValues = QStringList{"Red", "Blue"};
    reg.AddUserField("Colour", choice);
    reg.AddUserField("Weight", CCmnRegFieldConf(CmnRegFieldType_Integer, 0));
    reg.Install();
    const int recNo = reg.Add("Bramble");
    CTestRegRecord record(*reg.Get(recNo));
    // "Crimson" is not among the choice values, yet the combo box shows it and the save keeps it.
    record.SetValue(1, CmnDataType_String, "Crimson"); // no longer among the values
    record.SetValue(2, CmnDataType_Integer, 7);

    // The record-number and relation fields are listed first in the tab the
    // subclass would make; here they are laid out by a manual layout.
    CCmnRegRecordEditTabDialog dialog(CCmnWindowPlacement(), &reg);
    // Gives the dialog the record number of the record being edited.
    dialog.m_nRecNo = recNo;
    dialog.AddFieldTabs("General", {}, &record);
    auto* tab = qobject_cast<CCmnRegRecordEditableFieldsTab*>(dialog.Page(0));
    QVERIFY(tab);

    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        CCmnRegRecordFieldEditor* weight = EditorOf(dialog, 2);
        CCmnRegRecordFieldEditor* colour = EditorOf(dialog, 1);
        CCmnRegRecordFieldEditor* born = EditorOf(dialog, CFieldReg::Born);
        [&] {
            QVERIFY(weight && colour && born);
            QCOMPARE(weight->ctrls.lineEdit->text(), QString("7"));
            QCOMPARE(colour->ctrls.comboBox->currentText(), QString("Crimson"));
            QCOMPARE(born->ctrls.whatsThisKey, QString("DateOfBirth"));
            weight->ctrls.lineEdit->setText("12");
            // Entered in the dd/mm/yyyy form allowed by the pattern set in initTestCase.
            born->ctrls.lineEdit->setText("03/04/2020");
        }();
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(record.Value(2, CmnDataType_Integer), QVariant(12));
    QCOMPARE(record.Value(1, CmnDataType_String), QVariant("Crimson"));
    QVERIFY(!record.Value(CFieldReg::Born, CmnDataType_Date).value<CCmnDate>().IsEmpty());
    // The register's own record is untouched: the dialog edits the working copy.
    QVERIFY(!reg.GetRecord(recNo)->Value(2, CmnDataType_Integer).isValid());

    // Primary and relation fields are shown read-only with the register's rendering.
    CCmnRegRecordFieldsTabOrDialogMixin mixin(true);
    QWidget host;
    QList<CCmnRegFieldEditCtrls*> ctrls;
    // Id 99 names no field and gets no controls, so three controls come back. Id -1 is shown with
    // the label "ID" in a bold elided label.
    mixin.CreateFieldEditors(CCmnRegRecordFieldsTabOrDialogMixin::HelpKeysEditable, &reg,
                             {-1, CFieldReg::Sex, 2, 99}, {}, ctrls, &host);
    QCOMPARE(ctrls.size(), 3);
    QCOMPARE(ctrls.at(0)->labelText, QString("ID"));
    QVERIFY(ctrls.at(0)->elidedLabel && ctrls.at(0)->fBoldLabel);
    QVERIFY(ctrls.at(0)->whatsThisKey.isEmpty()); // keys for editable fields only
    QCOMPARE(ctrls.at(1)->labelText, QString("Sex"));
    QVERIFY(ctrls.at(1)->elidedLabel);
    QCOMPARE(ctrls.at(2)->whatsThisKey, QString("UserField"));
    // The exchange fills the controls from the record: the record number, the rendered sex and the
    // saved weight of 12.
    CCmnDataExchange load(false);
    QVERIFY(mixin.DataExchange(load, recNo, &record));
    QCOMPARE(ctrls.at(0)->elidedLabel->Text(), QString::number(recNo));
    QCOMPARE(ctrls.at(1)->elidedLabel->Text(), QString("Female"));
    QCOMPARE(ctrls.at(2)->lineEdit->text(), QString("12"));
}

void CCmnRegRecordEditTabDialogUiTest::refusedFieldKeepsEarlierValues()
{
    CFieldReg reg;
    reg.AddUserField("Colour", CCmnRegFieldConf(CmnRegFieldType_Text, 0));
    reg.AddUserField("Coat", CCmnRegFieldConf(CmnRegFieldType_Text, 0));
    reg.AddUserField("Litter", CCmnRegFieldConf(CmnRegFieldType_Integer, RegFieldOpt_Required));
    // The born field stays on "General". Fields 1, 2 and 3 all go to "Second", because fields 2
    // and 3 carry no tab name and follow field 1.
    const QList<CCmnRegDetailsLayoutItem> layout{Entry(CFieldReg::Born), Entry(1, "Second"), Entry(2), Entry(3)};
    reg.Install(&layout);
    CTestRegRecord record(&reg, "Bramble");

    CTestMessageBoxAnswerer answerer;
    // One Ok answer is queued for the single required-value box. unexpected then confirms that no
    // second box appeared.
    answerer.Answer(QMessageBox::Ok);
    CCmnRegRecordEditTabDialog dialog(CCmnWindowPlacement(), &reg);
    dialog.AddFieldTabs("General", {}, &record);
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        EditorOf(dialog, 1)->ctrls.lineEdit->setText("Roan");
        EditorOf(dialog, 2)->ctrls.lineEdit->setText("Smooth");
        // The first OK is refused because the required "Litter" is empty.
        const int first = CTestDialogDriver::Accept(d);
        [&] {
            // Refused: the dialog stays open on the tab of the refused field.
            QCOMPARE(first, int(QDialog::Rejected));
            QCOMPARE(dialog.TabWidget()->currentIndex(), 1);
            QCOMPARE(answerer.shown.size(), 1);
            QCOMPARE(answerer.shown.first().text, QString("<p>A value is required in the 'Litter' box</p>"));
            // The fields before it are already written to the working record.
            QCOMPARE(record.Value(1, CmnDataType_String), QVariant("Roan"));
            QCOMPARE(record.Value(2, CmnDataType_String), QVariant("Smooth"));
        }();
        // With a value for the required field, the second OK is accepted and stores 4.
        EditorOf(dialog, 3)->ctrls.lineEdit->setText("4");
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(record.Value(3, CmnDataType_Integer), QVariant(4));
    QCOMPARE(answerer.unexpected, 0);
}

void CCmnRegRecordEditTabDialogUiTest::moreInformation()
{
    CFieldReg reg;
    CTestRegRecord record(&reg, "Bramble");
    // Runs all four combinations of default or custom button text with empty or set information
    // text.
    for (const QString& buttonText : {QString(), QString("How To Customize This Window")})
    {
        for (const QString& info : {QString(), QString("<p>Add fields in the settings.</p>")})
        {
            CTestMessageBoxAnswerer answerer;
            answerer.Answer(QMessageBox::Ok);
            CCmnRegRecordEditTabDialog dialog(CCmnWindowPlacement(), &reg);
            dialog.m_moreInfoButtonText = buttonText;
            dialog.m_moreInfoText = info;
            dialog.AddFieldTabs("General", {}, &record);
            CTestDialogDriver driver;
            driver.Then([&](QDialog& d) {
                QPushButton* more = nullptr;
                for (QAbstractButton* button : dialog.ButtonBox()->buttons())
                    if (dialog.ButtonBox()->buttonRole(button) == QDialogButtonBox::ResetRole)
                        more = qobject_cast<QPushButton*>(button);
                [&] {
                    // The More Information button, found by its ResetRole, exists only when there
                    // is information to show.
                    QCOMPARE(more != nullptr, !info.isEmpty());
                    if (!more)
                        return;
                    // The & mnemonic markers are removed before the text is compared. An empty
                    // button text falls back to "More Information".
                    QCOMPARE(more->text().remove('&'),
                             buttonText.isEmpty() ? QString("More Information") : buttonText);
                    // Clicking the button shows the information text in an Information box, which
                    // the queued Ok answer closes.
                    more->click();
                    QCOMPARE(answerer.shown.size(), 1);
                    QCOMPARE(answerer.shown.first().text, info);
                    QCOMPARE(answerer.shown.first().icon, QMessageBox::Information);
                }();
                return CTestDialogDriver::Reject(d);
            });
            dialog.exec();
        }
    }
}

VORLIN_TEST_MAIN(CCmnRegRecordEditTabDialogUiTest)
#include "CmnRegRecordEditTabDialogUiTest.moc"
