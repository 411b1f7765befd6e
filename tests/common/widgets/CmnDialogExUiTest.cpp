// The dialog bases and the choice dialogs: the page protocol of load and save,
// the button row, help, what's-this, and the enumerated-choice dialogs.
#include "support/VorlinTestUi.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QWhatsThisClickedEvent>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnDialogEx.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnEnumSelectDialog.h"
#include "common/widgets/CmnListWidget.h"

namespace
{
// A dialog with one required name box that records its exchanges.
class CNameDialog : public CCmnDialogEx
{
public:
    // Builds the label and the box in the main layout. The buddy link lets automatic mnemonics put
    // an ampersand into the label, which the mnemonics test reads back. The initial focus widget
    // is where focus lands once loading is done.
    CNameDialog()
    {
        label = new QLabel(QStringLiteral("Name:"));
        edit = new QLineEdit;
        label->setBuddy(edit);
        MainLayout()->addWidget(label);
        MainLayout()->addWidget(edit);
        SetInitialFocusWidget(edit);
    }
    // Appends "load" or "save" to calls on every exchange, so tests can check how often and in
    // what order each direction runs. At load it also notes whether focus was already given;
    // loadOnceThenFocus expects that to be false.
    bool DataExchange(CCmnDataExchange& context) override
    {
        calls.append(context.IsSave() ? QStringLiteral("save") : QStringLiteral("load"));
        if (context.IsLoad())
            focusedAtLoad = IsFocusGiven();
        // A refused entry returns false before the base exchange runs. okWithRefusedValueStaysOpen
        // shows the dialog then stays open with focus back in the box.
        if (!CmnDxLineEdit(context, name, edit, CmnDx_Required | CmnDx_Trim))
            return false;
        return CCmnDialogEx::DataExchange(context);
    }
    QLabel* label;
    QLineEdit* edit;
    QString name;
    // The exchange directions in the order they happened, for example load then save for one
    // accepted run.
    QStringList calls;
    // Starts true, so a load that never ran cannot pass the check that focus was not yet given.
    bool focusedAtLoad = true;
};
}

class CCmnDialogExUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void titleAndFlags();
    void loadOnceThenFocus();
    void plainRunnerRunsTheLoopOnce();
    void okWithRefusedValueStaysOpen();
    void cancelSavesNothing();
    void helpButton();
    void helpFlagWithoutPage();
    void whatsThisButton();
    void whatsThisLinks();
    void verticalButtons();
    void mnemonics();
    void htmlDialog();
    void elidedLabel();
    void listChoice();
    void listChoiceWithoutMatch();
    void listDoubleClickAccepts();
    void radioChoiceColumns();
    void radioDoubleClickAccepts();
    void topTextLinks();
    void checkBoxBelowButtons();
};

void CCmnDialogExUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    // Set before any dialog is built, so every dialog in these tests starts from these flags;
    // titleAndFlags checks that the context help hint is not among them.
    CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
}

