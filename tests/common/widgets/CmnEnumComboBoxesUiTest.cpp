// Enumerated-value combo boxes, the length conversions and the text-encoding and
// line-ending combos.
#include "support/VorlinTestUi.h"

#include <QTextCodec>

#include "common/text/CmnTextEncoding.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnLength.h"

namespace
{
// Collects every item's display text in index order, so a whole combo can be checked with one list
// comparison.
QStringList Texts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Collects every item's data as an int in index order; data that is not a number becomes 0 through
// toInt.
QList<int> Data(QComboBox* combo)
{
    QList<int> data;
    for (int i = 0; i < combo->count(); ++i)
        data.append(combo->itemData(i).toInt());
    return data;
}
}

// Each slot tests one group of the enum combo helpers: label texts, builders, value readers, index
// setters, data exchange, length conversion, and the line-ending and encoding combos.
class CCmnEnumComboBoxesUiTest : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void textCaseSubset();
    void fullCombos();
    void measurementUnitShort();
    void clampedValues_data();
    void clampedValues();
    void indexSetters();
    void dataExchange();
    void convertLength_data();
    void convertLength();
    void lengthInInches();
    void lineEndings();
    void encodingGroups();
    void encodingCombo();
};

void CCmnEnumComboBoxesUiTest::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("picture 0") << CmnPicturePositionText(CmnPicturePosition_Centered) << QStringLiteral("Centered");
    QTest::newRow("picture 8") << CmnPicturePositionText(CmnPicturePosition_BottomLeft)
                               << QStringLiteral("Bottom Left");
    QTest::newRow("picture 9") << CmnPicturePositionText(ECmnPicturePosition(9)) << QStringLiteral("??");
    QTest::newRow("brush 11") << CmnBrushStyleText(11) << QStringLiteral("Crossing Horizontal and Vertical Lines");
    QTest::newRow("brush 15") << CmnBrushStyleText(15) << QStringLiteral("???");
    QTest::newRow("pen 5") << CmnPenStyleText(5) << QStringLiteral("Dash-Dot-Dot Line");
    QTest::newRow("pen -1") << CmnPenStyleText(-1) << QStringLiteral("???");
    QTest::newRow("data 6") << CmnDataTypeText(CmnDataType_Float) << QStringLiteral("Number (low precision)");
    QTest::newRow("data 10") << CmnDataTypeText(CmnDataType_LeftOut) << QStringLiteral("??");
    QTest::newRow("unit long") << CmnMeasurementUnitText(ECmnMeasurementUnit::Centimeters)
                               << QStringLiteral("Centimeters");
    // Passing true asks for the short form of the unit name instead of the long one.
    QTest::newRow("unit short") << CmnMeasurementUnitText(ECmnMeasurementUnit::Millimeters, true)
                                << QStringLiteral("mm");
    QTest::newRow("unit other") << CmnMeasurementUnitText(ECmnMeasurementUnit(7), true) << QStringLiteral("??");
}

void CCmnEnumComboBoxesUiTest::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// A value list builds the combo from only those values, in the list's order, with the prefix put
// before each label. Each item's data is the enum value (Sentence 4, Upper 1), the first item is
// current, and the visible item count equals the item count, 2.
void CCmnEnumComboBoxesUiTest::textCaseSubset()
{
    const QList<ECmnTextCase> values = {CmnTextCase_Sentence, CmnTextCase_Upper};
    QScopedPointer<CCmnComboBox> combo(CmnMakeTextCaseComboBox(&values, QStringLiteral("Case: ")));
    QCOMPARE(Texts(combo.data()), QStringList({QStringLiteral("Case: Sentence"), QStringLiteral("Case: Upper Case")}));
    QCOMPARE(Data(combo.data()), (QList<int>{4, 1}));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(CmnTextCaseComboBoxValue(combo.data()), CmnTextCase_Sentence);
    QCOMPARE(combo->maxVisibleItems(), 2);
}

