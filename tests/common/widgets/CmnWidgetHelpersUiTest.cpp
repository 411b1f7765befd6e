// Spin-box, tool-button, splitter, paper-size, picture-file and placeholder
// helpers, and the Return-key eater.
#include "support/VorlinTestUi.h"

#include <QDataStream>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>

#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnKeyEventEater.h"
#include "common/widgets/CmnKitTexts.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnToolButton.h"
#include "common/widgets/CmnWidgetHelpers.h"

namespace
{
// A splitter's state as the toolkit stores it, with the given pane sizes; cut short,
// it ends after them.
QByteArray SplitterState(const QList<int>& sizes, Qt::Orientation orientation = Qt::Horizontal, bool fWhole = true)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    // QDataStream writes the size list as a count followed by each value, so a list of n sizes
    // becomes n + 1 numbers after the leading pair.
    stream << qint32(0xff) << qint32(1) << sizes;
    // With fWhole false the stream ends right after the sizes, giving a state cut short.
    if (fWhole)
        stream << true << qint32(5) << true << qint32(orientation) << false;
    return state;
}

// A list and a chart side by side, laid out 400 pixels wide.
void SetUpPanes(QSplitter& splitter)
{
    splitter.addWidget(new QLabel(QStringLiteral("list")));
    splitter.addWidget(new QLabel(QStringLiteral("the chart beside it")));
    splitter.resize(400, 100);
    // The sizes are set after the resize so that both panes start at 300 and 100 rather than at
    // the splitter's own split.
    splitter.setSizes({300, 100});
}
} // namespace

class CCmnWidgetHelpersUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void plainSpinBox();
    void percentSpinBox();
    void emSpinBox();
    void lengthSpinBox_data();
    void lengthSpinBox();
    void splitterState();
    void splitterStatePanes_data();
    void splitterStatePanes();
    void toolButton();
    void paperSizes_data();
    void paperSizes();
    void imageFilter();
    void picturesFolder();
    void bracketNames_data();
    void bracketNames();
    void keyEater();
};

void CCmnWidgetHelpersUiTest::initTestCase()
{
    // These names give each default-constructed QSettings below one shared store, which the
    // splitter tests write and read back.
    QCoreApplication::setOrganizationName(QStringLiteral("VorlinTest"));
    QCoreApplication::setApplicationName(QStringLiteral("WidgetHelpers"));
}

void CCmnWidgetHelpersUiTest::plainSpinBox()
{
    // CmnMakeSpinBox gives a spin box without a parent, so the scoped pointer owns and deletes it.
    QScopedPointer<CCmnSpinBox> spin(CmnMakeSpinBox(1, 6));
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 6);
    QCOMPARE(spin->singleStep(), 1);
    QVERIFY(!spin->parentWidget());
}

void CCmnWidgetHelpersUiTest::percentSpinBox()
{
    QWidget parent;
    // The range 0 to 1 and the step 0.01 show as 0 to 100 and 1: each is multiplied by 100, under
    // a "%" suffix.
    CCmnDoubleSpinBox* spin = CmnMakePercentSpinBox(0, &parent, 0.01, 0, 1);
    QCOMPARE(spin->parentWidget(), &parent);
    QCOMPARE(spin->minimum(), 0.0);
    QCOMPARE(spin->maximum(), 100.0);
    QCOMPARE(spin->singleStep(), 1.0);
    QCOMPARE(spin->decimals(), 0);
    QCOMPARE(spin->suffix(), QStringLiteral("%"));
}

void CCmnWidgetHelpersUiTest::emSpinBox()
{
    // The arguments appear as decimals 2, minimum 0.5, maximum 4 and step 0.25, as the checks
    // below read them back.
    QScopedPointer<CCmnDoubleSpinBox> spin(CmnMakeEmSpinBox(2, 0.5, 4, 0.25));
    QCOMPARE(spin->suffix(), QStringLiteral("em"));
    QCOMPARE(spin->minimum(), 0.5);
    QCOMPARE(spin->maximum(), 4.0);
    QCOMPARE(spin->singleStep(), 0.25);
    QCOMPARE(spin->decimals(), 2);
}