void CCmnDialogExUiTest::titleAndFlags()
{
    CCmnDialogEx dialog;
    // The title comes from the application name published in initTestCase.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vorlin"));
    QVERIFY(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // With nothing set, the button row holds OK and Cancel.
    QCOMPARE(dialog.m_standardButtons, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void CCmnDialogExUiTest::loadOnceThenFocus()
{
    CTestDialogDriver driver;
    // The step runs while exec's loop is going; the cast holds because the dialog executed below
    // is a CNameDialog.
    driver.Then([](QDialog& d) {
        auto& dialog = static_cast<CNameDialog&>(d);
        dialog.edit->setText(QStringLiteral(" Bramble "));
        return CTestDialogDriver::Accept(d);
    });
    CNameDialog dialog;
    dialog.name = QStringLiteral("Old");
    // The spaces typed around the name are dropped on save, so " Bramble " ends as "Bramble" while
    // "Old" is overwritten.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.calls, QStringList({QStringLiteral("load"), QStringLiteral("save")}));
    QVERIFY(!dialog.focusedAtLoad);
    QVERIFY(dialog.IsFocusGiven());
    QVERIFY(dialog.IsLoaded());
    QCOMPARE(dialog.name, QStringLiteral("Bramble"));
    // Only one dialog passed through the driver in this run.
    QCOMPARE(driver.dialogClasses.size(), 1);
}

void CCmnDialogExUiTest::plainRunnerRunsTheLoopOnce()
{
    // Without a test runner the toolkit's own loop runs (ended here by a timer).
    CNameDialog dialog;
    dialog.name = QStringLiteral("Rowan");
    // A zero-delay timer fires once the dialog's own loop is running, so the text change and the
    // accept both happen inside exec.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.edit->setText(QStringLiteral("Hazel")); dialog.accept(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.calls, QStringList({QStringLiteral("load"), QStringLiteral("save")}));
    QCOMPARE(dialog.name, QStringLiteral("Hazel"));

    CCmnEnumRadioSelectDialog choice;
    choice.m_items = {{QStringLiteral("One"), 1}, {QStringLiteral("Two"), 2}};
    // Checking the second of the two buttons before accept saves its value, 2.
    QTimer::singleShot(0, &choice, [&choice] { choice.Buttons().at(1)->setChecked(true); choice.accept(); });
    QCOMPARE(choice.exec(), int(QDialog::Accepted));
    QCOMPARE(choice.Buttons().size(), 2);
    QCOMPARE(choice.m_nValue, 2);
}

void CCmnDialogExUiTest::okWithRefusedValueStaysOpen()
{
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    bool stayedOpen = false;
    bool focused = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CNameDialog&>(d);
        dialog.edit->clear();
        // The first accept meets an empty required box: the answerer takes the warning, the save
        // returns false, and the dialog must still be visible with a rejected result.
        const int first = CTestDialogDriver::Accept(d);
        stayedOpen = first == QDialog::Rejected && d.isVisible();
        focused = dialog.edit->hasFocus() || QApplication::focusWidget() == dialog.edit;
        dialog.edit->setText(QStringLiteral("Bramble"));
        return CTestDialogDriver::Accept(d);
    });
    CNameDialog dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(stayedOpen);
    QVERIFY(focused);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).text, QStringLiteral("<p>This box may not be empty</p>"));
    // One load and two saves, the refused OK and the later one, with no second load between them.
    QCOMPARE(dialog.calls, QStringList({QStringLiteral("load"), QStringLiteral("save"), QStringLiteral("save")}));
}

void CCmnDialogExUiTest::cancelSavesNothing()
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        static_cast<CNameDialog&>(d).edit->setText(QStringLiteral("Changed"));
        return CTestDialogDriver::Reject(d);
    });
    CNameDialog dialog;
    dialog.name = QStringLiteral("Kept");
    // Cancel runs no save, so the member keeps "Kept" although the box shows "Changed".
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.name, QStringLiteral("Kept"));
    QCOMPARE(dialog.calls, QStringList({QStringLiteral("load")}));
}

void CCmnDialogExUiTest::helpButton()
{
    CTestDialogDriver driver;
    CTestUrlOpener opener;
    bool hasHelp = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnDialogEx&>(d);
        QPushButton* help = dialog.ButtonBox()->button(QDialogButtonBox::Help);
        hasHelp = help != nullptr;
        if (help)
            help->click();
        return CTestDialogDriver::Reject(d);
    });
    CCmnDialogEx dialog;
    // A help page name is what puts a Help button in the row; the plain dialog further down has
    // none.
    dialog.SetHelpPageName(QStringLiteral("CNameDialog.html"));
    dialog.exec();
    QVERIFY(hasHelp);
    QCOMPARE(opener.opened.size(), 1);
    // The opener records the URL rather than opening it; its file name is the page name given.
    QCOMPARE(opener.opened.at(0).fileName(), QStringLiteral("CNameDialog.html"));

    // F1 does what the Help button does, whatever has the keyboard in the window.
    bool fActive = false;
    driver.Then([&](QDialog& d) {
        // The key must reach an active window, so the step waits for activation before sending F1
        // to the focus widget, or to the dialog when nothing has focus.
        d.activateWindow();
        fActive = QTest::qWaitForWindowActive(&d);
        QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_F1);
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    QVERIFY(fActive);
    QCOMPARE(opener.opened.size(), 2);
    QCOMPARE(opener.opened.at(1).fileName(), QStringLiteral("CNameDialog.html"));

    CCmnDialogEx plain;
    driver.Then([&](QDialog& d) {
        hasHelp = static_cast<CCmnDialogEx&>(d).ButtonBox()->button(QDialogButtonBox::Help) != nullptr;
        return CTestDialogDriver::Reject(d);
    });
    plain.exec();
    QVERIFY(!hasHelp);
}

