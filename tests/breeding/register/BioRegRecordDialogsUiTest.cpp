// The animal record dialog and the select dialog, and the register's interactive
// operations built on them: new animals and parents with the duplicate-name question,
// editing, deletion and the layout tests.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocumentFragment>

#include "BioRegFixture.h"
#include "breeding/register/BioEnumComboBoxes.h"
#include "breeding/register/BioRegInteractive.h"
#include "breeding/register/BioRegRecordGeneralTab.h"
#include "breeding/register/BioRegRecordPicTab.h"
#include "breeding/register/BioRegRecordSelectDialog.h"
#include "breeding/register/BioRegRecordSelectDialogModel.h"
#include "breeding/register/BioRegRecordTabDialog.h"
#include "common/dates/CmnDate.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/widgets/CmnPushButton.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldType.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataType.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnPixmapWidget.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnTabWidget.h"

using namespace BioRegTest;

namespace
{
// Records, besides what the answerer keeps, the captions of every box's buttons (in
// the order added) and the caption of its default button.
class CCaptionAnswerer : public CTestMessageBoxAnswerer
{
public:
    // Captions are read before delegating, so they are those of the box as it was built. A box
    // without a default button records an empty string, which keeps both lists aligned with the
    // boxes shown.
    int Exec(QMessageBox& box) override
    {
        QStringList captions;
        for (QAbstractButton* button : box.buttons())
            captions << button->text();
        buttonTexts.append(captions);
        defaultTexts.append(box.defaultButton() ? box.defaultButton()->text() : QString());
        return CTestMessageBoxAnswerer::Exec(box);
    }
    QList<QStringList> buttonTexts;
    QStringList defaultTexts;
};

// The dialog must be a CBioRegRecordTabDialog; the result is null where page 0 is not the General
// tab.
CBioRegRecordGeneralTab* GeneralTab(QDialog& dialog)
{
    auto& tabs = static_cast<CBioRegRecordTabDialog&>(dialog);
    return qobject_cast<CBioRegRecordGeneralTab*>(tabs.Page(0));
}

// The line edit of a field in the animal window, its tab brought to the front; null
// where no tab shows the field.
QLineEdit* FieldEditInFront(QDialog& dialog, int fieldId)
{
    auto& tabs = static_cast<CBioRegRecordTabDialog&>(dialog);
    for (int i = 0; i < tabs.PageCount(); ++i)
    {
        // Pages that are not editable-field tabs are skipped. The edit is found at the same index
        // as the field's id in FieldIds. Its tab is made current before returning, so focus and
        // typing reach a shown widget.
        auto* page = qobject_cast<CCmnRegRecordEditableFieldsTab*>(tabs.Page(i));
        const int at = page ? page->FieldIds().indexOf(fieldId) : -1;
        if (at < 0)
            continue;
        tabs.TabWidget()->setCurrentIndex(i);
        return page->EditCtrls().at(at)->lineEdit;
    }
    return nullptr;
}

// A handler that types a name and a sex into the General tab and presses OK.
CTestDialogDriver::Handler Type(const QString& name, int sex = 1)
{
    // A handler for the driver. Without a General tab it rejects. Sex is set only where the combo
    // is enabled, because a new parent's window presets the sex and disables the combo.
    return [name, sex](QDialog& dialog) {
        CBioRegRecordGeneralTab* tab = GeneralTab(dialog);
        if (!tab)
            return int(QDialog::Rejected);
        tab->NameEdit()->setText(name);
        if (tab->SexCombo()->isEnabled())
            tab->SexCombo()->setCurrentIndex(sex);
        return CTestDialogDriver::Accept(dialog);
    };
}

// Returns an empty string for a box or button that was not recorded, so a missing box fails the
// comparison instead of calling at() out of range.
QString ButtonCaptionOf(const QList<QStringList>& texts, int box, int index)
{
    return box < texts.size() && index < texts.at(box).size() ? texts.at(box).at(index) : QString();
}

}

