// The margins dialog: which fields it enables, which length goes in which box,
// and lengths coming back in the user's measurement unit.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include "common/printing/CmnPrintMarginsDialog.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"

namespace
{
// Removes mnemonic ampersands so a caption compares as the user reads it: "&Left:" becomes
// "Left:".
QString Plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Finds a check box by its visible text; returns nullptr when no box has that text.
QCheckBox* CheckBox(QDialog& dialog, const QString& text)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (Plain(box->text()) == text)
            return box;
    return nullptr;
}

// The length box whose label reads the caption.
QDoubleSpinBox* LengthBox(QDialog& dialog, const QString& caption)
{
    // Checks each label's text and returns that label's buddy as a double spin box; a missing
    // caption gives nullptr, and so does a buddy of another type, because qobject_cast fails.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (Plain(label->text()) == caption)
            return qobject_cast<QDoubleSpinBox*>(label->buddy());
    return nullptr;
}

// Arguments follow the stored order left, top, right, bottom, not the dialog's left, right, top,
// bottom; the unit defaults to Inches, the unit that init sets.
CCmnPrintMargins Margins(double left, double top, double right, double bottom,
                         ECmnMeasurementUnit unit = ECmnMeasurementUnit::Inches)
{
    CCmnPrintMargins margins;
    margins.left = CCmnMetricLength(left, unit);
    margins.top = CCmnMetricLength(top, unit);
    margins.right = CCmnMetricLength(right, unit);
    margins.bottom = CCmnMetricLength(bottom, unit);
    return margins;
}
}

class CCmnPrintMarginsDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layout();
    void enabling_data();
    void enabling();
    void fullPageToggled();
    void boxesShowTheirOwnLength();
    void lengthsComeBackInUserUnit_data();
    void lengthsComeBackInUserUnit();
    void flagsSaved();
    void cancelKeepsTheCopy();
};

void CCmnPrintMarginsDialogUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
    CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
}

// Each test gets fresh system settings set to inches, because the dialog takes its length unit
// from them; cleanup destroys them, so a unit changed by one test cannot leak into the next.
void CCmnPrintMarginsDialogUiTest::init()
{
    CCmnSystemSettings::Create();
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(int(ECmnMeasurementUnit::Inches));
}

void CCmnPrintMarginsDialogUiTest::cleanup()
{
    CCmnSystemSettings::Destroy();
}

void CCmnPrintMarginsDialogUiTest::layout()
{
    CCmnPrintMarginsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Margins"));
    // The help page name is the class name with ".html" appended.
    QCOMPARE(dialog.HelpPageName(), QStringLiteral("CCmnPrintMarginsDialog.html"));
    // A dialog built without margins holds default margins.
    QCOMPARE(dialog.Margins(), CCmnPrintMargins());

    // The check boxes and length rows sit in a grid nested inside the main layout, not directly in
    // it.
    auto* grid = dialog.MainLayout()->findChild<QGridLayout*>();
    QVERIFY(grid);
    // Returns the mnemonic-free text of the check box or label at a grid cell, or an empty string
    // for an empty cell or any other widget.
    auto textAt = [grid](int row, int column) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        QWidget* w = item ? item->widget() : nullptr;
        if (auto* box = qobject_cast<QCheckBox*>(w))
            return Plain(box->text());
        if (auto* label = qobject_cast<QLabel*>(w))
            return Plain(label->text());
        return QString();
    };
    QCOMPARE(textAt(0, 0), QStringLiteral("Use printer default margins"));
    QCOMPARE(textAt(1, 0), QStringLiteral("Full page"));
    const QStringList captions = {QStringLiteral("Left:"), QStringLiteral("Right:"), QStringLiteral("Top:"),
                                  QStringLiteral("Bottom:")};
    // Rows 2 to 5 hold Left, Right, Top and Bottom in that order; each caption in column 0 must be
    // the buddy of the box in column 1, so its mnemonic focuses the right box.
    for (int i = 0; i < captions.size(); ++i)
    {
        QCOMPARE(textAt(i + 2, 0), captions.at(i));
        auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(i + 2, 0)->widget());
        QCOMPARE(label->buddy(), grid->itemAtPosition(i + 2, 1)->widget());
    }
}