void CCmnDialogExUiTest::helpFlagWithoutPage()
{
    CTestDialogDriver driver;
    bool hasHelp = false;
    driver.Then([&](QDialog& d) {
        hasHelp = static_cast<CCmnDialogEx&>(d).ButtonBox()->button(QDialogButtonBox::Help) != nullptr;
        return CTestDialogDriver::Reject(d);
    });
    CCmnDialogEx dialog;
    // The flag alone, without a page name, is enough to show the Help button.
    dialog.m_fHelpButton = true;
    dialog.exec();
    QVERIFY(hasHelp);
}

void CCmnDialogExUiTest::whatsThisButton()
{
    CTestDialogDriver driver;
    // Two steps queued in order, one for each exec below.
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    CNameDialog plain;
    plain.exec();
    QVERIFY(!(plain.windowFlags() & Qt::WindowContextHelpButtonHint));
    CNameDialog helped;
    // Giving a widget What's This text turns on the title bar's context help button for that
    // dialog. The check uses contains because the test requires only that the given HTML appear in
    // the text.
    helped.SetWhatsThisHtml(helped.edit, QStringLiteral("<p>The animal's name.</p>"));
    helped.exec();
    QVERIFY(helped.windowFlags() & Qt::WindowContextHelpButtonHint);
    QVERIFY(helped.edit->whatsThis().contains(QStringLiteral("<p>The animal's name.</p>")));
}

void CCmnDialogExUiTest::whatsThisLinks()
{
    CTestUrlOpener opener;
    CCmnDialogEx dialog;
    QWhatsThisClickedEvent empty{QString()};
    // Sent straight to the dialog without exec. An empty link is still taken as handled but opens
    // nothing.
    QVERIFY(QApplication::sendEvent(&dialog, &empty));
    QVERIFY(opener.opened.isEmpty());
    QWhatsThisClickedEvent link{QStringLiteral("faq.html#dates")};
    QVERIFY(QApplication::sendEvent(&dialog, &link));
    QCOMPARE(opener.opened.size(), 1);
    // The part after the hash survives into the opened URL.
    QCOMPARE(opener.opened.at(0).fragment(), QStringLiteral("dates"));
}

void CCmnDialogExUiTest::verticalButtons()
{
    CTestDialogDriver driver;
    bool rightOf = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CNameDialog&>(d);
        // With a vertical button row the box sits right of the edit, so its left edge lies past
        // the edit's right edge.
        rightOf = dialog.ButtonBox()->geometry().left() > dialog.edit->geometry().right();
        return CTestDialogDriver::Reject(d);
    });
    CNameDialog dialog;
    dialog.m_buttonOrientation = Qt::Vertical;
    dialog.exec();
    QVERIFY(rightOf);
    QCOMPARE(dialog.ButtonBox()->orientation(), Qt::Vertical);
}

void CCmnDialogExUiTest::mnemonics()
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    CNameDialog automatic;
    automatic.exec();
    // Automatic mnemonics put an ampersand before the first letter of the buddy label.
    QCOMPARE(automatic.label->text(), QStringLiteral("&Name:"));
    CNameDialog manual;
    // With the flag off, the label keeps its text as given.
    manual.m_fAutoMnemonics = false;
    manual.exec();
    QCOMPARE(manual.label->text(), QStringLiteral("Name:"));
}

void CCmnDialogExUiTest::htmlDialog()
{
    CTestDialogDriver driver;
    QString shown;
    driver.Then([&](QDialog& d) {
        // The labels' texts joined must equal the HTML, so one label carries all of it and no
        // other label carries text.
        for (QLabel* label : d.findChildren<QLabel*>())
            shown += label->text();
        return CTestDialogDriver::Accept(d);
    });
    CCmnDisplayHTMLDialog dialog;
    dialog.m_htmlText = QStringLiteral("<p>Inbreeding <b>6.25%</b></p>");
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shown, dialog.m_htmlText);
}

