// The save-image parameters dialog: presets completed, units converted both ways
// with the pixel summary, the aspect-ratio lock, the quality texts, the titles
// of the modes, the pixel size handed back, and sizes refused by the picture's limits
// in the unit shown, naming the box typed into.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>

#include "common/printing/CmnSaveImageParamsDialog.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnSlider.h"

class CCmnSaveImageParamsDialogUiTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingPresetGivesDefaults();
    void presetSide_data();
    void presetSide();
    void unitSwitchConvertsAndSummarises();
    void unlockedEditsLeaveTheOtherSide();
    void qualityTexts_data();
    void qualityTexts();
    void titlesAndRowsByMode_data();
    void titlesAndRowsByMode();
    void pixelSizeOfPhysicalUnits();
    void decimalPointInAnyLocale();
    void outOfRangeKeepsTheDialogOpen();
    void typedNumbers_data();
    void typedNumbers();
    void pictureLimits_data();
    void pictureLimits();
};

namespace
{
// Returns the combo index whose item data equals the unit value, or -1 if none does;
// setCurrentIndex(-1) would then clear the selection.
int UnitIndex(QComboBox* box, int unit)
{
    return box->findData(unit);
}
}

void CCmnSaveImageParamsDialogUiTest::nothingPresetGivesDefaults()
{
    // The callback given to Then runs while exec() has the dialog open; what it returns is what
    // exec() hands back.
    CTestDialogDriver driver;
    QString width, height, summary, quality;
    bool fLocked = false;
    // Widget texts are captured by reference inside the callback, while the dialog is still open;
    // after exec only the members and pixel getters are checked.
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        width = dialog.WidthEdit()->text();
        height = dialog.HeightEdit()->text();
        summary = dialog.SummaryLabel()->text();
        quality = dialog.QualityLabel()->text();
        fLocked = dialog.LockCheckBox()->isChecked();
        return CTestDialogDriver::Accept(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(width, QStringLiteral("1024"));
    QCOMPARE(height, QStringLiteral("768"));
    // With pixels shown the summary is just "dpi"; the pixel count in brackets appears only in a
    // physical unit, as the unit switch test shows.
    QCOMPARE(summary, QStringLiteral("dpi"));
    QCOMPARE(quality, QStringLiteral("Default image quality"));
    QVERIFY(fLocked);
    QCOMPARE(dialog.m_nResolution, 300);
    QCOMPARE(dialog.m_nQuality, 75);
    QCOMPARE(dialog.PixelWidth(), 1024);
    QCOMPARE(dialog.PixelHeight(), 768);
}

void CCmnSaveImageParamsDialogUiTest::presetSide_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("fWidth");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");
    // The chart presets 1024 on the longer side of the page.
    QTest::newRow("landscape 3000x2000") << 1.5 << true << 1024 << 683;
    // Portrait: 1024 × 2/3 = 682.67, which rounds to 683, so the derived side is rounded to the
    // nearest pixel.
    QTest::newRow("portrait 2000x3000") << 2.0 / 3.0 << false << 683 << 1024;
    QTest::newRow("square") << 1.0 << false << 1024 << 1024;
}

void CCmnSaveImageParamsDialogUiTest::presetSide()
{
    QFETCH(double, ratio);
    QFETCH(bool, fWidth);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);
    CTestDialogDriver driver;
    QString shown;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        shown = dialog.WidthEdit()->text() + QLatin1Char('x') + dialog.HeightEdit()->text();
        return CTestDialogDriver::Accept(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    // The ratio is width over height: with 1.5 and a width of 1024 the height comes out as 1024 /
    // 1.5 = 682.67, shown as 683.
    dialog.m_aspectRatio = ratio;
    (fWidth ? dialog.m_width : dialog.m_height) = 1024.0;
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(shown, QStringLiteral("%1x%2").arg(expectedWidth).arg(expectedHeight));
    QCOMPARE(dialog.PixelWidth(), expectedWidth);
    QCOMPARE(dialog.PixelHeight(), expectedHeight);
}

