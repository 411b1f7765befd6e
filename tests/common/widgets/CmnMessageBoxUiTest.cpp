// Message boxes: the skip-and-remember rules of each box function, their buttons,
// texts, modality and the busy cursor around them.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnDialogEx.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// One value per box function; the data tables store it as an int and Run switches on it.
enum EBoxFunction
{
    Ok,
    OkCancel,
    YesNo,
    TwoChoices,
    YesNoCancel,
    TwoChoicesCancel,
    Choices
};

// The fourth field is the default flag, false in all four specs; an empty text leaves the standard
// button's own label.
const CCmnMessageBoxButtonSpec kOpen{QStringLiteral("Open"), QMessageBox::Open, QMessageBox::AcceptRole, false};
const CCmnMessageBoxButtonSpec kYes{QString(), QMessageBox::Yes, QMessageBox::YesRole, false};
const CCmnMessageBoxButtonSpec kNo{QString(), QMessageBox::No, QMessageBox::NoRole, false};
const CCmnMessageBoxButtonSpec kCancel{QString(), QMessageBox::Cancel, QMessageBox::RejectRole, false};

// Runs one box function with the id and returns its result (Ok for the notice).
int Run(EBoxFunction function, int messageId, QWidget* parent = nullptr)
{
    // Ids of 0 or below mean no answer is read or stored, as the rows without id show.
    CCmnMessageBoxParams params;
    params.messageId = messageId;
    const QString text = QStringLiteral("Really?");
    switch (function)
    {
    // The notice gives no result to return, so Run reports Ok and its rows compare like the
    // others.
    case Ok:
        CmnMessageBoxOk(QMessageBox::Warning, parent, QString(), text, &params);
        return QMessageBox::Ok;
    case OkCancel:
        // false keeps OK as the default button; the int 0 given to the three-button functions
        // makes the first button the default.
        return CmnMessageBoxOkCancel(QMessageBox::Question, false, parent, QString(), text, &params);
    case YesNo:
        return CmnMessageBoxYesNo(QMessageBox::Question, false, parent, QString(), text, &params);
    case TwoChoices:
        return CmnMessageBoxTwoChoices(QMessageBox::Question, false, parent, QString(), text, &params,
                                       QStringLiteral("Keep"), QStringLiteral("Replace"));
    case YesNoCancel:
        return CmnMessageBoxYesNoCancel(QMessageBox::Question, 0, parent, QString(), text, &params);
    case TwoChoicesCancel:
        return CmnMessageBoxTwoChoicesCancel(QMessageBox::Question, 0, parent, QString(), text, &params,
                                             QStringLiteral("Keep"), QStringLiteral("Replace"));
    case Choices:
        return CmnMessageBoxChoices(QMessageBox::Question, parent, QString(), text, &params, &kOpen, &kYes, &kNo,
                                    &kCancel);
    }
    // Reached only for a value outside the enum.
    return 0;
}

// The map of remembered answers, keyed by message id, that the box functions read and write; it
// exists only between Create in initTestCase and Destroy in cleanupTestCase.
QMap<int, int>& Remembered()
{
    return CCmnSystemSettings::GetWritable()->DontAskAgainResults();
}

// Looks at the box instead of answering like a user.
class CInspectingPresenter : public CCmnMessageBoxPresenter
{
public:
    // While an instance lives, the box functions hand their box to Exec instead of running it; the
    // destructor uninstalls it so later calls never reach a destroyed handler.
    explicit CInspectingPresenter(std::function<int(QMessageBox&)> handler)
        : m_handler(std::move(handler))
    {
        Install(this);
    }
    ~CInspectingPresenter() override { Install(nullptr); }
    int Exec(QMessageBox& box) override { return m_handler(box); }

private:
    std::function<int(QMessageBox&)> m_handler;
};

// Gives clicks and keys through the window system, as the user's come, so that the
// window manager sees them too.
bool DesktopInput(const QStringList& arguments)
{
    // QProcess::execute returns the exit code, or a negative value if the program cannot start or
    // crashes; only 0 counts as done.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The window that has the window system's keyboard, 0 for none.
WId KeyboardWindow()
{
    QProcess xdotool;
    // getwindowfocus prints the window id in decimal; after five seconds without an answer, or
    // with output that does not parse, the result is 0, the same as no window.
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!xdotool.waitForFinished(5000))
        return 0;
    return WId(xdotool.readAllStandardOutput().trimmed().toULongLong());
}

