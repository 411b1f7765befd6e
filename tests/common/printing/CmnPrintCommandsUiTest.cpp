// The print commands button, the platform print dialog and the small print
// dialog that asks only for the number of copies.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QWidget>

#include "common/printing/CmnPrintCommands.h"
#include "common/printing/CmnPrintDialog.h"
#include "common/printing/CmnPrinter.h"
#include "common/printing/CmnScenePrintDialog.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
// Records each slot call in order, so a test can tell which action reached which slot and in what
// sequence.
class CReceiver : public QObject
{
    Q_OBJECT
public slots:
    void Print() { calls.append(QStringLiteral("print")); }
    void Preview() { calls.append(QStringLiteral("preview")); }

public:
    QStringList calls;
};

// Writes PDF, so that no installed printer is needed.
void MakePdf(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
}
}

class CCmnPrintCommandsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commandsOnOneButton();
    void nounInTexts();
    void enablingSkipsMissingMembers();
    void printDialogNamesTheCreator_data();
    void printDialogNamesTheCreator();
    void scenePrintDialogShowsPrinterAndPaper();
    void scenePrintDialogCopies_data();
    void scenePrintDialogCopies();
};

// Runs once before all test functions: publishes the application name that
// printDialogNamesTheCreator expects as the printer creator, and sets the global
// CmnDefaultDialogFlags before any dialog is built.
void CCmnPrintCommandsUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
}

// Create builds the button as a child of the given widget, stores it in commands.button and gives
// it a menu holding the print action and then the preview action; each action is wired to the slot
// passed in the same position.
void CCmnPrintCommandsUiTest::commandsOnOneButton()
{
    QWidget parent;
    CReceiver receiver;
    CCmnPrintCommands commands;
    CCmnPushButton* button = commands.Create(&parent, &receiver, SLOT(Print()), SLOT(Preview()));
    QCOMPARE(button, commands.button);
    QCOMPARE(button->parent(), &parent);
    // The button has no text until SetNoun is called; nounInTexts checks the text set afterwards.
    QVERIFY(button->text().isEmpty());
    QVERIFY(button->menu());
    const QList<QAction*> actions = button->menu()->actions();
    QCOMPARE(actions, QList<QAction*>({commands.printAction, commands.previewAction}));
    QCOMPARE(commands.printAction->text(), QStringLiteral("Print..."));
    QCOMPARE(commands.previewAction->text(), QStringLiteral("Print Preview..."));

    // Preview is triggered first and print second, so the expected list order proves each action
    // reaches its own slot rather than both reaching one.
    commands.previewAction->trigger();
    commands.printAction->trigger();
    QCOMPARE(receiver.calls, QStringList({QStringLiteral("preview"), QStringLiteral("print")}));
}

// SetNoun puts the noun as given into the button text and in lower case into both status tips:
// "Pedigree" gives "Print Pedigree" and "the pedigree".
void CCmnPrintCommandsUiTest::nounInTexts()
{
    QWidget parent;
    CReceiver receiver;
    CCmnPrintCommands commands;
    commands.Create(&parent, &receiver, SLOT(Print()), SLOT(Preview()));
    commands.SetNoun(QStringLiteral("Pedigree"));
    QCOMPARE(commands.button->text(), QStringLiteral("Print Pedigree"));
    QCOMPARE(commands.printAction->statusTip(), QStringLiteral("Print the pedigree"));
    QCOMPARE(commands.previewAction->statusTip(), QStringLiteral("Print preview the pedigree"));
}

// SetEnabled and SetNoun must cope with members that were never created: the first object has no
// button or actions, and the second has only a button, which still follows SetEnabled both ways.
void CCmnPrintCommandsUiTest::enablingSkipsMissingMembers()
{
    CCmnPrintCommands empty;
    // Passes as long as neither call on the empty object crashes.
    empty.SetEnabled(false);
    empty.SetNoun(QStringLiteral("Pedigree"));

    QWidget parent;
    CCmnPrintCommands buttonOnly;
    buttonOnly.button = new CCmnPushButton(&parent);
    buttonOnly.SetEnabled(false);
    QVERIFY(!buttonOnly.button->isEnabled());
    buttonOnly.SetEnabled(true);
    QVERIFY(buttonOnly.button->isEnabled());
}

