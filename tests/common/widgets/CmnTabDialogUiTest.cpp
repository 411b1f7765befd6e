// Tab pages, tab dialogs, options dialogs and panels: building, loading and
// saving the pages, the Help button, first focus, "Reset All" and panel hosts.
#include "support/VorlinTestUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnOptionsDialog.h"
#include "common/widgets/CmnPanel.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTab.h"
#include "common/widgets/CmnTabDialog.h"
#include "common/widgets/CmnTabWidget.h"

namespace
{
// A page with one number box (1 to 10) that records what happens to it.
class CNumberTab : public CCmnTab
{
public:
    // The log is shared by the test and must outlive the tab; the help page name defaults to none.
    CNumberTab(const QString& name, QStringList* log, const QString& helpPage = QString())
        : m_name(name)
        , m_log(log)
    {
        SetHelpPageName(helpPage);
    }
    // Logs "built" when it runs, so a test can see that pages are built only when the dialog runs,
    // not when they are added.
    void CreateContents() override
    {
        m_log->append(m_name + QStringLiteral(" built"));
        label = new QLabel(QStringLiteral("Value:"));
        edit = new QLineEdit;
        // The buddy gives the label an access key, which the dialog assigns while building, for
        // example "&Value:".
        label->setBuddy(edit);
        MainLayout()->addWidget(label);
        MainLayout()->addWidget(edit);
        // The edit is the widget that gets the keyboard when this page is first shown.
        SetInitialFocusWidget(edit);
        FinishContents();
    }
    bool DataExchange(CCmnDataExchange& context) override
    {
        // With failLoad set, loading is refused before the edit is touched, so no "loaded" entry
        // follows.
        if (context.IsLoad() && failLoad)
        {
            m_log->append(m_name + QStringLiteral(" load refused"));
            return false;
        }
        // Required whole number from 1 to 10; a refusal returns false before anything is logged,
        // so the log shows which pages got through.
        if (!CmnDxLineEditInt(context, value, edit, CmnDx_Required, 0, 1, 10))
            return false;
        m_log->append(m_name + (context.IsSave() ? QStringLiteral(" saved") : QStringLiteral(" loaded")));
        // Hands on to the base exchange after this page's own field.
        return CCmnTab::DataExchange(context);
    }
    // Logs each activation; the tests count these entries to see when the dialog activates a page.
    void OnActivated() override { m_log->append(m_name + QStringLiteral(" activated")); }

    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    int value = 5;
    bool failLoad = false;

private:
    QString m_name;
    QStringList* m_log;
};

class COptions : public CCmnOptionsDialog
{
public:
    // Counts calls instead of resetting anything, so a test can see whether the reset went ahead.
    void ResetAll() override { ++resets; }
    int resets = 0;
};

class CNamePanel : public CCmnPanel
{
public:
    // The panel's edit goes into the host layout.
    CNamePanel(QBoxLayout* host, QObject* parent)
        : CCmnPanel(host, parent)
    {
        edit = new QLineEdit;
        host->addWidget(edit);
        SetInitialFocusWidget(edit);
    }
    bool DataExchange(CCmnDataExchange& context) override
    {
        // A required text: an empty edit refuses the save.
        if (!CmnDxLineEdit(context, name, edit, CmnDx_Required))
            return false;
        return CCmnPanel::DataExchange(context);
    }
    QLineEdit* edit;
    // Initial value, which loading puts into the edit.
    QString name = QStringLiteral("Bramble");
};

class CNamePanelTab : public CCmnPanelTab
{
public:
    void CreateContents() override
    {
        // The panel's edit goes into this tab's main layout, and the panel is parented to the tab.
        panel = new CNamePanel(MainLayout(), this);
        panel->SetHelpPageName(QStringLiteral("CNamePanelTab.html"));
        // Once set, the tab passes help and data exchange on to the panel.
        SetPanel(panel);
        FinishContents();
    }
    CNamePanel* panel = nullptr;
};

// Returns null when the dialog has no button box or the box has no Help button.
QPushButton* HelpButton(QDialog& dialog)
{
    auto* box = dialog.findChild<CCmnDialogButtonBox*>();
    return box ? box->button(QDialogButtonBox::Help) : nullptr;
}
}

class CCmnTabDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buildsLoadsAndSavesInOrder();
    void refusedValueOnSecondPage();
    void refusedLoadStopsLoading();
    void helpButtonFollowsPage();
    void noHelpButtonWithoutHelp();
    void firstFocus();
    void tabToShowFirst();
    void whatsThisHint();
    void pageMnemonicsAndWhatsThisLinks();
    void pageMnemonicsKeepClearOfButtons();
    void resetAnsweredNo();
    void resetAnsweredYes();
    void noResetButton();
    void panelDialogWithoutPanel();
    void panelDialogHelpAndExchange();
    void secondPanelReleasesFirst();
    void panelTabForwards();
    void pageNeedingMoreRoomWidensTheWindow_data();
    void pageNeedingMoreRoomWidensTheWindow();
};

void CCmnTabDialogUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    // Publishes the application name, which the reset prompt uses as its title.
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    // These default flags leave out the context help hint, so whatsThisHint can watch it appear
    // only once a page has What's This text.
    CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
}

void CCmnTabDialogUiTest::buildsLoadsAndSavesInOrder()
{
    QStringList log;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
    CCmnTabDialog dialog;
    dialog.AddTab(new CNumberTab(QStringLiteral("one"), &log), QStringLiteral("One"));
    dialog.AddTab(new CNumberTab(QStringLiteral("two"), &log), QStringLiteral("Two"));
    // Adding the first tab activates it at once; nothing is built yet.
    QCOMPARE(log, QStringList({QStringLiteral("one activated")})); // pages build only when the dialog runs
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // On exec every page is built, then all are loaded in tab order; on accept all are saved in
    // the same order.
    QCOMPARE(log, QStringList({QStringLiteral("one activated"), QStringLiteral("one built"),
                               QStringLiteral("two built"), QStringLiteral("one loaded"),
                               QStringLiteral("two loaded"), QStringLiteral("one saved"),
                               QStringLiteral("two saved")}));
    // With two short tab names the tab bar does not need scroll buttons.
    QCOMPARE(dialog.TabWidget()->usesScrollButtons(), false);
}

void CCmnTabDialogUiTest::refusedValueOnSecondPage()
{
    QStringList log;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // Answers the refusal message that the bad value raises.
    answerer.Answer(QMessageBox::Ok);
    auto* one = new CNumberTab(QStringLiteral("one"), &log);
    auto* two = new CNumberTab(QStringLiteral("two"), &log);
    auto* three = new CNumberTab(QStringLiteral("three"), &log);
    bool stayedOnTwo = false;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnTabDialog&>(d);
        one->edit->setText(QStringLiteral("7"));
        two->edit->setText(QStringLiteral("99"));
        three->edit->setText(QStringLiteral("8"));
        log.clear();
        // Accepting fails at page two, since 99 exceeds the maximum of 10: the dialog stays open
        // on that page with the keyboard in its edit, and the accept returns Rejected.
        const int result = CTestDialogDriver::Accept(d);
        stayedOnTwo = result == QDialog::Rejected && d.isVisible() && dialog.CurrentTab() == two &&
                      QApplication::focusWidget() == two->edit;
        return result;
    });
    CCmnTabDialog dialog;
    dialog.AddTab(one, QStringLiteral("One"));
    dialog.AddTab(two, QStringLiteral("Two"));
    dialog.AddTab(three, QStringLiteral("Three"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stayedOnTwo);
    // Page one is saved before two refuses, so saving is not all or nothing; page three is never
    // reached.
    QCOMPARE(log.first(), QStringLiteral("one saved"));
    QVERIFY(!log.contains(QStringLiteral("three saved")));
    QCOMPARE(one->value, 7);
    // Pages two and three keep their starting value 5.
    QCOMPARE(two->value, 5);
    QCOMPARE(three->value, 5);
    QCOMPARE(answerer.shown.size(), 1);
    // The message names the box from its label text "Value:" without the access key and without
    // the colon.
    QCOMPARE(answerer.shown.at(0).text, QStringLiteral("<p>Maximum value 10 expected in the 'Value' box</p>"));
}

