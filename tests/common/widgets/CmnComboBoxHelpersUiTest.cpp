// Colour schemes and the combo-box helpers: clearing and filling, font styles and
// sizes from the font database, disabled separators and the combo array.
#include "support/VorlinTestUi.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QSettings>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>

#include "common/text/CmnSettingsExchanger.h"
#include "common/widgets/CmnColorScheme.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"

// Each private slot is run by QtTest, and a slot with a _data twin is run once for each row that
// twin adds.
class CCmnComboBoxHelpersUiTest : public QObject
{
    Q_OBJECT
private slots:
    void schemeNames();
    void schemeColours_data();
    void schemeColours();
    void schemeExchange();

    void readOnlyEdit();
    void clearAndAdd();
    void fontStyles();
    void fontSizes();
    void sizeItems_data();
    void sizeItems();
    void separatorIsDisabled();
    void disableWithOtherModel();
    void comboArray();
};

void CCmnComboBoxHelpersUiTest::schemeNames()
{
    // The list starts with one key so the checks below show that CmnColorSchemeNames appends after
    // what is there rather than clearing the list.
    QStringList keys = {"KEPT"};
    QStringList names;
    CmnColorSchemeNames(keys, names);
    // Keys and names both grow by five in the same order, but the seed shifts the key list by one:
    // the key at index i+1 pairs with the name at index i.
    QCOMPARE(keys, QStringList({"KEPT", "SEPIA", "DESERT", "SLATE", "HIGHCONTRAST", "GREY"}));
    QCOMPARE(names, QStringList({"Sepia", "Desert", "Slate", "High Contrast", "Black & White"}));
    QCOMPARE(CmnDefaultColorScheme(), QStringLiteral("SEPIA"));
    QVERIFY(CmnIsColorScheme("SLATE"));
    // Scheme keys match case-sensitively, so a lower-case spelling and the empty string are both
    // rejected.
    QVERIFY(!CmnIsColorScheme("sepia"));
    QVERIFY(!CmnIsColorScheme(""));
}

// Each row gives a key and the eight colours the call must return, in output-argument order. The
// "lower-case key" and "unknown key" rows expect the grey list, so a key with no exact match takes
// GREY's colours rather than those of the default SEPIA.
void CCmnComboBoxHelpersUiTest::schemeColours_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("colours");
    // Shared by the GREY row and the two rows that fall back to it.
    const QStringList grey = {"white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"};
    QTest::newRow("sepia") << "SEPIA"
                           << QStringList{"white", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5", "#E8CECE",
                                          "#DEB8B8"};
    QTest::newRow("high contrast") << "HIGHCONTRAST"
                                   << QStringList{"white", "black", "#888888", "white", "white", "#eeeeee", "yellow",
                                                  "red"};
    QTest::newRow("grey") << "GREY" << grey;
    QTest::newRow("lower-case key") << "sepia" << grey;
    QTest::newRow("unknown key") << "PLAID" << grey;
}