void CCmnSaveImageParamsDialogUiTest::unitSwitchConvertsAndSummarises()
{
    CTestDialogDriver driver;
    QStringList seen;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // Changing the width unit box also moves the height box to Inches. 1024 / 300 dpi gives
        // 3.413, and the height shows 2.276 (1024 / 1.5 / 300 = 2.2756), not 683 / 300 = 2.277, so
        // it is derived from the unrounded width.
        dialog.WidthUnitBox()->setCurrentIndex(UnitIndex(dialog.WidthUnitBox(), CCmnSaveImageParamsDialog::Inches));
        seen << dialog.WidthEdit()->text() << dialog.HeightEdit()->text() << dialog.SummaryLabel()->text()
             << dialog.HeightUnitBox()->currentText();
        // And back: the pixels come out as they went in.
        dialog.HeightUnitBox()->setCurrentIndex(UnitIndex(dialog.HeightUnitBox(), CCmnSaveImageParamsDialog::Pixels));
        seen << dialog.WidthEdit()->text() << dialog.HeightEdit()->text() << dialog.SummaryLabel()->text()
             << dialog.WidthUnitBox()->currentText();
        return CTestDialogDriver::Accept(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    dialog.m_aspectRatio = 1.5;
    dialog.m_width = 1024.0;
    QCOMPARE(dialog.exec(), 1);
    // The summary writes the pixel count with a group separator ("1,024"), while the edits show it
    // plain.
    QCOMPARE(seen, (QStringList{QStringLiteral("3.413"), QStringLiteral("2.276"),
                                QStringLiteral("dpi (1,024 x 683 pixels)"), QStringLiteral("Inches"),
                                QStringLiteral("1024"), QStringLiteral("683"), QStringLiteral("dpi"),
                                QStringLiteral("Pixels")}));
    // m_nUnit holds the last unit chosen, here the pixels picked on the height box.
    QCOMPARE(dialog.m_nUnit, int(CCmnSaveImageParamsDialog::Pixels));
}

void CCmnSaveImageParamsDialogUiTest::unlockedEditsLeaveTheOtherSide()
{
    CTestDialogDriver driver;
    QStringList seen;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // Width 600 px at ratio 2 gives a height of 300 px, which shows as 1.000 inches at the
        // default 300 dpi.
        dialog.WidthUnitBox()->setCurrentIndex(UnitIndex(dialog.WidthUnitBox(), CCmnSaveImageParamsDialog::Inches));
        dialog.LockCheckBox()->setChecked(false);
        const QString summary = dialog.SummaryLabel()->text();
        dialog.WidthEdit()->setText(QStringLiteral("5"));
        // With the lock off, typing 5 leaves the height at 1.000 and the summary text unchanged,
        // so the comparison is recorded as "1".
        seen << dialog.HeightEdit()->text() << QString::number(summary == dialog.SummaryLabel()->text());
        // Locking again derives the height from the width.
        dialog.LockCheckBox()->setChecked(true);
        seen << dialog.HeightEdit()->text();
        // Text that is no number leaves the other side alone.
        dialog.WidthEdit()->setText(QStringLiteral("abc"));
        seen << dialog.HeightEdit()->text();
        // Reject makes exec return 0, which the test checks.
        return CTestDialogDriver::Reject(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    dialog.m_aspectRatio = 2.0;
    dialog.m_width = 600.0;
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(seen, (QStringList{QStringLiteral("1.000"), QStringLiteral("1"), QStringLiteral("2.500"),
                                QStringLiteral("2.500")}));
}

void CCmnSaveImageParamsDialogUiTest::qualityTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("maximum") << 100 << QStringLiteral("Maximum image quality (largest file size)");
    QTest::newRow("default") << 75 << QStringLiteral("Default image quality");
    QTest::newRow("minimum") << 0 << QStringLiteral("Minimum image quality (smallest file size)");
    QTest::newRow("other") << 50 << QStringLiteral("50% image quality");
}

void CCmnSaveImageParamsDialogUiTest::qualityTexts()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    CTestDialogDriver driver;
    QString shown;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // The slider is first moved to another value, so setValue(value) is a real change that
        // updates the label. For 75, the default, it first goes to 10.
        dialog.QualitySlider()->setValue(value == 75 ? 10 : 75);
        dialog.QualitySlider()->setValue(value);
        shown = dialog.QualityLabel()->text();
        return CTestDialogDriver::Accept(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(shown, text);
    // On accept, m_nQuality takes the slider's value.
    QCOMPARE(dialog.m_nQuality, value);
}

void CCmnSaveImageParamsDialogUiTest::titlesAndRowsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("fSlider");
    QTest::addColumn<bool>("fUnitsEnabled");
    QTest::addColumn<bool>("fLockEnabled");
    // Mode bits: 0x10 alone, 0x20 alone and both together (0x30) all drop the slider, and the PDF
    // title wins when both are set. 0x6 keeps the image title but drops the slider and disables
    // the unit boxes and the lock.
    QTest::newRow("image") << 0x1 << QStringLiteral("Image File Parameters") << true << true << true;
    QTest::newRow("pdf") << 0x10 << QStringLiteral("PDF File Parameters") << false << true << true;
    QTest::newRow("postscript") << 0x20 << QStringLiteral("PostScript File Parameters") << false << true << true;
    QTest::newRow("pdf wins") << 0x30 << QStringLiteral("PDF File Parameters") << false << true << true;
    QTest::newRow("fixed") << 0x6 << QStringLiteral("Image File Parameters") << false << false << false;
}

