// The stand-ins that let tests drive code which would otherwise block on a modal
// window, open a browser or depend on today's date.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/text/CmnClock.h"
#include "common/text/CmnUrlOpener.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnMessageBoxPresenter.h"

namespace
{
// A dialog that refuses OK while its line edit is empty, like the program's own.
class CNameDialog : public QDialog
{
public:
    // The line edit is public so that dialog handlers in the tests can fill it in before
    // accepting.
    CNameDialog()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }
    // OK is ignored while the trimmed text is empty, so a name of only spaces counts as empty and
    // the dialog stays open.
    void accept() override
    {
        if (!edit->text().trimmed().isEmpty())
            QDialog::accept();
    }
    // Owned by the dialog through its parent, so it is never deleted here.
    QLineEdit* edit;
};
}

class CSeamsTest : public QObject
{
    Q_OBJECT
private slots:
    void clockIsFixedWhileInstalled();
    void urlOpenerRecords();
    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void messageBoxCheckBoxTicked();
    void messageBoxWithoutAnswerIsEscaped();
    void messageBoxLookedAtAsShown();
    void dialogDriverFillsAndAccepts();
    void dialogDriverSeesRefusedOk();
    void dialogWithoutHandlerIsRejected();
    void seenWindow_data();
    void seenWindow();
};

// While a CTestClock exists, CmnToday and CmnNow report the time it holds, and Set changes that
// time.
void CSeamsTest::clockIsFixedWhileInstalled()
{
    const QDate fixed(2003, 2, 28);
    {
        // The clock lives only in this inner block. Its destruction is what lets the last check
        // find CmnNow within a minute of the real time again.
        CTestClock clock(fixed);
        QCOMPARE(CmnToday(), fixed);
        clock.Set(QDateTime(QDate(1999, 12, 31), QTime(23, 59)));
        QCOMPARE(CmnToday(), QDate(1999, 12, 31));
    }
    QVERIFY(qAbs(CmnNow().secsTo(QDateTime::currentDateTime())) < 60);
}

// The opener records every URL it is asked for, including ones it reports as failed, and returns
// its result field. That field starts true, as the first call shows.
void CSeamsTest::urlOpenerRecords()
{
    CTestUrlOpener opener;
    QVERIFY(CmnOpenUrl(QUrl(QStringLiteral("https://example.org/help.html"))));
    opener.result = false;
    QVERIFY(!CmnOpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf"))));
    QCOMPARE(opener.opened.size(), 2);
    QCOMPARE(opener.opened.at(1).toLocalFile(), QStringLiteral("/tmp/x.pdf"));
}

// The answer is stored as an int because the column is declared as int, and it is cast back to a
// StandardButton when the box is answered.
void CSeamsTest::messageBoxAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

// The queued answer becomes the value CmnExecMessageBox returns and is also clicked on the box, so
// clickedButton agrees with it. Each box run is recorded with its text and default button, and a
// box that was answered adds nothing to the unexpected count.
void CSeamsTest::messageBoxAnswers()
{
    QFETCH(int, answer);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::StandardButton(answer));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorlin"), QStringLiteral("Save changes?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::No);
    QCOMPARE(CmnExecMessageBox(box), answer);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).text, QStringLiteral("Save changes?"));
    QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::No);
    QCOMPARE(box.standardButton(box.clickedButton()), QMessageBox::StandardButton(answer));
    QCOMPARE(answerer.unexpected, 0);
}

// The second argument of Answer ticks the box's check box before answering, and the record keeps
// the check box's text.
void CSeamsTest::messageBoxCheckBoxTicked()
{
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Yes, true);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorlin"), QStringLiteral("Delete?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setCheckBox(new QCheckBox(QStringLiteral("Don't ask next time")));
    QCOMPARE(CmnExecMessageBox(box), int(QMessageBox::Yes));
    QVERIFY(box.checkBox()->isChecked());
    QCOMPARE(answerer.shown.at(0).checkBoxText, QStringLiteral("Don't ask next time"));
}