void CCmnTabDialogUiTest::refusedLoadStopsLoading()
{
    QStringList log;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    CCmnTabDialog dialog;
    auto* one = new CNumberTab(QStringLiteral("one"), &log);
    one->failLoad = true;
    dialog.AddTab(one, QStringLiteral("One"));
    dialog.AddTab(new CNumberTab(QStringLiteral("two"), &log), QStringLiteral("Two"));
    // A page refusing to load stops the rest from loading, but the dialog is still shown once.
    dialog.exec(); // opens all the same
    QVERIFY(log.contains(QStringLiteral("one load refused")));
    QVERIFY(!log.contains(QStringLiteral("two loaded")));
    QCOMPARE(driver.dialogClasses.size(), 1);
}

void CCmnTabDialogUiTest::helpButtonFollowsPage()
{
    QStringList log;
    CTestDialogDriver driver;
    CTestUrlOpener opener;
    QList<bool> enabled;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnTabDialog&>(d);
        QPushButton* help = HelpButton(d);
        // Page one has no help page, so Help is shown but disabled there; on page two it is
        // enabled.
        enabled.append(help && help->isEnabled());
        dialog.TabWidget()->setCurrentIndex(1);
        enabled.append(help && help->isEnabled());
        // Clicking Help opens page two's help file.
        help->click();
        // F1 does what the button does, whatever has the keyboard in the window.
        d.activateWindow();
        // F1 is sent only when the window becomes active; the expected count of two includes the
        // F1 press.
        if (QTest::qWaitForWindowActive(&d))
            QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_F1);
        return CTestDialogDriver::Reject(d);
    });
    CCmnTabDialog dialog;
    dialog.AddTab(new CNumberTab(QStringLiteral("one"), &log), QStringLiteral("One"));
    dialog.AddTab(new CNumberTab(QStringLiteral("two"), &log, QStringLiteral("CTwoTab.html")), QStringLiteral("Two"));
    dialog.exec();
    QCOMPARE(enabled, (QList<bool>{false, true}));
    QCOMPARE(opener.opened.size(), 2);
    QCOMPARE(opener.opened.at(0).fileName(), QStringLiteral("CTwoTab.html"));
    QCOMPARE(opener.opened.at(1).fileName(), QStringLiteral("CTwoTab.html"));
}

void CCmnTabDialogUiTest::noHelpButtonWithoutHelp()
{
    QStringList log;
    CTestDialogDriver driver;
    bool hasHelp = true;
    driver.Then([&](QDialog& d) {
        hasHelp = HelpButton(d) != nullptr;
        return CTestDialogDriver::Reject(d);
    });
    CCmnTabDialog dialog;
    dialog.AddTab(new CNumberTab(QStringLiteral("one"), &log), QStringLiteral("One"));
    dialog.exec();
    QVERIFY(!hasHelp);
}

void CCmnTabDialogUiTest::firstFocus()
{
    QStringList log;
    CTestDialogDriver driver;
    auto* one = new CNumberTab(QStringLiteral("one"), &log);
    auto* two = new CNumberTab(QStringLiteral("two"), &log);
    QList<QWidget*> focused;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnTabDialog&>(d);
        focused.append(QApplication::focusWidget());
        dialog.TabWidget()->setCurrentIndex(1);
        focused.append(QApplication::focusWidget());
        // Going back to page one and again to page two activates page two a second time, as the
        // log count below checks.
        dialog.TabWidget()->setCurrentIndex(0);
        dialog.TabWidget()->setCurrentIndex(1);
        return CTestDialogDriver::Reject(d);
    });
    CCmnTabDialog dialog;
    dialog.AddTab(one, QStringLiteral("One"));
    // The first page was activated while it was added, before its contents existed.
    QVERIFY(one->IsFocusGiven());
    dialog.AddTab(two, QStringLiteral("Two"));
    // The second tab has not been activated yet.
    QVERIFY(!two->IsFocusGiven());
    dialog.exec();
    // The tab that opens still puts the keyboard in its first field once shown.
    QCOMPARE(focused.at(0), one->edit);
    QCOMPARE(focused.at(1), two->edit);
    QCOMPARE(log.count(QStringLiteral("two activated")), 2);
}