void CCmnSaveImageParamsDialogUiTest::titlesAndRowsByMode()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(bool, fSlider);
    QFETCH(bool, fUnitsEnabled);
    QFETCH(bool, fLockEnabled);
    CCmnSaveImageParamsDialog dialog(mode);
    QCOMPARE(dialog.windowTitle(), title);
    // QualitySlider() returns null in the modes without a slider.
    QCOMPARE(dialog.QualitySlider() != nullptr, fSlider);
    QCOMPARE(dialog.WidthUnitBox()->isEnabled(), fUnitsEnabled);
    QCOMPARE(dialog.HeightUnitBox()->isEnabled(), fUnitsEnabled);
    QCOMPARE(dialog.LockCheckBox()->isEnabled(), fLockEnabled);
    if (!fSlider)
    {
        // Without the slider the quality is neither shown nor changed.
        CTestDialogDriver driver;
        driver.Then([](QDialog& d) { return CTestDialogDriver::Accept(d); });
        // Set before exec, the value is still 33 after OK, so accepting without a slider leaves
        // m_nQuality untouched.
        dialog.m_nQuality = 33;
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(dialog.m_nQuality, 33);
    }
}

void CCmnSaveImageParamsDialogUiTest::pixelSizeOfPhysicalUnits()
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // Unlocked, so the height typed below is not replaced from the width. 2 in × 300 = 600 px
        // and 1.5 in × 300 = 450 px.
        dialog.LockCheckBox()->setChecked(false);
        dialog.WidthUnitBox()->setCurrentIndex(UnitIndex(dialog.WidthUnitBox(), CCmnSaveImageParamsDialog::Inches));
        dialog.WidthEdit()->setText(QStringLiteral("2"));
        dialog.HeightEdit()->setText(QStringLiteral("1.5"));
        dialog.ResolutionEdit()->setText(QStringLiteral("300"));
        return CTestDialogDriver::Accept(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(dialog.m_nUnit, int(CCmnSaveImageParamsDialog::Inches));
    QCOMPARE(dialog.PixelWidth(), 600);
    QCOMPARE(dialog.PixelHeight(), 450);
    // 25.4 mm is one inch, which is 72 points; the resolution plays no part in converting between
    // physical units.
    QCOMPARE(CCmnSaveImageParamsDialog::ConvertUnits(25.4, CCmnSaveImageParamsDialog::Millimeters,
                                                     CCmnSaveImageParamsDialog::Points, 300),
             72.0);
    // A resolution below 1 counts as 1 when pixels become inches.
    QCOMPARE(CCmnSaveImageParamsDialog::ConvertUnits(10, CCmnSaveImageParamsDialog::Pixels,
                                                     CCmnSaveImageParamsDialog::Inches, 0),
             10.0);
}