// Both answers are run, so the creator check must hold whether the user prints or cancels.
void CCmnPrintCommandsUiTest::printDialogNamesTheCreator_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("printed") << int(QDialog::Accepted);
    QTest::newRow("cancelled") << int(QDialog::Rejected);
}

void CCmnPrintCommandsUiTest::printDialogNamesTheCreator()
{
    QFETCH(int, answer);
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    // A creator set beforehand must be overwritten when the dialog is constructed, before exec
    // runs, with the application name published in initTestCase.
    printer.setCreator(QStringLiteral("someone else"));
    CTestDialogDriver driver;
    // The handler answers the dialog with the row's value, so exec is expected to return it
    // unchanged.
    driver.Then([answer](QDialog&) { return answer; });
    CCmnPrintDialog dialog(&printer);
    QCOMPARE(printer.creator(), QStringLiteral("Vorlin"));
    QCOMPARE(dialog.exec(), answer);
    // Exactly one dialog went through the driver during exec, and its class is CCmnPrintDialog.
    QCOMPARE(driver.dialogClasses, QStringList(QStringLiteral("CCmnPrintDialog")));
    QCOMPARE(printer.creator(), QStringLiteral("Vorlin"));
}

void CCmnPrintCommandsUiTest::scenePrintDialogShowsPrinterAndPaper()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    // Letter replaces the A4 set by MakePdf, so the paper label must show the printer's current
    // page size.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    CCmnScenePrintDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
    CTestDialogDriver driver;
    QStringList texts;
    QList<int> copies; // minimum, maximum, value
    // While the dialog runs, collects every label text with mnemonic ampersands removed and the
    // copies box's minimum, maximum and value, then rejects so exec returns.
    driver.Then([&](QDialog& d) {
        for (QLabel* label : d.findChildren<QLabel*>())
            texts.append(label->text().remove(QLatin1Char('&')));
        if (auto* box = d.findChild<QSpinBox*>())
            copies << box->minimum() << box->maximum() << box->value();
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    // No dialog other than the one handled here went through the driver.
    QCOMPARE(driver.unexpected, 0);
    for (const char* text : {"Printer:", "Paper size:", "Letter (8.5 x 11in)", "#Copies:"})
        QVERIFY2(texts.contains(QLatin1String(text)), text);
    // The copies box allows 1 to 99 and starts at 1.
    QCOMPARE(copies, QList<int>({1, 99, 1}));
}

void CCmnPrintCommandsUiTest::scenePrintDialogCopies_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("copyCount");
    // The handler always sets 3 copies: accepting writes 3 back to the printer, while cancelling
    // leaves the 2 set before the dialog opened.
    QTest::newRow("printed") << true << 3;
    QTest::newRow("cancelled") << false << 2;
}

void CCmnPrintCommandsUiTest::scenePrintDialogCopies()
{
    QFETCH(bool, accept);
    QFETCH(int, copyCount);
    CCmnPrinter printer(QPrinter::HighResolution);
    MakePdf(printer);
    printer.setCopyCount(2);
    CCmnScenePrintDialog dialog(&printer);
    CTestDialogDriver driver;
    driver.Then([accept](QDialog& d) {
        d.findChild<QSpinBox*>()->setValue(3);
        return accept ? CTestDialogDriver::Accept(d) : CTestDialogDriver::Reject(d);
    });
    // exec returns 1 on accept and 0 on reject, the values of QDialog::Accepted and
    // QDialog::Rejected.
    QCOMPARE(dialog.exec(), accept ? 1 : 0);
    QCOMPARE(printer.copyCount(), copyCount);
}

VORLIN_TEST_MAIN(CCmnPrintCommandsUiTest)
#include "CmnPrintCommandsUiTest.moc"