// Full page disables the printer-defaults box and all four lengths; printer defaults alone
// disables only the lengths; the full page box stays enabled in every row.
void CCmnPrintMarginsDialogUiTest::enabling_data()
{
    QTest::addColumn<bool>("useDefaults");
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<bool>("useDefaultsEnabled");
    QTest::addColumn<bool>("lengthsEnabled");

    QTest::newRow("four lengths") << false << false << true << true;
    QTest::newRow("printer's margins") << true << false << true << false;
    QTest::newRow("full page") << false << true << false << false;
    // With both flags set, full page decides.
    QTest::newRow("full page wins") << true << true << false << false;
}

void CCmnPrintMarginsDialogUiTest::enabling()
{
    QFETCH(bool, useDefaults);
    QFETCH(bool, fullPage);
    QFETCH(bool, useDefaultsEnabled);
    QFETCH(bool, lengthsEnabled);

    CCmnPrintMargins margins;
    margins.usePrinterDefaults = useDefaults;
    margins.fullPage = fullPage;
    CCmnPrintMarginsDialog dialog(margins);
    CTestDialogDriver driver;
    QList<bool> shown; // ticked, full page enabled, printer's enabled, four lengths enabled
    // States are read inside the handler because the widgets exist only while exec runs.
    driver.Then([&](QDialog& d) {
        shown << CheckBox(d, QStringLiteral("Use printer default margins"))->isChecked()
              << CheckBox(d, QStringLiteral("Full page"))->isEnabled()
              << CheckBox(d, QStringLiteral("Use printer default margins"))->isEnabled();
        for (const char* caption : {"Left:", "Right:", "Top:", "Bottom:"})
            shown << LengthBox(d, QLatin1String(caption))->isEnabled();
        return CTestDialogDriver::Reject(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(driver.unexpected, 0);
    // The first entry is the stored useDefaults flag, so the tick is shown even when the box is
    // disabled, as in the last row.
    QCOMPARE(shown, QList<bool>({useDefaults, true, useDefaultsEnabled, lengthsEnabled, lengthsEnabled,
                                 lengthsEnabled, lengthsEnabled}));
}

void CCmnPrintMarginsDialogUiTest::fullPageToggled()
{
    // Default margins start with neither box ticked.
    CCmnPrintMarginsDialog dialog;
    CTestDialogDriver driver;
    // After each click: the printer's margins box enabled, the left length enabled.
    QList<bool> states;
    driver.Then([&](QDialog& d) {
        QCheckBox* fullPage = CheckBox(d, QStringLiteral("Full page"));
        QCheckBox* useDefaults = CheckBox(d, QStringLiteral("Use printer default margins"));
        QDoubleSpinBox* left = LengthBox(d, QStringLiteral("Left:"));
        // Clicks are full page on, full page off, printer defaults on, full page on, full page
        // off, giving (false, false), (true, true), (true, false), (false, false), (true, false).
        for (QCheckBox* box : {fullPage, fullPage, useDefaults, fullPage, fullPage})
        {
            box->click();
            states << useDefaults->isEnabled() << left->isEnabled();
        }
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    QCOMPARE(states, QList<bool>({false, false, true, true, true, false, false, false,
                                  // Back from full page with the printer's margins chosen: the lengths stay off.
                                  true, false}));
}

void CCmnPrintMarginsDialogUiTest::boxesShowTheirOwnLength()
{
    // Shown left, right, top, bottom; stored left, top, right, bottom.
    CCmnPrintMarginsDialog dialog(Margins(1, 2, 3, 4));
    CTestDialogDriver driver;
    QList<double> shown;
    driver.Then([&](QDialog& d) {
        // Reading the boxes by caption in stored order yields 1, 2, 3, 4 only when every box holds
        // its own length; top and right swapped would give 1, 3, 2, 4.
        for (const char* caption : {"Left:", "Top:", "Right:", "Bottom:"})
            shown << LengthBox(d, QLatin1String(caption))->value();
        // Only Right changes, so 1.5 must come back in the third argument of Margins, the right
        // slot.
        LengthBox(d, QStringLiteral("Right:"))->setValue(1.5);
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shown, QList<double>({1, 2, 3, 4}));
    QCOMPARE(dialog.Margins(), Margins(1, 2, 1.5, 4));
}

void CCmnPrintMarginsDialogUiTest::lengthsComeBackInUserUnit_data()
{
    // The int is cast to ECmnMeasurementUnit, so the rows expect Inches, Centimeters and
    // Millimeters to have the values 0, 1 and 2.
    QTest::addColumn<int>("userUnit");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("shown");

    // The stored 0.5 inch as the user sees it.
    QTest::newRow("inches") << 0 << QStringLiteral("in") << 0.5;
    // 0.5 inch times 2.54 is 1.27 cm, and 12.7 mm.
    QTest::newRow("centimetres") << 1 << QStringLiteral("cm") << 1.27;
    QTest::newRow("millimetres") << 2 << QStringLiteral("mm") << 12.7;
}

void CCmnPrintMarginsDialogUiTest::lengthsComeBackInUserUnit()
{
    QFETCH(int, userUnit);
    QFETCH(QString, suffix);
    QFETCH(double, shown);

    // Set after init has chosen inches and before the dialog is built, so the dialog picks up this
    // unit.
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(userUnit);
    CCmnPrintMarginsDialog dialog;
    CTestDialogDriver driver;
    QString shownSuffix;
    double shownValue = -1;
    driver.Then([&](QDialog& d) {
        QDoubleSpinBox* left = LengthBox(d, QStringLiteral("Left:"));
        shownSuffix = left->suffix();
        shownValue = left->value();
        left->setValue(2);
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shownSuffix, suffix);
    QCOMPARE(shownValue, shown);
    // The edited left length comes back as 2 in the user's unit, not converted to inches.
    QCOMPARE(dialog.Margins().left, CCmnMetricLength(2, ECmnMeasurementUnit(userUnit)));
    // The untouched bottom length is also stored in the user's unit after accept.
    QCOMPARE(int(dialog.Margins().bottom.unit), userUnit);
    // Whatever the unit, bottom still measures half an inch: converted at 1200 per inch, that is
    // 600.
    QCOMPARE(dialog.Margins().bottom.ToUnits(1200.0), 600.0);
}

// Ticking printer defaults and then full page must keep both flags after accept, even though full
// page disables the printer-defaults box.
void CCmnPrintMarginsDialogUiTest::flagsSaved()
{
    CCmnPrintMarginsDialog dialog;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        CheckBox(d, QStringLiteral("Use printer default margins"))->click();
        CheckBox(d, QStringLiteral("Full page"))->click();
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(dialog.Margins().usePrinterDefaults);
    QVERIFY(dialog.Margins().fullPage);
}

// Edits made before a reject must not reach Margins(), which still equals the margins passed in.
void CCmnPrintMarginsDialogUiTest::cancelKeepsTheCopy()
{
    const CCmnPrintMargins original = Margins(1, 1, 1, 1);
    CCmnPrintMarginsDialog dialog(original);
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        CheckBox(d, QStringLiteral("Full page"))->click();
        LengthBox(d, QStringLiteral("Left:"))->setValue(3);
        return CTestDialogDriver::Reject(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.Margins(), original);
}

VORLIN_TEST_MAIN(CCmnPrintMarginsDialogUiTest)
#include "CmnPrintMarginsDialogUiTest.moc"