void CCmnTabDialogUiTest::tabToShowFirst()
{
    QStringList log;
    CTestDialogDriver driver;
    auto* two = new CNumberTab(QStringLiteral("two"), &log);
    QWidget* current = nullptr;
    driver.Then([&](QDialog& d) {
        current = static_cast<CCmnTabDialog&>(d).CurrentTab();
        return CTestDialogDriver::Reject(d);
    });
    CCmnTabDialog dialog;
    dialog.AddTab(new CNumberTab(QStringLiteral("one"), &log), QStringLiteral("General"));
    dialog.AddTab(two, QStringLiteral("Photo"));
    // Matched against the tab labels, so the dialog opens on "Photo".
    dialog.m_tabToShowFirst = QStringLiteral("Photo");
    dialog.exec();
    QCOMPARE(current, two);
    // Opening on a page this way gives it focus but does not call its OnActivated.
    QVERIFY(two->IsFocusGiven());
    QVERIFY(!log.contains(QStringLiteral("two activated")));
}

void CCmnTabDialogUiTest::whatsThisHint()
{
    QStringList log;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    CCmnTabDialog dialog;
    auto* one = new CNumberTab(QStringLiteral("one"), &log);
    dialog.AddTab(one, QStringLiteral("One"));
    // The hint is absent while no page has What's This text.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    one->SetWhatsThisHtml(one, QStringLiteral("<p>Help</p>"));
    dialog.exec();
    // Once a page has What's This text, the dialog adds the context help button when it runs.
    QVERIFY(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

void CCmnTabDialogUiTest::pageMnemonicsAndWhatsThisLinks()
{
    QStringList log;
    CNumberTab tab(QStringLiteral("one"), &log);
    // Built outside a dialog, the page still gets its access keys.
    tab.CreateContents();
    QCOMPARE(tab.label->text(), QStringLiteral("&Value:"));
    CTestUrlOpener opener;
    QWhatsThisClickedEvent link{QStringLiteral("dates.html")};
    // A What's This link is handled by the tab and handed to the URL opener.
    QVERIFY(QApplication::sendEvent(&tab, &link));
    QWhatsThisClickedEvent empty{QString()};
    // An empty link is handled as well, but opens nothing, so the opener sees one URL.
    QVERIFY(QApplication::sendEvent(&tab, &empty));
    QCOMPARE(opener.opened.size(), 1);
}

// The pages' access letters keep clear of the one a button of the row below takes.
void CCmnTabDialogUiTest::pageMnemonicsKeepClearOfButtons()
{
    QStringList log;
    QStringList texts;
    CTestDialogDriver driver;
    COptions dialog;
    // The reset button takes V, so the page's label must pick another letter.
    dialog.m_resetButtonText = QStringLiteral("Reset &Values");
    auto* tab = new CNumberTab(QStringLiteral("one"), &log);
    dialog.AddTab(tab, QStringLiteral("One"));
    driver.Then([&](QDialog& d) {
        texts = QStringList{dialog.ResetButton()->text(), tab->label->text()};
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    // The label falls back to its second letter: "V&alue:".
    QCOMPARE(texts, QStringList({QStringLiteral("Reset &Values"), QStringLiteral("V&alue:")}));
}

void CCmnTabDialogUiTest::resetAnsweredNo()
{
    QStringList log;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    bool stillOpen = false;
    driver.Then([&](QDialog& d) {
        // Answering No to the reset prompt leaves the dialog open with no result yet.
        static_cast<COptions&>(d).ResetButton()->click();
        stillOpen = d.isVisible() && d.result() == QDialog::Rejected;
        return CTestDialogDriver::Reject(d);
    });
    COptions dialog;
    dialog.AddTab(new CNumberTab(QStringLiteral("one"), &log), QStringLiteral("One"));
    // Options dialogs default to the title "Preferences".
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stillOpen);
    QCOMPARE(dialog.resets, 0);
    QVERIFY(!dialog.IsResetDone());
    QCOMPARE(answerer.shown.at(0).text,
             QStringLiteral("<p>This will reset all preferences to their default settings.</p><p>Are you sure about "
                            "that?</p>"));
    // The prompt offers No as its default button, so pressing Enter does not reset.
    QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::No);
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
}

void CCmnTabDialogUiTest::resetAnsweredYes()
{
    QStringList log;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Yes);
    auto* one = new CNumberTab(QStringLiteral("one"), &log);
    driver.Then([&](QDialog& d) {
        // Invalid text that would fail a save; reset must go ahead without saving the pages.
        one->edit->setText(QStringLiteral("not a number"));
        log.clear();
        auto* reset = static_cast<COptions&>(d).ResetButton();
        // Answering Yes calls ResetAll once and accepts the dialog, so the driver returns the
        // result the click set.
        reset->click();
        return d.result();
    });
    COptions dialog;
    dialog.AddTab(one, QStringLiteral("One"));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.resets, 1);
    QVERIFY(dialog.IsResetDone());
    // The invalid text is never checked, and the value keeps its starting 5.
    QVERIFY(log.isEmpty()); // no page was saved
    QCOMPARE(one->value, 5);
    // With no text set, the button reads "Reset All".
    QCOMPARE(dialog.ResetButton()->text(), QStringLiteral("Reset All"));
}

