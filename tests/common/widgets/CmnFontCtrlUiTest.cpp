// The font control: its combos by flags, reading and writing font texts, and that
// only the user's changes are announced.
#include "support/VorlinTestUi.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnFontDescription.h"

namespace
{
// The tests need this family installed; roundTrip checks that it has styles.
const QString Family = QStringLiteral("DejaVu Sans");

// The control provides a layout but no widget. Adding that layout under the host's layout parents
// the control's widgets to the host.
void Install(QWidget& host, CCmnFontCtrl& ctrl)
{
    auto* layout = new QVBoxLayout(&host);
    layout->addLayout(ctrl.Layout());
}
}

class CCmnFontCtrlUiTest : public QObject
{
    Q_OBJECT
private slots:
    void combosByFlags_data();
    void combosByFlags();
    void toolTips();
    void roundTrip();
    void sizeOnly();
    void loadEmitsNothing();
    void userChangesAreAnnounced();
    void unknownFace();
    void unsetStyleStaysUnset_data();
    void unsetStyleStaysUnset();
};

// Each row says which combos the flags create. The size unit label is expected with the size combo
// and checked through the same size column.
void CCmnFontCtrlUiTest::combosByFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("face");
    QTest::addColumn<bool>("size");
    QTest::addColumn<bool>("style");
    QTest::newRow("face and style") << 27 << true << false << true;
    QTest::newRow("size only") << 28 << false << true << false;
    QTest::newRow("all three") << 31 << true << true << true;
}

void CCmnFontCtrlUiTest::combosByFlags()
{
    QFETCH(int, flags);
    QWidget host;
    CCmnFontCtrl ctrl(&host, flags);
    Install(host, ctrl);
    QTEST(bool(ctrl.FaceCombo()), "face");
    QTEST(bool(ctrl.SizeCombo()), "size");
    QTEST(bool(ctrl.SizeUnitLabel()), "size");
    QTEST(bool(ctrl.StyleCombo()), "style");
    if (ctrl.SizeUnitLabel())
        QCOMPARE(ctrl.SizeUnitLabel()->text(), QStringLiteral(" pt "));
    QCOMPARE(ctrl.Layout()->contentsMargins(), QMargins());
    int expected = 0;
    // SizeCombo is counted twice, once for the combo and once for its unit label, because the
    // layout holds each widget directly and Widgets() lists the same ones.
    for (bool present : {bool(ctrl.FaceCombo()), bool(ctrl.SizeCombo()), bool(ctrl.SizeCombo()), bool(ctrl.StyleCombo())})
        expected += present;
    // Flag 8: no stretch after the widgets.
    QCOMPARE(ctrl.Layout()->count(), expected);
    QCOMPARE(ctrl.Widgets().size(), expected);
}

void CCmnFontCtrlUiTest::toolTips()
{
    QWidget host;
    // The third argument is the name put into each tooltip. With flags 7, the four widgets plus a
    // trailing stretch make a layout count of 5.
    CCmnFontCtrl ctrl(&host, 7, QStringLiteral("title"));
    Install(host, ctrl);
    QCOMPARE(ctrl.FaceCombo()->toolTip(), QStringLiteral("The title face"));
    QCOMPARE(ctrl.SizeCombo()->toolTip(), QStringLiteral("The title size (pts)"));
    QCOMPARE(ctrl.StyleCombo()->toolTip(), QStringLiteral("The title style"));
    // Without flag 8 the row ends in a stretch; flag 32 stacks two rows.
    QCOMPARE(ctrl.Layout()->count(), 5);
    QWidget other;
    // With 32 added, the control's layout holds two row layouts instead of the widgets.
    CCmnFontCtrl twoRows(&other, 7 | 32);
    Install(other, twoRows);
    QCOMPARE(twoRows.Layout()->count(), 2);
}

void CCmnFontCtrlUiTest::roundTrip()
{
    QFontDatabase database;
    // The family's last style is used, so the trip covers a style other than the first.
    const QStringList styles = database.styles(Family);
    QVERIFY(!styles.isEmpty());
    const QString style = styles.last();
    QWidget host;
    CCmnFontCtrl ctrl(&host, 31);
    Install(host, ctrl);
    // A font text has the form face;size;style.
    QString text = Family + QStringLiteral(";16;") + style;
    CCmnDataExchange load(false);
    QVERIFY(ctrl.DataExchange(load, text));
    QCOMPARE(ctrl.FaceCombo()->currentFont().family(), Family);
    QCOMPARE(ctrl.StyleCombo()->currentText(), style);
    QString saved;
    CCmnDataExchange save(true);
    QVERIFY(ctrl.DataExchange(save, saved));
    QCOMPARE(saved.section(';', 0, 0), Family);
    QCOMPARE(saved.section(';', 2, 2), style);
    // Size 16 is checked only when the size list holds it.
    if (ctrl.SizeCombo()->findText("16") >= 0)
        QCOMPARE(saved.section(';', 1, 1), QStringLiteral("16"));
}