void CCmnWidgetHelpersUiTest::lengthSpinBox_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("expectedMinimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("millimetre defaults") << 2 << -1.0 << 0.0 << 1000.0 << 2.5 << 1 << QStringLiteral("mm");
    QTest::newRow("centimetre defaults") << 1 << -1.0 << 0.0 << 100.0 << 0.25 << 2 << QStringLiteral("cm");
    QTest::newRow("inch defaults") << 0 << -1.0 << 0.0 << 50.0 << 0.1 << 3 << QStringLiteral("in");
    QTest::newRow("other unit defaults") << 9 << -1.0 << 0.0 << 50.0 << 0.1 << 3 << QStringLiteral("??");
    QTest::newRow("given values") << 2 << 0.0 << 0.0 << 20.0 << 0.5 << 2 << QStringLiteral("mm");
}

void CCmnWidgetHelpersUiTest::lengthSpinBox()
{
    QFETCH(int, unit);
    QFETCH(double, minimum);
    QFETCH(double, expectedMinimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(QString, suffix);
    QDoubleSpinBox spin;
    // Whatever maximum, step and decimals are passed, a negative minimum takes the defaults.
    CmnSetUpLengthSpinBox(&spin, ECmnMeasurementUnit(unit), minimum < 0 ? 5 : decimals, minimum,
                          minimum < 0 ? 7.0 : maximum, minimum < 0 ? 3.0 : step);
    // With a negative minimum, the defaults must replace the 5, 7.0 and 3.0 passed, and the
    // minimum becomes 0.
    QCOMPARE(spin.minimum(), expectedMinimum);
    QCOMPARE(spin.maximum(), maximum);
    QCOMPARE(spin.singleStep(), step);
    QCOMPARE(spin.decimals(), decimals);
    QCOMPARE(spin.suffix(), suffix);
}

void CCmnWidgetHelpersUiTest::splitterState()
{
    const QString key = QStringLiteral("recordselect/splitterstate");
    QSplitter splitter;
    splitter.addWidget(new QLabel(QStringLiteral("left")));
    splitter.addWidget(new QLabel(QStringLiteral("right")));
    splitter.resize(400, 100);
    splitter.setSizes({100, 300});
    const QByteArray before = splitter.saveState();
    CmnRestoreSplitterState(&splitter, key); // never stored: unchanged
    QCOMPARE(splitter.saveState(), before);
    CmnSaveSplitterState(&splitter, key);
    // The saved setting holds the splitter's saveState bytes as they are.
    QCOMPARE(QSettings().value(key).toByteArray(), before);
    splitter.setSizes({300, 100});
    CmnRestoreSplitterState(&splitter, key);
    // Restoring undoes the change to 300 and 100 and brings back the stored 100 and 300.
    QCOMPARE(splitter.saveState(), before);
    // A null splitter is ignored on both save and restore.
    CmnSaveSplitterState(nullptr, key);
    CmnRestoreSplitterState(nullptr, key);

    // A splitter never laid out (its window closed before it showed one) keeps what
    // was stored, and a state without sizes stored before is not restored: either
    // would close the panes on the next opening.
    {
        QSplitter unshown;
        unshown.addWidget(new QLabel(QStringLiteral("list")));
        unshown.addWidget(new QLabel(QStringLiteral("chart")));
        CmnSaveSplitterState(&unshown, key);
        // Saving the splitter that was never laid out must leave the stored 100 and 300 in place.
        QCOMPARE(QSettings().value(key).toByteArray(), before);
        // That splitter's state is stored directly, so the restore below meets a state with no
        // sizes laid out.
        QSettings().setValue(key, unshown.saveState());
    }
    splitter.setSizes({300, 100});
    const QByteArray kept = splitter.saveState();
    CmnRestoreSplitterState(&splitter, key);
    // The stored state is refused and the splitter keeps its 300 and 100.
    QCOMPARE(splitter.saveState(), kept);
    // Cut short, sizes of -1, and a count of panes no splitter has.
    const QList<QByteArray> broken{QByteArray::fromHex("000000ff0000"),
                                   QByteArray::fromHex("000000ff0000000100000002ffffffffffffffff"),
                                   QByteArray::fromHex("000000ff000000017fffffff00000064")};
    // Each malformed state must be refused with the splitter left as it was.
    for (const QByteArray& state : broken)
    {
        QSettings().setValue(key, state);
        CmnRestoreSplitterState(&splitter, key);
        QCOMPARE(splitter.saveState(), kept);
    }
}

void CCmnWidgetHelpersUiTest::splitterStatePanes_data()
{
    QTest::addColumn<QByteArray>("state");
    // What the two panes get, -1 for the size a pane asks for; none: the splitter
    // stays as it was.
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("as many panes") << SplitterState({100, 300}) << QList<int>{100, 300};
    // Sizes beyond the splitter's panes are dropped, and the panes it has take the first ones.
    QTest::newRow("a pane more") << SplitterState({100, 200, 100}) << QList<int>{100, 200};
    // A pane with no stored size gets the width its size hint asks for.
    QTest::newRow("a pane fewer") << SplitterState({150}) << QList<int>{150, -1};
    QTest::newRow("every pane closed") << SplitterState({0, 0}) << QList<int>();
    // Only the sizes of panes the splitter has count: both are 0 here, so the state is refused
    // although a third size is not.
    QTest::newRow("every pane there is closed") << SplitterState({0, 0, 300}) << QList<int>();
    QTest::newRow("a pane fewer, closed") << SplitterState({0}) << QList<int>();
    QTest::newRow("cut short after the sizes") << SplitterState({100, 300}, Qt::Horizontal, false) << QList<int>();
    // A state for the other orientation is refused, so the splitter stays horizontal with its
    // sizes.
    QTest::newRow("the other orientation") << SplitterState({100, 300}, Qt::Vertical) << QList<int>();
}

void CCmnWidgetHelpersUiTest::splitterStatePanes()
{
    QFETCH(QByteArray, state);
    QFETCH(QList<int>, sizes);
    const QString key = QStringLiteral("panes/splitterstate");
    QSplitter splitter;
    SetUpPanes(splitter);
    const QByteArray before = splitter.saveState();
    QSettings().setValue(key, state);
    CmnRestoreSplitterState(&splitter, key);
    // No row may turn the splitter, including the vertical state, which is refused.
    QCOMPARE(splitter.orientation(), Qt::Horizontal);
    if (sizes.isEmpty())
    {
        // A refused state leaves the saved bytes exactly as before the restore.
        QCOMPARE(splitter.saveState(), before);
        return;
    }
    // As the state of just those sizes gives them.
    for (int i = 0; i < sizes.size(); ++i)
        if (sizes[i] < 0)
            sizes[i] = splitter.widget(i)->sizeHint().width();
    QSplitter expected;
    SetUpPanes(expected);
    // A second splitter laid out the same way takes the expected sizes through the toolkit's own
    // restore. The comparison then holds whatever the toolkit makes of those sizes at 400 pixels.
    QVERIFY(expected.restoreState(SplitterState(sizes)));
    QCOMPARE(splitter.sizes(), expected.sizes());
    // Even the pane that had no stored size must stay open.
    QVERIFY2(splitter.sizes().last() > 0, "the pane is closed");
}

void CCmnWidgetHelpersUiTest::toolButton()
{
    QWidget parent;
    // The two true arguments show up below as a checkable button and an auto-repeating one.
    // Auto-repeat comes with both its delay and interval at 200 milliseconds.
    CCmnToolButton* button = CmnMakeToolButton(QStringLiteral(":/cmn/toolbuttons/print"), QSize(24, 24),
                                               QStringLiteral("Print"), true, true, &parent);
    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(button->toolTip(), QStringLiteral("Print"));
    QVERIFY(button->isCheckable());
    QVERIFY(button->autoRepeat());
    QCOMPARE(button->autoRepeatInterval(), 200);
    QCOMPARE(button->autoRepeatDelay(), 200);
    QCOMPARE(button->iconSize(), QSize(24, 24));
    // With both flags false the button neither repeats nor checks.
    CCmnToolButton* plain = CmnMakeToolButton(QStringLiteral(":/cmn/toolbuttons/floppydisk"), QSize(32, 32),
                                              QString(), false, false, &parent);
    QVERIFY(!plain->autoRepeat());
    QVERIFY(!plain->isCheckable());
}

void CCmnWidgetHelpersUiTest::paperSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("dimensions");
    QTest::addColumn<QString>("text");
    // Metric sizes show millimetres, and Letter shows inches. Ledger and Tabloid show millimetres
    // to one decimal. Custom and Unknown show no dimensions, and a negative size gives Unknown.
    QTest::newRow("A4") << 0 << true << QStringLiteral("A4 (210 x 297mm)");
    QTest::newRow("Letter") << 2 << true << QStringLiteral("Letter (8.5 x 11in)");
    QTest::newRow("Letter plain") << 2 << false << QStringLiteral("Letter");
    QTest::newRow("B10") << 16 << true << QStringLiteral("B10 (31 x 44mm)");
    QTest::newRow("B9") << 23 << true << QStringLiteral("B9 (44 x 62mm)");
    QTest::newRow("envelope") << 25 << true << QStringLiteral("U.S. Common 10 Envelope (105 x 241mm)");
    QTest::newRow("Ledger") << 28 << true << QStringLiteral("Ledger (431.8 x 279.4mm)");
    QTest::newRow("Tabloid") << 29 << true << QStringLiteral("Tabloid (279.4 x 431.8mm)");
    QTest::newRow("Custom") << 30 << true << QStringLiteral("Custom");
    QTest::newRow("Unknown") << 31 << true << QStringLiteral("Unknown");
    QTest::newRow("negative") << -1 << false << QStringLiteral("Unknown");
}