void CCmnEnumComboBoxesUiTest::fullCombos()
{
    // The combos are children of this widget, so they are deleted with it and need no scoped
    // pointers.
    QWidget parent;
    CCmnComboBox* pictures = CmnMakePicturePositionComboBox(nullptr, QString(), &parent);
    QCOMPARE(pictures->parentWidget(), &parent);
    QCOMPARE(pictures->count(), 9);
    CCmnComboBox* dataTypes = CmnMakeDataTypeComboBox(nullptr, QString(), &parent);
    QCOMPARE(dataTypes->count(), 11);
    QCOMPARE(dataTypes->itemText(10), QStringLiteral("??"));
    QCOMPARE(dataTypes->itemData(10).toInt(), 10);
    // The brush and pen builders take only a parent. Their visible item count equals their item
    // count, so the whole list shows without scrolling.
    CCmnComboBox* brushes = CmnMakeBrushStyleComboBox(&parent);
    QCOMPARE(brushes->count(), 15);
    QCOMPARE(brushes->maxVisibleItems(), 15);
    QCOMPARE(brushes->itemText(2), QStringLiteral("Extremely Dense"));
    CCmnComboBox* pens = CmnMakePenStyleComboBox(&parent);
    // Pen items carry data 0 to 5, the same as their indexes.
    QCOMPARE(Data(pens), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(pens->maxVisibleItems(), 6);
}

// With short names the full list is "in", "cm", "mm". A one-unit list gives a single long-named
// item, and the reader returns that unit.
void CCmnEnumComboBoxesUiTest::measurementUnitShort()
{
    QScopedPointer<CCmnComboBox> combo(CmnMakeMeasurementUnitComboBox(nullptr, true, QString()));
    QCOMPARE(Texts(combo.data()), QStringList({QStringLiteral("in"), QStringLiteral("cm"), QStringLiteral("mm")}));
    const QList<ECmnMeasurementUnit> metric = {ECmnMeasurementUnit::Millimeters};
    QScopedPointer<CCmnComboBox> one(CmnMakeMeasurementUnitComboBox(&metric, false, QString()));
    QCOMPARE(Texts(one.data()), QStringList({QStringLiteral("Millimeters")}));
    QCOMPARE(CmnMeasurementUnitComboBoxValue(one.data()), ECmnMeasurementUnit::Millimeters);
}

// kind chooses the reader in clampedValues: 0 text case, 1 data type, 2 brush, 3 pen, 4 picture,
// any other value the unit. data goes into the combo's only item and value is what the reader must
// return. For example, text case 7 comes back as 4, data type -3 as 0, picture 12 as 8 and unit 5
// as 2, while brush and pen values come back unchanged.
void CCmnEnumComboBoxesUiTest::clampedValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("value");
    QTest::newRow("text case 7") << 0 << 7 << 4;
    QTest::newRow("data type -3") << 1 << -3 << 0;
    QTest::newRow("data type 10") << 1 << 10 << 10;
    QTest::newRow("brush not clamped") << 2 << 42 << 42;
    QTest::newRow("pen not clamped") << 3 << -2 << -2;
    QTest::newRow("picture 12") << 4 << 12 << 8;
    QTest::newRow("unit 5") << 5 << 5 << 2;
}

void CCmnEnumComboBoxesUiTest::clampedValues()
{
    QFETCH(int, kind);
    QFETCH(int, data);
    QFETCH(int, value);
    // The first item added becomes the current one, so the reader sees the odd data right away.
    CCmnComboBox combo;
    combo.addItem(QStringLiteral("odd"), data);
    int got = 0;
    switch (kind)
    {
    case 0: got = CmnTextCaseComboBoxValue(&combo); break;
    case 1: got = CmnDataTypeComboBoxValue(&combo); break;
    case 2: got = CmnBrushStyleComboBoxValue(&combo); break;
    case 3: got = CmnPenStyleComboBoxValue(&combo); break;
    case 4: got = CmnPicturePositionComboBoxValue(&combo); break;
    default: got = int(CmnMeasurementUnitComboBoxValue(&combo)); break;
    }
    QCOMPARE(got, value);
    // With no current item, the readers fall back to 0 for the brush and CmnTextCase_None for the
    // text case.
    combo.setCurrentIndex(-1);
    QCOMPARE(CmnBrushStyleComboBoxValue(&combo), 0);
    QCOMPARE(CmnTextCaseComboBoxValue(&combo), CmnTextCase_None);
}

// The setter changes the index only when the index is in range. Index 3 is taken, but 5 and -1
// leave the current index at 3.
void CCmnEnumComboBoxesUiTest::indexSetters()
{
    QScopedPointer<CCmnComboBox> combo(CmnMakeTextCaseComboBox());
    CmnSetTextCaseComboBoxIndex(combo.data(), 3);
    QCOMPARE(combo->currentIndex(), 3);
    CmnSetTextCaseComboBoxIndex(combo.data(), 5); // out of range: nothing
    QCOMPARE(combo->currentIndex(), 3);
    CmnSetTextCaseComboBoxIndex(combo.data(), -1);
    QCOMPARE(combo->currentIndex(), 3);
    QScopedPointer<CCmnComboBox> pens(CmnMakePenStyleComboBox());
    // Because pen data equals the index, setting index 4 reads back as style 4.
    CmnSetPenStyleComboBoxIndex(pens.data(), 4);
    QCOMPARE(CmnPenStyleComboBoxValue(pens.data()), 4);
}

