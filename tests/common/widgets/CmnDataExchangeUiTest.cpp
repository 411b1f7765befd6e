// The data-exchange context: message texts, where a refusal sends the user, the
// question to continue anyway, and the control base.
#include "support/VorlinTestUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCtrl.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogEx.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnTab.h"
#include "common/widgets/CmnTabDialog.h"

namespace
{
// A tab holding one line edit. edit stays null until CreateContents runs, so the tests call it
// before they touch edit.
class CEditTab : public CCmnTab
{
public:
    void CreateContents() override
    {
        edit = new QLineEdit;
        MainLayout()->addWidget(edit);
        FinishContents();
    }
    QLineEdit* edit = nullptr;
};
}

class CCmnDataExchangeUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void constructors();
    void messageText_data();
    void messageText();
    void messageParent();
    void failShowsTabAndRow();
    void failWithoutTargets();
    void askContinue_data();
    void askContinue();
    void warnAndShowPlace();
    void controlCollectsWidgets();
};

void CCmnDataExchangeUiTest::initTestCase()
{
    // Runs once before every test. It publishes "Vorlin" as the application name, which
    // failShowsTabAndRow expects as the title when the context has no dialog title to offer.
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
}

void CCmnDataExchangeUiTest::constructors()
{
    CCmnDialogEx dialog;
    CCmnTabDialog tabs;
    QWidget page;
    // The one-argument form sets only the save flag. Checks are on by default and no dialog, tab
    // dialog or wizard is set.
    const CCmnDataExchange plain(true);
    QVERIFY(plain.IsSave() && !plain.NoChecks() && !plain.dialog && !plain.tabDialog && !plain.wizard);
    const CCmnDataExchange forDialog(false, &dialog);
    QVERIFY(forDialog.IsLoad() && forDialog.dialog == &dialog && !forDialog.failureWidget);
    const CCmnDataExchange forTab(true, &tabs, &page);
    QVERIFY(forTab.tabDialog == &tabs && forTab.tabPage == &page && !forTab.listWidget);
}

void CCmnDataExchangeUiTest::messageText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("text");
    // MessageText wraps the message in a paragraph. With a label and a label message it fills %1
    // with the label; otherwise it uses the plain message.
    QTest::newRow("no label") << QString() << QString() << QStringLiteral("<p>This box may not be empty</p>");
    QTest::newRow("label") << QStringLiteral("Name") << QString()
                           << QStringLiteral("<p>The 'Name' box must be filled in</p>");
    QTest::newRow("extra") << QString() << QStringLiteral("Try again.")
                           << QStringLiteral("<p>This box may not be empty</p><p>Try again.</p>");
    // An extra text that is already a paragraph is not wrapped a second time, so both extra rows
    // give the same result.
    QTest::newRow("extra paragraph") << QString() << QStringLiteral("<p>Try again.</p>")
                                     << QStringLiteral("<p>This box may not be empty</p><p>Try again.</p>");
}

void CCmnDataExchangeUiTest::messageText()
{
    QFETCH(QString, label);
    QFETCH(QString, extra);
    QFETCH(QString, text);
    QCOMPARE(CCmnDataExchange::MessageText(QStringLiteral("This box may not be empty"),
                                           QStringLiteral("The '%1' box must be filled in"), label, extra),
             text);
    // Without a label message the plain message is used even with a label.
    QCOMPARE(CCmnDataExchange::MessageText(QStringLiteral("Plain"), QString(), QStringLiteral("Name"), QString()),
             QStringLiteral("<p>Plain</p>"));
}

void CCmnDataExchangeUiTest::messageParent()
{
    QWidget failure;
    CCmnDialogEx dialog;
    CCmnTabDialog tabs;
    QWidget page;
    // The parent is chosen in this order: failure widget first, then dialog, then tab dialog, and
    // null when none is set.
    CCmnDataExchange context(true, &tabs, &page);
    QCOMPARE(CCmnDataExchange::MessageParent(context), static_cast<QWidget*>(&tabs));
    context.dialog = &dialog;
    QCOMPARE(CCmnDataExchange::MessageParent(context), static_cast<QWidget*>(&dialog));
    context.failureWidget = &failure;
    QCOMPARE(CCmnDataExchange::MessageParent(context), &failure);
    QCOMPARE(CCmnDataExchange::MessageParent(CCmnDataExchange(true)), nullptr);
}