void CCmnSaveImageParamsDialogUiTest::decimalPointInAnyLocale()
{
    // A user whose locale writes decimal commas types sizes as they are shown.
    const QLocale saved;
    // The saved locale is restored straight after exec and before any QCOMPARE, since a failing
    // compare returns early and would leave French as the default for later tests.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CTestMessageBoxAnswerer answerer; // a refused size would be reported
    CTestDialogDriver driver;
    QString typed;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        dialog.LockCheckBox()->setChecked(false);
        dialog.WidthUnitBox()->setCurrentIndex(UnitIndex(dialog.WidthUnitBox(), CCmnSaveImageParamsDialog::Inches));
        dialog.WidthEdit()->clear();
        // keyClicks types one character at a time, so any validator on the edit would get the
        // chance to refuse the point.
        QTest::keyClicks(dialog.WidthEdit(), QStringLiteral("2.5"));
        dialog.HeightEdit()->clear();
        QTest::keyClicks(dialog.HeightEdit(), QStringLiteral("1.5"));
        dialog.ResolutionEdit()->clear();
        QTest::keyClicks(dialog.ResolutionEdit(), QStringLiteral("1200"));
        typed = dialog.WidthEdit()->text() + QLatin1Char(' ') + dialog.HeightEdit()->text() + QLatin1Char(' ')
                + dialog.ResolutionEdit()->text();
        return CTestDialogDriver::Accept(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    const int result = dialog.exec();
    QLocale::setDefault(saved);
    QCOMPARE(typed, QStringLiteral("2.5 1.5 1200"));
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(result, 1);
    // 2.5 in × 1200 dpi = 3000 px and 1.5 in × 1200 = 1800 px.
    QCOMPARE(dialog.PixelWidth(), 3000);
    QCOMPARE(dialog.PixelHeight(), 1800);
}

void CCmnSaveImageParamsDialogUiTest::outOfRangeKeepsTheDialogOpen()
{
    CTestMessageBoxAnswerer answerer;
    // Two answers are queued, one for each refusal box the callback provokes.
    answerer.Answer(QMessageBox::Ok);
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    QList<int> results;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // An empty width is refused, so Accept returns 0 and the dialog stays open.
        dialog.WidthEdit()->setText(QString());
        results << CTestDialogDriver::Accept(d);
        dialog.WidthEdit()->setText(QStringLiteral("800"));
        // A resolution of 50 is refused, since the resolution's minimum is 72 (see typedNumbers).
        dialog.ResolutionEdit()->setText(QStringLiteral("50"));
        results << CTestDialogDriver::Accept(d);
        dialog.ResolutionEdit()->setText(QStringLiteral("96"));
        results << CTestDialogDriver::Accept(d);
        // The callback returns the last result, so exec returns the 1 from the final, successful
        // Accept.
        return results.last();
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(results, (QList<int>{0, 0, 1}));
    QCOMPARE(answerer.shown.size(), 2);
    QCOMPARE(dialog.m_nResolution, 96);
    QCOMPARE(dialog.PixelWidth(), 800);
    // The locked default ratio 1024:768 gives 800 × 768 / 1024 = 600.
    QCOMPARE(dialog.PixelHeight(), 600);
}

void CCmnSaveImageParamsDialogUiTest::typedNumbers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    // Empty when OK takes the text: the number the dialog then holds.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<double>("number");

    // The row "twenty" is swapped for this twenty-digit string, so the row name stays short.
    const QString twenty = QStringLiteral("12345678901234567890");
    const QString notWhole = QStringLiteral("Please enter a whole number in the 'Resolution' box");
    const QString notNumber = QStringLiteral("Please enter a number in the 'Width' box");
    const int px = CCmnSaveImageParamsDialog::Pixels;
    const int in = CCmnSaveImageParamsDialog::Inches;
    // Each row gives the outcome for the Resolution box and for the Width box, in pixels: either
    // the refusal text or "=" followed by the number taken.
    const struct
    {
        const char* typed;
        QString resolution; // the refusal, or "=N"
        QString width;
    } rows[] = {
        {"2,5", notWhole, notNumber},
        {"5,", notWhole, notNumber},
        {",5", notWhole, notNumber},
        {"1,000", "=1000", "=1000"},
        {"1,0,0", notWhole, notNumber},
        {"10.0", notWhole, "=10"},
        {"1e3", notWhole, notNumber},
        {"0x10", notWhole, notNumber},
        {"\u0663", "Minimum value 72 expected in the 'Resolution' box", "=3"},
        {"twenty", "Maximum value 1200 expected in the 'Resolution' box",
         "Please enter at most 10000 in the 'Width' box"},
        {"nan", notWhole, notNumber},
        {"", "A value is required in the 'Resolution' box", "A value is required in the 'Width' box"},
        {"1a", notWhole, notNumber},
    };
    for (const auto& row : rows)
    {
        QString typed = QString::fromUtf8(row.typed);
        if (typed == QLatin1String("twenty"))
            typed = twenty;
        // Each row produces two data rows, one per box, named like "Resolution 2,5".
        for (const auto& [box, outcome] : {std::make_pair(QStringLiteral("Resolution"), row.resolution),
                                           std::make_pair(QStringLiteral("Width"), row.width)})
        {
            const bool fTaken = outcome.startsWith(QLatin1Char('='));
            QTest::addRow("%s %s", qPrintable(box), row.typed)
                << box << px << typed << (fTaken ? QString() : outcome) << (fTaken ? outcome.mid(1).toDouble() : 0.0);
        }
    }
    // In inches a comma is no decimal point, and the three decimals the box shows
    // are taken as they are typed.
    QTest::newRow("Width in inches 2,5") << QStringLiteral("Width") << in << QStringLiteral("2,5") << notNumber << 0.0;
    // Unlike the pixel row "1,000", which is read as 1000, "2,5" in inches is refused outright.
    QTest::newRow("Width in inches 3.413") << QStringLiteral("Width") << in << QStringLiteral("3.413") << QString()
                                           << 3.413;
    // A picture has no fraction of a pixel; a whole number written with a point is one.
    const QString notWholeWidth = QStringLiteral("Please enter a whole number in the 'Width' box");
    QTest::newRow("Width 2.5 pixels") << QStringLiteral("Width") << px << QStringLiteral("2.5") << notWholeWidth
                                      << 0.0;
    QTest::newRow("Width 2.125 pixels") << QStringLiteral("Width") << px << QStringLiteral("2.125") << notWholeWidth
                                        << 0.0;
    QTest::newRow("Width 1,000.5 pixels") << QStringLiteral("Width") << px << QStringLiteral("1,000.5")
                                          << notWholeWidth << 0.0;
    QTest::newRow("Width 0.5 pixels") << QStringLiteral("Width") << px << QStringLiteral("0.5") << notWholeWidth
                                      << 0.0;
    QTest::newRow("Height 2.5 pixels") << QStringLiteral("Height") << px << QStringLiteral("2.5")
                                       << QStringLiteral("Please enter a whole number in the 'Height' box") << 0.0;
    // A whole pixel height is taken as it is.
    QTest::newRow("Height 3 pixels") << QStringLiteral("Height") << px << QStringLiteral("3") << QString() << 3.0;
}