// Presses the box's escape button, as the Escape key does.
int PressEscape(QMessageBox& box)
{
    // A box with no escape button gives NoButton rather than clicking nothing.
    QAbstractButton* escape = box.escapeButton();
    if (!escape)
        return QMessageBox::NoButton;
    // Clicking marks the button as the one the box was closed with, and its standard code is
    // returned as Exec's result.
    escape->click();
    return box.standardButton(escape);
}
}

class CCmnMessageBoxUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void rememberedAnswers_data();
    void rememberedAnswers();
    void checkBoxCaptions_data();
    void checkBoxCaptions();
    void defaultAndEscapeButtons_data();
    void defaultAndEscapeButtons();
    void choicesWithoutCancel();
    void choiceTextsAndCustomButton();
    void emptyTitleIsApplicationName();
    void modalityAndPosition_data();
    void modalityAndPosition();
    void shownOnItsOwner_data();
    void shownOnItsOwner();
    void keyboardOverItsOwner_data();
    void keyboardOverItsOwner();
    void informativeTextAndIcon();
    void busyCursorSuspendedWhileShown();
    void plainPresenterRunsTheBox();
    void plainTextShowsAsWritten_data();
    void plainTextShowsAsWritten();
};

// The application name set here is what emptyTitleIsApplicationName expects in place of an empty
// title.
void CCmnMessageBoxUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    CCmnSystemSettings::Create();
}

void CCmnMessageBoxUiTest::init()
{
    // Cleared before every row, so no row sees an answer stored by an earlier one.
    Remembered().clear();
}

void CCmnMessageBoxUiTest::cleanupTestCase()
{
    CCmnSystemSettings::Destroy();
}

void CCmnMessageBoxUiTest::rememberedAnswers_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("messageId");
    QTest::addColumn<int>("stored");  // 0: nothing stored before
    QTest::addColumn<int>("answer");  // 0: no box expected
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("storedAfter"); // 0: nothing stored

    // For example "yesnocancel stored cancel shows": a stored Cancel does not skip the box, the
    // user's No is returned, and the stored Cancel stays; a stored Yes or No skips it.
    const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel, yes = QMessageBox::Yes, no = QMessageBox::No,
              open = QMessageBox::Open;
    // Ids 0 and -4 show and store nothing even when ticked, and a ticked Cancel is never stored.
    QTest::newRow("ok without id") << int(Ok) << 0 << 0 << ok << true << ok << 0;
    QTest::newRow("ok negative id") << int(Ok) << -4 << 0 << ok << true << ok << 0;
    QTest::newRow("ok stored ok skips") << int(Ok) << 5 << ok << 0 << false << ok << ok;
    QTest::newRow("ok ticked stores ok") << int(Ok) << 5 << 0 << ok << true << ok << ok;
    QTest::newRow("ok not ticked") << int(Ok) << 5 << 0 << ok << false << ok << 0;
    QTest::newRow("okcancel ticked ok") << int(OkCancel) << 5 << 0 << ok << true << ok << ok;
    QTest::newRow("okcancel ticked cancel") << int(OkCancel) << 5 << 0 << cancel << true << cancel << 0;
    QTest::newRow("okcancel stored ok skips") << int(OkCancel) << 5 << ok << 0 << false << ok << ok;
    QTest::newRow("okcancel stored cancel shows") << int(OkCancel) << 5 << cancel << cancel << false << cancel
                                                  << cancel;
    // YesNo and TwoChoices neither skip on a stored answer nor store a ticked one, except that
    // TwoChoicesCancel does both.
    QTest::newRow("yesno ignores stored yes") << int(YesNo) << 5 << yes << no << false << no << yes;
    QTest::newRow("yesno never stores") << int(YesNo) << 5 << 0 << yes << true << yes << 0;
    QTest::newRow("twochoices first") << int(TwoChoices) << 5 << 0 << yes << true << yes << 0;
    QTest::newRow("twochoices second") << int(TwoChoices) << 5 << yes << no << true << no << yes;
    QTest::newRow("yesnocancel stored no skips") << int(YesNoCancel) << 5 << no << 0 << false << no << no;
    QTest::newRow("yesnocancel stored yes skips") << int(YesNoCancel) << 5 << yes << 0 << false << yes << yes;
    QTest::newRow("yesnocancel stored cancel shows") << int(YesNoCancel) << 5 << cancel << no << false << no
                                                     << cancel;
    QTest::newRow("yesnocancel stored ok shows") << int(YesNoCancel) << 5 << ok << yes << false << yes << ok;
    QTest::newRow("yesnocancel ticked no") << int(YesNoCancel) << 5 << 0 << no << true << no << no;
    QTest::newRow("yesnocancel ticked cancel") << int(YesNoCancel) << 5 << 0 << cancel << true << cancel << 0;
    QTest::newRow("yesnocancel no id") << int(YesNoCancel) << 0 << 0 << yes << true << yes << 0;
    QTest::newRow("twochoicescancel ticked first") << int(TwoChoicesCancel) << 5 << 0 << yes << true << yes << yes;
    QTest::newRow("twochoicescancel ticked cancel") << int(TwoChoicesCancel) << 5 << 0 << cancel << true << cancel
                                                    << 0;
    QTest::newRow("twochoicescancel stored no skips") << int(TwoChoicesCancel) << 5 << no << 0 << false << no << no;
    QTest::newRow("choices ticked open stores open") << int(Choices) << 5 << 0 << open << true << open << open;
    QTest::newRow("choices stored open still shows") << int(Choices) << 5 << open << yes << false << yes << open;
    QTest::newRow("choices stored yes skips") << int(Choices) << 5 << yes << 0 << false << yes << yes;
    QTest::newRow("choices ticked cancel") << int(Choices) << 5 << 0 << cancel << true << cancel << 0;
}

