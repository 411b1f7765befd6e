// What is typed into the kit's spin boxes, as the user types it: every keystroke
// stays in the box, also when the box loses the keyboard, is hidden or Return is
// pressed; the window's OK refuses text that is no number of the box's kind or lies
// past its range, naming the box or the limit, and keeps the window open with the
// box holding the keyboard and its number selected.
#include "support/VorlinTestUi.h"

#include <QGridLayout>
#include <QLineEdit>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDialogEx.h"
#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnWidgetHelpers.h"

namespace
{
// The kinds of spin box the program's windows use, each with its own exchange.
enum EKind
{
    Kind_Whole,       // a whole number, 1 to 40
    Kind_WholePercent, // a whole percentage, 0 to 100 % in steps of 5 (a fill's opacity)
    Kind_Number,      // a number with one decimal, 0.5 to 20
    Kind_Percentage,  // a fraction shown as a percentage, 1 % to 2000 % (a text scale)
    Kind_Length,      // a length in the user's unit, centimetres: 0 to 100 cm
    Kind_Count        // a whole number of a range that reaches thousands, 0 to 5000
};

// A window with one labelled box of the kind and a text box after it.
class CBoxDialog : public CCmnDialogEx
{
public:
    explicit CBoxDialog(EKind kind)
        : m_kind(kind)
    {
        QString caption;
        switch (kind)
        {
        case Kind_Whole:
            m_box = CmnMakeSpinBox(1, 40);
            caption = QStringLiteral("Wins:");
            break;
        case Kind_WholePercent:
        {
            auto* spin = new CCmnSpinBox;
            spin->setRange(0, 100);
            spin->setSingleStep(5);
            spin->setSuffix(QStringLiteral("%"));
            m_box = spin;
            caption = QStringLiteral("Opacity:");
            break;
        }
        case Kind_Number:
        {
            auto* spin = new CCmnDoubleSpinBox;
            spin->setDecimals(1);
            spin->setRange(0.5, 20);
            m_box = spin;
            caption = QStringLiteral("Weight:");
            break;
        }
        case Kind_Percentage:
            m_box = CmnMakePercentSpinBox(1, nullptr, 0.01, 0.01, 20.0);
            caption = QStringLiteral("Scale:");
            break;
        case Kind_Length:
            m_box = new CCmnMetricWidget;
            caption = QStringLiteral("Left:");
            break;
        case Kind_Count:
            m_box = CmnMakeSpinBox(0, 5000);
            caption = QStringLiteral("Entries:");
            break;
        }
        auto* label = new CCmnLabel(caption);
        label->setBuddy(m_box);
        m_note = new QLineEdit;
        // The box stands on a page of its own, as on a tab, the text box below it.
        m_page = new QWidget;
        auto* grid = new QGridLayout(m_page);
        grid->addWidget(label, 0, 0);
        grid->addWidget(m_box, 0, 1);
        MainLayout()->addWidget(m_page);
        MainLayout()->addWidget(m_note);
    }

    bool DataExchange(CCmnDataExchange& context) override
    {
        bool fOk = true;
        switch (m_kind)
        {
        case Kind_Whole:
        case Kind_WholePercent:
        case Kind_Count:
            fOk = CmnDxSpinBox(context, m_nWhole, static_cast<QSpinBox*>(m_box));
            break;
        case Kind_Number:
            fOk = CmnDxDoubleSpinBox(context, m_dNumber, static_cast<QDoubleSpinBox*>(m_box));
            break;
        case Kind_Percentage:
            fOk = CmnDxDoubleSpinBoxPercent(context, m_dNumber, static_cast<QDoubleSpinBox*>(m_box));
            break;
        case Kind_Length:
            fOk = static_cast<CCmnMetricWidget*>(m_box)->DataExchange(context, m_length);
            break;
        }
        return fOk && CCmnDialogEx::DataExchange(context);
    }

    void SetInitialFocus() override { m_box->setFocus(); }

    // What the window holds before it opens, as a number of the box's units.
    void SetStored(double number)
    {
        m_nWhole = int(number);
        m_dNumber = m_kind == Kind_Percentage ? number / 100.0 : number;
        m_length.value = number;
    }