// With no answer queued, the box is treated as escaped. For a Yes/No box that yields No, a warning
// naming the text is logged, and the unexpected count goes up.
void CSeamsTest::messageBoxWithoutAnswerIsEscaped()
{
    CTestMessageBoxAnswerer answerer;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorlin"), QStringLiteral("Really?"),
                    QMessageBox::Yes | QMessageBox::No);
    QTest::ignoreMessage(QtWarningMsg, "Unexpected message box: Really?");
    QCOMPARE(CmnExecMessageBox(box), int(QMessageBox::No));
    QCOMPARE(answerer.unexpected, 1);
}

// The inspect callback runs while the box is actually on screen. With isVisible true and no unseen
// reasons, "%1 %2" formats as "1 " (a one and a trailing space). Once the run returns, the box is
// hidden again.
void CSeamsTest::messageBoxLookedAtAsShown()
{
    CTestMessageBoxAnswerer answerer;
    QStringList seen;
    answerer.inspect = [&seen](QMessageBox& box) {
        seen << QStringLiteral("%1 %2").arg(box.isVisible()).arg(TestUnseenReasons(&box).join(QStringLiteral("; ")));
    };
    answerer.Answer(QMessageBox::Yes);
    // The owner is shown at a known geometry so that the box has a visible parent window to appear
    // over.
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorlin"), QStringLiteral("Keep the changes?"),
                    QMessageBox::Yes | QMessageBox::No, &owner);
    QCOMPARE(CmnExecMessageBox(box), int(QMessageBox::Yes));
    QCOMPARE(seen, QStringList{QStringLiteral("1 ")});
    QVERIFY(!box.isVisible());
    QCOMPARE(box.standardButton(box.clickedButton()), QMessageBox::Yes);
}

// A queued handler fills in the name and then accepts through CTestDialogDriver::Accept. Because
// the name is not empty, the dialog's own accept lets it close with Accepted. Each dialog run adds
// one entry to dialogClasses.
void CSeamsTest::dialogDriverFillsAndAccepts()
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        static_cast<CNameDialog&>(d).edit->setText(QStringLiteral("Bramble"));
        return CTestDialogDriver::Accept(d);
    });
    CNameDialog dialog;
    QCOMPARE(CmnExecDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.edit->text(), QStringLiteral("Bramble"));
    QCOMPARE(driver.dialogClasses.size(), 1);
}

// Accept reports Rejected when the dialog refuses OK and stays visible; the handler passes that
// result on as the dialog's own.
void CSeamsTest::dialogDriverSeesRefusedOk()
{
    CTestDialogDriver driver;
    bool stayedOpen = false;
    driver.Then([&](QDialog& d) {
        const int first = CTestDialogDriver::Accept(d); // empty name: refused
        stayedOpen = first == QDialog::Rejected && d.isVisible();
        return first;
    });
    CNameDialog dialog;
    QCOMPARE(CmnExecDialog(&dialog), int(QDialog::Rejected));
    QVERIFY(stayedOpen);
}

// With no handler queued, the dialog is rejected and counted as unexpected, and a warning is
// logged.
void CSeamsTest::dialogWithoutHandlerIsRejected()
{
    CTestDialogDriver driver;
    CNameDialog dialog;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unexpected dialog")));
    QCOMPARE(CmnExecDialog(&dialog), int(QDialog::Rejected));
    QCOMPARE(driver.unexpected, 1);
}

// Provides the test executable's main; the slots defined after the moc include below still belong
// to the class declared above.
VORLIN_TEST_MAIN(CSeamsTest)
#include "SeamsTest.moc"

