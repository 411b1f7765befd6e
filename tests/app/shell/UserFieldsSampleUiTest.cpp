// The user fields sample as a user meets it: text typed into a number's spin box in
// a record window, Escape while a drop-down offers the rest of a value, and a field's
// settings window confirmed with nothing changed, then the file saved.
#include "support/VorlinTestUi.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/document/DocumentSettingsDialog.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegInteractive.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsCtrl.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsTab.h"
#include "common/text/CmnAppStartup.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTabDialog.h"
#include "common/widgets/CmnTabWidget.h"

namespace
{
const QString kSample = QStringLiteral(":/inbuiltsample/userfields.vor");

// The editor beside the label "<caption>:" of a record window, with its page brought
// forward as the user would.
template <typename T>
T* FieldEditor(QDialog& dialog, const QString& caption)
{
    auto* tabs = qobject_cast<CCmnTabDialog*>(&dialog);
    for (QLabel* label : dialog.findChildren<QLabel*>())
    {
        // The caption as read, without the mark of its letter.
        QString text = label->text();
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        if (text != caption + QLatin1Char(':') || !label->buddy())
            continue;
        auto* editor = qobject_cast<T*>(label->buddy());
        if (!editor)
            continue;
        if (tabs)
            for (int i = 0; i < tabs->TabWidget()->count(); ++i)
                if (tabs->TabWidget()->widget(i)->isAncestorOf(editor))
                    tabs->TabWidget()->setCurrentIndex(i);
        QApplication::processEvents();
        return editor;
    }
    return nullptr;
}

// Switches a number field of the open file to a spin box in the record windows, as
// its settings window does ("Use spin box"); Trial Wins has one already.
bool UseSpinBox(CMainWindow& window, const QString& caption)
{
    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    CCmnRegUserFieldList fields = bundle.fieldsSettings.UserFields();
    const int index = fields.IndexOfName(caption);
    if (index < 0)
        return false;
    CCmnRegFieldConf& conf = fields.ValueAt(index).conf;
    const int option = conf.nType == CmnRegFieldType_Integer  ? RegFieldOpt_IntegerUseSpinBox
                       : conf.nType == CmnRegFieldType_Number ? RegFieldOpt_NumberUseSpinBox
                                                              : RegFieldOpt_PercentageUseSpinBox;
    if (conf.HasOption(option))
        return true;
    conf.SetOption(option, true);
    bundle.fieldsSettings.SetUserFields(fields);
    window.DocumentWidget()->ApplyDocumentSettings(&window, bundle);
    return true;
}

// The file as saved, unpacked.
QByteArray SavedBytes(CMainWindow& window, const QString& path)
{
    if (!window.SaveToFile(path, true))
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return qUncompress(QByteArray::fromHex("00100000") + file.readAll());
}
}

class CUserFieldsSampleUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
        BioInstallRecordDialogs();
    }
    void cleanupTestCase() { AppDestroySettings(); }

    void typedIntoANumberBox_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString wins = QStringLiteral("Trial Wins");
        const QString whole = QStringLiteral("Please enter a whole number in the 'Trial Wins' box");
        const QString winsAbove = QStringLiteral("Maximum value 40 expected in the 'Trial Wins' box");
        QTest::newRow("2.5") << wins << "2.5" << whole;
        QTest::newRow("1.5") << wins << "1.5" << whole;
        QTest::newRow("1.000") << wins << "1.000" << whole;
        QTest::newRow("4 0") << wins << "4 0" << whole;
        QTest::newRow("1234") << wins << "1234" << winsAbove;
        // A comma only where it groups thousands: the box reaches far past them.
        QTest::newRow("2,5") << wins << "2,5" << whole;
        QTest::newRow("5,") << wins << "5," << whole;
        QTest::newRow(",5") << wins << ",5" << whole;
        QTest::newRow("1e3") << wins << "1e3" << whole;
        QTest::newRow("20 digits") << wins << "12345678901234567890" << winsAbove;
        QTest::newRow("-20 digits") << wins << "-12345678901234567890"
                                    << "Minimum value 0 expected in the 'Trial Wins' box";
        // A number the box holds but the field's limits refuse, in another form than
        // the box writes it, stays as typed too.
        QTest::newRow("1,000") << wins << "1,000" << winsAbove;
        const QString three = QString(QChar(0x0663)); // an Arabic-Indic three
        const QString weightBelow = QStringLiteral("Please enter at least 14.0 in the 'Weight' box");
        const QString heightBelow = QStringLiteral("Please enter at least 45.0 in the 'Height at Withers' box");
        QTest::newRow("weight, arabic-indic 3") << "Weight" << three << weightBelow;
        QTest::newRow("weight, +5") << "Weight" << "+5" << weightBelow;
        QTest::newRow("weight, -1") << "Weight" << "-1" << weightBelow;
        QTest::newRow("height, arabic-indic 3") << "Height at Withers" << three << heightBelow;
        QTest::newRow("height, +5") << "Height at Withers" << "+5" << heightBelow;
        QTest::newRow("height, -1") << "Height at Withers" << "-1" << heightBelow;
        QTest::newRow("trial score, 1,000") << "Trial Score" << "1,000"
                                            << "Please enter at most 100.0% in the 'Trial Score' box";
    }

    // The window opens with the numbers in the one form the program writes them in,
    // in the spin box as in the boxes beside it. What is typed into a number's spin
    // box of a record window (Trial Wins, a whole number of 0 to 40; Weight, Height at
    // Withers and Trial Score switched to spin boxes) stays in the box as typed, also
    // once the keyboard has moved on and another tab is in front; OK refuses it with
    // the message that the box beside it gives, or the limit, and the window stays
    // open with the box's tab in front and the box holding the keyboard, its text
    // selected; nothing is stored.
    void typedIntoANumberBox()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CMainWindow window;
        QVERIFY(window.LoadDocument(kSample, CMainWindow::Load_Example));
        QVERIFY(UseSpinBox(window, field));
        const QSharedPointer<CBioReg> reg = window.Document()->Register();
        const int id = reg->UserFieldIdByName(field);
        QVERIFY(id > 0);
        const QVariant before = reg->GetRecord(1)->Value(id, CmnDataType_String);

        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        CTestDialogDriver driver;
        QString suffix;
        QString afterTab;
        QString shown;
        bool fOpen = false;
        bool fFocused = false;
        bool fOtherTab = false;
        bool fBoxTab = false;
        QString selected;
        QStringList loaded;
        driver.Then([&](QDialog& dialog) {
            for (const char* caption : {"Weight", "Trial Score"})
                if (auto* edit = FieldEditor<QLineEdit>(dialog, QLatin1String(caption)))
                    loaded << edit->text();
            auto* box = FieldEditor<QAbstractSpinBox>(dialog, field);
            auto* tabs = qobject_cast<CCmnTabDialog*>(&dialog);
            if (!box || !tabs)
                return CTestDialogDriver::Reject(dialog);
            loaded << box->text();
            if (auto* doubleBox = qobject_cast<QDoubleSpinBox*>(box))
                suffix = doubleBox->suffix();
            box->setFocus();
            box->selectAll();
            TestTypeText(box, typed);
            QTest::keyClick(box, Qt::Key_Tab);
            afterTab = box->text();
            // The user looks at another tab before OK.
            QTabWidget* pages = tabs->TabWidget();
            for (int i = 0; i < pages->count() && !fOtherTab; ++i)
                if (!pages->widget(i)->isAncestorOf(box))
                {
                    pages->setCurrentIndex(i);
                    fOtherTab = !box->isVisible();
                }
            CTestDialogDriver::Accept(dialog);
            fOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            shown = box->text();
            fBoxTab = pages->currentWidget()->isAncestorOf(box) && box->isVisible();
            fFocused = box->hasFocus();
            selected = box->findChild<QLineEdit*>()->selectedText();
            return CTestDialogDriver::Reject(dialog);
        });
        window.DocumentWidget()->PedigreeInterface()->EditRecord(QPoint(-1, -1), QStringLiteral("Dog Details"), 1);
        QCOMPARE(driver.unexpected, 0);
        if (field == QLatin1String("Trial Wins"))
            QCOMPARE(loaded, (QStringList{QStringLiteral("17.5"), QStringLiteral("22.8%"), QStringLiteral("38")}));
        QCOMPARE(afterTab, typed + suffix);
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().shownText, message);
        QVERIFY(fOpen);
        QCOMPARE(shown, typed + suffix);
        QVERIFY(fOtherTab);
        QVERIFY(fBoxTab);
        QVERIFY(fFocused);
        QCOMPARE(selected, typed);
        QCOMPARE(reg->GetRecord(1)->Value(id, CmnDataType_String), before);
        QVERIFY(!window.Document()->IsModified());
    }

    // Escape while Colour offers "Red and White" on "Red" takes the offer back: the
    // window stays open with all that was typed. The next Escape cancels the window
    // and stores nothing.
    void escapeTakesBackTheOfferedColour()
    {
        CMainWindow window;
        QVERIFY(window.LoadDocument(kSample, CMainWindow::Load_Example));
        const QSharedPointer<CBioReg> reg = window.Document()->Register();
        const CCmnRegRecord* before = reg->GetRecord(1);

        CTestDialogDriver driver;
        QString offered;
        QString colourAfter;
        QString ownerAfter;
        bool fOpenAfterOne = false;
        bool fOpenAfterTwo = true;
        driver.Then([&](QDialog& dialog) {
            auto* owner = FieldEditor<QLineEdit>(dialog, QStringLiteral("Owner"));
            if (owner)
            {
                owner->setFocus();
                owner->selectAll();
                QTest::keyClicks(owner, QStringLiteral("Ann Loxley"));
            }
            auto* colour = FieldEditor<QComboBox>(dialog, QStringLiteral("Colour"));
            if (!colour || !colour->isEditable())
                return CTestDialogDriver::Reject(dialog);
            colour->setFocus();
            colour->lineEdit()->selectAll();
            QTest::keyClicks(colour, QStringLiteral("Red"));
            offered = colour->currentText();
            QTest::keyClick(colour, Qt::Key_Escape);
            fOpenAfterOne = dialog.isVisible();
            colourAfter = colour->currentText();
            ownerAfter = owner ? owner->text() : QString();
            QTest::keyClick(colour, Qt::Key_Escape);
            fOpenAfterTwo = dialog.isVisible();
            return dialog.result();
        });
        window.DocumentWidget()->PedigreeInterface()->EditRecord(QPoint(-1, -1), QStringLiteral("Dog Details"), 1);
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(offered, QStringLiteral("Red and White"));
        QVERIFY(fOpenAfterOne);
        QCOMPARE(colourAfter, QStringLiteral("Red"));
        QCOMPARE(ownerAfter, QStringLiteral("Ann Loxley"));
        QVERIFY(!fOpenAfterTwo);
        QCOMPARE(reg->GetRecord(1), before);
        QVERIFY(!window.Document()->IsModified());
    }

    // File Settings > User Fields > Edit > OK > OK for every field of the sample, then
    // Save: the file is byte for byte the one saved before, and the settings count as
    // unchanged.
    void editFieldWithNothingChangedLeavesTheFile_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* name : {"Weight", "Trial Wins", "Litters", "Height at Withers", "Trial Score", "Neutered",
                                 "Health Tested", "Coat Length", "Working Style", "Trial Grade", "Working Name",
                                 "Eye Type", "Trial Judge", "Last Trial", "Training Log"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void editFieldWithNothingChangedLeavesTheFile()
    {
        QFETCH(QString, field);
        QTemporaryDir dir;
        CMainWindow window;
        QVERIFY(window.LoadDocument(kSample, CMainWindow::Load_Example));
        const QByteArray before = SavedBytes(window, dir.filePath(QStringLiteral("before.vor")));
        QVERIFY(!before.isEmpty());

        CTestDialogDriver driver;
        bool fListed = false;
        driver.Then([&](QDialog& d) {
            auto& dialog = static_cast<CDocumentSettingsDialog&>(d);
            dialog.TabWidget()->setCurrentWidget(dialog.UserFieldsTab());
            CCmnRegFieldsSettingsUserFieldsCtrl* fields = dialog.UserFieldsTab()->FieldsCtrl();
            const QList<QListWidgetItem*> rows = fields->ListWidget()->findItems(field, Qt::MatchExactly);
            fListed = rows.size() == 1;
            if (!fListed)
                return CTestDialogDriver::Reject(d);
            fields->ListWidget()->setCurrentItem(rows.first());
            fields->EditButton()->click();
            return CTestDialogDriver::Accept(d);
        });
        driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
        window.DocumentSettingsAction()->trigger();
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(driver.dialogClasses,
                 (QStringList{QStringLiteral("CDocumentSettingsDialog"), QStringLiteral("CCmnRegFieldConfDialog")}));
        QVERIFY(fListed);
        const bool fModified = window.DocumentWidget()->IsSettingsModified();

        const QByteArray after = SavedBytes(window, dir.filePath(QStringLiteral("after.vor")));
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);
        QVERIFY(!fModified);
    }
};

VORLIN_TEST_MAIN(CUserFieldsSampleUiTest)
#include "UserFieldsSampleUiTest.moc"