void CCmnSaveImageParamsDialogUiTest::typedNumbers()
{
    QFETCH(QString, box);
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(double, number);
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;
    QString kept;
    QString focused;
    int result = -1;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // Only the width unit box is set, because it also moves the height box.
        dialog.WidthUnitBox()->setCurrentIndex(UnitIndex(dialog.WidthUnitBox(), unit));
        QLineEdit* edit = box == QLatin1String("Width")    ? dialog.WidthEdit()
                          : box == QLatin1String("Height") ? dialog.HeightEdit()
                                                           : dialog.ResolutionEdit();
        // Focus, select all and Delete empty the box by keystroke, so the typed text replaces the
        // preset rather than joining it.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TestTypeText(edit, typed);
        result = CTestDialogDriver::Accept(d);
        // The text is read after Accept, to show that a refusal leaves the typed characters
        // untouched.
        kept = edit->text();
        // After a refusal the dialog is expected to put focus back on the box typed into, with all
        // its text selected.
        const bool fFocused = dialog.focusWidget() == edit && edit->selectedText() == edit->text();
        focused = fFocused ? QStringLiteral("focused") : QString();
        // On refusal the callback rejects so that exec returns; result still holds Accept's 0.
        return result == 1 ? result : CTestDialogDriver::Reject(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    dialog.exec();
    // Every keystroke stays, whether the text is taken or refused.
    QCOMPARE(kept, typed);
    if (refusal.isEmpty())
    {
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(result, 1);
        // The member checked follows the box; the resolution is an int, cast to double to compare
        // with the row's number.
        QCOMPARE(box == QLatin1String("Width")    ? dialog.m_width
                 : box == QLatin1String("Height") ? dialog.m_height
                                                  : double(dialog.m_nResolution),
                 number);
        return;
    }
    QCOMPARE(result, 0);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, refusal);
    QCOMPARE(focused, QStringLiteral("focused"));
}

