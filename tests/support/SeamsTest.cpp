// The stand-ins that let tests drive code which would otherwise block on a modal
// window, open a browser or depend on today's date.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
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
    CNameDialog()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
    }
    void accept() override
    {
        if (!edit->text().trimmed().isEmpty())
            QDialog::accept();
    }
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
    void dialogDriverFillsAndAccepts();
    void dialogDriverSeesRefusedOk();
    void dialogWithoutHandlerIsRejected();
    void seenWindow_data();
    void seenWindow();
};

void CSeamsTest::clockIsFixedWhileInstalled()
{
    const QDate fixed(2003, 2, 28);
    {
        CTestClock clock(fixed);
        QCOMPARE(CmnToday(), fixed);
        clock.Set(QDateTime(QDate(1999, 12, 31), QTime(23, 59)));
        QCOMPARE(CmnToday(), QDate(1999, 12, 31));
    }
    QVERIFY(qAbs(CmnNow().secsTo(QDateTime::currentDateTime())) < 60);
}

void CSeamsTest::urlOpenerRecords()
{
    CTestUrlOpener opener;
    QVERIFY(CmnOpenUrl(QUrl(QStringLiteral("https://example.org/help.html"))));
    opener.result = false;
    QVERIFY(!CmnOpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf"))));
    QCOMPARE(opener.opened.size(), 2);
    QCOMPARE(opener.opened.at(1).toLocalFile(), QStringLiteral("/tmp/x.pdf"));
}

void CSeamsTest::messageBoxAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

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

void CSeamsTest::messageBoxWithoutAnswerIsEscaped()
{
    CTestMessageBoxAnswerer answerer;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorlin"), QStringLiteral("Really?"),
                    QMessageBox::Yes | QMessageBox::No);
    QTest::ignoreMessage(QtWarningMsg, "Unexpected message box: Really?");
    QCOMPARE(CmnExecMessageBox(box), int(QMessageBox::No));
    QCOMPARE(answerer.unexpected, 1);
}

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

void CSeamsTest::dialogWithoutHandlerIsRejected()
{
    CTestDialogDriver driver;
    CNameDialog dialog;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unexpected dialog")));
    QCOMPARE(CmnExecDialog(&dialog), int(QDialog::Rejected));
    QCOMPARE(driver.unexpected, 1);
}

VORLIN_TEST_MAIN(CSeamsTest)
#include "SeamsTest.moc"

void CSeamsTest::seenWindow_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("not shown") << "hide" << "is not shown";
    QTest::newRow("off the screen") << "offscreen" << "not inside the screen";
    QTest::newRow("child in a window of its own") << "inner main window" << "in a window of its own";
    QTest::newRow("hidden child") << "hidden child" << "is hidden";
    QTest::newRow("zero-sized child") << "zero child" << "has no size";
    QTest::newRow("child outside") << "child outside" << "lies outside the window";
    QTest::newRow("child cut by the window") << "child half out" << "is cut: 100x40 of its 280x40";
    QTest::newRow("child cut by its parent") << "child in small frame" << "is cut: 280x20 of its 280x40";
    QTest::newRow("wrapped label too low") << "wrapped too low" << "its text needs";
    QTest::newRow("check box too low") << "check box too low" << "is cut: it needs";
    QTest::newRow("label too narrow") << "label too narrow" << "is cut: it needs";
    QTest::newRow("blank") << "blank" << "is blank";
}

// The check that a window is what the user sees names each way it is not.
void CSeamsTest::seenWindow()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Seen"));
    window.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("A pedigree worth seeing"), &window);
    label->setGeometry(10, 10, 280, 40);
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
        label->setGeometry(10, 10, 120, 40);
    }
    else if (fault == QLatin1String("check box too low"))
    {
        auto* box = new QCheckBox(QStringLiteral("Show photo"), &window);
        box->setGeometry(10, 60, 200, box->minimumSizeHint().height() / 2);
        child = box;
    }
    else if (fault == QLatin1String("label too narrow"))
        label->setGeometry(10, 10, label->minimumSizeHint().width() / 2, 40);

    if (fault != QLatin1String("hide"))
        window.show();
    if (fault == QLatin1String("offscreen"))
        window.move(window.screen()->availableGeometry().right() - 50, 0);

    const QStringList reasons = TestUnseenReasons(&window, {child});
    if (reason.isEmpty())
    {
        QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QStringLiteral("; "))));
        VORLIN_VERIFY_SEEN(&window, label);
        return;
    }
    QVERIFY2(reasons.join(QStringLiteral("; ")).contains(reason), qPrintable(reasons.join(QStringLiteral("; "))));
}
