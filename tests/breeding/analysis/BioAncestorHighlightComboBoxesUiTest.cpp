// The combo box of the ancestor highlight modes.
#include "support/VorlinTestUi.h"

#include <QVBoxLayout>
#include <QWidget>

#include "breeding/analysis/BioAncestorHighlightComboBoxes.h"
#include "breeding/analysis/BioPedigreeAnalysisProgressDialog.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnProgressDialog.h"

// Qt Test runs each private slot as one case, and a slot ending in _data supplies the rows for the
// slot of the same name.
class CBioAncestorHighlightComboBoxesUiTest : public QObject
{
    Q_OBJECT
private slots:
    void everyMode();
    void modeListAndShortTexts();
    void valueHeldWithinModes_data();
    void valueHeldWithinModes();
    void indexOutsideRangeChangesNothing();
    void dataExchange();
    void shown();
    void progressDialogStopsComputation();
};

// With a null mode list the factory adds the three modes in enum order, and each item carries its
// mode's value as data, so index and mode agree here.
void CBioAncestorHighlightComboBoxesUiTest::everyMode()
{
    QScopedPointer<CCmnComboBox> combo(BioMakeAncestorHighlightComboBox(nullptr, QStringLiteral("Pedigree ")));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Pedigree No Highlight"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Pedigree Highlight Repeat Ancestors"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Pedigree Highlight Common Ancestors"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(combo->itemData(i).toInt(), i);
    // The drop-down is sized to show all three modes without scrolling.
    QCOMPARE(combo->maxVisibleItems(), 3);
    QVERIFY(combo->itemIcon(0).isNull());
}