void CCmnSaveImageParamsDialogUiTest::pictureLimits_data()
{
    // The chart presets the sheet's aspect ratio and 1024 pixels on its longer side.
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("fLocked");
    QTest::addColumn<int>("unit");       // chosen before typing
    QTest::addColumn<QString>("resolution"); // typed when not empty
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unitAfter");  // chosen after typing; -1 for none
    QTest::addColumn<QString>("shown");  // the width and height boxes when OK was pressed
    QTest::addColumn<QString>("refusal"); // empty when OK takes the size
    QTest::addColumn<QSize>("pixels");   // the picture's size when taken

    // A landscape sheet ratio of about 1.4143; with 1024 px preset on the width, the height is
    // 1024 / 1.4143 = 724.04 px.
    const double a4 = 297.0 / 210.0;
    const int px = CCmnSaveImageParamsDialog::Pixels;
    const int pt = CCmnSaveImageParamsDialog::Points;
    const int mm = CCmnSaveImageParamsDialog::Millimeters;
    const int in = CCmnSaveImageParamsDialog::Inches;
    const QString width = QStringLiteral("Width");
    const QString height = QStringLiteral("Height");
    const QString none;
    const QString taken;

    // The limits are the picture's, 1 to 10000 pixels a side, in the unit shown.
    QTest::newRow("100 px, then inches") << a4 << true << px << none << width << QStringLiteral("100") << in
                                         << QStringLiteral("0.333 x 0.236") << taken << QSize(100, 71);
    // 1 in at 300 dpi is 300 px, and the height is 300 / 1.4143 = 212.1, so 212 px.
    QTest::newRow("1 inch wide") << a4 << true << in << none << width << QStringLiteral("1") << -1
                                 << QStringLiteral("1 x 0.707") << taken << QSize(300, 212);
    // 10000 px at 300 dpi is 33.333 in. The locked height still follows the typed 10000 to
    // 7070.707 before OK refuses the width.
    QTest::newRow("10000 inches") << a4 << true << in << none << width << QStringLiteral("10000") << -1
                                  << QStringLiteral("10000 x 7070.707")
                                  << QStringLiteral("Please enter at most 33.333 in the 'Width' box") << QSize();
    // 33.333 × 300 = 9999.9, which rounds to 10000 px, the top limit; the height is 10000 / 1.4143
    // = 7070.7, so 7071 px.
    QTest::newRow("33.333 inches, the widest") << a4 << true << in << none << width << QStringLiteral("33.333") << -1
                                               << QStringLiteral("33.333 x 23.569") << taken << QSize(10000, 7071);
    // 10000 / 72 = 138.889, but the message says 138.888: a maximum is rounded down, so the number
    // offered stays inside the limit. The height keeps the 2.413 in it had at 300 dpi, because
    // typing a resolution converts neither box.
    QTest::newRow("139 inches at 72 dpi") << a4 << false << in << QStringLiteral("72") << width
                                          << QStringLiteral("139") << -1 << QStringLiteral("139 x 2.413")
                                          << QStringLiteral("Please enter at most 138.888 in the 'Width' box")
                                          << QSize();
    // One pixel at 300 dpi is 25.4 / 300 = 0.0847 mm, and the message offers 0.085: a minimum is
    // rounded up.
    QTest::newRow("0.05 mm") << a4 << false << mm << none << width << QStringLiteral("0.05") << -1
                             << QStringLiteral("0.05 x 61.299")
                             << QStringLiteral("Please enter at least 0.085 in the 'Width' box") << QSize();
    // 10000 px at 300 dpi is 33.333 in × 72 = 2400 points. The unlocked width shows 1024 / 300 ×
    // 72 = 245.760.
    QTest::newRow("2401 points") << a4 << false << pt << none << height << QStringLiteral("2401") << -1
                                 << QStringLiteral("245.760 x 2401")
                                 << QStringLiteral("Please enter at most 2400.000 in the 'Height' box") << QSize();
    QTest::newRow("10001 px high, unlocked") << a4 << false << px << none << height << QStringLiteral("10001") << -1
                                             << QStringLiteral("1024 x 10001")
                                             << QStringLiteral("Please enter at most 10000 in the 'Height' box")
                                             << QSize();

    // The other side follows a number only, and a refusal names the box typed into.
    QTest::newRow("Height 0x10") << a4 << true << px << none << height << QStringLiteral("0x10") << -1
                                 << QStringLiteral("1024 x 0x10")
                                 << QStringLiteral("Please enter a number in the 'Height' box") << QSize();
    // Locked, 10000 px high would need 14143 px of width, so the height's maximum becomes 10000 /
    // 1.4143 = 7070.7, rounded down to 7070.
    QTest::newRow("Height 10000, width past its limit")
        << a4 << true << px << none << height << QStringLiteral("10000") << -1 << QStringLiteral("14143 x 10000")
        << QStringLiteral("Please enter at most 7070 in the 'Height' box") << QSize();
    // The width still follows the typed height, 2.5 × 1.4143 = 3.54, shown as 4, although the
    // height itself is refused.
    QTest::newRow("Height 2.5 px") << a4 << true << px << none << height << QStringLiteral("2.5") << -1
                                   << QStringLiteral("4 x 2.5")
                                   << QStringLiteral("Please enter a whole number in the 'Height' box") << QSize();
    // At ratio 3 a 1 px width gives a height of 1/3, shown as 0; the smallest width whose height
    // reaches one pixel is 3.
    QTest::newRow("Width 1 px, height under a pixel")
        << 3.0 << true << px << none << width << QStringLiteral("1") << -1 << QStringLiteral("1 x 0")
        << QStringLiteral("Please enter at least 3 in the 'Width' box") << QSize();
    // 7070 × 1.4143 = 9999.0, so the width is 9999 px, just within the limit.
    QTest::newRow("Height 7070 px, the highest") << a4 << true << px << none << height << QStringLiteral("7070") << -1
                                                 << QStringLiteral("9999 x 7070") << taken << QSize(9999, 7070);
    // A unit change keeps the number typed and works the other side out from it.
    QTest::newRow("Height 500 px, then inches") << a4 << true << px << none << height << QStringLiteral("500") << in
                                                << QStringLiteral("2.357 x 1.667") << taken << QSize(707, 500);
}