void CCmnComboBoxHelpersUiTest::schemeColours()
{
    QFETCH(QString, key);
    QFETCH(QStringList, colours);
    QString c[8];
    // The eight strings are filled through reference arguments, in the order of c[0] to c[7].
    CmnColorSchemeColors(key, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    for (int i = 0; i < 8; ++i)
    {
        QCOMPARE(c[i], colours.at(i));
        // Every returned string must also parse as a QColor, so colour names such as "white" and
        // hex forms such as "#4C2626" both count as valid.
        QVERIFY(QColor(c[i]).isValid());
    }
}

void CCmnComboBoxHelpersUiTest::schemeExchange()
{
    QTemporaryDir dir;
    // The ini file sits in a temporary directory that is removed when dir goes out of scope, so
    // the round trip leaves no file behind.
    auto store = QSharedPointer<QSettings>::create(dir.filePath("s.ini"), QSettings::IniFormat);
    QString key = "SLATE";
    // true makes this exchanger save; the exchangers built with false load. The key is stored
    // under the group "look", as the id entry checked next.
    CCmnSettingsExchanger save(true, QStringLiteral("look"), store);
    CmnExchangeColorScheme(key, save, CmnDefaultColorScheme());
    QCOMPARE(store->value("look/id").toString(), QStringLiteral("SLATE"));

    QString loaded;
    CCmnSettingsExchanger load(false, QStringLiteral("look"), store);
    CmnExchangeColorScheme(loaded, load, CmnDefaultColorScheme());
    QCOMPARE(loaded, QStringLiteral("SLATE"));
    // Nothing was ever written under "other", so this load finds no value. It overwrites the
    // "SLATE" loaded just before with the default passed as the third argument, SEPIA.
    CCmnSettingsExchanger empty(false, QStringLiteral("other"), store);
    CmnExchangeColorScheme(loaded, empty, CmnDefaultColorScheme());
    QCOMPARE(loaded, QStringLiteral("SEPIA"));
}

// After the helper the box is editable, but its line edit is the read-only subclass. Text that is
// not an item ("Mixed") can still be shown, and a click on the edit field opens the list.
void CCmnComboBoxHelpersUiTest::readOnlyEdit()
{
    CCmnComboBox combo;
    combo.addItems({"One", "Two"});
    CmnSetComboBoxReadOnlyEdit(&combo);
    QVERIFY(combo.isEditable());
    QVERIFY(qobject_cast<CCmnComboBoxReadOnlyLineEdit*>(combo.lineEdit()));
    QVERIFY(combo.lineEdit()->isReadOnly());
    combo.setEditText(QStringLiteral("Mixed"));
    QCOMPARE(combo.currentText(), QStringLiteral("Mixed"));
    combo.show();
    QTest::mouseClick(combo.lineEdit(), Qt::LeftButton);
    // The popup appears asynchronously, so QTRY_VERIFY polls until the view is visible. hidePopup
    // then closes it before the test ends.
    QTRY_VERIFY(combo.view()->isVisible());
    combo.hidePopup();
}

void CCmnComboBoxHelpersUiTest::clearAndAdd()
{
    CCmnComboBox combo;
    // Items added this way carry no user data, as the invalid itemData(0) shows.
    CmnAddComboItems(&combo, {"a", "b", "c"});
    QCOMPARE(combo.count(), 3);
    QVERIFY(!combo.itemData(0).isValid());
    // The spy is attached after filling, so only the removals made by CmnClearComboBox are
    // counted.
    QSignalSpy removed(combo.model(), &QAbstractItemModel::rowsAboutToBeRemoved);
    CmnClearComboBox(&combo);
    QCOMPARE(combo.count(), 0);
    QCOMPARE(removed.count(), 3);
    // The signal's arguments are parent, first row and last row. A first row of 2 in the first
    // signal means the rows go one at a time, from the last row up.
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
}

// Depends on the installed DejaVu Sans and skips when it has fewer than two styles. The fill must
// list each style once, ordered by weight and then upright before italic, and must select the
// preferred style styles.at(1).
void CCmnComboBoxHelpersUiTest::fontStyles()
{
    QFontDatabase database;
    const QString family = QStringLiteral("DejaVu Sans");
    const QStringList styles = database.styles(family);
    if (styles.size() < 2)
        QSKIP("the test font has fewer than two styles");
    CCmnComboBox combo;
    CmnFillFontStyleCombo(&combo, QFont(family), styles.at(1));
    QCOMPARE(combo.count(), styles.size());
    // Every style once, lightest first, each weight upright before slanted.
    QStringList listed;
    for (int i = 0; i < combo.count(); ++i)
    {
        listed << combo.itemText(i);
        if (i == 0)
            continue;
        const QString before = combo.itemText(i - 1);
        const QString style = combo.itemText(i);
        const int weightBefore = database.weight(family, before);
        const int weight = database.weight(family, style);
        // Neighbouring items pass when the weight rises. At equal weight they pass unless an
        // italic style is followed by an upright one. On failure, the items checked so far are
        // printed.
        QVERIFY2(weightBefore < weight
                     || (weightBefore == weight && (!database.italic(family, before) || database.italic(family, style))),
                 qPrintable(listed.join(QLatin1Char(','))));
    }
    // The count check alone would allow a style to be repeated and another left out; comparing as
    // sets rules that out.
    QCOMPARE(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(styles.begin(), styles.end()));
    QCOMPARE(combo.currentText(), styles.at(1));
    const int preferred = combo.currentIndex();
    // No preferred style: the text shown before stays; an unknown one gives item 0.
    CmnFillFontStyleCombo(&combo, QFont(family), QString());
    QCOMPARE(combo.currentIndex(), preferred);
    CmnFillFontStyleCombo(&combo, QFont(family), QStringLiteral("No Such Style"));
    QCOMPARE(combo.currentIndex(), preferred);
    // With no current item there is no earlier text to keep, so refilling with an empty preferred
    // style falls back to item 0.
    combo.setCurrentIndex(-1);
    CmnFillFontStyleCombo(&combo, QFont(family), QString());
    QCOMPARE(combo.currentIndex(), 0);
}

void CCmnComboBoxHelpersUiTest::fontSizes()
{
    QFontDatabase database;
    const QFont font(QStringLiteral("DejaVu Sans"));
    CCmnComboBox combo;
    CmnFillFontSizeCombo(&combo, font, 12);
    // The expected list follows the rule the asserts check: a smoothly scalable face gets the
    // toolkit's standard sizes and an editable box, any other face gets its smooth sizes and a box
    // that can't be edited.
    const bool scalable = database.isSmoothlyScalable(font.family(), database.styleString(font));
    const QList<int> sizes = scalable ? QFontDatabase::standardSizes()
                                      : database.smoothSizes(font.family(), database.styleString(font));
    QCOMPARE(combo.count(), sizes.size());
    QCOMPARE(combo.isEditable(), scalable);
    // A face that is not scalable may not offer 12 or 14, so these checks run only when the size
    // is in the list.
    if (sizes.contains(12))
        QCOMPARE(combo.currentText(), QStringLiteral("12"));
    // Preferred size 0: the size shown before.
    if (sizes.contains(14))
    {
        combo.setCurrentIndex(combo.findText("14"));
        CmnFillFontSizeCombo(&combo, font, 0);
        QCOMPARE(combo.currentText(), QStringLiteral("14"));
    }
}

void CCmnComboBoxHelpersUiTest::sizeItems_data()
{
    // "before" is the only item in the box before the refill; preferred is the size asked for, and
    // 0 means none. In the last row neither 13 nor a preferred size is listed, so the helper picks
    // index 18 / 3 = 6, which holds 12.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<QString>("current");
    // 20 is in the list, so it is selected directly over the earlier 9.
    QTest::newRow("preferred") << "9" << 20 << "20";
    // Editable, the box shows a size that is not listed as it is.
    QTest::newRow("preferred not listed, before listed") << "9" << 13 << "13";
    QTest::newRow("before listed") << "9" << 0 << "9";
    QTest::newRow("neither: a third of the way down") << "13" << 0 << "12";
}

void CCmnComboBoxHelpersUiTest::sizeItems()
{
    QFETCH(QString, before);
    QFETCH(int, preferred);
    // The toolkit's 18 standard sizes: 6 ... 72; index 6 is 12.
    const QList<int> sizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    CCmnComboBox combo;
    // The helper can keep the size shown before only if it reads this text before replacing the
    // items.
    combo.addItem(before);
    // The spy is connected after addItem, so the index change made by adding the first item is not
    // counted.
    QSignalSpy spy(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    CmnSetComboSizeItems(&combo, sizes, true, preferred);
    // The earlier item is gone: the box holds exactly the 18 given sizes.
    QCOMPARE(combo.count(), 18);
    QVERIFY(combo.isEditable());
    QTEST(combo.currentText(), "current");
    // Only the final selection is announced.
    QVERIFY(spy.count() <= 1);
}

// The separator shows as "--", loses the enabled and selectable flags, and is drawn in the
// disabled text colour, so Down from item 0 lands on item 2.
void CCmnComboBoxHelpersUiTest::separatorIsDisabled()
{
    CCmnComboBox combo;
    combo.addItem("a");
    CmnAddComboSeparator(&combo);
    combo.addItem("b");
    QCOMPARE(combo.itemText(1), QStringLiteral("--"));
    const Qt::ItemFlags flags = combo.model()->flags(combo.model()->index(1, 0));
    QVERIFY(!(flags & Qt::ItemIsEnabled));
    QVERIFY(!(flags & Qt::ItemIsSelectable));
    // The colour is compared with the box's own palette, so the check holds under any style or
    // theme.
    QCOMPARE(combo.itemData(1, Qt::ForegroundRole).value<QColor>(),
             combo.palette().color(QPalette::Disabled, QPalette::Text));
    // The keyboard steps over it.
    combo.setCurrentIndex(0);
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentIndex(), 2);
}

// With a QStringListModel in place of the box's usual model, CmnDisableComboItem leaves the row's
// flags exactly as they were.
void CCmnComboBoxHelpersUiTest::disableWithOtherModel()
{
    CCmnComboBox combo;
    // The model is parented to the box, so it is deleted along with it.
    auto* model = new QStringListModel({"a", "b"}, &combo);
    combo.setModel(model);
    const Qt::ItemFlags before = model->flags(model->index(1, 0));
    CmnDisableComboItem(&combo, 1);
    QCOMPARE(model->flags(model->index(1, 0)), before);
}

// Each spec lists (text, value) items plus a mask. In the worked case, 0x5 masked by 0x1 gives 0x1
// (Bold, index 1) and masked by 0x6 gives 0x4 (Right, index 2), and OR-ing them back gives 0x5.
// Setting 0x6 gives 0x0 (Plain) and 0x6, which no item has, so Left is chosen and the combined
// value is 0x0.
void CCmnComboBoxHelpersUiTest::comboArray()
{
    const QList<CCmnComboArraySpec> specs = {
        {{{"Plain", 0x0}, {"Bold", 0x1}}, 0x1},
        {{{"Left", 0x0}, {"Centre", 0x2}, {"Right", 0x4}}, 0x6},
    };
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    QVector<CCmnComboBox*> boxes;
    // Creation makes one box per spec, adds each to the layout and sets it to resize to its
    // contents; items come only from the separate fill call.
    CmnCreateComboArray(boxes, specs, layout);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(boxes.at(0)->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    CmnFillComboArray(boxes, specs);
    QCOMPARE(boxes.at(1)->count(), 3);
    // The fill stores each item's value as its item data, read back here as an unsigned 4 for
    // "Right".
    QCOMPARE(boxes.at(1)->itemData(2).toUInt(), 4u);

    CmnSetComboArrayValue(boxes, specs, 0x5);
    QCOMPARE(boxes.at(0)->currentIndex(), 1);
    QCOMPARE(boxes.at(1)->currentIndex(), 2);
    QCOMPARE(CmnComboArrayValue(boxes), 0x5u);

    // A value no item of a box has selects that box's first item.
    CmnSetComboArrayValue(boxes, specs, 0x6);
    QCOMPARE(boxes.at(1)->currentIndex(), 0);
    QCOMPARE(CmnComboArrayValue(boxes), 0x0u);

    QSignalSpy spy(boxes.at(1), QOverload<int>::of(&QComboBox::activated));
    // The slot is passed as a SLOT() signature string, so it must name a slot that exists on the
    // receiver; QWidget's update() does.
    CmnConnectComboArray(boxes, &host, SLOT(update()));
    CmnEnableComboArray(boxes, false);
    QVERIFY(!boxes.at(0)->isEnabled());
    // Clearing empties the boxes but keeps them: boxes.at(0) is still valid and reports zero
    // items.
    CmnClearComboArray(boxes);
    QCOMPARE(boxes.at(0)->count(), 0);
}

VORLIN_TEST_MAIN(CCmnComboBoxHelpersUiTest)
#include "CmnComboBoxHelpersUiTest.moc"