void CCmnDialogExUiTest::elidedLabel()
{
    // Five lines of text; the resizes that follow give room for two lines, then seven.
    CCmnElidedLabel label(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    QSignalSpy changes(&label, &CCmnElidedLabel::elisionChanged);
    const int spacing = label.fontMetrics().lineSpacing();
    label.resize(200, 2 * spacing);
    // Each size is painted through grab before the signal is counted. Two line heights cannot hold
    // five lines, so the first paint reports elided as true.
    label.grab();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QVERIFY(label.IsElided());
    label.grab(); // no change, no signal
    QCOMPARE(changes.count(), 1);
    // Seven line heights hold all five lines, so the next paint sends the second signal, with
    // false.
    label.resize(200, 7 * spacing);
    label.grab();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
    // The label widens with its layout.
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    // A value of a million characters is elided like a short one, though only its
    // start is laid out, and the label keeps it whole.
    {
        QString text;
        while (text.size() < 1000000)
            text += QStringLiteral("Amber ");
        CCmnElidedLabel longLabel(text);
        longLabel.resize(200, 2 * spacing);
        QVERIFY(!longLabel.grab().isNull());
        QVERIFY(longLabel.IsElided());
        QCOMPARE(longLabel.Text(), text);
        // The size hint does not follow the text's length: it is 40 average character widths plus
        // the frame on both sides, as for a short text.
        QCOMPARE(longLabel.sizeHint().width(),
                 40 * longLabel.fontMetrics().averageCharWidth() + 2 * longLabel.frameWidth());
    }
}

void CCmnDialogExUiTest::listChoice()
{
    CTestDialogDriver driver;
    int preselected = -2;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnEnumListSelectDialog&>(d);
        preselected = dialog.ListWidget()->currentRow();
        // Choosing row 0 before accept saves that row's value, 2.
        dialog.ListWidget()->setCurrentRow(0);
        return CTestDialogDriver::Accept(d);
    });
    CCmnEnumListSelectDialog dialog;
    // Values are not in row order: row 0 holds 2, row 1 holds 1 and row 2 holds 3. So
    // IndexOfValue(1) is 1, an absent value gives -1, and a value of 3 preselects row 2.
    dialog.m_items = {{QStringLiteral("Dogs"), 2}, {QStringLiteral("Cats"), 1}, {QStringLiteral("Horses"), 3}};
    dialog.m_nValue = 3;
    QCOMPARE(dialog.IndexOfValue(1), 1);
    QCOMPARE(dialog.IndexOfValue(9), -1);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(preselected, 2);
    QCOMPARE(dialog.m_nValue, 2);
}

void CCmnDialogExUiTest::listChoiceWithoutMatch()
{
    CTestDialogDriver driver;
    int preselected = -2;
    driver.Then([&](QDialog& d) {
        preselected = static_cast<CCmnEnumListSelectDialog&>(d).ListWidget()->selectedItems().size();
        return CTestDialogDriver::Accept(d);
    });
    CCmnEnumListSelectDialog dialog;
    dialog.m_items = {{QStringLiteral("Dogs"), 2}, {QStringLiteral("Cats"), 1}};
    // The value 7 matches no item, so nothing is selected at load and accepting keeps 7.
    dialog.m_nValue = 7;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(preselected, 0);
    QCOMPARE(dialog.m_nValue, 7);
}

void CCmnDialogExUiTest::listDoubleClickAccepts()
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        auto& dialog = static_cast<CCmnEnumListSelectDialog&>(d);
        QListWidget* list = dialog.ListWidget();
        const QRect rect = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        // The double-click on row 1 accepts and closes the dialog by itself, so the step returns
        // the dialog's result instead of pressing a button.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return d.result();
    });
    CCmnEnumListSelectDialog dialog;
    dialog.m_items = {{QStringLiteral("Dogs"), 2}, {QStringLiteral("Cats"), 1}};
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Row 1 is "Cats", value 1.
    QCOMPARE(dialog.m_nValue, 1);
}