    // What the window holds, as a number of the box's units.
    double Stored() const
    {
        switch (m_kind)
        {
        case Kind_Whole:
        case Kind_WholePercent:
        case Kind_Count:
            return m_nWhole;
        case Kind_Number:
            return m_dNumber;
        case Kind_Percentage:
            return m_dNumber * 100.0;
        case Kind_Length:
            return m_length.value;
        }
        return 0;
    }

    QAbstractSpinBox* m_box = nullptr;
    QWidget* m_page = nullptr;
    QLineEdit* m_note = nullptr;
    EKind m_kind;
    int m_nWhole = 3;
    double m_dNumber = 1.5;
    CCmnMetricLength m_length = CCmnMetricLength(2, ECmnMeasurementUnit::Centimeters);
};

QString Suffix(EKind kind)
{
    switch (kind)
    {
    case Kind_WholePercent:
    case Kind_Percentage:
        return QStringLiteral("%");
    case Kind_Length:
        return QStringLiteral("cm");
    default:
        return QString();
    }
}

// Typed over the box's whole text, as the user selects it and types; nothing typed
// empties the box.
void TypeOver(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    // A key of another script, as its keyboard gives it.
    for (const QChar c : text)
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The box's number as the user selected it, with the suffix the selection leaves out.
QString Selected(QAbstractSpinBox* box)
{
    return box->findChild<QLineEdit*>()->selectedText();
}

// The keys and wheel turns that step a box, as the user gives them.
enum EStep
{
    Step_Up,
    Step_Down,
    Step_PageUp,
    Step_PageDown,
    Step_WheelUp,
    Step_WheelDown
};

void GiveStep(QWidget* window, QAbstractSpinBox* box, EStep step)
{
    switch (step)
    {
    case Step_Up:
        QTest::keyClick(box, Qt::Key_Up);
        break;
    case Step_Down:
        QTest::keyClick(box, Qt::Key_Down);
        break;
    case Step_PageUp:
        QTest::keyClick(box, Qt::Key_PageUp);
        break;
    case Step_PageDown:
        QTest::keyClick(box, Qt::Key_PageDown);
        break;
    case Step_WheelUp:
    case Step_WheelDown:
        TestTurnWheel(window, box->mapTo(window, box->rect().center()), step == Step_WheelDown);
        break;
    }
}
}

Q_DECLARE_METATYPE(EKind)

class CCmnSpinBoxUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedTextRefused_data();
    void typedTextRefused();
    void typedNumberTaken_data();
    void typedNumberTaken();
    void sameTextSameAnswer_data();
    void sameTextSameAnswer();
    void arrowsStepWithinTheRange_data();
    void arrowsStepWithinTheRange();
    void disabledBoxShowsItsNumber_data();
    void disabledBoxShowsItsNumber();
};

void CCmnSpinBoxUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
}

void CCmnSpinBoxUiTest::init()
{
    CCmnSystemSettings::Create();
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(int(ECmnMeasurementUnit::Centimeters));
}

void CCmnSpinBoxUiTest::cleanup()
{
    CCmnSystemSettings::Destroy();
}

void CCmnSpinBoxUiTest::typedTextRefused_data()
{
    QTest::addColumn<EKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    // For each kind: a point, a space, a letter, then past the maximum and past the
    // minimum, each with its message.
    struct SRows
    {
        EKind kind;
        const char* name;
        const char* notANumber;
        QStringList texts;
        QString pastMaximum;
        QString pastMinimum;
    };
    const SRows rows[] = {
        {Kind_Whole, "whole number", "Please enter a whole number in the 'Wins' box", {"2.5", "4 0", "4o", "1234", "0"},
         "Maximum value 40 expected in the 'Wins' box", "Minimum value 1 expected in the 'Wins' box"},
        {Kind_WholePercent, "whole percentage", "Please enter a whole number in the 'Opacity' box",
         {"5.5", "5 0", "l5", "150", "-5"}, "Maximum value 100% expected in the 'Opacity' box",
         "Minimum value 0% expected in the 'Opacity' box"},
        {Kind_Number, "number", "Please enter a number in the 'Weight' box", {"1.2.3", "1 5", "1x5", "225", "0.2"},
         "Please enter at most 20.0 in the 'Weight' box", "Please enter at least 0.5 in the 'Weight' box"},
        {Kind_Percentage, "percentage", "Please enter a number in the 'Scale' box",
         {"1.2.3", "1 5", "1x5", "3000", "0.5"}, "Please enter at most 2000.0% in the 'Scale' box",
         "Please enter at least 1.0% in the 'Scale' box"},
        {Kind_Length, "length", "Please enter a number in the 'Left' box", {"1.2.3", "9 9", "9b", "999", "-1"},
         "Please enter at most 100.00cm in the 'Left' box", "Please enter at least 0.00cm in the 'Left' box"},
    };
    const char* cases[] = {"a point", "a space", "a letter", "past the maximum", "past the minimum"};
    for (const SRows& row : rows)
    {
        const QString messages[] = {row.notANumber, row.notANumber, row.notANumber, row.pastMaximum, row.pastMinimum};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%s, %s", row.name, cases[i]) << row.kind << row.texts.at(i) << messages[i];
    }
}