void CCmnTabDialogUiTest::noResetButton()
{
    QStringList log;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) { return CTestDialogDriver::Reject(d); });
    COptions dialog;
    dialog.m_fShowResetButton = false;
    dialog.AddTab(new CNumberTab(QStringLiteral("one"), &log), QStringLiteral("One"));
    dialog.exec();
    // With m_fShowResetButton cleared no reset button is made and the box keeps just two buttons.
    QVERIFY(!dialog.ResetButton());
    QCOMPARE(dialog.ButtonBox()->buttons().size(), 2);
}

void CCmnTabDialogUiTest::panelDialogWithoutPanel()
{
    CTestDialogDriver driver;
    bool hasHelp = true;
    driver.Then([&](QDialog& d) {
        hasHelp = HelpButton(d) != nullptr;
        return CTestDialogDriver::Accept(d);
    });
    CCmnPanelDialog dialog;
    // A panel dialog with no panel still accepts and shows no Help button.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!hasHelp);
}

void CCmnTabDialogUiTest::panelDialogHelpAndExchange()
{
    CTestDialogDriver driver;
    CTestUrlOpener opener;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CCmnPanelDialog dialog;
    // The panel builds its edit into the dialog's main layout; SetPanel makes it the dialog's one
    // panel.
    auto* panel = new CNamePanel(dialog.MainLayout(), &dialog);
    panel->SetHelpPageName(QStringLiteral("CNamePanel.html"));
    dialog.SetPanel(panel);
    QString loaded;
    bool refused = false;
    bool focused = false;
    driver.Then([&](QDialog& d) {
        loaded = panel->edit->text();
        focused = QApplication::focusWidget() == panel->edit;
        // The panel's help page gives the dialog a Help button, which opens that page.
        HelpButton(d)->click();
        panel->edit->clear();
        // An empty required name refuses the accept and the dialog stays open for the second try.
        refused = CTestDialogDriver::Accept(d) == QDialog::Rejected;
        panel->edit->setText(QStringLiteral("Hazel"));
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(loaded, QStringLiteral("Bramble"));
    QVERIFY(focused);
    QVERIFY(refused);
    QCOMPARE(panel->name, QStringLiteral("Hazel"));
    QCOMPARE(opener.opened.size(), 1);
    QCOMPARE(opener.opened.at(0).fileName(), QStringLiteral("CNamePanel.html"));
}

void CCmnTabDialogUiTest::secondPanelReleasesFirst()
{
    CCmnPanelDialog dialog;
    QPointer<CCmnPanel> first = new CCmnPanel(dialog.MainLayout(), nullptr);
    // Setting a second panel deletes the first, as the guarded pointer shows.
    dialog.SetPanel(first);
    auto* second = new CCmnPanel(dialog.MainLayout(), nullptr);
    dialog.SetPanel(second);
    QVERIFY(first.isNull());
    QCOMPARE(dialog.Panel(), second);
    QPointer<CCmnPanel> kept = second;
    // Clearing the panel deletes the current one and leaves the dialog with no help.
    dialog.SetPanel(nullptr);
    QVERIFY(kept.isNull());
    QVERIFY(!dialog.HasHelp());
}

void CCmnTabDialogUiTest::panelTabForwards()
{
    CTestDialogDriver driver;
    CTestUrlOpener opener;
    auto* tab = new CNamePanelTab;
    QString loaded;
    driver.Then([&](QDialog& d) {
        loaded = tab->panel->edit->text();
        tab->panel->edit->setText(QStringLiteral("Rowan"));
        HelpButton(d)->click();
        return CTestDialogDriver::Accept(d);
    });
    CCmnTabDialog dialog;
    dialog.AddTab(tab, QStringLiteral("Name"));
    // A panel tab without its panel behaves as a plain page.
    QVERIFY(!tab->HasHelp());
    CCmnDataExchange context(false);
    QVERIFY(tab->DataExchange(context));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Loading put the panel's starting name into the edit, and accepting saved the edited one.
    QCOMPARE(loaded, QStringLiteral("Bramble"));
    QCOMPARE(tab->panel->name, QStringLiteral("Rowan"));
    // The panel's help page drives the dialog's Help button.
    QCOMPARE(opener.opened.size(), 1);
}

void CCmnTabDialogUiTest::pageNeedingMoreRoomWidensTheWindow_data()
{
    QTest::addColumn<bool>("fFramed"); // false: the window manager has not framed the window yet
    QTest::newRow("framed") << true;
    QTest::newRow("not framed yet") << false;
}

// A page that asks for more room once it is shown (its contents filled as the user
// comes to it) widens the window about its middle, rather than scroll or push the
// window's right edge out where the screen has room; about the middle of the frame it
// will stand in where the window manager has not framed it yet.
void CCmnTabDialogUiTest::pageNeedingMoreRoomWidensTheWindow()
{
    QFETCH(bool, fFramed);
    // A 1600 by 1000 screen leaves room to widen the window on both sides of the owner.
    const QRect screenRect(0, 0, 1600, 1000);
    std::unique_ptr<CTestScreens> screen;
    CTestUnframedScreens* unframed = nullptr;
    // The fake screens stay in place for the whole test; the unframed kind also reports the frame
    // a window will get.
    if (fFramed)
        screen.reset(new CTestFixedScreen(screenRect));
    else
        screen.reset(unframed = new CTestUnframedScreens({screenRect}));
    QWidget owner;
    // The owner's frame centre, about (800, 500), is where the dialog must stay centred after it
    // widens.
    owner.setGeometry(300, 200, 1000, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QStringList log;
    CCmnTabDialog dialog(&owner);
    if (unframed)
        CTestUnframedScreens::Unframe(&dialog);
    auto* first = new CNumberTab(QStringLiteral("first"), &log);
    auto* second = new CNumberTab(QStringLiteral("second"), &log);
    dialog.AddTab(first, QStringLiteral("First"));
    dialog.AddTab(second, QStringLiteral("Second"));
    CTestDialogDriver driver;
    QSize opened;
    QStringList faults;
    driver.Then([&](QDialog& d) {
        opened = d.size();
        // Page two's edit now needs 200 pixels more than the dialog opened with, so showing that
        // page must widen the window.
        second->edit->setMinimumWidth(opened.width() + 200);
        dialog.SetCurrentTab(second);
        // Gives the event loop time to carry out the resize before anything is measured.
        QTest::qWait(20);
        if (d.width() < d.sizeHint().width())
            faults << QStringLiteral("%1 wide, it asks for %2").arg(d.width()).arg(d.sizeHint().width());
        // Each check adds an empty string when it finds nothing wrong; those are dropped below
        // before the list is tested.
        faults << TestOffCentreReason(unframed ? unframed->FrameOf(&d) : d.frameGeometry(),
                                      owner.frameGeometry().center(), 1);
        // Whether the edit is in view is checked only when the window manager has framed the
        // window.
        if (!unframed)
            faults << TestUnseenReasons(&d, {second->edit});
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

VORLIN_TEST_MAIN(CCmnTabDialogUiTest)
#include "CmnTabDialogUiTest.moc"