void CBioAncestorHighlightComboBoxesUiTest::modeListAndShortTexts()
{
    // The list fixes both which modes appear and their order; Common comes first even though its
    // value is the highest.
    const QList<EBioAncestorHighlight> modes{BioAncestorHighlight_Common, BioAncestorHighlight_None};
    QScopedPointer<CCmnComboBox> combo(BioMakeAncestorHighlightComboBox(&modes, QStringLiteral("Highlight: ")));
    QCOMPARE(combo->count(), 2);
    // The leading string ends in a colon and the short mode words follow it, while everyMode with
    // "Pedigree " gets the long phrases.
    QCOMPARE(combo->itemText(0), QStringLiteral("Highlight: Common"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Highlight: None"));
    // Item data is the mode value, not the position: Common sits at index 0 but carries 2.
    QCOMPARE(combo->itemData(0).toInt(), 2);
    combo->setCurrentIndex(0);
    QCOMPARE(BioAncestorHighlightComboBoxValue(combo.data()), BioAncestorHighlight_Common);
}

void CBioAncestorHighlightComboBoxesUiTest::valueHeldWithinModes_data()
{
    // Each row pairs the data of a stray item with the mode it should read as: 7 is held to 2
    // (Common), -3 to 0 (None), and 1 passes through as Repeat.
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("mode");
    QTest::newRow("above the modes") << 7 << 2;
    QTest::newRow("negative") << -3 << 0;
    QTest::newRow("repeat") << 1 << 1;
}

void CBioAncestorHighlightComboBoxesUiTest::valueHeldWithinModes()
{
    QFETCH(int, data);
    QFETCH(int, mode);
    QScopedPointer<CCmnComboBox> combo(BioMakeAncestorHighlightComboBox());
    // The stray item goes after the three real modes, so count() - 1 selects it.
    combo->addItem(QStringLiteral("stray"), data);
    combo->setCurrentIndex(combo->count() - 1);
    QCOMPARE(int(BioAncestorHighlightComboBoxValue(combo.data())), mode);
    // With no current item, and also for a null combo box, the value falls back to None.
    combo->setCurrentIndex(-1);
    QCOMPARE(BioAncestorHighlightComboBoxValue(combo.data()), BioAncestorHighlight_None);
    QCOMPARE(BioAncestorHighlightComboBoxValue(nullptr), BioAncestorHighlight_None);
}

void CBioAncestorHighlightComboBoxesUiTest::indexOutsideRangeChangesNothing()
{
    QScopedPointer<CCmnComboBox> combo(BioMakeAncestorHighlightComboBox());
    // The setter takes an item index, not a mode; 3 and -1 lie outside the three items and leave
    // the selection at 2.
    BioSetAncestorHighlightComboBox(combo.data(), 2);
    QCOMPARE(combo->currentIndex(), 2);
    BioSetAncestorHighlightComboBox(combo.data(), 3);
    BioSetAncestorHighlightComboBox(combo.data(), -1);
    QCOMPARE(combo->currentIndex(), 2);
}

void CBioAncestorHighlightComboBoxesUiTest::dataExchange()
{
    // A subset in another order: exchanged by mode, not by position.
    const QList<EBioAncestorHighlight> modes{BioAncestorHighlight_Common, BioAncestorHighlight_Repeat};
    QScopedPointer<CCmnComboBox> combo(BioMakeAncestorHighlightComboBox(&modes));
    EBioAncestorHighlight mode = BioAncestorHighlight_Repeat;
    // A false flag loads the variable into the widget: Repeat is found at index 1 of {Common,
    // Repeat}.
    CCmnDataExchange load(false);
    QVERIFY(BioDxAncestorHighlightComboBox(load, mode, combo.data()));
    QCOMPARE(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    // A true flag saves the widget into the variable: index 0 of this list gives back Common.
    CCmnDataExchange save(true);
    QVERIFY(BioDxAncestorHighlightComboBox(save, mode, combo.data()));
    QCOMPARE(mode, BioAncestorHighlight_Common);
}

void CBioAncestorHighlightComboBoxesUiTest::shown()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The window is the parent and owns the combo box, so unlike the other cases no scoped pointer
    // deletes it.
    CCmnComboBox* combo = BioMakeAncestorHighlightComboBox(nullptr, QString(), &window);
    layout->addWidget(combo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(combo->isVisible());
    // The box must be at least as wide as the text of item 1, the Repeat mode.
    QVERIFY(combo->width() >= combo->fontMetrics().horizontalAdvance(combo->itemText(1)));
    QVERIFY(combo->height() > 0);
    const QImage grab = combo->grab().toImage();
    QVERIFY(!grab.isNull());
    // The scan stops at the first pixel that differs from the top-left corner; a uniformly
    // coloured grab means nothing was drawn and fails.
    const QRgb corner = grab.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < grab.height() && !varied; ++y)
        for (int x = 0; x < grab.width() && !varied; ++x)
            varied = grab.pixel(x, y) != corner;
    QVERIFY2(varied, "the combo box draws its text and frame");
}

void CBioAncestorHighlightComboBoxesUiTest::progressDialogStopsComputation()
{
    // 1,000 animals, each a daughter of the one before by the first animal.
    QVector<CBioPedigreeAnalysisRow> rows(1001);
    // Rows 0 to 2 stay default (no parents); row 3 is {1, 2} with F 0, row 4 is {1, 3} with 1/4,
    // row 5 is {1, 4} with 3/8.
    for (int k = 3; k <= 1000; ++k)
        rows[k] = {1, k - 1};
    // F gets 1001 slots, one per row, including row 0.
    QVector<double> F(rows.size());
    CCmnProgressDialog dialog;
    dialog.Init(QStringLiteral("Inbreeding"));
    // The dialog's value is read after the run, so its range has to cover the 1000 rows.
    dialog.SetPhaseMaximum(1000);
    // The adaptor goes where ComputeInbreeding takes its progress object and passes the reports on
    // to the dialog.
    CBioPedigreeAnalysisProgressDialog progress(&dialog);
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 1000, F.data(), nullptr, nullptr, &progress,
                                                    nullptr));
    QVERIFY(dialog.value() >= 100); // shown at the first hundred, then every 50 ms
    // A sire on generation after generation of his own daughters: 0, 1/4, 3/8, ...
    // on towards 1/2.
    QCOMPARE(F[5], 0.375);
    QVERIFY(qAbs(F[1000] - 0.5) < 1e-12);
    // Once the dialog is cancelled, the run's first report, at row 100, finds it and the second
    // call returns false.
    dialog.cancel();
    QVERIFY(!CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 1000, F.data(), nullptr, nullptr, &progress,
                                                     nullptr));
}

VORLIN_TEST_MAIN(CBioAncestorHighlightComboBoxesUiTest)
#include "BioAncestorHighlightComboBoxesUiTest.moc"