void CCmnMessageBoxUiTest::rememberedAnswers()
{
    QFETCH(int, function);
    QFETCH(int, messageId);
    QFETCH(int, stored);
    QFETCH(int, answer);
    QFETCH(bool, tick);
    QFETCH(int, result);
    QFETCH(int, storedAfter);

    // Inserted before the call so the function finds it as if from an earlier session.
    if (stored)
        Remembered().insert(messageId, stored);
    CTestMessageBoxAnswerer answerer;
    if (answer)
        answerer.Answer(QMessageBox::StandardButton(answer), tick);

    QCOMPARE(Run(EBoxFunction(function), messageId), result);
    // A row with answer 0 expects no box: the remembered answer alone gives the result.
    QCOMPARE(answerer.shown.size(), answer ? 1 : 0);
    QCOMPARE(answerer.unexpected, 0);
    // value's default of 0 tells "nothing stored" apart from any button code.
    QCOMPARE(Remembered().value(messageId, 0), storedAfter);
}

void CCmnMessageBoxUiTest::checkBoxCaptions_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("messageId");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("caption");
    // Ok asks not to display the message, the functions with a cancel ask not to be asked, and
    // YesNo or a missing id get no check box unless the caller gives a caption.
    const QString dontDisplay = QStringLiteral("Don't display this message again");
    const QString dontAsk = QStringLiteral("Don't ask next time");
    QTest::newRow("ok") << int(Ok) << 3 << QString() << dontDisplay;
    QTest::newRow("okcancel") << int(OkCancel) << 3 << QString() << dontAsk;
    QTest::newRow("yesnocancel") << int(YesNoCancel) << 3 << QString() << dontAsk;
    QTest::newRow("twochoicescancel") << int(TwoChoicesCancel) << 3 << QString() << dontAsk;
    QTest::newRow("choices") << int(Choices) << 3 << QString() << dontAsk;
    QTest::newRow("yesno never") << int(YesNo) << 3 << QString() << QString();
    QTest::newRow("no id") << int(YesNoCancel) << 0 << QString() << QString();
    QTest::newRow("own caption") << int(YesNoCancel) << 3 << QStringLiteral("Always") << QStringLiteral("Always");
    QTest::newRow("own caption without id") << int(YesNo) << 0 << QStringLiteral("Always")
                                            << QStringLiteral("Always");
}

void CCmnMessageBoxUiTest::checkBoxCaptions()
{
    QFETCH(int, function);
    QFETCH(int, messageId);
    QFETCH(QString, given);
    QFETCH(QString, caption);

    CTestMessageBoxAnswerer answerer;
    // Cancel is answered so nothing gets stored; only the caption matters here.
    answerer.Answer(QMessageBox::Cancel);
    CCmnMessageBoxParams params;
    params.messageId = messageId;
    params.checkBoxText = given;
    if (function == YesNo)
        CmnMessageBoxYesNo(QMessageBox::Question, false, nullptr, QString(), QStringLiteral("?"), &params);
    else if (function == YesNoCancel)
        CmnMessageBoxYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"), &params);
    else if (function == Ok)
        CmnMessageBoxOk(QMessageBox::Information, nullptr, QString(), QStringLiteral("?"), &params);
    else if (function == OkCancel)
        CmnMessageBoxOkCancel(QMessageBox::Question, false, nullptr, QString(), QStringLiteral("?"), &params);
    else if (function == TwoChoicesCancel)
        CmnMessageBoxTwoChoicesCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"), &params,
                                      QStringLiteral("A"), QStringLiteral("B"));
    else
        CmnMessageBoxChoices(QMessageBox::Question, nullptr, QString(), QStringLiteral("?"), &params, &kYes, &kNo);
    // The caption recorded for the one shown box is empty where no check box is offered.
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).checkBoxText, caption);
}