// A load exchange (false) shows the variable's value in the combo, and a save exchange (true)
// writes the selection back into the variable. Loading Lower selects its item at index 1. Loading
// Upper, which has no item, selects the first item, so saving then gives Title.
void CCmnEnumComboBoxesUiTest::dataExchange()
{
    const QList<ECmnTextCase> values = {CmnTextCase_Title, CmnTextCase_Lower};
    QScopedPointer<CCmnComboBox> combo(CmnMakeTextCaseComboBox(&values));
    CCmnDataExchange load(false);
    CCmnDataExchange save(true);
    ECmnTextCase textCase = CmnTextCase_Lower;
    QVERIFY(CmnDxTextCaseComboBox(load, textCase, combo.data()));
    QCOMPARE(combo->currentIndex(), 1);
    textCase = CmnTextCase_Upper; // on no item: the first item is shown
    QVERIFY(CmnDxTextCaseComboBox(load, textCase, combo.data()));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(CmnDxTextCaseComboBox(save, textCase, combo.data()));
    QCOMPARE(textCase, CmnTextCase_Title);

    // The default unit combo runs Inches, Centimeters, Millimeters, so Millimeters loads at index
    // 2 and index 0 saves as Inches.
    QScopedPointer<CCmnComboBox> units(CmnMakeMeasurementUnitComboBox());
    ECmnMeasurementUnit unit = ECmnMeasurementUnit::Millimeters;
    QVERIFY(CmnDxMeasurementUnitComboBox(load, unit, units.data()));
    QCOMPARE(units->currentIndex(), 2);
    units->setCurrentIndex(0);
    QVERIFY(CmnDxMeasurementUnitComboBox(save, unit, units.data()));
    QCOMPARE(unit, ECmnMeasurementUnit::Inches);

    // In the full combos, loading a value selects the item for that value: brush 9 at index 9, pen
    // 3 at index 3, TopLeft at index 6. Saving index 8 of the data types gives Date.
    QScopedPointer<CCmnComboBox> brushes(CmnMakeBrushStyleComboBox());
    int style = 9;
    QVERIFY(CmnDxBrushStyleComboBox(load, style, brushes.data()));
    QCOMPARE(brushes->currentIndex(), 9);
    QScopedPointer<CCmnComboBox> pens(CmnMakePenStyleComboBox());
    style = 3;
    QVERIFY(CmnDxPenStyleComboBox(load, style, pens.data()));
    QCOMPARE(pens->currentIndex(), 3);
    QScopedPointer<CCmnComboBox> pictures(CmnMakePicturePositionComboBox());
    ECmnPicturePosition position = CmnPicturePosition_TopLeft;
    QVERIFY(CmnDxPicturePositionComboBox(load, position, pictures.data()));
    QCOMPARE(pictures->currentIndex(), 6);
    QScopedPointer<CCmnComboBox> types(CmnMakeDataTypeComboBox());
    types->setCurrentIndex(8);
    ECmnDataType type = CmnDataType_String;
    QVERIFY(CmnDxDataTypeComboBox(save, type, types.data()));
    QCOMPARE(type, CmnDataType_Date);
}

// from and to are unit enum ints; the row names show 0 is inches, 1 centimeters and 2 millimeters.
// The rounded rows round to the target unit's precision: millimeters to one decimal (12.34 to
// 12.3, -12.35 to -12.4), centimeters to two (0.125 to 0.13), inches to three (10 mm is 0.3937 in,
// giving 0.394), and the unlisted unit 7 to a whole number (2.6 to 3.0).
void CCmnEnumComboBoxesUiTest::convertLength_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<double>("result");
    QTest::newRow("mm to cm") << 2 << 1 << 25.4 << false << 2.54;
    QTest::newRow("in to mm") << 0 << 2 << 1.0 << false << 25.4;
    QTest::newRow("cm to in") << 1 << 0 << 2.54 << false << 1.0;
    QTest::newRow("same unit") << 1 << 1 << 3.333 << false << 3.333;
    QTest::newRow("in to mm rounded") << 0 << 2 << 1.0 << true << 25.4;
    QTest::newRow("mm rounded") << 2 << 2 << 12.34 << true << 12.3;
    QTest::newRow("mm rounded negative") << 2 << 2 << -12.35 << true << -12.4;
    QTest::newRow("cm rounded") << 1 << 1 << 0.125 << true << 0.13;
    QTest::newRow("in rounded") << 2 << 0 << 10.0 << true << 0.394;
    QTest::newRow("other unit rounded") << 7 << 7 << 2.6 << true << 3.0;
}