// Typed over the box's number, then the keyboard moved on, the box hidden and shown
// again (its tab changed), Return pressed in the box: the text stays as typed, the
// window refuses it and stays open, the box holds the keyboard with the typed number
// selected, and the window's value stays as it was.
void CCmnSpinBoxUiTest::typedTextRefused()
{
    QFETCH(EKind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CBoxDialog dialog(kind);
    const double before = dialog.Stored();
    const QString shown = typed + Suffix(kind);
    QString afterTab;
    QString afterHiding;
    QString afterReturn;
    QString selected;
    bool fOpen = false;
    bool fFocused = false;
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        QAbstractSpinBox* box = dialog.m_box;
        TypeOver(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        afterTab = box->text();
        box->hide();
        box->show();
        afterHiding = box->text();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        fOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        afterReturn = box->text();
        fFocused = box->hasFocus();
        selected = Selected(box) + Suffix(kind);
        return CTestDialogDriver::Reject(dialog);
    });
    dialog.exec();
    QCOMPARE(afterTab, shown);
    QCOMPARE(afterHiding, shown);
    QCOMPARE(afterReturn, shown);
    QVERIFY(fOpen);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, message);
    QVERIFY(fFocused);
    QCOMPARE(selected, shown);
    QCOMPARE(dialog.Stored(), before);
}

void CCmnSpinBoxUiTest::typedNumberTaken_data()
{
    QTest::addColumn<EKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");

    QTest::newRow("whole number at the maximum") << Kind_Whole << "40" << 40.0;
    QTest::newRow("whole number with blanks around it") << Kind_Whole << " 12 " << 12.0;
    QTest::newRow("number at the minimum") << Kind_Number << "0.5" << 0.5;
    QTest::newRow("number with more decimals than shown") << Kind_Number << "2.25" << 2.25;
    QTest::newRow("percentage") << Kind_Percentage << "150" << 150.0;
    QTest::newRow("length with more decimals than shown") << Kind_Length << "2.125" << 2.125;
}