void CSeamsTest::seenWindow_data()
{
    // Each row names a fault to build into the window and a piece of text that the reported
    // reasons must contain. An empty reason means that no reason may be reported at all.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("not shown") << "hide" << "is not shown";
    QTest::newRow("off the screen") << "offscreen" << "not inside the screen";
    QTest::newRow("child in a window of its own") << "inner main window" << "in a window of its own";
    QTest::newRow("hidden child") << "hidden child" << "is hidden";
    QTest::newRow("zero-sized child") << "zero child" << "has no size";
    QTest::newRow("child outside") << "child outside" << "lies outside the window";
    // The label moved to x = 200 in a 300-pixel window keeps only 100 of its 280 pixels of width.
    QTest::newRow("child cut by the window") << "child half out" << "is cut: 100x40 of its 280x40";
    // A 20-pixel-high parent frame clips the 40-pixel-high label to 280x20.
    QTest::newRow("child cut by its parent") << "child in small frame" << "is cut: 280x20 of its 280x40";
    QTest::newRow("wrapped label too low") << "wrapped too low" << "its text needs";
    QTest::newRow("check box too low") << "check box too low" << "is cut: it needs";
    QTest::newRow("label too narrow") << "label too narrow" << "is cut: it needs";
    QTest::newRow("blank") << "blank" << "is blank";
    // Each of these faults, and the same window mended.
    const QList<QPair<QString, QString>> mendable = {
        {QStringLiteral("wrapped label narrower than a word"), QStringLiteral("its longest word needs")},
        {QStringLiteral("line edit too low"), QStringLiteral("QLineEdit is cut: it needs")},
        {QStringLiteral("drop-down narrower than its entries"), QStringLiteral("QComboBox is cut: it needs")},
        {QStringLiteral("spin box narrower than its values"), QStringLiteral("QSpinBox is cut: it needs")},
        {QStringLiteral("group box narrower than its title"), QStringLiteral("its title needs")},
        {QStringLiteral("group box lower than its contents"), QStringLiteral("QGroupBox \"Shown\" is cut: it needs")},
        {QStringLiteral("label over a check box"),
         QStringLiteral("QCheckBox \"Show photo\" is covered by QLabel \"A pedigree worth seeing\"")},
    };
    // Each fault here gets two rows: the fault with its reason, and the same name with ", mended"
    // expecting no reason.
    for (const auto& [fault, reason] : mendable)
    {
        QTest::newRow(qPrintable(fault)) << fault << reason;
        QTest::newRow(qPrintable(fault + QStringLiteral(", mended"))) << fault + QStringLiteral(", mended") << QString();
    }
    // Controls that lie over each other as the toolkit means them to.
    QTest::newRow("scroll area's contents scrolled under a label") << "scrolled contents" << QString();
    QTest::newRow("stacked widget's other page") << "stacked pages" << QString();
    QTest::newRow("editable drop-down with a clear button") << "editable drop-down" << QString();
    QTest::newRow("tab widget") << "tab widget" << QString();
}