void CCmnMessageBoxUiTest::defaultAndEscapeButtons_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("option"); // fDefault... or nDefault
    QTest::addColumn<QString>("defaultText"); // the button's text where the function names it
    QTest::addColumn<int>("defaultCode");
    QTest::addColumn<int>("escapeResult");

    // Escape gives Ok on the notice, Cancel where there is a Cancel button, otherwise No; the int
    // option of the three-button functions picks 0 first, 1 second, any other value Cancel, as
    // rows 7 and 2 show.
    const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel, yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("ok") << int(Ok) << 0 << QString() << ok << ok;
    QTest::newRow("okcancel default ok") << int(OkCancel) << 0 << QString() << ok << cancel;
    QTest::newRow("okcancel default cancel") << int(OkCancel) << 1 << QString() << cancel << cancel;
    QTest::newRow("yesno default yes") << int(YesNo) << 0 << QString() << yes << no;
    QTest::newRow("yesno default no") << int(YesNo) << 1 << QString() << no << no;
    // The two-choice functions use Yes and No buttons labelled with the given texts, so the code
    // and the label are both checked.
    QTest::newRow("twochoices default first") << int(TwoChoices) << 0 << QStringLiteral("Keep") << yes << no;
    QTest::newRow("twochoices default second") << int(TwoChoices) << 1 << QStringLiteral("Replace") << no << no;
    QTest::newRow("yesnocancel 0") << int(YesNoCancel) << 0 << QString() << yes << cancel;
    QTest::newRow("yesnocancel 1") << int(YesNoCancel) << 1 << QString() << no << cancel;
    QTest::newRow("yesnocancel 7") << int(YesNoCancel) << 7 << QString() << cancel << cancel;
    QTest::newRow("twochoicescancel 1") << int(TwoChoicesCancel) << 1 << QStringLiteral("Replace") << no << cancel;
    QTest::newRow("twochoicescancel 2") << int(TwoChoicesCancel) << 2 << QStringLiteral("Cancel") << cancel
                                        << cancel;
}

void CCmnMessageBoxUiTest::defaultAndEscapeButtons()
{
    QFETCH(int, function);
    QFETCH(int, option);
    QFETCH(QString, defaultText);
    QFETCH(int, defaultCode);
    QFETCH(int, escapeResult);

    QString seenDefault;
    // -1 marks that the handler never ran; a box without a default button would record NoButton
    // instead.
    int seenDefaultCode = -1;
    CInspectingPresenter presenter([&](QMessageBox& box) {
        seenDefault = box.defaultButton() ? box.defaultButton()->text() : QString();
        seenDefaultCode = box.standardButton(box.defaultButton());
        // The result of every call below is therefore the escape button's code.
        return PressEscape(box);
    });
    const QString title = QStringLiteral("T");
    const QString text = QStringLiteral("?");
    int result = 0;
    switch (EBoxFunction(function))
    {
    case Ok:
        CmnMessageBoxOk(QMessageBox::Information, nullptr, title, text);
        result = QMessageBox::Ok;
        break;
    case OkCancel:
        result = CmnMessageBoxOkCancel(QMessageBox::Question, option != 0, nullptr, title, text);
        break;
    case YesNo:
        result = CmnMessageBoxYesNo(QMessageBox::Question, option != 0, nullptr, title, text);
        break;
    case TwoChoices:
        result = CmnMessageBoxTwoChoices(QMessageBox::Question, option != 0, nullptr, title, text, nullptr,
                                         QStringLiteral("Keep"), QStringLiteral("Replace"));
        break;
    case YesNoCancel:
        result = CmnMessageBoxYesNoCancel(QMessageBox::Question, option, nullptr, title, text);
        break;
    case TwoChoicesCancel:
        result = CmnMessageBoxTwoChoicesCancel(QMessageBox::Question, option, nullptr, title, text, nullptr,
                                               QStringLiteral("Keep"), QStringLiteral("Replace"));
        break;
    // No Choices rows exist, so this case only completes the switch.
    case Choices:
        break;
    }
    // Only functions that name their buttons give a label to compare.
    if (!defaultText.isEmpty())
        QCOMPARE(seenDefault, defaultText);
    QCOMPARE(seenDefaultCode, defaultCode);
    QCOMPARE(result, escapeResult);
}