// A number of the box's range is taken as typed, also one with more decimals than
// the box shows; Return in the box presses OK.
void CCmnSpinBoxUiTest::typedNumberTaken()
{
    QFETCH(EKind, kind);
    QFETCH(QString, typed);
    QFETCH(double, stored);

    CTestMessageBoxAnswerer answerer;
    CBoxDialog dialog(kind);
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        QAbstractSpinBox* box = dialog.m_box;
        TypeOver(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        return dialog.result();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(answerer.shown.size(), 0);
    QCOMPARE(dialog.Stored(), stored);
}

void CCmnSpinBoxUiTest::sameTextSameAnswer_data()
{
    QTest::addColumn<EKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: taken
    QTest::addColumn<double>("stored");   // what is taken, in the box's units

    enum EAnswer
    {
        NoNumber,
        PastMaximum,
        PastMinimum,
        Taken
    };
    struct SKind
    {
        EKind kind;
        const char* name;
        bool fWhole;
        bool fThousands; // its range reaches 1,000
        QString notANumber;
        QString pastMaximum;
        QString pastMinimum;
    };
    const SKind kinds[] = {
        {Kind_Whole, "whole number", true, false, "Please enter a whole number in the 'Wins' box",
         "Maximum value 40 expected in the 'Wins' box", "Minimum value 1 expected in the 'Wins' box"},
        {Kind_Count, "whole number to thousands", true, true, "Please enter a whole number in the 'Entries' box",
         "Maximum value 5000 expected in the 'Entries' box", "Minimum value 0 expected in the 'Entries' box"},
        {Kind_WholePercent, "whole percentage", true, false, "Please enter a whole number in the 'Opacity' box",
         "Maximum value 100% expected in the 'Opacity' box", "Minimum value 0% expected in the 'Opacity' box"},
        {Kind_Number, "number", false, false, "Please enter a number in the 'Weight' box",
         "Please enter at most 20.0 in the 'Weight' box", "Please enter at least 0.5 in the 'Weight' box"},
        {Kind_Percentage, "percentage", false, true, "Please enter a number in the 'Scale' box",
         "Please enter at most 2000.0% in the 'Scale' box", "Please enter at least 1.0% in the 'Scale' box"},
        {Kind_Length, "length", false, false, "Please enter a number in the 'Left' box",
         "Please enter at most 100.00cm in the 'Left' box", "Please enter at least 0.00cm in the 'Left' box"},
    };
    // A comma counts only where it groups thousands; digits of every script are read;
    // a number past what its type holds lies past the limit; nothing else is a number.
    for (const SKind& kind : kinds)
    {
        const struct
        {
            QString typed;
            EAnswer answer;
            double number;
        } texts[] = {
            {"2,5", NoNumber, 0},
            {"5,", NoNumber, 0},
            {",5", NoNumber, 0},
            {"2,50", NoNumber, 0},
            {"1,0,0", NoNumber, 0},
            {"1,000", kind.fThousands ? Taken : PastMaximum, 1000},
            {"10.0", kind.fWhole ? NoNumber : Taken, 10},
            {"1e3", NoNumber, 0},
            {"0x10", NoNumber, 0},
            {QString::fromUtf8("\u0667"), Taken, 7}, // an Arabic-Indic seven
            {"12345678901234567890", PastMaximum, 0},
            {"-12345678901234567890", PastMinimum, 0},
            {"nan", NoNumber, 0},
            {"inf", NoNumber, 0},
            {"", NoNumber, 0},
        };
        for (const auto& text : texts)
        {
            const QString message = text.answer == NoNumber      ? kind.notANumber
                                    : text.answer == PastMaximum ? kind.pastMaximum
                                    : text.answer == PastMinimum ? kind.pastMinimum
                                                                 : QString();
            QTest::addRow("%s, \"%s\"", kind.name, qPrintable(text.typed))
                << kind.kind << text.typed << message << text.number;
        }
    }
}

// The same text typed into every kind of box, then the keyboard moved on, the box
// hidden and shown again, and OK pressed from the next box: a number is taken as
// the box reads it; any other text stays as typed and OK refuses it with the true
// reason, the window staying open with the box holding the keyboard and its text
// selected, and nothing stored.
void CCmnSpinBoxUiTest::sameTextSameAnswer()
{
    QFETCH(EKind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, stored);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CBoxDialog dialog(kind);
    const double before = dialog.Stored();
    const QString shown = typed + Suffix(kind);
    QString afterTab;
    QString afterHiding;
    QString afterRefusal;
    QString selected;
    bool fFocused = false;
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        QAbstractSpinBox* box = dialog.m_box;
        TypeOver(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        afterTab = box->text();
        box->hide();
        box->show();
        afterHiding = box->text();
        QTest::keyClick(dialog.m_note, Qt::Key_Return);
        if (dialog.result() == QDialog::Accepted)
            return dialog.result();
        afterRefusal = box->text();
        fFocused = box->hasFocus();
        selected = Selected(box) + Suffix(kind);
        return CTestDialogDriver::Reject(dialog);
    });
    const int result = dialog.exec();
    if (message.isEmpty())
    {
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY2(qFuzzyCompare(dialog.Stored(), stored), qPrintable(QString::number(dialog.Stored())));
        return;
    }
    QCOMPARE(afterTab, shown);
    QCOMPARE(afterHiding, shown);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, message);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(afterRefusal, shown);
    QVERIFY(fFocused);
    QCOMPARE(selected, shown);
    QCOMPARE(dialog.Stored(), before);
}