void CCmnFontCtrlUiTest::sizeOnly()
{
    QWidget host;
    CCmnFontCtrl ctrl(&host, 28);
    Install(host, ctrl);
    // A text with empty face and style fields is read back with those fields still empty. The size
    // list is QFontDatabase::standardSizes, and the size combo can be edited.
    ctrl.SetFontText(QStringLiteral(";12;"));
    QCOMPARE(ctrl.SizeCombo()->count(), QFontDatabase::standardSizes().size());
    QVERIFY(ctrl.SizeCombo()->isEditable());
    QCOMPARE(ctrl.SizeCombo()->currentText(), QStringLiteral("12"));
    // A typed size is taken; a text that is not a number is size 0.
    ctrl.SizeCombo()->setEditText(QStringLiteral("13"));
    QString text;
    ctrl.GetFontText(&text);
    QCOMPARE(text, QStringLiteral(";13;"));
    ctrl.SizeCombo()->setEditText(QStringLiteral("big"));
    ctrl.GetFontText(&text);
    QCOMPARE(text, QStringLiteral(";0;"));
    // A null output pointer is accepted.
    ctrl.GetFontText(nullptr);
}

void CCmnFontCtrlUiTest::loadEmitsNothing()
{
    QWidget host;
    CCmnFontCtrl ctrl(&host, 31);
    Install(host, ctrl);
    // Setting the font text from code must emit nothing, even when the face changes.
    QSignalSpy spy(&ctrl, &CCmnFontCtrl::SignalFontChanged);
    ctrl.SetFontText(Family + QStringLiteral(";10;"));
    ctrl.SetFontText(QStringLiteral("DejaVu Serif;20;"));
    QCOMPARE(spy.count(), 0);
}

void CCmnFontCtrlUiTest::userChangesAreAnnounced()
{
    QWidget host;
    CCmnFontCtrl ctrl(&host, 31);
    Install(host, ctrl);
    ctrl.SetFontText(Family + QStringLiteral(";12;"));
    QSignalSpy spy(&ctrl, &CCmnFontCtrl::SignalFontChanged);
    // A change made through a combo, as a user would make it, emits the signal once.
    ctrl.SizeCombo()->setCurrentIndex(0);
    QCOMPARE(spy.count(), 1);
    // A new face refills the styles and sizes and announces the change once.
    ctrl.FaceCombo()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
    QCOMPARE(spy.count(), 2);
    QVERIFY(ctrl.StyleCombo()->count() > 0);
    QVERIFY(ctrl.SizeCombo()->count() > 0);
}

void CCmnFontCtrlUiTest::unknownFace()
{
    QWidget host;
    CCmnFontCtrl ctrl(&host, 31);
    Install(host, ctrl);
    // An unknown face still leaves some family in the face combo and fills the size and style
    // combos.
    ctrl.SetFontText(QStringLiteral("No Such Face At All;12;Bold"));
    QVERIFY(!ctrl.FaceCombo()->currentFont().family().isEmpty());
    QVERIFY(ctrl.SizeCombo()->count() > 0);
    QVERIFY(ctrl.StyleCombo()->count() > 0);
}

void CCmnFontCtrlUiTest::unsetStyleStaysUnset_data()
{
    // given is the font text loaded, and shownStyle is the style combo's text afterwards; item 0
    // is always "Default".
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shownStyle");
    QTest::newRow("no style") << Family + QStringLiteral(";12;") << QStringLiteral("Default");
    QTest::newRow("no face and no style") << QStringLiteral(";12;") << QStringLiteral("Default");
    QTest::newRow("a style") << Family + QStringLiteral(";12;Bold") << QStringLiteral("Bold");
}

// A font text without a style shows "Default" and stays without one when the user
// changes only the size or the face; a style given is shown and kept.
void CCmnFontCtrlUiTest::unsetStyleStaysUnset()
{
    QFETCH(QString, given);
    QFETCH(QString, shownStyle);
    QWidget host;
    CCmnFontCtrl ctrl(&host, 31);
    Install(host, ctrl);
    ctrl.SetFontText(given);
    QCOMPARE(ctrl.StyleCombo()->itemText(0), QStringLiteral("Default"));
    QCOMPARE(ctrl.StyleCombo()->currentText(), shownStyle);
    // This style is empty for the first two rows and "Bold" for the third.
    const QString style = CCmnFontDescription(given).style;

    // Changing only the size keeps the style field exactly as given.
    ctrl.SizeCombo()->setCurrentIndex(ctrl.SizeCombo()->findText(QStringLiteral("14")));
    QString text;
    ctrl.GetFontText(&text);
    QCOMPARE(text.section(QLatin1Char(';'), 1), QStringLiteral("14;") + style);

    // Changing the face, which refills the styles, still keeps the style field.
    ctrl.FaceCombo()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
    ctrl.GetFontText(&text);
    QCOMPARE(text.section(QLatin1Char(';'), 2), style);

    // The user may choose a style and go back to none.
    ctrl.StyleCombo()->setCurrentIndex(ctrl.StyleCombo()->count() - 1);
    ctrl.GetFontText(&text);
    QVERIFY(!text.section(QLatin1Char(';'), 2).isEmpty());
    ctrl.StyleCombo()->setCurrentIndex(0);
    ctrl.GetFontText(&text);
    QCOMPARE(text.section(QLatin1Char(';'), 2), QString());
}

VORLIN_TEST_MAIN(CCmnFontCtrlUiTest)
#include "CmnFontCtrlUiTest.moc"