void CCmnMessageBoxUiTest::choicesWithoutCancel()
{
    // Without a Cancel button the first No button cancels: choosing it returns
    // Cancel and nothing is remembered.
    const CCmnMessageBoxButtonSpec keep{QStringLiteral("Keep"), QMessageBox::Save, QMessageBox::AcceptRole, true};
    CCmnMessageBoxParams params;
    params.messageId = 9;
    {
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::No, true);
        QCOMPARE(CmnMessageBoxChoices(QMessageBox::Question, nullptr, QString(), QStringLiteral("?"), &params, &kYes,
                                      &kNo, &keep),
                 QMessageBox::Cancel);
        QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::Save);
    }
    // A ticked No that stands for Cancel is not remembered.
    QVERIFY(!Remembered().contains(9));
    {
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Save, true);
        QCOMPARE(CmnMessageBoxChoices(QMessageBox::Question, nullptr, QString(), QStringLiteral("?"), &params, &kYes,
                                      &kNo, &keep),
                 QMessageBox::Save);
    }
    // A ticked Save is remembered under the id as its own code.
    QCOMPARE(Remembered().value(9), int(QMessageBox::Save));
    // No default flag: the first button is the default.
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Yes);
    // params may be null: no id and no check box.
    CmnMessageBoxChoices(QMessageBox::Question, nullptr, QString(), QStringLiteral("?"), nullptr, &kNo, &kYes);
    QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::No);
}

void CCmnMessageBoxUiTest::choiceTextsAndCustomButton()
{
    QStringList texts;
    // The handler returns 0, yet the call returns Ignore: the result comes from the button
    // clicked, not from Exec's return value.
    CInspectingPresenter presenter([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            texts.append(button->text());
        // A spec whose role is not its code's own still gets a button of its own.
        for (QAbstractButton* button : box.buttons())
            if (button->text() == QLatin1String("Later"))
                button->click();
        return 0;
    });
    const CCmnMessageBoxButtonSpec later{QStringLiteral("Later"), QMessageBox::Ignore, QMessageBox::ActionRole, false};
    const CCmnMessageBoxButtonSpec save{QString(), QMessageBox::Save, QMessageBox::AcceptRole, false};
    QCOMPARE(CmnMessageBoxChoices(QMessageBox::Question, nullptr, QString(), QStringLiteral("?"), nullptr, &save,
                                  &later, &kCancel),
             QMessageBox::Ignore);
    // A Save spec with no text gets the toolkit's label, with or without its mnemonic ampersand.
    QVERIFY(texts.contains(QStringLiteral("&Save")) || texts.contains(QStringLiteral("Save")));
    QVERIFY(texts.contains(QStringLiteral("Later")));

    // The third button of the two-choice question bears the literal "Cancel".
    texts.clear();
    // The same presenter collects the labels of this box; it clicks nothing because no button
    // reads Later.
    CmnMessageBoxTwoChoicesCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("?"), nullptr,
                                  QStringLiteral("Keep"), QStringLiteral("Replace"));
    QVERIFY(texts.contains(QStringLiteral("Cancel")));
    QVERIFY(texts.contains(QStringLiteral("Keep")));
}

void CCmnMessageBoxUiTest::emptyTitleIsApplicationName()
{
    // The two queued answers serve the two boxes in order.
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    answerer.Answer(QMessageBox::Ok);
    CmnMessageBoxOk(QMessageBox::Warning, nullptr, QString(), QStringLiteral("Nothing to print"));
    CmnMessageBoxOk(QMessageBox::Warning, nullptr, QStringLiteral("Printing"), QStringLiteral("Nothing to print"));
    // The empty title falls back to the application name; a given title is kept.
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
    QCOMPARE(answerer.shown.at(1).title, QStringLiteral("Printing"));
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
}

void CCmnMessageBoxUiTest::modalityAndPosition_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("modality");
    // Modal to the whole program as a dialog is, also where no position is given: see
    // keyboardOverItsOwner for what a box modal to its window alone does.
    QTest::newRow("no position") << QPoint(-1, -1) << 0 << int(Qt::ApplicationModal);
    // A point above the primary screen is on the monitor there.
    QTest::newRow("position on a monitor above") << QPoint(400, -300) << 0 << int(Qt::ApplicationModal);
    // flags 1 is the application-modal flag; every row, with or without it, expects the whole
    // program to be modal.
    QTest::newRow("application-modal flag") << QPoint(-1, -1) << 1 << int(Qt::ApplicationModal);
    QTest::newRow("position") << QPoint(400, 300) << 0 << int(Qt::ApplicationModal);
}