void CCmnSpinBoxUiTest::arrowsStepWithinTheRange_data()
{
    QTest::addColumn<EKind>("kind");
    QTest::addColumn<double>("held");     // what the window holds, in the box's units
    QTest::addColumn<QString>("typed");   // over the box's number
    QTest::addColumn<int>("step");        // an EStep
    QTest::addColumn<QString>("shown");   // the box's text after it
    QTest::addColumn<double>("stored");   // what OK stores, in the box's units

    // Nothing, or a text that holds no number, in a box at the end of its range: the
    // arrow or the wheel towards that end lands on it.
    QTest::newRow("whole percentage at 100%, empty, up") << Kind_WholePercent << 100.0 << "" << int(Step_Up) << "100%"
                                                         << 100.0;
    QTest::newRow("whole percentage at 100%, abc, wheel up")
        << Kind_WholePercent << 100.0 << "abc" << int(Step_WheelUp) << "100%" << 100.0;
    QTest::newRow("whole percentage at 0%, empty, page down")
        << Kind_WholePercent << 0.0 << "" << int(Step_PageDown) << "0%" << 0.0;
    QTest::newRow("percentage at 2000%, abc, up") << Kind_Percentage << 2000.0 << "abc" << int(Step_Up) << "2000.0%"
                                                  << 2000.0;
    QTest::newRow("length at 0.00cm, empty, down") << Kind_Length << 0.0 << "" << int(Step_Down) << "0.00cm" << 0.0;
    QTest::newRow("length at 0.00cm, abc, wheel down")
        << Kind_Length << 0.0 << "abc" << int(Step_WheelDown) << "0.00cm" << 0.0;
    QTest::newRow("number at its minimum, empty, down") << Kind_Number << 0.5 << "" << int(Step_Down) << "0.5" << 0.5;
    QTest::newRow("whole number at its minimum, abc, page down")
        << Kind_Whole << 1.0 << "abc" << int(Step_PageDown) << "1" << 1.0;
    QTest::newRow("count at 0, empty, wheel down") << Kind_Count << 0.0 << "" << int(Step_WheelDown) << "0" << 0.0;
    // Away from the end, the step is taken from the number the box held.
    QTest::newRow("whole percentage at 100%, empty, down")
        << Kind_WholePercent << 100.0 << "" << int(Step_Down) << "95%" << 95.0;
    QTest::newRow("length at 0.00cm, empty, up") << Kind_Length << 0.0 << "" << int(Step_Up) << "0.25cm" << 0.25;

    // A text that is no number of the box's range: the step is taken from the number
    // the box held, never from the part of the text the toolkit read on the way.
    QTest::newRow("whole percentage past its maximum, up")
        << Kind_WholePercent << 100.0 << "101" << int(Step_Up) << "100%" << 100.0;
    QTest::newRow("whole percentage past its maximum, down")
        << Kind_WholePercent << 100.0 << "101" << int(Step_Down) << "95%" << 95.0;
    QTest::newRow("whole number past its maximum, up") << Kind_Whole << 10.0 << "41" << int(Step_Up) << "11" << 11.0;
    QTest::newRow("whole number with a letter, up") << Kind_Whole << 3.0 << "39x" << int(Step_Up) << "4" << 4.0;
    QTest::newRow("count with a comma, up") << Kind_Count << 3.0 << "2,5" << int(Step_Up) << "4" << 4.0;
    QTest::newRow("length with a comma, up") << Kind_Length << 2.0 << "2,5" << int(Step_Up) << "2.25cm" << 2.25;
    QTest::newRow("length with an exponent, up") << Kind_Length << 2.0 << "1e3" << int(Step_Up) << "2.25cm" << 2.25;
    QTest::newRow("number with an exponent, wheel down")
        << Kind_Number << 1.5 << "1e3" << int(Step_WheelDown) << "0.5" << 0.5;
    QTest::newRow("percentage with an exponent, page up")
        << Kind_Percentage << 150.0 << "1e3" << int(Step_PageUp) << "160.0%" << 160.0;
    QTest::newRow("length past its maximum, down") << Kind_Length << 2.0 << "100.01" << int(Step_Down) << "1.75cm"
                                                   << 1.75;
}