void CCmnWidgetHelpersUiTest::paperSizes()
{
    QFETCH(int, size);
    QFETCH(bool, dimensions);
    QFETCH(QString, text);
    QCOMPARE(CmnPaperSizeText(size, dimensions), text);
}

void CCmnWidgetHelpersUiTest::imageFilter()
{
    // The extensions given become "*." patterns joined by spaces inside "Images (...)".
    QCOMPARE(CmnImageFileFilter({"bmp", "png"}), QStringLiteral("Images (*.bmp *.png)"));
    const QString all = CmnOpenImageFileFilter();
    // Only the shape of the full open filter is checked, with *.png among its patterns.
    QVERIFY(all.startsWith(QStringLiteral("Images (*.")));
    QVERIFY(all.contains(QStringLiteral("*.png")));
    QVERIFY(all.endsWith(QLatin1Char(')')));
}

void CCmnWidgetHelpersUiTest::picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(pictures).removeRecursively();
    QDir(documents).removeRecursively();
    // With both folders removed the helper falls back to the home folder. Creating Documents makes
    // that the answer, and creating Pictures then takes precedence over it.
    QCOMPARE(CmnDefaultPicturesFolder(), QDir::homePath());
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(CmnDefaultPicturesFolder(), documents);
    QVERIFY(QDir().mkpath(pictures));
    QCOMPARE(CmnDefaultPicturesFolder(), pictures);
}

