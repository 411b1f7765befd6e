// The stand-ins that let tests drive code which would otherwise block on a modal
// window, open a browser or depend on today's date.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QLineEdit>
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