class BioRegRecordDialogsUiTest : public QObject
{
    Q_OBJECT

private slots:
    // The system settings live for the whole run. The day-first date pattern is the one the date
    // tests assume and put back after changing it.
    void initTestCase()
    {
        CCmnSystemSettings::Create();
        CCmnSystemSettings::GetWritable()->SetDateEntryPattern(CmnDateEntryPatternForFormat(QStringLiteral("dd/MM/yyyy")));
    }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }
    // Each test starts with the Other words, with no remembered answers to questions (one deletion
    // test stores one), and with a new, empty register on the default field settings.
    void init()
    {
        UseSet(BioTerminology_Other);
        CCmnSystemSettings::GetWritable()->DontAskAgainResults().clear();
        reg.reset(new CBioReg(BioDefaultRegFieldsSettings()));
    }
    void cleanup() { reg.reset(); }

    // ---- The record dialog ----
    void tabsGeneralPhotoThenLayoutTabs()
    {
        // User field ids count up from 1, so these two fields get 1 and 2.
        const int health = AddUserField(QStringLiteral("Vet"));
        const int coat = AddUserField(QStringLiteral("Coat"));
        CCmnRegFieldsSettings settings = reg->FieldsSettings();
        settings.SetAutoDetailsLayout(false);
        // Title goes to a tab named General, the first user field to one named Health, and the
        // second to a tab named photo in lower case.
        settings.SetManualDetailsLayout({{BioRegField_Title, false, QStringLiteral("General")},
                                         {health, false, QStringLiteral("Health")},
                                         {coat, false, QStringLiteral("photo")}});
        reg->SetFieldsSettings(settings, false);

        CBioRegRecordTabDialog dialog(QPoint(-1, -1), true, reg.data());
        // Three tabs: General, then Photo, then the one remaining layout tab, Health. The
        // lower-case photo tab gets no tab of its own, and its field lands on the General tab.
        QCOMPARE(dialog.PageCount(), 3);
        QCOMPARE(dialog.TabWidget()->tabText(0), QStringLiteral("General"));
        QCOMPARE(dialog.TabWidget()->tabText(1), QStringLiteral("Photo"));
        QCOMPARE(dialog.TabWidget()->tabText(2), QStringLiteral("Health"));
        auto* general = qobject_cast<CBioRegRecordGeneralTab*>(dialog.Page(0));
        QVERIFY(general);
        QVERIFY(general->FieldIds().contains(coat));
        QVERIFY(general->FieldIds().contains(BioRegField_Title));
        QVERIFY(!general->FieldIds().contains(health));
        QVERIFY(qobject_cast<CBioRegRecordPicTab*>(dialog.Page(1)) == dialog.PhotoTab());
        QCOMPARE(general->HelpPageName(), QStringLiteral("CBioRegRecordGeneralTab.html"));
        QCOMPARE(dialog.PhotoTab()->HelpPageName(), QStringLiteral("CBioRegRecordPicTab.html"));
        // The layout tab shares the General tab's help page.
        QCOMPARE(dialog.Page(2)->HelpPageName(), QStringLiteral("CBioRegRecordGeneralTab.html"));
        QCOMPARE(dialog.WindowPlacement().SettingsKey(), QStringLiteral("bioregrecorddialog"));
    }

    // Both dialogs tell, behind a button of their own, where fields are added and laid
    // out; while the program has no command for that, they have no such button.
    void customizationHint_data()
    {
        // An empty menu name stands for a program without the settings command; the other columns
        // are unused in those rows.
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("settingsMenu");
        QTest::addColumn<QString>("layoutTab");
        QTest::addColumn<QString>("helpPage");
        QTest::newRow("record") << false << "File" << "<b>Details Window Layout</b> tab"
                                << "customization_recorddetailswindow.html";
        QTest::newRow("select") << true << "File" << "<b>Select Window Layout</b> tab"
                                << "customization_selectrecordwindow.html";
        QTest::newRow("record, no settings command") << false << "" << "" << "";
        QTest::newRow("select, no settings command") << true << "" << "" << "";
    }
    void customizationHint()
    {
        QFETCH(bool, select);
        QFETCH(QString, settingsMenu);
        QFETCH(QString, layoutTab);
        QFETCH(QString, helpPage);
        // The menu name is global. It is set before the dialog is built and cleared straight after
        // exec, so later tests see none.
        CmnSetDocumentSettingsMenuName(settingsMenu);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        boxes.Answer(QMessageBox::Ok);
        bool clicked = false;
        QStringList buttons;
        // Captions of visible buttons are collected with their '&' removed. On reaching the hint
        // button the loop clicks it and stops, so the list may be partial. Rejecting ends exec in
        // either case.
        driver.Then([&](QDialog& dialog) {
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            {
                if (button->isVisible())
                    buttons.append(button->text().remove(QLatin1Char('&')));
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("How To Customize This Window"))
                {
                    button->click();
                    clicked = true;
                    break;
                }
            }
            return CTestDialogDriver::Reject(dialog);
        });
        if (select)
        {
            CBioRegRecordSelectDialog dialog(QPoint(-1, -1), reg.data());
            dialog.exec();
        }
        else
        {
            CBioRegRecordTabDialog dialog(QPoint(-1, -1), true, reg.data());
            dialog.exec();
        }
        CmnSetDocumentSettingsMenuName(QString());
        if (settingsMenu.isEmpty())
        {
            // Without the command there is no click and no box; finding Cancel in the list shows
            // the buttons were read.
            QVERIFY(!clicked);
            QVERIFY2(buttons.contains(QStringLiteral("Cancel")), qPrintable(buttons.join(QLatin1Char(','))));
            QCOMPARE(boxes.shown.size(), 0);
            return;
        }
        QVERIFY(clicked);
        QCOMPARE(boxes.shown.size(), 1);
        const QString text = boxes.shown.at(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("<p>To add extra fields, choose <b>")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("</b> from the <b>File</b> menu, select the <b>User Fields</b> tab and "
                                             "then click the <b>Add</b> button.")));
        QVERIFY(text.contains(layoutTab));
        // Only the select dialog's hint speaks of making a field a key field.
        QCOMPARE(text.contains(QStringLiteral("'Show as a Key Field'")), select);
        // The help page may be named in the link, or the link left empty.
        QVERIFY(text.contains(helpPage) || text.contains(QStringLiteral("<a href=''>")));
    }

    // A new animal's window opens with the keyboard in the Name box: typing starts
    // the name at once.
    void newAnimalTypesIntoTheName()
    {
        CTestDialogDriver driver;
        bool fFocused = false;
        QStringList unseen;
        driver.Then([&](QDialog& dialog) {
            CBioRegRecordGeneralTab* tab = GeneralTab(dialog);
            // Focus is read before typing. The keys go to whatever has focus, so the name becomes
            // Rex only when the focus is the Name box.
            fFocused = dialog.focusWidget() == tab->NameEdit();
            // The reasons returned for the Name box and the Sex combo must be none.
            unseen = TestUnseenReasons(&dialog, {tab->NameEdit(), tab->SexCombo()});
            if (QWidget* focus = dialog.focusWidget())
                QTest::keyClicks(focus, QStringLiteral("Rex"));
            tab->SexCombo()->setCurrentIndex(1);
            return CTestDialogDriver::Accept(dialog);
        });
        CBioRegRecordTabDialog dialog(QPoint(-1, -1), true, reg.data());
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(fFocused);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
        QCOMPARE(dialog.WorkingRecord().Name(), QStringLiteral("Rex"));
    }

    // A date whose day its month does not have is refused at OK with a message that
    // names the day and its month's length; the window stays open with the text as
    // typed and the keyboard in its box, and the corrected date is stored.
    void dayPastItsMonthIsRefused_data()
    {
        // The message column holds the whole expected message where it ends with </p>, otherwise
        // only its start.
        QTest::addColumn<bool>("userField");
        QTest::addColumn<QString>("shortDateFormat");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<CCmnDate>("stored");
        QTest::addColumn<QString>("message"); // the whole message; a text that is no date: its start
        const auto day = [](int d, int m, int y) { return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, d, m, y); };
        const auto missing = [](const char* reason, const char* typed) {
            return QStringLiteral("<p>%1: '%2' is not a date</p>").arg(QLatin1String(reason), QLatin1String(typed));
        };
        // Day-first and month-first forms name the same date. 31/02/2020 and 02/31/2020 both get
        // the message for February 2020, a leap year with 29 days, and the correction to the 29th
        // is stored.
        QTest::newRow("Date of Death, day first") << false << "dd/MM/yyyy" << "31/02/2020" << "29/02/2020" << day(29, 2, 2020)
                                                  << missing("February 2020 has 29 days", "31/02/2020");
        QTest::newRow("Date of Death, month first") << false << "MM/dd/yyyy" << "02/31/2020" << "02/29/2020" << day(29, 2, 2020)
                                                    << missing("February 2020 has 29 days", "02/31/2020");
        QTest::newRow("user date, day first") << true << "dd/MM/yyyy" << "31/02/2021" << "28/02/2021" << day(28, 2, 2021)
                                              << missing("February 2021 has 28 days", "31/02/2021");
        // 29/2/2021 shows that single-digit day and month are read too, and that 2021 has no leap
        // day.
        QTest::newRow("user date, no leap day") << true << "dd/MM/yyyy" << "29/2/2021" << "1/3/2021" << day(1, 3, 2021)
                                                << missing("February 2021 has 28 days", "29/2/2021");
        QTest::newRow("user date, month first") << true << "MM/dd/yyyy" << "04/31/2021" << "04/30/2021" << day(30, 4, 2021)
                                                << missing("April 2021 has 30 days", "04/31/2021");
        // A text that is no date keeps the message that names the date format.
        QTest::newRow("user date, no month 13") << true << "dd/MM/yyyy" << "31/13/2021" << "31/12/2021"
                                                << day(31, 12, 2021)
                                                << "<p>Please enter a correctly formatted date, e.g. '";
    }
    void dayPastItsMonthIsRefused()
    {
        QFETCH(bool, userField);
        QFETCH(QString, shortDateFormat);
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        QFETCH(CCmnDate, stored);
        QFETCH(QString, message);
        // The entry pattern is set per row. It is put back right after exec, before any check, so
        // a failing row does not leave it in force for later tests.
        CCmnSystemSettings::GetWritable()->SetDateEntryPattern(CmnDateEntryPatternForFormat(shortDateFormat));
        // One set of rows uses a user date field, the other the built-in date-of-death field.
        const int fieldId = userField ? AddUserField(QStringLiteral("Last Trial"), CmnRegFieldType_Date)
                                      : int(BioRegField_DateOfDeath);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        boxes.Answer(QMessageBox::Ok);
        bool fOpenAfterOk = false;
        QString textAfterOk;
        bool fFocusedAfterOk = false;
        QStringList unseen;
        // Name and sex are filled in, so the date is the only thing OK can refuse. A missing edit
        // or OK button rejects the dialog, which fails the final result check.
        driver.Then([&](QDialog& dialog) {
            QLineEdit* edit = FieldEditInFront(dialog, fieldId);
            if (!edit)
                return CTestDialogDriver::Reject(dialog);
            CBioRegRecordGeneralTab* general = GeneralTab(dialog);
            general->NameEdit()->setText(QStringLiteral("Rex"));
            general->SexCombo()->setCurrentIndex(1);
            auto* box = dialog.findChild<QDialogButtonBox*>();
            QPushButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
            if (!ok)
                return CTestDialogDriver::Reject(dialog);
            // The date is typed key by key into the focused box, as a user would type it.
            edit->setFocus();
            QTest::keyClicks(edit, typed);
            QTest::mouseClick(ok, Qt::LeftButton);
            // Still open means still shown and not accepted.
            fOpenAfterOk = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            textAfterOk = edit->text();
            fFocusedAfterOk = dialog.focusWidget() == edit;
            unseen = TestUnseenReasons(&dialog, {edit, ok});
            // The same box is cleared and the correction typed. The dialog's result after this
            // second OK is what exec returns.
            edit->clear();
            QTest::keyClicks(edit, corrected);
            QTest::mouseClick(ok, Qt::LeftButton);
            return dialog.result();
        });
        CBioRegRecordTabDialog dialog(QPoint(-1, -1), true, reg.data());
        const int result = dialog.exec();
        CCmnSystemSettings::GetWritable()->SetDateEntryPattern(CmnDateEntryPatternForFormat(QStringLiteral("dd/MM/yyyy")));
        // No dialog came up besides the record window.
        QCOMPARE(driver.unexpected, 0);
        // Exactly one message is shown: the corrected date raises none.
        QCOMPARE(boxes.shown.size(), 1);
        const QString shown = boxes.shown.at(0).text;
        QVERIFY2(message.endsWith(QLatin1String("</p>")) ? shown == message : shown.startsWith(message),
                 qPrintable(shown));
        QVERIFY(fOpenAfterOk);
        QCOMPARE(textAfterOk, typed);
        QVERIFY(fFocusedAfterOk);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialog.WorkingRecord().Value(fieldId, CmnDataType_Date).value<CCmnDate>(), stored);
    }

    // A number typed into a record's whole-number field without limits of its own:
    // every key stays in the box and the text is read whole, as every box that takes
    // a number reads it. What is no number, or a number past what the field holds, is
    // refused at OK naming the box and the true reason; the window stays open with
    // the text as typed and the keyboard in the box, and the corrected number is
    // stored.
    void typedWholeNumberReadWhole_data()
    {
        // Rows with an empty message must be accepted on the first OK, with the number read.
        // Refused rows end with 4 stored, the handler's correction.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: stored as the number it reads
        QTest::addColumn<int>("stored");
        // 2147483647 is the largest 32-bit signed int; 2147483648 and the 20-digit number are past
        // it.
        const QString past = QStringLiteral("<p>Maximum value 2147483647 expected in the 'Wins' box</p>");
        const QString noNumber = QStringLiteral("<p>Please enter a whole number in the 'Wins' box</p>");
        // The arabic-indic digit is read as 3, and the grouped 1,000 as 1000. 2,5, 10.0, 1.000 and
        // nan are each refused as no whole number.
        QTest::newRow("arabic-indic 3") << QString(QChar(0x0663)) << "" << 3;
        QTest::newRow("1,000") << "1,000" << "" << 1000;
        QTest::newRow("20 digits") << "99999999999999999999" << past << 4;
        QTest::newRow("one past 32 bits") << "2147483648" << past << 4;
        QTest::newRow("2,5") << "2,5" << noNumber << 4;
        QTest::newRow("10.0") << "10.0" << noNumber << 4;
        QTest::newRow("1.000") << "1.000" << noNumber << 4;
        QTest::newRow("nan") << "nan" << noNumber << 4;
    }
    void typedWholeNumberReadWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, stored);
        const int fieldId = AddUserField(QStringLiteral("Wins"), CmnRegFieldType_Integer);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        boxes.Answer(QMessageBox::Ok);
        bool fOpenAfterOk = false;
        QString textAfterOk;
        bool fFocusedAfterOk = false;
        driver.Then([&](QDialog& dialog) {
            QLineEdit* edit = FieldEditInFront(dialog, fieldId);
            CBioRegRecordGeneralTab* general = GeneralTab(dialog);
            auto* box = dialog.findChild<QDialogButtonBox*>();
            QPushButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
            if (!edit || !general || !ok)
                return CTestDialogDriver::Reject(dialog);
            general->NameEdit()->setText(QStringLiteral("Rex"));
            general->SexCombo()->setCurrentIndex(1);
            edit->setFocus();
            TestTypeText(edit, typed);
            QTest::mouseClick(ok, Qt::LeftButton);
            fOpenAfterOk = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            textAfterOk = edit->text();
            // After the refusal, the box keeps the focus with the whole typed text selected.
            fFocusedAfterOk = dialog.focusWidget() == edit && edit->selectedText() == typed;
            // Only a refused number is retyped; an accepted one already closed the window on the
            // first OK.
            if (fOpenAfterOk)
            {
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("4"));
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            return dialog.result();
        });
        CBioRegRecordTabDialog dialog(QPoint(-1, -1), true, reg.data());
        const int result = dialog.exec();
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(result, int(QDialog::Accepted));
        // Compared as a QVariant holding an int.
        QCOMPARE(dialog.WorkingRecord().Value(fieldId, CmnDataType_Integer), QVariant(stored));
        // Accepted rows show no box and leave the window closed after the first OK.
        if (message.isEmpty())
        {
            QCOMPARE(boxes.shown.size(), 0);
            QVERIFY(!fOpenAfterOk);
            return;
        }
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.at(0).text, message);
        QVERIFY(fOpenAfterOk);
        QCOMPARE(textAfterOk, typed);
        QVERIFY(fFocusedAfterOk);
    }

    // The letter of a yes/no or choice field's label, shown as options, takes the
    // keyboard to the option chosen (the first where none is) and chooses nothing:
    // OK stores the value the animal had.
    void labelLetterKeepsTheStoredOption_data()
    {
        // Options combine RegFieldOpt flags. Style is cast to ECmnRegEnumUiStyle and gives the
        // column count in the choice rows. Focused is the caption expected to hold the focus after
        // the label's letter is pressed.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("style");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("focused");

        const int radio = RegFieldOpt_UseRadioButtons;
        const int required = RegFieldOpt_Required;
        const int yesNo = CmnRegFieldType_Boolean;
        const int choice = CmnRegFieldType_Choice;
        // With a value stored, focus goes to its option. With none, it goes to the first option
        // shown: Not known for yes/no, Not Given (not the configured label) for a choice, and
        // Novice for a required choice.
        QTest::newRow("yes/no, yes") << yesNo << radio << 0 << QVariant(true) << "Tested";
        QTest::newRow("yes/no, none") << yesNo << radio << 0 << QVariant() << "Not known";
        QTest::newRow("yes/no required, yes") << yesNo << (radio | required) << 0 << QVariant(true) << "Tested";
        QTest::newRow("yes/no required, no") << yesNo << (radio | required) << 0 << QVariant(false) << "Not tested";
        QTest::newRow("choice, one column, set") << choice << 0 << 1 << QVariant("Open") << "Open";
        QTest::newRow("choice, one column, none") << choice << 0 << 1 << QVariant() << "Not Given";
        QTest::newRow("choice, two columns, set") << choice << 0 << 2 << QVariant("Champion") << "Champion";
        QTest::newRow("choice, three columns, label above, set")
            << choice << int(RegFieldOpt_ChoiceLabelAbove) << 3 << QVariant("Open") << "Open";
        QTest::newRow("choice required, set") << choice << required << 2 << QVariant("Open") << "Open";
        QTest::newRow("choice required, none") << choice << required << 1 << QVariant() << "Novice";
    }
    void labelLetterKeepsTheStoredOption()
    {
        QFETCH(int, type);
        QFETCH(int, options);
        QFETCH(int, style);
        QFETCH(QVariant, stored);
        QFETCH(QString, focused);
        // All labels and choices are set whatever the type; those the type does not use have no
        // effect on the row.
        CCmnRegFieldConf conf(type, options);
        conf.strFalseLabel = QStringLiteral("Not tested");
        conf.strTrueLabel = QStringLiteral("Tested");
        conf.strNotGivenLabel = QStringLiteral("Not known");
        conf.lstChoiceValues = QStringList{QStringLiteral("Novice"), QStringLiteral("Open"), QStringLiteral("Champion")};
        conf.nEnumUserInterfaceStyle = ECmnRegEnumUiStyle(style);
        const int field = AddUserField(QStringLiteral("Grade"), conf);
        // Yes/no values are stored as Boolean, and choices as their text.
        const int dataType = type == CmnRegFieldType_Boolean ? CmnDataType_Boolean : CmnDataType_String;
        AddAnimals(*reg, {{"Rex", 1}});
        // Record 1 gets the row's value before the window opens, so OK must write back exactly
        // that value.
        reg->Animal(1)->SetValue(field, dataType, stored);

        CTestDialogDriver driver;
        QString label;
        QString focus;
        driver.Then([&](QDialog& dialog) {
            // The label is found by its shown caption and its buddy. Its tab is brought to the
            // front, so the Alt key reaches a shown widget.
            for (QLabel* shown : dialog.findChildren<QLabel*>())
                if (shown->buddy() && TestShownCaption(shown->text()) == QLatin1String("Grade:"))
                {
                    label = shown->text();
                    // The tab that holds the field, as the user shows it.
                    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
                        for (int i = 0; i < tabs->count(); ++i)
                            if (tabs->widget(i)->isAncestorOf(shown))
                                tabs->setCurrentIndex(i);
                }
            // The letter comes from the label's own text. With no letter, no key is sent, and the
            // check after the window closes fails on the label.
            const QKeySequence letter = QKeySequence::mnemonic(label);
            if (!letter.isEmpty())
            {
                // The dialog is made the active window so that the Alt shortcut is delivered to
                // it.
                QApplication::setActiveWindow(&dialog);
                // Modifier bits are masked off, leaving the bare key for keyClick, which adds Alt
                // itself.
                const auto key = Qt::Key(letter[0] & ~int(Qt::KeyboardModifierMask));
                QTest::keyClick(dialog.windowHandle(), key, Qt::AltModifier);
                // A button the toolkit clicks is shown pressed for a moment first.
                QTest::qWait(200);
            }
            // The focus widget is expected to be one of the option buttons; anything else leaves
            // the caption empty.
            auto* button = qobject_cast<QAbstractButton*>(dialog.focusWidget());
            focus = button ? TestShownCaption(button->text()) : QString();
            return CTestDialogDriver::Accept(dialog);
        });
        reg->EditRecordInteractive(nullptr, QPoint(-1, -1), QStringLiteral("Details"), 1);
        QVERIFY2(!QKeySequence::mnemonic(label).isEmpty(), qPrintable(label));
        // The letter moved the focus only: the stored value is unchanged.
        QCOMPARE(reg->Animal(1)->Value(field, dataType), stored);
        QCOMPARE(focus, focused);
    }

    void nameRequiredAndTrimmed()
    {
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        bool refused = false;
        driver.Then([&](QDialog& dialog) {
            CBioRegRecordGeneralTab* tab = GeneralTab(dialog);
            // Sex is set first, so the blank name is the only reason for refusal.
            tab->SexCombo()->setCurrentIndex(2);
            tab->NameEdit()->setText(QStringLiteral("   "));
            // Three spaces count as no name: OK is refused, and focus goes back to the Name box.
            refused = CTestDialogDriver::Accept(dialog) == QDialog::Rejected && dialog.focusWidget() == tab->NameEdit();
            boxes.Answer(QMessageBox::Ok);
            tab->NameEdit()->setText(QStringLiteral("  Rex  "));
            return CTestDialogDriver::Accept(dialog);
        });
        boxes.Answer(QMessageBox::Ok); // the required-box warning
        CBioRegRecordTabDialog dialog(QPoint(-1, -1), true, reg.data());
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(refused);
        // The surrounding spaces are trimmed from the stored name.
        QCOMPARE(dialog.WorkingRecord().Name(), QStringLiteral("Rex"));
        QCOMPARE(dialog.WorkingRecord().Sex(), 2);
        // Only the warning for the blank name is shown; the trimmed name passes without one.
        QCOMPARE(boxes.shown.size(), 1);
    }

    void unsetSexIsQuestioned_data()
    {
        QTest::addColumn<bool>("sexEditable");
        QTest::newRow("editable") << true;
        QTest::newRow("preset") << false;
    }
    void unsetSexIsQuestioned()
    {
        QFETCH(bool, sexEditable);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        bool stayedOpen = false;
        bool enabled = true;
        driver.Then([&](QDialog& dialog) {
            CBioRegRecordGeneralTab* tab = GeneralTab(dialog);
            // The combo is enabled only when the dialog is built with an editable sex.
            enabled = tab->SexCombo()->isEnabled();
            tab->NameEdit()->setText(QStringLiteral("Rex"));
            boxes.Answer(QMessageBox::No);
            // A disabled combo cannot take the focus.
            stayedOpen = CTestDialogDriver::Accept(dialog) == QDialog::Rejected
                         && (!sexEditable || dialog.focusWidget() == tab->SexCombo());
            // No to the question keeps the window open; Yes then accepts with the sex still unset.
            boxes.Answer(QMessageBox::Yes);
            return CTestDialogDriver::Accept(dialog);
        });
        CBioRegRecordTabDialog dialog(QPoint(-1, -1), sexEditable, reg.data());
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(enabled, sexEditable);
        QVERIFY(stayedOpen);
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(boxes.shown.at(0).text.contains(QStringLiteral("You have not set the sex of this animal.")));
        QVERIFY(boxes.shown.at(0).text.contains(QStringLiteral("sire/dam selection lists")));
        // The question's default button is No.
        QCOMPARE(boxes.shown.at(0).defaultButton, QMessageBox::No);
        QCOMPARE(dialog.WorkingRecord().Sex(), 0);
        // A dialog built directly stores nothing in the register; the animal lives only in
        // WorkingRecord.
        QCOMPARE(reg->RecordCount(), 0);
    }

    // ---- The select dialog ----
    void filterChangeKeepsTheChosenAnimal()
    {
        // Records 1 to 4 are Ann (female), Bob and Cid (male) and Dot (sex 0).
        AddAnimals(*reg, {{"Ann", 2}, {"Bob", 1}, {"Cid", 1}, {"Dot", 0}});
        CTestDialogDriver driver;
        int afterMales = -1;
        int rowsAfterMales = -1;
        int resets = 0;
        driver.Then([&](QDialog& d) {
            auto& dialog = static_cast<CBioRegRecordSelectDialog&>(d);
            QSignalSpy spy(dialog.SexModel(), &QAbstractItemModel::modelReset);
            // Choosing the filter in force changes nothing.
            dialog.SexFilterCombo()->setCurrentIndex(0);
            // The slot is called directly, because setCurrentIndex from code does not emit the
            // combo's activated signal. Re-choosing index 0, already in force, must not reset the
            // model.
            dialog.Slot_activated_SexSelect(0);
            resets = spy.count();
            dialog.SexFilterCombo()->setCurrentIndex(1);
            dialog.Slot_activated_SexSelect(1);
            // Filter index 1 leaves Bob and Cid, and the highlight stays on Cid, record 3.
            rowsAfterMales = dialog.SexModel()->rowCount();
            afterMales = dialog.RecNoAtRow(dialog.ListView()->selectionModel()->currentIndex().row());
            return CTestDialogDriver::Accept(d);
        });
        CBioRegRecordSelectDialog dialog(QPoint(-1, -1), reg.data());
        // The dialog opens on Cid.
        dialog.m_nRecNo = 3; // Cid, a male
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(resets, 0);
        QCOMPARE(rowsAfterMales, 2);
        QCOMPARE(afterMales, 3);
        QCOMPARE(dialog.m_nRecNo, 3);
        QCOMPARE(dialog.m_sexFilter, BioSexFilter_Males);
    }

    void selectDialogShowsTheHighlightedPhoto()
    {
        AddAnimals(*reg, {{"Ann", 2}, {"Bob", 1}});
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage image(16, 12, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(&buffer, "PNG"));
        }
        // Record 1 gets the PNG bytes; record 2 has no photo.
        static_cast<CBioRegRecord*>(reg->GetRecord(1))->Photo().imageBytes = png;
        CTestDialogDriver driver;
        bool annShown = false;
        bool bobEmpty = false;
        QStringList panes;
        driver.Then([&](QDialog& d) {
            auto& dialog = static_cast<CBioRegRecordSelectDialog&>(d);
            dialog.SelectRecNo(1);
            // Highlighting Ann shows her photo; moving to Bob clears it.
            annShown = !dialog.PhotoWidget()->m_pixmap.isNull();
            dialog.SelectRecNo(2);
            bobEmpty = dialog.PhotoWidget()->m_pixmap.isNull();
            for (QGroupBox* group : d.findChildren<QGroupBox*>())
                panes << group->title().remove(QLatin1Char('&'));
            return CTestDialogDriver::Reject(d);
        });
        CBioRegRecordSelectDialog dialog(QPoint(-1, -1), reg.data());
        dialog.m_nRecNo = 2;
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(annShown);
        QVERIFY(bobEmpty);
        // The titles are sorted, so the check does not depend on the order findChildren returns.
        panes.sort();
        QCOMPARE(panes, (QStringList{"Key Fields", "Photo"}));
        QCOMPARE(dialog.HelpPageName(), QStringLiteral("CBioRegRecordSelectDialog.html"));
    }

    // The key fields show the values of the highlighted animal, from the one chosen
    // when the dialog opens on, so that similar names can be told apart.
    void selectDialogShowsKeyFieldValues()
    {
        AddAnimals(*reg, {{"Ann", 2}, {"Bob", 1}});
        CTestDialogDriver driver;
        QStringList atOpen;
        QStringList afterMove;
        QStringList unseen;
        // Collects the texts of non-empty elided labels, which hold the key field values.
        auto values = [](QDialog& d) {
            QStringList texts;
            for (CCmnElidedLabel* label : d.findChildren<CCmnElidedLabel*>())
                if (!label->Text().isEmpty())
                    texts << label->Text();
            return texts;
        };
        driver.Then([&](QDialog& d) {
            atOpen = values(d);
            QList<QWidget*> shown;
            for (CCmnElidedLabel* label : d.findChildren<CCmnElidedLabel*>())
                shown << label;
            unseen = TestUnseenReasons(&d, shown);
            static_cast<CBioRegRecordSelectDialog&>(d).SelectRecNo(1);
            afterMove = values(d);
            return CTestDialogDriver::Reject(d);
        });
        CBioRegRecordSelectDialog dialog(QPoint(-1, -1), reg.data());
        // The dialog opens on Bob, so Male shows at once. After moving to Ann, Female shows and
        // Male no longer does.
        dialog.m_nRecNo = 2;
        dialog.exec();
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
        QVERIFY2(atOpen.contains(QStringLiteral("Male")), qPrintable(atOpen.join(QLatin1Char(','))));
        QVERIFY2(afterMove.contains(QStringLiteral("Female")), qPrintable(afterMove.join(QLatin1Char(','))));
        QVERIFY(!afterMove.contains(QStringLiteral("Male")));
    }

    // The key fields' Sire and Dam rows of the highlighted animal, in every set of
    // words: an animal's parents by the names the chart gives them, titles and all, and
    // "(... not set)" on both rows for an animal without. The forms of a name without
    // its title stand beside it under keys of their own and show on neither row.
    void selectDialogShowsBothParentRows_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("fParents");
        // Two rows for each terminology set.
        for (int set = 0; set < BioTerminologyCount; ++set)
        {
            QTest::addRow("set %d, no parents", set) << set << false;
            QTest::addRow("set %d, titled parents", set) << set << true;
        }
    }
    void selectDialogShowsBothParentRows()
    {
        QFETCH(int, set);
        QFETCH(bool, fParents);
        // The custom set with words of the user's own.
        if (set == BioTerminology_Custom)
            UseCustomWords({{BioTerm_Sire, QStringLiteral("Begetter")}, {BioTerm_Dam, QStringLiteral("Bearer")}});
        else
            UseSet(set);
        // Records 1 and 2 get the title. Record 3 is their child, and record 4 has no parents.
        AddAnimals(*reg, {{"Thornbury Stormcrest", 1}, {"Thornbury Saffron Sky", 2}});
        for (int parent : {1, 2})
            reg->GetRecord(parent)->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("SH. CH."));
        const int animal = fParents ? 3 : 4;
        AddAnimals(*reg, {{"Thornbury Midnight Sonata", 2, 1, 2}, {"Kilnmoor Oakhill Ranger", 1}});
        // The words are read after the set is in force, so they match the ones the dialog shows.
        const QString sire = BioTermText(BioTerm_Sire, 0);
        const QString dam = BioTermText(BioTerm_Dam, 0);
        const QString expectedSire = fParents ? reg->RecordDisplayName(1) : QStringLiteral("(%1 not set)").arg(sire);
        const QString expectedDam = fParents ? reg->RecordDisplayName(2) : QStringLiteral("(%1 not set)").arg(dam);
        // The expected parent names start with the title, showing that the display name includes
        // it.
        QVERIFY(expectedSire.startsWith(QLatin1String(fParents ? "SH. CH. " : "(")));

        // The value shown beside a row's label, on the same line.
        const auto row = [](QDialog& d, const QString& word) {
            for (QLabel* label : d.findChildren<QLabel*>())
            {
                // Only the first visible label whose plain text is the word and a colon is
                // examined. A missing label or value yields a text naming what is missing, so the
                // failing comparison shows it.
                if (!label->isVisible() || QTextDocumentFragment::fromHtml(label->text()).toPlainText() != word + ':')
                    continue;
                const QRect at(label->mapTo(&d, QPoint(0, 0)), label->size());
                for (CCmnElidedLabel* value : d.findChildren<CCmnElidedLabel*>())
                {
                    const QRect valueAt(value->mapTo(&d, QPoint(0, 0)), value->size());
                    // The value is the first visible elided label that starts right of the label
                    // and spans the label's centre height, with both mapped to dialog coordinates.
                    if (value->isVisible() && valueAt.left() >= at.right() && valueAt.top() <= at.center().y()
                        && valueAt.bottom() >= at.center().y())
                        return value->Text();
                }
                return QStringLiteral("no value beside %1").arg(word);
            }
            return QStringLiteral("no row %1").arg(word);
        };
        QString shownSire;
        QString shownDam;
        CTestDialogDriver driver;
        driver.Then([&](QDialog& d) {
            static_cast<CBioRegRecordSelectDialog&>(d).SelectRecNo(animal);
            shownSire = row(d, sire);
            shownDam = row(d, dam);
            return CTestDialogDriver::Reject(d);
        });
        CBioRegRecordSelectDialog dialog(QPoint(-1, -1), reg.data());
        dialog.exec();
        QCOMPARE(shownSire, expectedSire);
        QCOMPARE(shownDam, expectedDam);
    }

    void selectDialogDefaultSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("fraction");
        // On the 800-pixel-high screen, 1280 wide expects half each way, 640 by 400; 1920 wide
        // expects three-tenths, 576 by 240.
        QTest::newRow("1280") << 1280 << 0.5;
        QTest::newRow("1920") << 1920 << 0.3;
    }
    void selectDialogDefaultSize()
    {
        QFETCH(int, width);
        QFETCH(double, fraction);
        const CTestFixedScreen screen(QRect(0, 0, width, 800));
        CBioRegRecordSelectDialog dialog(QPoint(-1, -1), reg.data());
        const QSize expected = CCmnWindowPlacement::SizeFromFractions(fraction, fraction);
        // SizeFromFractions is checked against the fixed screen before it is used as the expected
        // default.
        QCOMPARE(expected, QSize(qRound(width * fraction), qRound(800 * fraction)));
        QCOMPARE(dialog.WindowPlacement().DefaultSize(), expected);
        QCOMPARE(dialog.WindowPlacement().SettingsKey(), QStringLiteral("cmnregrecordselectdialog"));
    }

    void selectRecordPresetsTheFilter_data()
    {
        QTest::addColumn<int>("preselected");
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("filter");
        // Records are Ann (1, female) and Bob (2, male). Sex 1 with nothing preselected filters
        // males, and Ann asked as a female filters females. Bob asked as a female, or a request
        // without a sex, shows all.
        QTest::newRow("none, males") << 0 << 1 << int(BioSexFilter_Males);
        QTest::newRow("female, females") << 1 << 2 << int(BioSexFilter_Females);
        QTest::newRow("male asked as female") << 2 << 2 << int(BioSexFilter_All);
        QTest::newRow("no sex") << 1 << 0 << int(BioSexFilter_All);
    }
    void selectRecordPresetsTheFilter()
    {
        QFETCH(int, preselected);
        QFETCH(int, sex);
        QFETCH(int, filter);
        AddAnimals(*reg, {{"Ann", 2}, {"Bob", 1}});
        CTestDialogDriver driver;
        int shownFilter = -1;
        QString title;
        driver.Then([&](QDialog& d) {
            auto& dialog = static_cast<CBioRegRecordSelectDialog&>(d);
            shownFilter = int(dialog.SexModel()->SexFilter());
            title = dialog.windowTitle();
            return CTestDialogDriver::Accept(d);
        });
        const int picked = reg->SelectRecordInteractive(nullptr, QPoint(-1, -1), preselected, sex);
        QCOMPARE(shownFilter, filter);
        QCOMPARE(title, QStringLiteral("Select Animal"));
        // Accepting returns the highlighted animal: the preselected one, or, with none
        // preselected, the only male, Bob.
        QCOMPARE(picked, preselected > 0 ? preselected : (sex == 1 ? 2 : 1));

        driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
        // Rejecting returns 0.
        QCOMPARE(reg->SelectRecordInteractive(nullptr, QPoint(-1, -1), preselected, sex), 0);
    }

    // ---- New animals and the duplicate question ----
    void newAnimalMatchesOtherCaseAndSpacing_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        // Differences of case, repeated spaces and an accent all count as the same name.
        QTest::newRow("case") << "rex" << "REX";
        QTest::newRow("spacing") << "Black  Jack" << "Black Jack";
        QTest::newRow("accent") << QString::fromUtf8("Zo\u00eb") << "Zoe";
    }
    void newAnimalMatchesOtherCaseAndSpacing()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        AddAnimals(*reg, {{existing, 1}});
        CTestDialogDriver driver;
        CCaptionAnswerer boxes;
        driver.Then(Type(typed));
        boxes.Answer(QMessageBox::Cancel);
        // Cancel on the duplicate question returns 0 and adds nothing.
        QCOMPARE(reg->NewRecordInteractive(nullptr, QPoint(-1, -1), 0), 0);
        QCOMPARE(boxes.shown.size(), 1);
        // The captions come in this order, with Add New Animal As Is as the default.
        QCOMPARE(boxes.buttonTexts.at(0),
                 (QStringList{"Add New Animal As Is", "Change The Name Of The New Animal", "Cancel"}));
        QCOMPARE(boxes.defaultTexts.at(0), QStringLiteral("Add New Animal As Is"));
        QCOMPARE(reg->RecordCount(), 1);
    }

    void addAsIsStoresAndNotifies()
    {
        AddAnimals(*reg, {{"Rex", 1}});
        QSignalSpy notes(reg.data(), &CCmnReg::RegRecordNotification);
        QSignalSpy modified(reg.data(), &CCmnReg::RegModified);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(Type(QStringLiteral("Rex"), 2));
        boxes.Answer(QMessageBox::Ok);
        // With the question answered Ok, the new Rex is stored as record 2.
        const int recNo = reg->NewRecordInteractive(nullptr, QPoint(-1, -1), 0);
        QCOMPARE(recNo, 2);
        QCOMPARE(reg->Animal(2)->Sex(), 2);
        QCOMPARE(notes.size(), 1);
        // A notification's second argument is the record number, and its third the kind.
        QCOMPARE(notes.at(0).at(1).toInt(), 2);
        QCOMPARE(notes.at(0).at(2).toInt(), int(CmnRegNotification_Added));
        QCOMPARE(modified.size(), 1);
        // The name search ignores case: lower-case rex finds both.
        QCOMPARE(reg->FindByName(*reg->Index(0), QStringLiteral("rex")).size(), 2);
    }

    void sixMatchesListFourAndMore()
    {
        // Six animals named Max alternate male and female, starting male; only the first gets a
        // date of birth.
        for (int i = 0; i < 6; ++i)
            AddAnimals(*reg, {{QStringLiteral("Max"), i % 2 + 1}});
        CCmnRegRecord* first = reg->GetRecord(1);
        first->SetValue(BioRegField_DateOfBirth, CmnDataType_Date,
                        QVariant::fromValue(CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 2, 3, 2020)));
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(Type(QStringLiteral("max")));
        boxes.Answer(QMessageBox::Cancel);
        QCOMPARE(reg->NewRecordInteractive(nullptr, QPoint(-1, -1), 0), 0);
        const QString text = boxes.shown.at(0).text;
        QVERIFY(text.startsWith(QStringLiteral("<p>Is this animal already in your file? The following matching "
                                               "animals were found:</p><p><small>-Max, Male, Date of Birth 02")));
        // Four matches are listed, and the remaining two are summed up as +2 more.
        QCOMPARE(text.count(QStringLiteral("-Max")), 4);
        QVERIFY(text.endsWith(QStringLiteral("<br/>+2 more</small></p>")));
    }

    void reEditReopensWithTypedValues()
    {
        AddAnimals(*reg, {{"Rex", 1}});
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        QString reopenedWith;
        driver.Then(Type(QStringLiteral("Rex"), 2));
        boxes.Answer(QMessageBox::Retry);
        // The second handler serves the window that Retry reopens, which must show the name and
        // sex typed before.
        driver.Then([&](QDialog& dialog) {
            CBioRegRecordGeneralTab* tab = GeneralTab(dialog);
            reopenedWith = tab->NameEdit()->text() + '/' + QString::number(tab->SexCombo()->currentIndex());
            tab->NameEdit()->setText(QStringLiteral("Rexy"));
            return CTestDialogDriver::Accept(dialog);
        });
        const int recNo = reg->NewRecordInteractive(nullptr, QPoint(-1, -1), 0);
        QCOMPARE(reopenedWith, QStringLiteral("Rex/2"));
        // The changed name Rexy matches nothing, so there is no second question, and it becomes
        // record 2.
        QCOMPARE(recNo, 2);
        QCOMPARE(reg->Animal(2)->Name(), QStringLiteral("Rexy"));
        QCOMPARE(boxes.shown.size(), 1);
    }

    void namesShowAsTyped()
    {
        // The name holds an ampersand, a tag and double quotes.
        AddAnimals(*reg, {{QStringLiteral("A&B <i>\"x\""), 1}});
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(Type(QStringLiteral("a&b <i>\"x\"")));
        boxes.Answer(QMessageBox::Cancel);
        reg->NewRecordInteractive(nullptr, QPoint(-1, -1), 0);
        QVERIFY(boxes.shown.at(0).text.contains(QStringLiteral("-A&amp;B &lt;i&gt;&quot;x&quot;")));
        // No keeps the record. The delete text fills %1 with the animal word and %2 with the
        // escaped name.
        boxes.Answer(QMessageBox::No);
        reg->DeleteRecordInteractive(nullptr, QPoint(-1, -1), 1, QStringLiteral("Delete"), 0,
                                     QStringLiteral("Delete the %1 named '%2'?"));
        QCOMPARE(boxes.shown.at(1).text,
                 QStringLiteral("<p>Delete the animal named 'A&amp;B &lt;i&gt;&quot;x&quot;'?</p>"));
    }

    void customWordsShowAsTyped_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("ampersand") << "Ox & Cow";
        QTest::newRow("markup") << "<b>Ox</b>";
        QTest::newRow("entity") << "Ox &amp; Cow";
    }
    // The animal and parent words of a custom set show as typed in the questions of
    // the record operations: in their texts and on their buttons.
    void customWordsShowAsTyped()
    {
        QFETCH(QString, word);
        // The animal word, and a sire word made from it; the dam word and every plural keep their
        // generic text.
        UseCustomWords({{BioTerm_Animal, word}, {BioTerm_Sire, word + QStringLiteral(" Sr")}});
        // Rex, then two Bellas.
        AddAnimals(*reg, {{"Rex", 1}, {"Bella", 2}, {"Bella", 2}});
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(Type(QStringLiteral("Rex")));
        boxes.Answer(QMessageBox::Cancel);
        reg->NewRecordInteractive(nullptr, QPoint(-1, -1), 0);
        driver.Then(Type(QStringLiteral("Rex")));
        boxes.Answer(QMessageBox::Cancel);
        // The sire request matches the one Rex, and the dam request matches both Bellas. Every
        // question is cancelled or answered No.
        reg->NewParentInteractive(nullptr, QPoint(-1, -1), 1);
        driver.Then(Type(QStringLiteral("Bella"), 2));
        boxes.Answer(QMessageBox::Cancel);
        reg->NewParentInteractive(nullptr, QPoint(-1, -1), 2);
        boxes.Answer(QMessageBox::No);
        reg->DeleteRecordInteractive(nullptr, QPoint(-1, -1), 1, QStringLiteral("Delete"), 0,
                                     QStringLiteral("Delete the %1 named '%2'?"));
        QCOMPARE(boxes.shown.size(), 4);
        // In sentences the animal word appears lower-cased; on buttons it appears as typed.
        const QString lower = word.toLower();
        const QString sire = word + QStringLiteral(" Sr");
        QVERIFY2(boxes.shown.at(0).shownText.startsWith(QStringLiteral("Is this %1 already in your file?").arg(lower)),
                 qPrintable(boxes.shown.at(0).shownText));
        QCOMPARE(boxes.shown.at(0).shownCaptions, (QStringList{QStringLiteral("Add New %1 As Is").arg(word),
                                                    QStringLiteral("Change The Name Of The New %1").arg(word),
                                                    QStringLiteral("Cancel")}));
        QCOMPARE(boxes.shown.at(1).shownCaptions, (QStringList{QStringLiteral("Use Matching %1 Above As %2").arg(word, sire),
                                                    QStringLiteral("Add New %1 As Is").arg(sire),
                                                    QStringLiteral("Re-Edit New %1").arg(sire),
                                                    QStringLiteral("Cancel")}));
        // The dam question keeps the generic Dam and Animals, since UseCustomWords sets only the
        // given singulars and gives every plural its generic text.
        QCOMPARE(boxes.shown.at(2).shownCaptions.value(0),
                 QStringLiteral("Let Me Select The Dam From The Existing Matching Animals"));
        QCOMPARE(boxes.shown.at(3).shownText, QStringLiteral("Delete the %1 named 'Rex'?").arg(lower));
        QVERIFY2(boxes.shown.at(3).shownInformativeText.startsWith(QStringLiteral("Note that when you delete a %1, ").arg(lower)),
                 qPrintable(boxes.shown.at(3).shownInformativeText));
        QCOMPARE(boxes.unexpected, 0);
    }

    void addedPhotoGivesCroppingAdvice_data()
    {
        QTest::addColumn<QString>("animalWord");
        QTest::addColumn<QString>("subject");
        // The subject as it appears in the advice's markup: the custom word lower-cased and
        // escaped.
        QTest::newRow("generic") << QString() << "a photo for the animal";
        // The advice is rich text: a custom word shows as typed.
        QTest::newRow("custom word") << "Dog & <Pup>" << "a photo for the dog &amp; &lt;pup&gt;";
    }
    void addedPhotoGivesCroppingAdvice()
    {
        QFETCH(QString, animalWord);
        QFETCH(QString, subject);
        if (!animalWord.isEmpty())
            UseCustomWords({{BioTerm_Animal, animalWord}});
        // The directory and its image are removed when the test ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rex.png"));
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file));

        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then([&](QDialog& d) {
            auto& dialog = static_cast<CBioRegRecordTabDialog&>(d);
            GeneralTab(d)->NameEdit()->setText(QStringLiteral("Rex"));
            GeneralTab(d)->SexCombo()->setCurrentIndex(1);
            // Queued from inside the record window's handler, so it serves the file dialog that
            // the Select button opens. It selects the file and reports Accepted without running
            // that dialog.
            driver.Then([&](QDialog& files) {
                if (QWidget* focus = files.focusWidget())
                    focus->clearFocus();
                static_cast<QFileDialog&>(files).selectFile(file);
                return int(QDialog::Accepted);
            });
            dialog.PhotoTab()->PicCtrl()->SelectButton()->click();
            return CTestDialogDriver::Accept(d);
        });
        // Ok with the check box ticked, which silences the advice for the rest of the test.
        boxes.Answer(QMessageBox::Ok, true);
        const int recNo = reg->NewRecordInteractive(nullptr, QPoint(-1, -1), 0);
        QCOMPARE(recNo, 1);
        // The photo is kept either as bytes or as a file name.
        QVERIFY(!reg->Animal(1)->Photo().imageBytes.isEmpty() || !reg->Animal(1)->Photo().fileName.isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(boxes.shown.at(0).text.contains(subject), qPrintable(boxes.shown.at(0).text));

        // Silenced, and for a record that already has its photo, there is no advice.
        driver.Then(Type(QStringLiteral("Rex")));
        // This second edit, with the advice silenced and the photo already present, shows no box.
        QVERIFY(reg->EditRecordInteractive(nullptr, QPoint(-1, -1), QStringLiteral("Edit"), 1));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.unexpected, 0);
    }

    // ---- New parents ----
    void newParentOneMatchOffersIt()
    {
        AddAnimals(*reg, {{"Rex", 1}});
        CTestDialogDriver driver;
        CCaptionAnswerer boxes;
        bool sexLocked = false;
        driver.Then([&](QDialog& dialog) {
            // A sire request presets Male and disables the combo.
            sexLocked = !GeneralTab(dialog)->SexCombo()->isEnabled()
                        && GeneralTab(dialog)->SexCombo()->currentIndex() == 1;
            return Type(QStringLiteral("rex"))(dialog);
        });
        // Open takes Use Matching Animal Above As Sire: the existing Rex is returned, and nothing
        // is added.
        boxes.Answer(QMessageBox::Open);
        QCOMPARE(reg->NewParentInteractive(nullptr, QPoint(-1, -1), 1), 1);
        QVERIFY(sexLocked);
        QCOMPARE(boxes.buttonTexts.at(0), (QStringList{"Use Matching Animal Above As Sire", "Add New Sire As Is",
                                                       "Re-Edit New Sire", "Cancel"}));
        QCOMPARE(boxes.defaultTexts.at(0), QStringLiteral("Use Matching Animal Above As Sire"));
        QCOMPARE(reg->RecordCount(), 1);
    }

    void newParentSeveralMatchesSelects()
    {
        // The two Bellas match and Other does not; all three are female.
        AddAnimals(*reg, {{"Bella", 2}, {"Bella", 2}, {"Other", 2}});
        CTestDialogDriver driver;
        CCaptionAnswerer boxes;
        int preselected = -1;
        EBioSexFilter filter = BioSexFilter_All;
        QString title;
        driver.Then(Type(QStringLiteral("Bella"), 2));
        // Open takes the first caption, the choice to select among the matches.
        boxes.Answer(QMessageBox::Open);
        driver.Then([&](QDialog& d) {
            auto& dialog = static_cast<CBioRegRecordSelectDialog&>(d);
            title = dialog.windowTitle();
            filter = dialog.SexModel()->SexFilter();
            // The select dialog opens filtered to females, on the first match.
            preselected = dialog.RecNoAtRow(dialog.ListView()->selectionModel()->currentIndex().row());
            // The user may pick an animal that does not match, here Other.
            dialog.SelectRecNo(3);
            return CTestDialogDriver::Accept(d);
        });
        QCOMPARE(reg->NewParentInteractive(nullptr, QPoint(-1, -1), 2), 3);
        QCOMPARE(ButtonCaptionOf(boxes.buttonTexts, 0, 0),
                 QStringLiteral("Let Me Select The Dam From The Existing Matching Animals"));
        QCOMPARE(title, QStringLiteral("Select Dam"));
        QCOMPARE(filter, BioSexFilter_Females);
        QCOMPARE(preselected, 1);
    }

    void newParentOfUnsetSexAsksToChangeIt_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void newParentOfUnsetSexAsksToChangeIt()
    {
        QFETCH(bool, ok);
        // Daisy has sex 0.
        AddAnimals(*reg, {{"Daisy", 0}});
        QSignalSpy notes(reg.data(), &CCmnReg::RegRecordNotification);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(Type(QStringLiteral("Daisy"), 2));
        // Open uses Daisy as the dam; the second answer decides whether her sex is changed.
        boxes.Answer(QMessageBox::Open);
        boxes.Answer(ok ? QMessageBox::Ok : QMessageBox::Cancel);
        QCOMPARE(reg->NewParentInteractive(nullptr, QPoint(-1, -1), 2), ok ? 1 : 0);
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(1).title, QStringLiteral("Select Dam"));
        QVERIFY(boxes.shown.at(1).text.startsWith(
            QStringLiteral("<p>The selected Animal, 'Daisy', is not female, which doesnt make sense if its to be "
                           "used as a dam.</p>")));
        QCOMPARE(boxes.shown.at(1).defaultButton, QMessageBox::Ok);
        // Ok makes Daisy female, with one Changed notification; Cancel leaves her unset and
        // returns 0.
        QCOMPARE(reg->Animal(1)->Sex(), ok ? 2 : 0);
        QCOMPARE(notes.size(), ok ? 1 : 0);
        if (ok)
            QCOMPARE(notes.at(0).at(2).toInt(), int(CmnRegNotification_Changed));
    }

    void newParentRefusesADescendant()
    {
        // Kid (2) is a son of Rex (1): Kid cannot become Rex's sire.
        AddAnimals(*reg, {{"Rex", 1}, {"Kid", 1, 1, 0}});
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(Type(QStringLiteral("Kid")));
        boxes.Answer(QMessageBox::Open);
        boxes.Answer(QMessageBox::Ok);
        // The last argument names Rex as the animal the sire is for. Choosing Kid is refused after
        // the match is taken.
        QCOMPARE(reg->NewParentInteractive(nullptr, QPoint(-1, -1), 1, 1), 0);
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(1).icon, QMessageBox::Warning);
        // The same words as the select dialog's refusal.
        QCOMPARE(boxes.shown.at(1).text,
                 QStringLiteral(
                     "Sorry, this record cannot be used because it would cause an ancestor to be descended from itself."));
        // Rex keeps no sire, and the typed Kid is not added as a new record.
        QCOMPARE(reg->Animal(1)->Sire(), 0);
        QCOMPARE(reg->RecordCount(), 2);
    }

    void newParentIsLinkedThroughSetParent()
    {
        AddAnimals(*reg, {{"Pup", 1}});
        CTestDialogDriver driver;
        driver.Then(Type(QStringLiteral("Queen"), 2));
        // The new dam becomes record 2, female.
        const int dam = reg->NewParentInteractive(nullptr, QPoint(-1, -1), 2, 1);
        QCOMPARE(dam, 2);
        QCOMPARE(reg->Animal(dam)->Sex(), 2);
        // Linking is a separate step done with SetParent.
        QVERIFY(reg->SetParent(1, 2, dam));
        QCOMPARE(reg->Animal(1)->Dam(), 2);
    }

    // ---- Editing ----
    void renameToAnotherNameAsks()
    {
        // Fido (2) is renamed Rex, the name of record 1.
        AddAnimals(*reg, {{"Rex", 1}, {"Fido", 1}});
        QSignalSpy notes(reg.data(), &CCmnReg::RegRecordNotification);
        CTestDialogDriver driver;
        CCaptionAnswerer boxes;
        driver.Then(Type(QStringLiteral("Rex")));
        boxes.Answer(QMessageBox::Ok);
        QVERIFY(reg->EditRecordInteractive(nullptr, QPoint(-1, -1), QStringLiteral("Edit"), 2));
        // Ok is taken as Continue Anyway: the rename is stored, with one Changed notification.
        QCOMPARE(boxes.buttonTexts.at(0), (QStringList{"Continue Anyway", "Re-Edit Changes", "Cancel"}));
        QCOMPARE(reg->Animal(2)->Name(), QStringLiteral("Rex"));
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.at(0).at(2).toInt(), int(CmnRegNotification_Changed));
    }

    void editNeverMatchesItself()
    {
        // The only Rex is the one being edited, so no question is asked.
        AddAnimals(*reg, {{"Rex", 1}});
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        driver.Then(Type(QStringLiteral("Rex")));
        QVERIFY(reg->EditRecordInteractive(nullptr, QPoint(-1, -1), QStringLiteral("Edit"), 1));
        QCOMPARE(boxes.shown.size(), 0);
    }

    void editOnAnotherTabSkipsTheQuestion()
    {
        AddAnimals(*reg, {{"Rex", 1}, {"Rex", 1}});
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        QString shownTab;
        driver.Then([&](QDialog& d) {
            auto& dialog = static_cast<CBioRegRecordTabDialog&>(d);
            shownTab = dialog.TabWidget()->tabText(dialog.TabWidget()->currentIndex());
            return CTestDialogDriver::Accept(d);
        });
        // The window opens on its Photo tab. Accepting from there asks nothing, even though the
        // name matches the other Rex.
        QVERIFY(reg->EditRecordInteractive(nullptr, QPoint(-1, -1), QStringLiteral("Edit"), 1,
                                           QStringLiteral("Photo")));
        QCOMPARE(shownTab, QStringLiteral("Photo"));
        QCOMPARE(boxes.shown.size(), 0);
        QCOMPARE(boxes.unexpected, 0);

        // Opened on the General tab the same record asks, although its name is unchanged.
        driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
        // Cancel on the question makes the edit return false.
        boxes.Answer(QMessageBox::Cancel);
        QVERIFY(!reg->EditRecordInteractive(nullptr, QPoint(-1, -1), QStringLiteral("Edit"), 1));
        QCOMPARE(boxes.shown.size(), 1);
    }

    // ---- Deletion ----
    void deleteAsksAndClearsLinks()
    {
        // Mum (2) has Sire (1) as her sire and is the dam of A, B and C.
        AddAnimals(*reg, {{"Sire", 1}, {"Mum", 2, 1, 0}, {"A", 1, 0, 2}, {"B", 2, 0, 2}, {"C", 1, 0, 2}});
        QSignalSpy notes(reg.data(), &CCmnReg::RegRecordNotification);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer boxes;
        boxes.Answer(QMessageBox::Yes);
        QVERIFY(reg->DeleteRecordInteractive(nullptr, QPoint(-1, -1), 2, QStringLiteral("Delete"), 0,
                                             QStringLiteral("Are you sure you want to permanently delete the %1 "
                                                            "named '%2' from your data file?")));
        // Yes and No, with No as the default.
        QCOMPARE(boxes.shown.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(boxes.shown.at(0).defaultButton, QMessageBox::No);
        QVERIFY(boxes.shown.at(0).informativeText.startsWith(
            QStringLiteral("Note that when you delete a animal, this does not delete its ancestors")));
        QVERIFY(!reg->Animal(2));
        QVERIFY(reg->Animal(1));
        // Deleting Mum clears the dam of each child; her own sire stays.
        for (int child : {3, 4, 5})
            QCOMPARE(reg->Animal(child)->Dam(), 0);
        QCOMPARE(notes.at(0).at(2).toInt(), int(CmnRegNotification_Deleted));
        // No notification reports a change, including for the children whose dam was cleared.
        for (const QList<QVariant>& note : notes)
            QVERIFY(note.at(2).toInt() != int(CmnRegNotification_Changed));
    }

    void deleteRemembersAnswer202()
    {
        AddAnimals(*reg, {{"Rex", 1}, {"Fido", 1}});
        CTestMessageBoxAnswerer boxes;
        const QString question = QStringLiteral("Delete the %1 '%2'?");
        // Yes with the check box ticked, remembered under 202.
        boxes.Answer(QMessageBox::Yes, true);
        QVERIFY(reg->DeleteRecordInteractive(nullptr, QPoint(-1, -1), 1, QString(), 202, question));
        // A question whose answer can be remembered also offers Cancel and a check box.
        QCOMPARE(boxes.shown.at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(boxes.shown.at(0).defaultButton, QMessageBox::No);
        QVERIFY(!boxes.shown.at(0).checkBoxText.isEmpty());
        // The second delete uses the remembered answer without a box, and both records are gone.
        QVERIFY(reg->DeleteRecordInteractive(nullptr, QPoint(-1, -1), 2, QString(), 202, question));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(reg->RecordCount(), 0);
    }

    void deleteRefusesRecordZero()
    {
        CTestMessageBoxAnswerer boxes;
        // Record 0 is refused at once, without a question.
        QVERIFY(!reg->DeleteRecordInteractive(nullptr, QPoint(-1, -1), 0, QString(), 0, QStringLiteral("%1 %2")));
        QCOMPARE(boxes.shown.size(), 0);
    }

    // ---- Layout tests ----
    void layoutTestPutsSettingsBack_data()
    {
        QTest::addColumn<bool>("select");
        QTest::newRow("details") << false;
        QTest::newRow("select") << true;
    }
    void layoutTestPutsSettingsBack()
    {
        QFETCH(bool, select);
        AddAnimals(*reg, {{"Rex", 1}});
        const CCmnRegFieldsSettings before = reg->FieldsSettings();
        CCmnRegFieldsSettings candidate = before;
        candidate.SetAutoDetailsLayout(false);
        // The candidate layout differs from the current one, so a test that stored it would be
        // noticed.
        candidate.SetManualDetailsLayout({{BioRegField_Title, false, QStringLiteral("Other")}});
        // Installs the layout test runner; it is removed again at the end, so later tests run
        // without it.
        BioInstallRecordDialogs();
        CTestDialogDriver driver;
        QString title;
        bool cancelOnly = false;
        driver.Then([&](QDialog& dialog) {
            title = dialog.windowTitle();
            auto* box = dialog.findChild<QDialogButtonBox*>();
            // The test window has Cancel but no OK.
            cancelOnly = box && box->button(QDialogButtonBox::Cancel) && !box->button(QDialogButtonBox::Ok);
            return CTestDialogDriver::Reject(dialog);
        });
        if (select)
            reg->TestSelectLayout(candidate, nullptr);
        else
            reg->TestDetailsLayout(candidate, nullptr);
        QCOMPARE(title, select ? QStringLiteral("Test of Select Animal Layout")
                               : QStringLiteral("Test of Animal Details Layout"));
        QVERIFY(cancelOnly);
        // Settings and record are unchanged after the test window closes.
        QVERIFY(reg->FieldsSettings() == before);
        QCOMPARE(reg->Animal(1)->Name(), QStringLiteral("Rex"));
        CBioReg::SetLayoutTestRunner(nullptr);
    }

    // The dialog of a layout test opens centred on the settings window the user runs it
    // from, on the frame that window stands in; also before the window manager has
    // framed that window, when the toolkit reads no frame round it.
    void layoutTestOnItsSettingsWindow_data() { layoutTestPutsSettingsBack_data(); }
    void layoutTestOnItsSettingsWindow()
    {
        QFETCH(bool, select);
        AddAnimals(*reg, {{"Rex", 1}});
        // One 1600 by 1000 screen, on which windows get no frame.
        CTestUnframedScreens screens({QRect(0, 0, 1600, 1000)});
        QWidget settingsWindow;
        // The page, a child of the settings window, is passed to the layout test; the expected
        // centre is that of the settings window's frame.
        auto* page = new QWidget(&settingsWindow);
        settingsWindow.setGeometry(300, 150, 900, 650);
        CTestUnframedScreens::Unframe(&settingsWindow);
        settingsWindow.show();
        const QPoint centre = screens.FrameOf(&settingsWindow).center();
        BioInstallRecordDialogs();
        CTestDialogDriver driver;
        // Stays as "no dialog shown" if the handler never runs, which fails the check.
        QString off = QStringLiteral("no dialog shown");
        driver.Then([&](QDialog& dialog) {
            // Placed by the frame it gets, once the window system has framed it.
            const auto placed = [&] { return TestOffCentreReason(dialog.frameGeometry(), centre, 1); };
            // Allows one pixel off. It waits up to a second for the frame to settle, then keeps
            // the last reason.
            static_cast<void>(QTest::qWaitFor([&] { return placed().isEmpty(); }, 1000));
            off = placed();
            return CTestDialogDriver::Reject(dialog);
        });
        if (select)
            reg->TestSelectLayout(reg->FieldsSettings(), page);
        else
            reg->TestDetailsLayout(reg->FieldsSettings(), page);
        CBioReg::SetLayoutTestRunner(nullptr);
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }

private:
    int AddUserField(const QString& name, ECmnRegFieldType type)
    {
        return AddUserField(name, CCmnRegFieldConf(type, 0));
    }
    int AddUserField(const QString& name, const CCmnRegFieldConf& conf = CCmnRegFieldConf(CmnRegFieldType_Text, 0))
    {
        CCmnRegFieldsSettings settings = reg->FieldsSettings();
        CCmnRegUserFieldList users = settings.UserFields();
        // The new id is the count plus one, so user fields added in order get 1, 2, 3. The field
        // starts with no contexts.
        const int id = users.Count() + 1;
        users.Add(name, CCmnRegUserField(id, conf, CCmnRegFieldContexts()));
        settings.SetUserFields(users);
        // The settings are written back into the register before the id is returned.
        reg->SetFieldsSettings(settings, false);
        return id;
    }

    // Built anew in init and released in cleanup.
    QScopedPointer<CBioReg> reg;
};

VORLIN_TEST_MAIN(BioRegRecordDialogsUiTest)
#include "BioRegRecordDialogsUiTest.moc"