void CCmnDataExchangeUiTest::failShowsTabAndRow()
{
    CCmnTabDialog tabs;
    auto* first = new CEditTab;
    auto* second = new CEditTab;
    tabs.AddTab(first, QStringLiteral("General"));
    tabs.AddTab(second, QStringLiteral("Photo"));
    first->CreateContents();
    second->CreateContents();
    auto* list = new QListWidget(second);
    list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    tabs.show();
    QVERIFY(QTest::qWaitForWindowActive(&tabs));
    QCOMPARE(tabs.CurrentTab(), first);

    // The answerer records each message box shown, read back through shown, and answers it with Ok
    // so the test does not block.
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CCmnDataExchange context(true, &tabs, second);
    context.listWidget = list;
    // Row 2 is "c", the third item; failing selects it in the list as well as showing the tab.
    context.listRow = 2;
    second->edit->setText(QStringLiteral("x"));
    // FailLineEdit returns false after switching to the context's page, focusing the edit and
    // selecting its text, and showing one warning box.
    QVERIFY(!CCmnDataExchange::FailLineEdit(context, QStringLiteral("Bad"), QString(), QString(), QString(),
                                            second->edit));
    QCOMPARE(tabs.CurrentTab(), second);
    QVERIFY(second->edit->hasFocus());
    QCOMPARE(second->edit->selectedText(), QStringLiteral("x"));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).text, QStringLiteral("<p>Bad</p>"));
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
}

void CCmnDataExchangeUiTest::failWithoutTargets()
{
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CCmnDataExchange context(true);
    // Even with no dialog, page or widget to show, the failure still puts up one message box and
    // returns false.
    QVERIFY(!CCmnDataExchange::Fail(context, QStringLiteral("Bad"), QString(), QString(), QString(), nullptr));
    QCOMPARE(answerer.shown.size(), 1);
}

void CCmnDataExchangeUiTest::askContinue_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    // The button the user answers with decides the result: Yes continues and No does not.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void CCmnDataExchangeUiTest::askContinue()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    CCmnDialogEx dialog;
    dialog.setWindowTitle(QStringLiteral("Photo Settings"));
    QLineEdit edit(QStringLiteral("/tmp/x"), &dialog);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::StandardButton(answer));
    CCmnDataExchange context(true, &dialog);
    QCOMPARE(CCmnDataExchange::AskContinueLineEdit(context, QStringLiteral("File %1 not found").arg(edit.text()),
                                                   QString(), QString(), QString(), &edit),
             result);
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Photo Settings"));
    // The message is wrapped once as MessageText does, then becomes the first paragraph of the
    // question, which explains the nested paragraph tags.
    QCOMPARE(answerer.shown.at(0).text,
             QStringLiteral("<p><p>File /tmp/x not found</p></p><p>Do you wish to continue anyway?</p>"));
    // No is the default button, so pressing Enter declines to continue.
    QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::No);
    QCOMPARE(edit.selectedText(), QStringLiteral("/tmp/x"));
}

void CCmnDataExchangeUiTest::warnAndShowPlace()
{
    CCmnTabDialog tabs;
    auto* first = new CEditTab;
    auto* second = new CEditTab;
    tabs.AddTab(first, QStringLiteral("One"));
    tabs.AddTab(second, QStringLiteral("Two"));
    CCmnDataExchange context(true, &tabs, second);
    // ShowPlace switches to the context's page without showing any message.
    CCmnDataExchange::ShowPlace(context);
    QCOMPARE(tabs.CurrentTab(), second);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CCmnDataExchange toFirst(true, &tabs, first);
    // Warn fills the label into the label message and also brings the context's page, here the
    // first tab, to the front.
    CCmnDataExchange::Warn(toFirst, QStringLiteral("Note"), QStringLiteral("Note on %1"), QStringLiteral("Name"),
                           QString(), nullptr);
    QCOMPARE(tabs.CurrentTab(), first);
    QCOMPARE(answerer.shown.at(0).text, QStringLiteral("<p>Note on Name</p>"));
}

void CCmnDataExchangeUiTest::controlCollectsWidgets()
{
    // The button added straight to host's layout is outside the grid; it shows that the control
    // picks up only widgets inside the grid.
    QWidget host;
    auto* outside = new QPushButton(QStringLiteral("Outside"), &host);
    auto* grid = new CCmnGridLayoutEx;
    auto* label = new QLabel(QStringLiteral("Size"));
    auto* nested = new QVBoxLayout;
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    nested->addWidget(a);
    nested->addWidget(b);
    grid->AddWidget(label, 0, 0);
    grid->AddLayout(nested, 0, 1);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(outside);
    layout->addLayout(grid);

    CCmnCtrl control(&host);
    QCOMPARE(control.parent(), &host);
    QVERIFY(!control.FirstWidget());
    control.SetGridLayout(grid);
    // Widgets walks the grid and the layout nested in it, giving label, a and b in that order.
    // FirstWidget is null until a grid is set.
    QCOMPARE(control.Widgets(), (QList<QWidget*>{label, a, b}));
    QCOMPARE(control.FirstWidget(), label);
    control.SetEnabled(false);
    QVERIFY(!label->isEnabled() && !a->isEnabled() && !b->isEnabled());
    // SetEnabled changes only the collected widgets; the button outside the grid keeps its state.
    QVERIFY(outside->isEnabled());
    control.SetEnabled(true);
    QVERIFY(b->isEnabled());
}

VORLIN_TEST_MAIN(CCmnDataExchangeUiTest)
#include "CmnDataExchangeUiTest.moc"