void CCmnSaveImageParamsDialogUiTest::pictureLimits()
{
    QFETCH(double, ratio);
    QFETCH(bool, fLocked);
    QFETCH(int, unit);
    QFETCH(QString, resolution);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, unitAfter);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    QFETCH(QSize, pixels);
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;
    QString seen;
    QString focused;
    int result = -1;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CCmnSaveImageParamsDialog&>(d);
        // A click toggles the lock, so it is clicked only when its state differs from the wanted
        // one.
        if (dialog.LockCheckBox()->isChecked() != fLocked)
            QTest::mouseClick(dialog.LockCheckBox(), Qt::LeftButton);
        const auto choose = [&](int chosen) {
            dialog.WidthUnitBox()->setCurrentIndex(UnitIndex(dialog.WidthUnitBox(), chosen));
        };
        const auto type = [](QLineEdit* edit, const QString& text) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            TestTypeText(edit, text);
        };
        choose(unit);
        if (!resolution.isEmpty())
            type(dialog.ResolutionEdit(), resolution);
        QLineEdit* edit = box == QLatin1String("Width") ? dialog.WidthEdit() : dialog.HeightEdit();
        type(edit, typed);
        if (unitAfter >= 0)
            choose(unitAfter);
        result = CTestDialogDriver::Accept(d);
        // Both boxes are read right after Accept, before any Reject closes the dialog.
        seen = dialog.WidthEdit()->text() + QStringLiteral(" x ") + dialog.HeightEdit()->text();
        const bool fFocused = dialog.focusWidget() == edit && edit->selectedText() == edit->text();
        focused = fFocused ? QStringLiteral("focused") : QString();
        return result == 1 ? result : CTestDialogDriver::Reject(d);
    });
    CCmnSaveImageParamsDialog dialog(CCmnSaveImageParamsDialog::Quality);
    dialog.m_aspectRatio = ratio;
    (ratio > 1.0 ? dialog.m_width : dialog.m_height) = 1024.0;
    dialog.exec();
    QCOMPARE(seen, shown);
    if (refusal.isEmpty())
    {
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(result, 1);
        QCOMPARE(QSize(dialog.PixelWidth(), dialog.PixelHeight()), pixels);
        return;
    }
    QCOMPARE(result, 0);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, refusal);
    QCOMPARE(focused, QStringLiteral("focused"));
}

VORLIN_TEST_MAIN(CCmnSaveImageParamsDialogUiTest)
#include "CmnSaveImageParamsDialogUiTest.moc"