void CCmnMessageBoxUiTest::modalityAndPosition()
{
    QFETCH(QPoint, position);
    QFETCH(int, flags);
    QFETCH(int, modality);

    // The primary screen and a monitor above it.
    CTestScreens screens({QRect(0, 0, 1920, 1080), QRect(0, -1080, 1920, 1080)});
    // The parent is never shown; only its geometry is set.
    QWidget parent;
    parent.setGeometry(50, 50, 600, 500);
    int seenModality = -1;
    QPoint seenCentre;
    CInspectingPresenter presenter([&](QMessageBox& box) {
        seenModality = int(box.windowModality());
        // The frame's centre is compared to a given point within one pixel.
        seenCentre = box.frameGeometry().center();
        return PressEscape(box);
    });
    CCmnMessageBoxParams params;
    params.position = position;
    params.flags = flags;
    CmnMessageBoxOk(QMessageBox::Information, &parent, QString(), QStringLiteral("Done"), &params);
    QCOMPARE(seenModality, modality);
    // (-1, -1) means no point was given, and then only the modality is checked.
    if (CmnIsPointGiven(position))
    {
        QVERIFY2(qAbs(seenCentre.x() - position.x()) <= 1 && qAbs(seenCentre.y() - position.y()) <= 1,
                 qPrintable(QStringLiteral("centre %1,%2").arg(seenCentre.x()).arg(seenCentre.y())));
    }
}

void CCmnMessageBoxUiTest::keyboardOverItsOwner_data()
{
    QTest::addColumn<bool>("fDialog");     // a dialog is open instead of a question
    QTest::addColumn<bool>("fOverDialog"); // the question belongs to a dialog over the main window
    QTest::addColumn<bool>("fClickMain");  // the click goes to the main window, else to that dialog
    QTest::newRow("a question over the main window, a click on the main window") << false << false << true;
    QTest::newRow("a dialog over the main window, a click on the main window") << true << false << true;
    QTest::newRow("a question over a dialog, a click on the dialog") << false << true << false;
    QTest::newRow("a question over a dialog, a click on the main window") << false << true << true;
}

// A click on the window a question belongs to, or on the main window behind it, leaves
// the question the active window, as it leaves a dialog: Escape answers it No. Which
// window is active after a click is the window manager's to say, which the offscreen
// platform has none of: CTest runs this again as CmnMessageBoxDesktopUi, on a virtual
// screen of its own with a window manager (tests/support/run-on-desktop), and the
// clicks and keys go through the window system.
void CCmnMessageBoxUiTest::keyboardOverItsOwner()
{
    QFETCH(bool, fDialog);
    QFETCH(bool, fOverDialog);
    QFETCH(bool, fClickMain);
    // Offscreen runs skip, because only a real window manager decides which window a click
    // activates.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a window manager: run as CmnMessageBoxDesktopUi");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("Needs xdotool for the clicks and keys");

    QWidget main;
    main.setWindowTitle(QStringLiteral("Kennel"));
    main.setGeometry(40, 60, 900, 600);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Larger than the question, which stands in its middle, so that both can be clicked.
    CCmnDialogEx dialog(&main);
    dialog.setWindowTitle(QStringLiteral("Preferences"));
    dialog.setMinimumSize(600, 450);
    // The cast gives both branches of the conditional one type.
    QWidget* const clicked = fClickMain ? &main : static_cast<QWidget*>(&dialog);

    // What the user meets after the click instead of the window under test keeping the
    // keyboard, and the answer.
    QStringList faults;
    int answer = -1;
    // Run from a zero-delay timer inside the modal loop under test; it waits up to ten seconds for
    // the expected kind of modal window to be the active one.
    const auto clickThenEscape = [&] {
        QWidget* shown = nullptr;
        const bool fShown = QTest::qWaitFor(
            [&] {
                shown = QApplication::activeModalWidget();
                const bool fKind = fDialog ? shown == &dialog : qobject_cast<QMessageBox*>(shown) != nullptr;
                return fKind && shown->isActiveWindow();
            },
            10000);
        if (!fShown)
        {
            faults << QStringLiteral("the window under test never became the active window");
            // Rejecting ends the modal loop so the test fails instead of hanging; a QMessageBox is
            // a QDialog, so the cast fits both kinds.
            if (shown)
                static_cast<QDialog*>(shown)->reject();
            return;
        }
        // Away from the windows in front of it.
        const QPoint point = clicked->mapToGlobal(QPoint(20, 20));
        if (!DesktopInput({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                           QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")}))
            faults << QStringLiteral("xdotool failed to click");
        // The window manager's answer to the click, and the program's to that.
        QTest::qWait(1000);
        // The window system's focus must be the shown window's native id, not just Qt's idea of
        // the active window.
        if (!QTest::qWaitFor([&] { return KeyboardWindow() == shown->winId(); }, 10000))
            faults << QStringLiteral("the window system's keyboard is with window %1, not with %2")
                          .arg(KeyboardWindow())
                          .arg(shown->winId());
        if (QApplication::activeWindow() != shown)
            faults << QStringLiteral("the active window is %1, not %2")
                          .arg(QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                            : QStringLiteral("none"),
                               shown->windowTitle());
        // The key goes through the window system to whichever window has the keyboard, so closing
        // proves the tested window kept it.
        if (!DesktopInput({QStringLiteral("key"), QStringLiteral("Escape")}))
            faults << QStringLiteral("xdotool failed to press Escape");
        // The window hiding is what shows Escape closed it.
        if (!QTest::qWaitFor([&] { return !shown->isVisible(); }, 10000))
        {
            faults << QStringLiteral("Escape left it open");
            static_cast<QDialog*>(shown)->reject();
        }
    };
    // The timer is queued before the blocking call, so clickThenEscape runs inside the question's
    // own loop.
    const auto askQuestion = [&](QWidget* owner) {
        QTimer::singleShot(0, clickThenEscape);
        answer = CmnMessageBoxYesNo(QMessageBox::Question, false, owner, QStringLiteral("Delete Dog"),
                                    QStringLiteral("Delete the dog named 'Thornbury Midnight Sonata'?"));
    };

    if (fDialog)
    {
        QTimer::singleShot(0, clickThenEscape);
        answer = dialog.exec();
    }
    else if (fOverDialog)
    {
        // Inside dialog.exec this waits for the dialog to be active and asks the question over it;
        // rejecting afterwards, also on failure, ends dialog.exec.
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 10000))
                askQuestion(&dialog);
            else
                faults << QStringLiteral("the dialog never became the active window");
            dialog.reject();
        });
        dialog.exec();
    }
    else
    {
        askQuestion(&main);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // Escape rejects a dialog and answers a question No.
    QCOMPARE(answer, fDialog ? int(QDialog::Rejected) : int(QMessageBox::No));
}