void CCmnWidgetHelpersUiTest::bracketNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // An unclosed bracket at the end, like an unknown name such as "z", is replaced by "!!". A
    // repeated name is replaced each time.
    QTest::newRow("open bracket at the end") << QStringLiteral("a[x]b[y") << QStringLiteral("a1b!!");
    QTest::newRow("missing name") << QStringLiteral("[z]") << QStringLiteral("!!");
    QTest::newRow("no brackets") << QStringLiteral("plain text") << QStringLiteral("plain text");
    QTest::newRow("empty name") << QStringLiteral("a[]b") << QStringLiteral("aEb");
    QTest::newRow("two") << QStringLiteral("[x][x]") << QStringLiteral("11");
}

void CCmnWidgetHelpersUiTest::bracketNames()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    // The entry under an empty key is what "[]" turns into.
    const QHash<QString, QString> values = {{QStringLiteral("x"), QStringLiteral("1")}, {QString(), QStringLiteral("E")}};
    QCOMPARE(CmnSubstituteBracketNames(text, values), result);
}

void CCmnWidgetHelpersUiTest::keyEater()
{
    QLineEdit edit;
    CCmnKeyEventEater eater;
    // The eater acts on Return unless told another key.
    QCOMPARE(eater.m_nKey, int(Qt::Key_Return));
    edit.installEventFilter(&eater);
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QEvent focus(QEvent::FocusIn);
    // A new eater is inactive and lets Return through.
    QVERIFY(!eater.eventFilter(&edit, &ret)); // inactive: Return goes through
    eater.m_fActive = true;
    QVERIFY(eater.eventFilter(&edit, &ret));
    // Once active it eats only its key: other keys and non-key events such as focus changes pass
    // on.
    QVERIFY(!eater.eventFilter(&edit, &letter));
    QVERIFY(!eater.eventFilter(&edit, &focus));
}

VORLIN_TEST_MAIN(CCmnWidgetHelpersUiTest)
#include "CmnWidgetHelpersUiTest.moc"