void CCmnEnumComboBoxesUiTest::convertLength()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, value);
    QFETCH(bool, rounded);
    QFETCH(double, result);
    // The rounded flag picks between the two converters; both get the same units and value.
    const double converted =
        rounded ? CmnConvertLengthRounded(ECmnMeasurementUnit(from), ECmnMeasurementUnit(to), value)
                : CmnConvertLength(ECmnMeasurementUnit(from), ECmnMeasurementUnit(to), value);
    // An absolute tolerance of 1e-9 is used instead of QCOMPARE's relative compare. On failure the
    // result is printed with 17 significant digits so that rounding errors show.
    QVERIFY2(qAbs(converted - result) < 1e-9, qPrintable(QString::number(converted, 'g', 17)));
}

// ScaleBy multiplies the value by the length expressed in inches, and DivideBy divides by it. For
// example, 25.4 mm is 1 in, so 300 stays 300; 0.5 in times 72 is 36; and 5.08 cm is 2 in, so 600
// becomes 300.
void CCmnEnumComboBoxesUiTest::lengthInInches()
{
    QCOMPARE(CmnScaleByLengthInInches(ECmnMeasurementUnit::Millimeters, 300.0, 25.4), 300.0);
    QCOMPARE(CmnScaleByLengthInInches(ECmnMeasurementUnit::Inches, 72.0, 0.5), 36.0);
    QCOMPARE(CmnDivideByLengthInInches(ECmnMeasurementUnit::Centimeters, 600.0, 5.08), 300.0);
}

void CCmnEnumComboBoxesUiTest::lineEndings()
{
    // The four line-ending items carry short codes as their data; "Default" is the LOCALE entry.
    QScopedPointer<CCmnComboBox> combo(CmnMakeLineEndingComboBox());
    QCOMPARE(Texts(combo.data()),
             QStringList({QStringLiteral("Linefeed (LF)"), QStringLiteral("Carriage Return (CR)"),
                          QStringLiteral("Carriage Return, Linefeed (CR+LF)"), QStringLiteral("Default")}));
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data.append(combo->itemData(i).toString());
    QCOMPARE(data, QStringList({QStringLiteral("LF"), QStringLiteral("CR"), QStringLiteral("CRLF"),
                                QStringLiteral("LOCALE")}));
}

void CCmnEnumComboBoxesUiTest::encodingGroups()
{
    // The input order is mixed on purpose, and it holds UTF-8 twice with different case.
    const QStringList names = {QStringLiteral("windows-1252"), QStringLiteral("UTF-32"), QStringLiteral("ISO-8859-1"),
                               QStringLiteral("UTF-16LE"),     QStringLiteral("utf-8"),  QStringLiteral("Big5"),
                               QStringLiteral("ISO-8859-15"),  QStringLiteral("UTF-8")};
    // The second argument names the encoding to treat as the locale's, ISO-8859-1 here.
    const auto items = CmnTextEncodingItems(names, QStringLiteral("ISO-8859-1"));
    QStringList texts;
    QStringList data;
    for (const auto& item : items)
    {
        texts.append(item.first);
        data.append(item.second);
    }
    // The expected order starts with UTF-16LE and both spellings of UTF-8 (duplicates are kept).
    // Then come the locale's ISO-8859-1 and ISO-8859-15, and finally Big5, UTF-32 and windows-1252
    // in alphabetical order.
    QCOMPARE(texts, QStringList({QStringLiteral("UTF-16LE"), QStringLiteral("UTF-8"), QStringLiteral("utf-8"),
                                 QStringLiteral("ISO-8859-1"), QStringLiteral("ISO-8859-15"), QStringLiteral("Big5"),
                                 QStringLiteral("UTF-32"), QStringLiteral("windows-1252")}));
    // The locale's entry carries "LOCALE" as its data instead of its name, while other entries
    // carry their names.
    QCOMPARE(data.at(3), QStringLiteral("LOCALE"));
    QCOMPARE(data.at(4), QStringLiteral("ISO-8859-15"));
}

void CCmnEnumComboBoxesUiTest::encodingCombo()
{
    // The default combo is built from the encodings available at run time, so the test checks only
    // its shape: more than three items, a UTF encoding first, and a LOCALE item whose text is the
    // name CmnResolveEncodingName gives for LOCALE.
    QScopedPointer<CCmnComboBox> combo(CmnMakeTextEncodingComboBox());
    QVERIFY(combo->count() > 3);
    QVERIFY(combo->itemText(0).toUpper().startsWith(QStringLiteral("UTF-")));
    const int locale = combo->findData(QStringLiteral("LOCALE"));
    QVERIFY(locale >= 0);
    QCOMPARE(combo->itemText(locale), CmnResolveEncodingName(QStringLiteral("LOCALE")));
}

VORLIN_TEST_MAIN(CCmnEnumComboBoxesUiTest)
#include "CmnEnumComboBoxesUiTest.moc"