// The check that a window is what the user sees names each way it is not.
void CSeamsTest::seenWindow()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // The ", mended" suffix is stripped so that the faulty and mended rows go through the same
    // branch, with fMended choosing the sizes.
    const bool fMended = fault.endsWith(QLatin1String(", mended"));
    if (fMended)
        fault.chop(int(qstrlen(", mended")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Seen"));
    window.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("A pedigree worth seeing"), &window);
    label->setGeometry(10, 10, 280, 40);
    // The label is checked by default; branches that add a control point child at it, and both are
    // passed to the check.
    QWidget* child = label;
    if (fault == QLatin1String("inner main window"))
    {
        // A main window with a parent stays a window of its own until it is shown.
        auto* inner = new QMainWindow(&window);
        auto* page = new QLabel(QStringLiteral("page"), inner);
        inner->setCentralWidget(page);
        child = page;
    }
    else if (fault == QLatin1String("hidden child"))
        label->hide();
    else if (fault == QLatin1String("zero child"))
        label->setGeometry(10, 10, 0, 40);
    else if (fault == QLatin1String("child outside"))
        label->move(400, 10);
    else if (fault == QLatin1String("blank"))
        label->setText(QString());
    else if (fault == QLatin1String("child half out"))
        label->move(200, 10);
    else if (fault == QLatin1String("child in small frame"))
    {
        // The frame is 20 pixels high, so the reparented label, still 40 high, is cut by its
        // parent rather than by the window.
        auto* frame = new QWidget(&window);
        frame->setGeometry(10, 10, 280, 20);
        label->setParent(frame);
        label->setGeometry(0, 0, 280, 40);
    }
    else if (fault == QLatin1String("wrapped too low"))
    {
        label->setWordWrap(true);
        label->setText(QStringLiteral("A pedigree worth seeing, with every ancestor named in full, on as many "
                                      "lines as its width takes"));
        // At 120 pixels wide the wrapped text needs more lines than 40 pixels of height hold.
        label->setGeometry(10, 10, 120, 40);
    }
    else if (fault == QLatin1String("check box too low"))
    {
        auto* box = new QCheckBox(QStringLiteral("Show photo"), &window);
        // Half the check box's minimum height leaves it too low to show.
        box->setGeometry(10, 60, 200, box->minimumSizeHint().height() / 2);
        child = box;
    }
    else if (fault == QLatin1String("label too narrow"))
        label->setGeometry(10, 10, label->minimumSizeHint().width() / 2, 40);
    else if (fault == QLatin1String("wrapped label narrower than a word"))
    {
        // Lines enough for every word, but the longest does not fit the width.
        label->setWordWrap(true);
        label->setText(QStringLiteral("Oakenshieldhollow of Bramblewood"));
        // 180 pixels give lines enough for every word; only the width differs, being half the
        // minimum when faulty and 280 when mended.
        label->setGeometry(10, 10, fMended ? 280 : label->minimumSizeHint().width() / 2, 180);
    }
    else if (fault == QLatin1String("line edit too low"))
    {
        auto* edit = new QLineEdit(QStringLiteral("Bramble"), &window);
        const QSize least = edit->minimumSizeHint();
        // The edit keeps its full width, and only its height is halved when faulty.
        edit->setGeometry(10, 60, 200, fMended ? least.height() : least.height() / 2);
        child = edit;
    }
    else if (fault == QLatin1String("drop-down narrower than its entries"))
    {
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Dam"), QStringLiteral("Champion of the breed")});
        const QSize least = combo->minimumSizeHint();
        // Half the minimum width is too narrow for the longer entry; the height is always the
        // minimum.
        combo->setGeometry(10, 60, fMended ? least.width() : least.width() / 2, least.height());
        child = combo;
    }
    else if (fault == QLatin1String("spin box narrower than its values"))
    {
        auto* spin = new QSpinBox(&window);
        spin->setRange(0, 1000000);
        spin->setSuffix(QStringLiteral(" animals"));
        const QSize least = spin->minimumSizeHint();
        // The six-digit range and the suffix set the minimum width that half of it falls short of.
        spin->setGeometry(10, 60, fMended ? least.width() : least.width() / 2, least.height());
        child = spin;
    }
    else if (fault == QLatin1String("group box narrower than its title")
             || fault == QLatin1String("group box lower than its contents"))
    {
        const bool fTitle = fault == QLatin1String("group box narrower than its title");
        auto* group = new QGroupBox(fTitle ? QStringLiteral("Generations shown") : QStringLiteral("Shown"), &window);
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(new QCheckBox(QStringLiteral("Dam")));
        layout->addWidget(new QCheckBox(QStringLiteral("Sire")));
        const QSize least = group->minimumSizeHint();
        const QSize contents = layout->totalMinimumSize();
        // The title case only tests the title if the title needs more width than the check boxes
        // do; otherwise the midpoint below would not fall short of it.
        QVERIFY(!fTitle || contents.width() < least.width());
        if (fMended)
            group->setGeometry(10, 60, least.width(), least.height());
        else if (fTitle)
            group->setGeometry(10, 60, (contents.width() + least.width()) / 2, least.height());
        else
            group->setGeometry(10, 60, least.width(), least.height() / 2);
        child = group;
    }
    else if (fault == QLatin1String("label over a check box"))
    {
        auto* box = new QCheckBox(QStringLiteral("Show photo"), &window);
        // The label is raised in both cases, so only its position decides the outcome. Moved to
        // (10, 60) it covers the check box; left at (10, 10) its 40-pixel height ends at 50, above
        // the box.
        box->setGeometry(QRect(QPoint(10, 60), box->sizeHint()));
        if (!fMended)
            label->move(10, 60);
        label->raise();
        child = box;
    }
    else if (fault == QLatin1String("scrolled contents"))
    {
        // Contents scrolled up lie above the area, over the label, where the area
        // does not show them.
        auto* area = new QScrollArea(&window);
        area->setGeometry(10, 60, 200, 100);
        auto* contents = new QWidget;
        contents->resize(400, 400);
        // Ten labels, at y = 0, 40, ..., 360, are created here and then each given a 400x30
        // geometry in the order findChildren returns them.
        for (int y = 0; y < 400; y += 40)
            new QLabel(QStringLiteral("Ancestor %1").arg(y / 40), contents);
        const auto rows = contents->findChildren<QLabel*>();
        for (int i = 0; i < rows.size(); ++i)
            rows.at(i)->setGeometry(0, i * 40, 400, 30);
        area->setWidget(contents);
        // Scrolling by 200 moves the contents up inside the area at y = 60, so their upper part
        // lies over the label, where the area does not show it. The label stays the checked child.
        area->verticalScrollBar()->setValue(200);
    }
    else if (fault == QLatin1String("stacked pages"))
    {
        // Both pages share the stack's rectangle and only the current one is shown; the first page
        // added is the current one and is checked.
        auto* stack = new QStackedWidget(&window);
        stack->setGeometry(10, 60, 200, 40);
        auto* shown = new QCheckBox(QStringLiteral("Show photo"));
        stack->addWidget(shown);
        stack->addWidget(new QCheckBox(QStringLiteral("Show dates")));
        child = shown;
    }
    else if (fault == QLatin1String("editable drop-down"))
    {
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Bramble"), QStringLiteral("Thistle")});
        combo->lineEdit()->setClearButtonEnabled(true);
        // The size hint is grown to at least the minimum size hint so that the drop-down is not
        // cut, leaving only the clear button over the line edit to judge.
        combo->setGeometry(QRect(QPoint(10, 60), combo->sizeHint().expandedTo(combo->minimumSizeHint())));
        child = combo->lineEdit();
    }
    else if (fault == QLatin1String("tab widget"))
    {
        // The first tab is current and is the checked child, and the second tab's page shares its
        // place.
        auto* tabs = new QTabWidget(&window);
        tabs->setGeometry(10, 60, 280, 120);
        auto* first = new QCheckBox(QStringLiteral("Show photo"));
        tabs->addTab(first, QStringLiteral("Photo"));
        tabs->addTab(new QCheckBox(QStringLiteral("Show dates")), QStringLiteral("Dates"));
        child = first;
    }

    // The "hide" row never shows the window, so it must be reported as not shown.
    if (fault != QLatin1String("hide"))
        window.show();
    // The window's left edge is put 50 pixels before the right edge of the screen's available
    // area, so most of its 300-pixel width lies off the screen.
    if (fault == QLatin1String("offscreen"))
        window.move(window.screen()->availableGeometry().right() - 50, 0);

    const QStringList reasons = TestUnseenReasons(&window, {child, label});
    // For a window that should pass, the named widgets must give no reason, and every shown
    // control must pass as well.
    if (reason.isEmpty())
    {
        QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QStringLiteral("; "))));
        // Nor any other control of the window: the toolkit's own parts included.
        VORLIN_VERIFY_SEEN(&window, TestShownControls(&window));
        return;
    }
    // The expected text only needs to appear somewhere in the joined reasons, and a failure prints
    // all of them.
    QVERIFY2(reasons.join(QStringLiteral("; ")).contains(reason), qPrintable(reasons.join(QStringLiteral("; "))));
}