void CCmnMessageBoxUiTest::shownOnItsOwner_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("position"); // (-1, -1): none
    QTest::addColumn<qreal>("textScale");
    QTest::addColumn<QRect>("screen");    // the monitor it opens on
    QTest::addColumn<bool>("fCentred");   // else only whole on that monitor
    const QRect primary(0, 0, 1920, 1080);
    const QRect left(-1920, 0, 1920, 1080);
    const QRect above(0, -1080, 1920, 1080);
    const QPoint none(-1, -1);
    QTest::newRow("owner on the primary") << QRect(200, 150, 900, 700) << none << 1.0 << primary << true;
    QTest::newRow("larger text") << QRect(200, 150, 900, 700) << none << 1.5 << primary << true;
    QTest::newRow("owner on a monitor on the left") << QRect(-1500, 100, 900, 700) << none << 1.0 << left << true;
    QTest::newRow("owner on a monitor above") << QRect(300, -900, 900, 700) << none << 1.0 << above << true;
    QTest::newRow("at a point on a monitor on the left")
        << QRect(200, 150, 900, 700) << QPoint(-700, 500) << 1.0 << left << true;
    // Centred there it would reach onto the primary: it stays on its owner's monitor.
    QTest::newRow("owner at the edge of its monitor") << QRect(-200, 400, 180, 120) << none << 1.0 << left << false;
}