// An arrow key, a page key or the wheel from a box that holds no number of its range
// steps from the number the box held and keeps within the range: the box shows the
// number stepped to, OK takes it without a word.
void CCmnSpinBoxUiTest::arrowsStepWithinTheRange()
{
    QFETCH(EKind, kind);
    QFETCH(double, held);
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(QString, shown);
    QFETCH(double, stored);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CBoxDialog dialog(kind);
    dialog.SetStored(held);
    QString afterTyping;
    QString afterStep;
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        QAbstractSpinBox* box = dialog.m_box;
        TypeOver(box, typed);
        afterTyping = box->text();
        GiveStep(&dialog, box, EStep(step));
        afterStep = box->text();
        QTest::keyClick(dialog.m_note, Qt::Key_Return);
        return dialog.result() == QDialog::Accepted ? dialog.result() : CTestDialogDriver::Reject(dialog);
    });
    const int result = dialog.exec();
    QCOMPARE(afterTyping, typed + Suffix(kind));
    QCOMPARE(afterStep, shown);
    QCOMPARE(answerer.shown.size(), 0);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY2(qFuzzyCompare(dialog.Stored() + 1.0, stored + 1.0), qPrintable(QString::number(dialog.Stored())));
}

void CCmnSpinBoxUiTest::disabledBoxShowsItsNumber_data()
{
    QTest::addColumn<EKind>("kind");
    QTest::addColumn<bool>("fParent");
    QTest::addColumn<QStringList>("typed"); // one after another, each left with Tab
    QTest::addColumn<QString>("shown");

    // The window holds 3, 1.5 (150 %) and 2 cm; the box shows its last good number,
    // never part of the text typed after it ("4" of "4 0", "100" of "100.01").
    QTest::newRow("whole number") << Kind_Whole << false << QStringList{"3x"} << "3";
    QTest::newRow("whole number, its page disabled") << Kind_Whole << true << QStringList{"4 0"} << "3";
    QTest::newRow("whole number after one taken") << Kind_Whole << false << QStringList{"12", "4 0"} << "12";
    QTest::newRow("whole percentage past its maximum") << Kind_WholePercent << false << QStringList{"101"} << "3%";
    QTest::newRow("percentage with a comma") << Kind_Percentage << false << QStringList{"2,50"} << "150.0%";
    QTest::newRow("length") << Kind_Length << false << QStringList{"1.2.3"} << "2.00cm";
    QTest::newRow("length, its page disabled") << Kind_Length << true << QStringList{"9b"} << "2.00cm";
    QTest::newRow("length past its maximum") << Kind_Length << false << QStringList{"100.01"} << "2.00cm";
    QTest::newRow("length with a space") << Kind_Length << false << QStringList{"4 0"} << "2.00cm";
    QTest::newRow("length after one taken") << Kind_Length << true << QStringList{"7.5", "7.5x"} << "7.50cm";
}

// A box that can no longer be typed into (a tick box turned its setting off, or its
// page was disabled) shows the number the window holds for it again, and the window
// takes it: a text left in it would be refused by an OK that cannot take the
// keyboard there.
void CCmnSpinBoxUiTest::disabledBoxShowsItsNumber()
{
    QFETCH(EKind, kind);
    QFETCH(bool, fParent);
    QFETCH(QStringList, typed);
    QFETCH(QString, shown);

    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CBoxDialog dialog(kind);
    QString afterDisabling;
    CTestDialogDriver driver;
    driver.Then([&](QDialog&) {
        QAbstractSpinBox* box = dialog.m_box;
        for (const QString& text : typed)
        {
            TypeOver(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        (fParent ? dialog.m_page : static_cast<QWidget*>(box))->setEnabled(false);
        afterDisabling = box->text();
        QTest::keyClick(dialog.m_note, Qt::Key_Return);
        return dialog.result();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(afterDisabling, shown);
    QCOMPARE(answerer.shown.size(), 0);
    QCOMPARE(CmnSpinBoxNumberText(dialog.m_box, dialog.Stored()), shown);
}

VORLIN_TEST_MAIN(CCmnSpinBoxUiTest)
#include "CmnSpinBoxUiTest.moc"