void CCmnDialogExUiTest::radioChoiceColumns()
{
    CTestDialogDriver driver;
    QList<QPoint> cells;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnEnumRadioSelectDialog&>(d);
        auto* grid = dialog.findChild<QGridLayout*>();
        for (QAbstractButton* button : dialog.Buttons())
        {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
            cells.append(QPoint(column, row));
        }
        // Button 5 is the sixth item, valued 60.
        dialog.Buttons().at(5)->setChecked(true);
        return CTestDialogDriver::Accept(d);
    });
    CCmnEnumRadioSelectDialog dialog;
    // Seven items valued 10 to 70; the starting value 30 matches the third.
    for (int i = 1; i <= 7; ++i)
        dialog.m_items.append({QStringLiteral("Choice %1").arg(i), i * 10});
    dialog.m_nColumns = 2;
    dialog.m_nValue = 30;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Buttons fill columns top to bottom: seven buttons in two columns give four in column 0 and
    // three in column 1.
    QCOMPARE(cells, (QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}}));
    QCOMPARE(dialog.m_nValue, 60);
}

void CCmnDialogExUiTest::radioDoubleClickAccepts()
{
    CTestDialogDriver driver;
    bool checkedOnLoad = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnEnumRadioSelectDialog&>(d);
        // The value 0 matches the first item, so its button is checked at load.
        checkedOnLoad = dialog.Buttons().at(0)->isChecked();
        QTest::mouseClick(dialog.Buttons().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QTest::mouseDClick(dialog.Buttons().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        // As with the list, the double-click closes the dialog, so the step returns its result.
        return d.result();
    });
    CCmnEnumRadioSelectDialog dialog;
    dialog.m_items = {{QStringLiteral("Open the last file"), 0}, {QStringLiteral("Start a new file"), 1}};
    dialog.m_nValue = 0;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(checkedOnLoad);
    QCOMPARE(dialog.m_nValue, 1);
}

void CCmnDialogExUiTest::topTextLinks()
{
    CTestDialogDriver driver;
    QList<bool> external;
    auto inspect = [&](QDialog& d) {
        // Only labels whose text begins with a paragraph tag are counted; the top and bottom texts
        // of both dialogs do.
        for (QLabel* label : d.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("<p>")))
                external.append(label->openExternalLinks());
        return CTestDialogDriver::Reject(d);
    };
    driver.Then(inspect);
    driver.Then(inspect);
    CCmnEnumListSelectDialog linked;
    linked.m_topText = QStringLiteral("<p>See <a href=\"https://example.org\">the guide</a>.</p>");
    linked.m_bottomText = QStringLiteral("<p>Below.</p>");
    linked.exec();
    CCmnEnumListSelectDialog plain;
    plain.m_topText = QStringLiteral("<p>How would you like to start?</p>");
    plain.exec();
    // Only the top text holding a link opens links outside the program. The bottom text, and a top
    // text without a link, do not.
    QCOMPARE(external, (QList<bool>{true, false, false}));
}

void CCmnDialogExUiTest::checkBoxBelowButtons()
{
    CTestDialogDriver driver;
    bool below = false;
    // Builds a step that records whether the check box lies below the button row, ticks it, then
    // accepts or rejects.
    auto tickAnd = [&](bool fAccept) {
        return [&, fAccept](QDialog& d) {
            auto& dialog = static_cast<CCmnEnumRadioSelectDialog&>(d);
            auto* check = dialog.findChild<CCmnCheckBox*>();
            below = check && check->geometry().top() > dialog.ButtonBox()->geometry().bottom();
            check->setChecked(true);
            return fAccept ? CTestDialogDriver::Accept(d) : CTestDialogDriver::Reject(d);
        };
    };
    driver.Then(tickAnd(false));
    CCmnEnumRadioSelectDialog rejected;
    rejected.m_items = {{QStringLiteral("One"), 1}};
    rejected.m_checkBoxText = QStringLiteral("Don't show this window in future");
    rejected.exec();
    QVERIFY(below);
    // Rejecting drops the tick, so the member stays false.
    QVERIFY(!rejected.m_fCheckBoxValue);

    driver.Then(tickAnd(true));
    CCmnEnumRadioSelectDialog accepted;
    accepted.m_items = {{QStringLiteral("One"), 1}};
    accepted.m_checkBoxText = QStringLiteral("Don't show this window in future");
    accepted.exec();
    // Accepting saves the tick into m_fCheckBoxValue.
    QVERIFY(accepted.m_fCheckBoxValue);
}

VORLIN_TEST_MAIN(CCmnDialogExUiTest)
#include "CmnDialogExUiTest.moc"