// A box sits on the centre of the window it belongs to (or of its point), on that
// monitor and whole on it, once the toolkit has given it its size.
void CCmnMessageBoxUiTest::shownOnItsOwner()
{
    QFETCH(QRect, owner);
    QFETCH(QPoint, position);
    QFETCH(qreal, textScale);
    QFETCH(QRect, screen);
    QFETCH(bool, fCentred);

    // The primary, one monitor left of it and one above, matching the data rows.
    CTestScreens screens({QRect(0, 0, 1920, 1080), QRect(-1920, 0, 1920, 1080), QRect(0, -1080, 1920, 1080)});
    CTestDesktopFont font;
    // The 1.5 row checks that a box grown by larger text still fits and stays centred.
    CTestTextScale scale(textScale);
    QWidget parent;
    parent.setGeometry(owner);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QRect frame;
    QStringList unseen;
    CInspectingPresenter presenter([&](QMessageBox& box) {
        // Showing the box lets the toolkit give it its real size and place before the frame is
        // read.
        box.show();
        if (QTest::qWaitForWindowExposed(&box))
        {
            frame = box.frameGeometry();
            // Each string returned is a failure reported below; the box's first button is passed
            // as well.
            unseen = TestUnseenReasons(&box, {box.buttons().value(0)});
        }
        return PressEscape(box);
    });
    CCmnMessageBoxParams params;
    params.position = position;
    params.informativeText = QStringLiteral("The pedigree of every animal in the file is checked again.");
    CmnMessageBoxYesNo(QMessageBox::Question, false, &parent, QString(),
                       QStringLiteral("Do you want to check the whole file now?"), &params);
    // The test platform shifts a window at negative coordinates by its frame, two
    // pixels: the seen check of such a box takes the shift for leaving its screen,
    // which is checked here with the shift allowed for.
    const int slack = screen.left() < 0 || screen.top() < 0 ? 2 : 0;
    if (slack > 0)
        unseen = unseen.filter(QRegularExpression(QStringLiteral("^((?!is not inside the screen).)*$")));
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    // adjusted widens the monitor by the slack on its right and bottom edges only.
    QVERIFY2(screen.adjusted(0, 0, slack, slack).contains(frame), qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
    if (fCentred)
        VORLIN_VERIFY_CENTRED(frame, CmnIsPointGiven(position) ? position : parent.frameGeometry().center(), 2);
}

void CCmnMessageBoxUiTest::informativeTextAndIcon()
{
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Yes);
    CCmnMessageBoxParams params;
    params.informativeText = QStringLiteral("The file was changed by another program.");
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    params.icon = icon;
    // Passing true makes No the default button, as the compare below shows.
    QCOMPARE(CmnMessageBoxYesNo(QMessageBox::Question, true, nullptr, QString(), QStringLiteral("Reload?"), &params),
             QMessageBox::Yes);
    QCOMPARE(answerer.shown.at(0).informativeText, params.informativeText);
    QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::No);
}

void CCmnMessageBoxUiTest::busyCursorSuspendedWhileShown()
{
    // Both start at values the handler must change for the checks to pass.
    int suspendedDuring = -1;
    bool overrideDuring = true;
    CInspectingPresenter presenter([&](QMessageBox& box) {
        suspendedDuring = CmnBusySuspensionCount();
        overrideDuring = QGuiApplication::overrideCursor() != nullptr;
        return PressEscape(box);
    });
    // Raising the busy count sets a wait cursor; while the box shows it is suspended once and
    // removed, and afterwards restored.
    CmnChangeBusyCount(1);
    QVERIFY(QGuiApplication::overrideCursor());
    CmnMessageBoxOk(QMessageBox::Information, nullptr, QString(), QStringLiteral("Half way"));
    QCOMPARE(suspendedDuring, 1);
    QVERIFY(!overrideDuring);
    QCOMPARE(CmnBusySuspensionCount(), 0);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Back to zero, the override cursor is gone.
    CmnChangeBusyCount(-1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void CCmnMessageBoxUiTest::plainPresenterRunsTheBox()
{
    // Without a test presenter the toolkit's own loop runs (ended here by a timer).
    QTimer::singleShot(0, [] {
        // With no presenter installed the box runs its own modal loop, and this timer ends it by
        // clicking No.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    QCOMPARE(CmnMessageBoxYesNoCancel(QMessageBox::Question, 0, nullptr, QString(), QStringLiteral("Save?")),
             QMessageBox::No);
}

void CCmnMessageBoxUiTest::plainTextShowsAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unchanged");
    // unchanged marks texts CmnPlainMessageText returns as they are; the others are changed so
    // that they still show as written.
    QTest::newRow("plain") << "Failed to save to '/d/herd.pdf'" << true;
    QTest::newRow("ampersand and an entity") << "Failed to save to '/d/A & B &amp; C.pdf'" << true;
    QTest::newRow("brackets that are no tag") << "Failed to save to '/d/<Herd>.pdf'" << true;
    QTest::newRow("a tag") << "Failed to save to '/d/<b>Herd</b>.pdf'" << false;
    QTest::newRow("a break") << "Failed to save to '/d/Herd <br> 2020.pdf'" << false;
    QTest::newRow("an escaped bracket") << "Unable to open file (/d/a &lt; b.vor)" << false;
    QTest::newRow("a tag after a line break") << "Warning\nThe file <b>x</b> is gone" << true;
}

// A plain text given to a box shows as written, whatever the user's words in it look like.
void CCmnMessageBoxUiTest::plainTextShowsAsWritten()
{
    QFETCH(QString, text);
    QFETCH(bool, unchanged);
    const QString prepared = CmnPlainMessageText(text);
    QCOMPARE(prepared == text, unchanged);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CmnMessageBoxOk(QMessageBox::Warning, nullptr, QString(), prepared);
    // The box shows the original text, not the prepared one it was given.
    QCOMPARE(answerer.shown.at(0).shownText, text);
}

VORLIN_TEST_MAIN(CCmnMessageBoxUiTest)
#include "CmnMessageBoxUiTest.moc"
