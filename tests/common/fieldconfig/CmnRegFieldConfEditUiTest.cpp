// The edit controls of one field: the widgets chosen by type and options, and the
// transfer of a stored value into them and back with validation, per field type.
#include "support/VorlinTestUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

#include "common/dates/CmnDate.h"
#include "common/fieldconfig/CmnRegFieldConfEdit.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/register/CmnRegMetadata.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnFieldGridLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnSpinBox.h"

// Registers the configuration type with Qt's meta-type system, so the data functions can hold it
// in a QTest column and QFETCH can take it back out of the row's QVariant.
Q_DECLARE_METATYPE(CCmnRegFieldConf)

namespace
{
// Builds a bare configuration of the given field type and option bits; the other helpers start
// from it and then set only the members their type uses.
CCmnRegFieldConf Conf(int type, int options = 0)
{
    CCmnRegFieldConf conf(type, options);
    return conf;
}

// In the rows, a style of 0 gives a drop-down combo, and 1, 2 or 3 give radio buttons in that many
// columns. The values are the choices offered, in order, ahead of any "Not Given" entry that a
// field which is not required also gets.
CCmnRegFieldConf Choice(int options, int style, const QStringList& values)
{
    CCmnRegFieldConf conf = Conf(CmnRegFieldType_Choice, options);
    conf.nEnumUserInterfaceStyle = ECmnRegEnumUiStyle(style);
    conf.lstChoiceValues = values;
    return conf;
}

// The rows treat a minimum and maximum both of 0, with no limit bit, as a field without limits,
// and any other pair as both limits. With RegFieldOpt_IntegerHasMinimum or
// RegFieldOpt_IntegerHasMaximum alone, only that limit applies. The fallback fills
// nIntegerDefault, which the "letters refused" row sets to 9 to show that a refused text is never
// stored as that default.
CCmnRegFieldConf Integer(int options, int minimum, int maximum, int fallback = 0)
{
    CCmnRegFieldConf conf = Conf(CmnRegFieldType_Integer, options);
    conf.nIntegerMinimum = minimum;
    conf.nIntegerMaximum = maximum;
    conf.nIntegerDefault = fallback;
    return conf;
}

// Precision is the number of decimals the box shows: 2 shows a stored 2.5 as "2.50". It does not
// round what is stored, as the "keeps decimals" rows check.
CCmnRegFieldConf Number(int options, double minimum, double maximum, int precision = 3)
{
    CCmnRegFieldConf conf = Conf(CmnRegFieldType_Number, options);
    conf.dNumberMinimum = minimum;
    conf.dNumberMaximum = maximum;
    conf.nNumberPrecision = precision;
    return conf;
}

// Limits are fractions and values are floats: 0 and 1 stand for 0% and 100%, so a spin box with
// both limit bits steps from 0 to 100, and a typed "12.5%" saves as 0.125f.
CCmnRegFieldConf Percentage(int options, float minimum, float maximum)
{
    CCmnRegFieldConf conf = Conf(CmnRegFieldType_Percentage, options);
    conf.nOptions = options; // without the limit bits a new configuration has
    conf.rPercentageMinimum = minimum;
    conf.rPercentageMaximum = maximum;
    return conf;
}

// The line count sets both the text edit's height and the grid rows it spans. The rows expect 3
// lines to span 2 rows, 25 lines to be held to 20, and 0 lines to keep one row.
CCmnRegFieldConf Multiline(int lines)
{
    CCmnRegFieldConf conf = Conf(CmnRegFieldType_MultilineText);
    conf.nMultilineLines = lines;
    return conf;
}

// The texts the widgets offer: combo items, radio button texts, a check box text.
QStringList Offered(const CCmnRegFieldEditCtrls& ctrls)
{
    QStringList texts;
    if (ctrls.comboBox)
        for (int i = 0; i < ctrls.comboBox->count(); ++i)
            texts.append(ctrls.comboBox->itemText(i));
    // Radio buttons are listed in creation order, the order the exchange rows rely on when they
    // click a button by index: for a yes/no field 0 is No, 1 is Yes and 2 is Not Given.
    for (QRadioButton* button : ctrls.radioButtons)
        texts.append(button->text());
    if (ctrls.checkBox)
        texts.append(ctrls.checkBox->text());
    return texts;
}

// Names the kind of control a field got. The elided label is tested first because a read-only
// field shows one in place of an editor. Radio buttons are tested before the combo box. A field
// with none of these reads "none".
QString Kind(const CCmnRegFieldEditCtrls& ctrls)
{
    if (ctrls.elidedLabel)
        return "elided";
    if (!ctrls.radioButtons.isEmpty())
        return "radio";
    if (ctrls.comboBox)
        return ctrls.comboBox->isEditable() ? "editable combo" : "combo";
    if (ctrls.checkBox)
        return ctrls.checkBox->isTristate() ? "tristate check" : "check";
    if (ctrls.spinBox)
        return "spin";
    if (ctrls.doubleSpinBox)
        return "double spin";
    if (ctrls.textEdit)
        return "text edit";
    if (ctrls.lineEdit)
        return "line";
    return "none";
}

// A field laid out on a host widget, so that every widget and layout has an owner.
struct CField
{
    // host is declared before conf and ctrls, so it is built first and destroyed last. The
    // controls get the label "Weight", which every refusal message in the rows quotes, and the key
    // "UserField", which widgets reads back as whatsThisKey.
    CField(const CCmnRegFieldConf& fieldConf, const CCmnRegMetadata* metadata = nullptr,
           const CCmnRegFieldMetadata* own = nullptr, bool editable = true)
        : conf(fieldConf)
    {
        ctrls = conf.CreateEditCtrls(editable, QStringLiteral("Weight"), QStringLiteral("UserField"),
                                     metadata, own, &host);
        // Lays the controls out in a field grid and sets that grid on host; the tests that need
        // focus or key input show host.
        host.setLayout(CmnMakeFieldGridLayout(nullptr, {}, {&ctrls}));
    }
    // Copies the value because DataExchange takes a reference it may write to. A context made with
    // false moves the stored value into the widgets, and the tests check the returned flag after
    // each load.
    bool Load(const QVariant& value)
    {
        QVariant v = value;
        CCmnDataExchange context(false);
        return conf.DataExchange(context, v, ctrls);
    }
    // A context made with true reads the widgets back into value. The rows expect a false result
    // to mean the input was refused, with value still holding what it held before and one warning
    // box shown.
    bool Save(QVariant& value)
    {
        CCmnDataExchange context(true);
        return conf.DataExchange(context, value, ctrls);
    }
    // "text:..." types into the line edit or edit field; "index:n" picks a combo
    // item; "radio:n" clicks a radio button; "check:n" sets a check state;
    // "spin:n" sets a spin box's value, "type:..." types into it.
    void Act(const QString& action)
    {
        // section(':', 1) keeps everything after the first colon, later colons included, so
        // "text:a:b" types "a:b", and "type:" gives an empty argument.
        const QString arg = action.section(':', 1);
        if (action.startsWith("text:"))
        {
            // Tries the line edit first, then an editable combo's edit text, then the multi-line
            // edit, so "text:" reaches whichever text control the field has.
            if (ctrls.lineEdit)
                ctrls.lineEdit->setText(arg);
            else if (ctrls.comboBox)
                ctrls.comboBox->setEditText(arg);
            else if (ctrls.textEdit)
                ctrls.textEdit->setPlainText(arg);
        }
        else if (action.startsWith("index:"))
            ctrls.comboBox->setCurrentIndex(arg.toInt());
        else if (action.startsWith("radio:"))
            ctrls.radioButtons.at(arg.toInt())->click();
        else if (action.startsWith("check:"))
            ctrls.checkBox->setCheckState(Qt::CheckState(arg.toInt()));
        else if (action.startsWith("spin:"))
        {
            // Sets the value through the box's setter, with no key presses, unlike "type:" below.
            // The rows use both, to tell a value set by the arrows from typed text.
            if (ctrls.spinBox)
                ctrls.spinBox->setValue(arg.toInt());
            else
                ctrls.doubleSpinBox->setValue(arg.toDouble());
        }
        else if (action.startsWith("type:"))
        {
            // Keys into a spin box: its text selected first, then replaced by the
            // typed text, or deleted when there is none.
            QAbstractSpinBox* spin = ctrls.spinBox ? static_cast<QAbstractSpinBox*>(ctrls.spinBox)
                                                   : static_cast<QAbstractSpinBox*>(ctrls.doubleSpinBox);
            // The toolkit's selectAll leaves a prefix or suffix out of the selection, so typing
            // "150" into a percentage box yields "150%".
            spin->selectAll();
            // A Backspace on the selection empties the box, which the "cleared" rows use to remove
            // a stored value.
            if (arg.isEmpty())
                QTest::keyClick(spin, Qt::Key_Backspace);
            else
                QTest::keyClicks(spin, arg);
        }
    }

    // Parent of every widget and layout of the field; the tests that need focus show it and wait
    // for it to be exposed.
    QWidget host;
    // The field's own copy of the configuration, on which Load and Save call DataExchange.
    CCmnRegFieldConf conf;
    // The widgets made for the field plus layout facts such as rowSpan and labelText. A null
    // pointer marks a widget the field did not get, which Kind and Act test before use.
    CCmnRegFieldEditCtrls ctrls;
};

// An invalid QVariant, which the rows use both for "no value stored" and for "no value saved".
const QVariant None;
}

// Qt Test runs each private slot as a test. A slot with a _data partner runs once per row that
// partner adds and reads its columns through QFETCH or QTEST.
class CCmnRegFieldConfEditUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void widgets_data();
    void widgets();
    void lookupLists();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void firstArrowLandsInsideTheLimits_data();
    void firstArrowLandsInsideTheLimits();
    void choiceRadioGrid();
    void userWordsOnButtonsShowAsTyped_data();
    void userWordsOnButtonsShowAsTyped();
    void multilineHeight();
    void exchange_data();
    void exchange();
    void refusalKeepsValueAndFocus();
    void typedTextReadWhole_data();
    void typedTextReadWhole();
    void typedPastTheLimits_data();
    void typedPastTheLimits();
    void dateRefusal_data();
    void dateRefusal();
    void readOnlyRendition();
};

// The date entry pattern set here gives the date field its placeholder and lets the date rows
// parse their day/month/year texts. The settings are created once before any test and destroyed
// after the last.
void CCmnRegFieldConfEditUiTest::initTestCase()
{
    CCmnSystemSettings::Create();
    CCmnSystemSettings::GetWritable()->SetDateEntryPattern(QStringLiteral("[[dd/]mm/]yyyy"));
}

void CCmnRegFieldConfEditUiTest::cleanupTestCase()
{
    CCmnSystemSettings::Destroy();
}

// Each row gives a configuration, whether it is editable, and what the field must get: the kind
// from Kind, the texts from Offered, the grid rows spanned, whether the label sits above, and the
// label text.
void CCmnRegFieldConfEditUiTest::widgets_data()
{
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("rowSpan");
    QTest::addColumn<bool>("labelAbove");
    QTest::addColumn<QString>("label");

    const QStringList colours{"Red", "Blue", "Roan"};
    // A read-only field gets an elided label whatever its type, and widgets also expects its label
    // to be bold.
    QTest::newRow("read-only") << Conf(CmnRegFieldType_Integer) << false << "elided" << QStringList() << 1 << false
                               << "Weight";
    QTest::newRow("text") << Conf(CmnRegFieldType_Text) << true << "line" << QStringList() << 1 << false << "Weight";
    QTest::newRow("text label above") << Conf(CmnRegFieldType_Text, RegFieldOpt_TextLabelAbove) << true << "line"
                                      << QStringList() << 1 << true << "Weight";
    QTest::newRow("private list without metadata")
        << Conf(CmnRegFieldType_Text, RegFieldOpt_PrivateLookupList) << true << "line" << QStringList() << 1
        << false << "Weight";
    // A required yes/no field gets a two-state check box, and one that is not required a tristate
    // box. The field name becomes the check box's own text, so the label text is empty and, as
    // widgets checks, the field has no separate label.
    QTest::newRow("boolean required") << Conf(CmnRegFieldType_Boolean, RegFieldOpt_Required) << true << "check"
                                      << QStringList{"Weight"} << 1 << false << "";
    QTest::newRow("boolean") << Conf(CmnRegFieldType_Boolean) << true << "tristate check" << QStringList{"Weight"}
                             << 1 << false << "";
    // Radio buttons for a yes/no field are No and Yes, plus Not Given unless the field is
    // required; the "boolean radios" rows in exchange_data click them by these indexes.
    QTest::newRow("boolean radios") << Conf(CmnRegFieldType_Boolean, RegFieldOpt_UseRadioButtons) << true
                                    << "radio" << QStringList{"No", "Yes", "Not Given"} << 1 << false << "Weight";
    QTest::newRow("boolean radios required")
        << Conf(CmnRegFieldType_Boolean, RegFieldOpt_UseRadioButtons | RegFieldOpt_Required) << true << "radio"
        << QStringList{"No", "Yes"} << 1 << false << "Weight";
    QTest::newRow("choice menu") << Choice(RegFieldOpt_ChoiceLabelAbove, 0, colours) << true << "combo"
                                 << QStringList{"Red", "Blue", "Roan", "Not Given"} << 1 << true << "Weight";
    QTest::newRow("choice menu required") << Choice(RegFieldOpt_Required, 0, colours) << true << "combo" << colours
                                          << 1 << false << "Weight";
    QTest::newRow("choice editable values") << Choice(RegFieldOpt_EditableValues, 0, colours) << true
                                            << "editable combo" << colours << 1 << false << "Weight";
    // One column of three values plus Not Given spans 4 rows. Three columns of seven required
    // values span 3 rows, the seventh value starting the third row. A radio field without values
    // still gets a Not Given button, on one row.
    QTest::newRow("choice radios 1 column") << Choice(0, 1, colours) << true << "radio"
                                            << QStringList{"Red", "Blue", "Roan", "Not Given"} << 4 << false
                                            << "Weight";
    QTest::newRow("choice radios 3 columns, 7 values")
        << Choice(RegFieldOpt_Required, 3, {"a", "b", "c", "d", "e", "f", "g"}) << true << "radio"
        << QStringList{"a", "b", "c", "d", "e", "f", "g"} << 3 << false << "Weight";
    QTest::newRow("choice radios no values") << Choice(0, 2, {}) << true << "radio" << QStringList{"Not Given"} << 1
                                             << false << "Weight";
    QTest::newRow("integer") << Conf(CmnRegFieldType_Integer) << true << "line" << QStringList() << 1 << false
                             << "Weight";
    QTest::newRow("integer spin") << Conf(CmnRegFieldType_Integer, RegFieldOpt_IntegerUseSpinBox) << true << "spin"
                                  << QStringList() << 1 << false << "Weight";
    QTest::newRow("number spin") << Conf(CmnRegFieldType_Number, RegFieldOpt_NumberUseSpinBox) << true
                                 << "double spin" << QStringList() << 1 << false << "Weight";
    QTest::newRow("percentage spin") << Conf(CmnRegFieldType_Percentage, RegFieldOpt_PercentageUseSpinBox) << true
                                     << "double spin" << QStringList() << 1 << false << "Weight";
    QTest::newRow("date") << Conf(CmnRegFieldType_Date) << true << "line" << QStringList() << 1 << false << "Weight";
    // Three lines span two grid rows, and 25 lines span 20, the same clamp that multilineHeight
    // checks by height.
    QTest::newRow("multiline 3 lines") << Multiline(3) << true << "text edit" << QStringList() << 2 << false
                                       << "Weight";
    QTest::newRow("multiline 25 lines") << Multiline(25) << true << "text edit" << QStringList() << 20 << false
                                        << "Weight";
    // A type number none of the other rows use; the row expects the field to get a line edit.
    QTest::newRow("unknown type") << Conf(11) << true << "line" << QStringList() << 1 << false << "Weight";
}

// Builds the row's field without metadata and compares what it got. Every field has a label
// exactly when its label text is not empty, a bold label exactly when it is read-only, and the
// What's This key given to CreateEditCtrls.
void CCmnRegFieldConfEditUiTest::widgets()
{
    QFETCH(CCmnRegFieldConf, conf);
    QFETCH(bool, editable);
    CField field(conf, nullptr, nullptr, editable);
    QTEST(Kind(field.ctrls), "kind");
    QTEST(Offered(field.ctrls), "offered");
    QTEST(field.ctrls.rowSpan, "rowSpan");
    QTEST(field.ctrls.fLabelAbove, "labelAbove");
    QTEST(field.ctrls.labelText, "label");
    QCOMPARE(field.ctrls.fHasLabel, !field.ctrls.labelText.isEmpty());
    QCOMPARE(field.ctrls.fBoldLabel, !editable);
    QCOMPARE(field.ctrls.whatsThisKey, QString("UserField"));
    // The placeholder is the date entry pattern set in initTestCase, with its square brackets
    // removed.
    if (conf.nType == CmnRegFieldType_Date && editable)
        QCOMPARE(field.ctrls.lineEdit->placeholderText(), QString("dd/mm/yyyy"));
}

// The field's own metadata carries the private list, and the record metadata carries the shared
// lists. Entries are given as three strings, and the combo shows the third, so the texts offered
// are "Ann" and "Bob".
void CCmnRegFieldConfEditUiTest::lookupLists()
{
    CCmnRegFieldConf privateConf = Conf(CmnRegFieldType_Text, RegFieldOpt_PrivateLookupList);
    privateConf.nTextWidth = 20;
    CCmnRegFieldMetadata own(privateConf);
    own.PrivateList().AddEntry({"ANN", "ANN", "Ann"});
    own.PrivateList().AddEntry({"BOB", "BOB", "Bob"});
    CCmnRegMetadata metadata;
    metadata.lists.insert(CmnRegLookupListKey("Kennels"), CCmnRegMetadataItem());
    metadata.lists[CmnRegLookupListKey("Kennels")].AddEntry({"OAK", "OAK", "Oak"});

    CField field(privateConf, &metadata, &own);
    QCOMPARE(Kind(field.ctrls), QString("editable combo"));
    QCOMPARE(Offered(field.ctrls), (QStringList{"Ann", "Bob"}));
    // The private field's text width of 20 becomes the combo's minimum contents length; the shared
    // field below, with no width set, gets 15.
    QCOMPARE(field.ctrls.comboBox->minimumContentsLength(), 20);

    // The private bit wins: the shared list is not consulted.
    privateConf.SetOption(RegFieldOpt_UsesSharedLookupList, true);
    privateConf.strSharedLookupList = "kennels";
    // Metadata built from an integer configuration, so no private list is found. With the private
    // bit still set, the field falls back to a plain line edit instead of using the shared
    // "kennels" list.
    CCmnRegFieldMetadata otherOwn(Conf(CmnRegFieldType_Integer)); // not a Text field with a private list
    CField noPrivate(privateConf, &metadata, &otherOwn);
    QCOMPARE(Kind(noPrivate.ctrls), QString("line"));

    CCmnRegFieldConf shared = Conf(CmnRegFieldType_Text, RegFieldOpt_UsesSharedLookupList);
    shared.strSharedLookupList = "kennels";
    // The list is found under the name "kennels" even though it was inserted under
    // CmnRegLookupListKey("Kennels").
    CField sharedField(shared, &metadata, nullptr);
    QCOMPARE(Offered(sharedField.ctrls), QStringList{"Oak"});
    QCOMPARE(sharedField.ctrls.comboBox->minimumContentsLength(), 15);

    shared.strSharedLookupList = "Breeders";
    // A shared list name the metadata lacks gives a plain line edit, not an empty combo.
    CField missing(shared, &metadata, nullptr);
    QCOMPARE(Kind(missing.ctrls), QString("line"));

    // A typed text is kept as typed; the list offers and never forces.
    QVariant value;
    // The typed text is trimmed but not replaced by the nearby entry "Ann". Loading "Bob" then
    // selects the second entry.
    field.Act("text:  Anne  ");
    QVERIFY(field.Save(value));
    QCOMPARE(value, QVariant("Anne"));
    field.Load(QVariant("Bob"));
    QCOMPARE(field.ctrls.comboBox->currentIndex(), 1);
}

void CCmnRegFieldConfEditUiTest::spinBoxRanges_data()
{
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    const int spin = RegFieldOpt_IntegerUseSpinBox;
    // A field without limits is not held at 0..0.
    QTest::newRow("integer, no limits") << Integer(spin, 0, 0) << -2147483647.0 << 2147483647.0;
    QTest::newRow("integer, 1..10") << Integer(spin, 1, 10) << 1.0 << 10.0;
    // With only one limit bit set, the other side opens to the integer bound: a minimum of 5 steps
    // up to 2147483647, and a maximum of -3 steps down from -2147483647. The unused limit member's
    // value is ignored.
    QTest::newRow("integer, minimum only") << Integer(spin | RegFieldOpt_IntegerHasMinimum, 5, 0) << 5.0
                                           << 2147483647.0;
    QTest::newRow("integer, maximum only") << Integer(spin | RegFieldOpt_IntegerHasMaximum, 0, -3) << -2147483647.0
                                           << -3.0;
    // Number fields without limits step within ±1e12, and percentages within ±1e8 in the percent
    // units the box shows. A new percentage field with limits 0 and 1 steps from 0 to 100.
    QTest::newRow("number, no limits") << Number(RegFieldOpt_NumberUseSpinBox, 0, 0) << -1e12 << 1e12;
    QTest::newRow("number, 0.5..2.5") << Number(RegFieldOpt_NumberUseSpinBox, 0.5, 2.5) << 0.5 << 2.5;
    QTest::newRow("percentage, new field")
        << Percentage(RegFieldOpt_PercentageUseSpinBox | RegFieldOpt_PercentageHasMinimum
                          | RegFieldOpt_PercentageHasMaximum,
                      0, 1)
        << 0.0 << 100.0;
    QTest::newRow("percentage, no limits") << Percentage(RegFieldOpt_PercentageUseSpinBox, 0, 0) << -1e8 << 1e8;
}

// The step limits are read from the program's own spin box classes through qobject_cast, which
// yields null if the field got some other box, so the QVERIFY then fails.
void CCmnRegFieldConfEditUiTest::spinBoxRanges()
{
    QFETCH(CCmnRegFieldConf, conf);
    CField field(conf);
    // The arrows keep to the field's limits; typing may go past them (see
    // typedPastTheLimits).
    if (field.ctrls.spinBox)
    {
        auto* spin = qobject_cast<CCmnSpinBox*>(field.ctrls.spinBox);
        QVERIFY(spin && spin->HasStepLimits());
        QTEST(double(spin->StepMinimum()), "minimum");
        QTEST(double(spin->StepMaximum()), "maximum");
    }
    else
    {
        auto* spin = qobject_cast<CCmnDoubleSpinBox*>(field.ctrls.doubleSpinBox);
        QVERIFY(spin && spin->HasStepLimits());
        QTEST(spin->StepMinimum(), "minimum");
        QTEST(spin->StepMaximum(), "maximum");
    }
    // A stored value within the limits shows and comes back unchanged.
    QVariant value = conf.nType == CmnRegFieldType_Integer ? QVariant(7) : QVariant(0.75);
    if (conf.nType == CmnRegFieldType_Integer && conf.nIntegerMaximum < 0)
        value = -7;
    if (conf.nType == CmnRegFieldType_Percentage)
        value = 0.75f;
    if (conf.nType == CmnRegFieldType_Number && conf.dNumberMinimum > 0)
        value = 1.25;
    QVERIFY(field.Load(value));
    QVariant saved;
    QVERIFY(field.Save(saved));
    // The round trip must give back the loaded value unchanged, in both type and value.
    QCOMPARE(saved, value);
}

void CCmnRegFieldConfEditUiTest::firstArrowLandsInsideTheLimits_data()
{
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<QVariant>("loaded"); // the value stored, or none
    QTest::addColumn<QString>("typed");   // over the box's text; nothing typed leaves it as loaded
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("stored");

    // A Weight of 14 to 22 kg, a whole number of 14 to 22, Trial Wins of 0 to 40.
    const CCmnRegFieldConf number = Number(RegFieldOpt_NumberUseSpinBox, 14, 22, 1);
    const CCmnRegFieldConf whole = Integer(RegFieldOpt_IntegerUseSpinBox, 14, 22);
    const CCmnRegFieldConf wins =
        Integer(RegFieldOpt_IntegerUseSpinBox | RegFieldOpt_IntegerHasMinimum | RegFieldOpt_IntegerHasMaximum, 0, 40);
    // Percentage limits of 0 and 1 make the box step from 0.00% to 100.00%; the row that goes from
    // 0.5f to 0.51f shows a step of one percent.
    const CCmnRegFieldConf score =
        Percentage(RegFieldOpt_PercentageUseSpinBox | RegFieldOpt_PercentageHasMinimum
                       | RegFieldOpt_PercentageHasMaximum,
                   0, 1);
    // With no value stored, the first arrow lands on the nearest of the field's limits.
    QTest::newRow("number, empty, up") << number << None << "" << int(Qt::Key_Up) << "14.0" << QVariant(14.0);
    QTest::newRow("number, empty, down") << number << None << "" << int(Qt::Key_Down) << "14.0" << QVariant(14.0);
    // Text that is no number, typed over an empty box, still lands on the lower limit 14.0, for Up
    // and Page Down alike.
    QTest::newRow("number, abc, up") << number << None << "abc" << int(Qt::Key_Up) << "14.0" << QVariant(14.0);
    QTest::newRow("number, abc, page down") << number << None << "abc" << int(Qt::Key_PageDown) << "14.0"
                                            << QVariant(14.0);
    QTest::newRow("whole number, empty, down") << whole << None << "" << int(Qt::Key_Down) << "14" << QVariant(14);
    QTest::newRow("whole number, abc, up") << whole << None << "abc" << int(Qt::Key_Up) << "14" << QVariant(14);
    // From a text that is no number of the field's kind, a step from the number the
    // box held, never from the part of the text the box read on the way.
    QTest::newRow("wins 2,5, up") << wins << QVariant(5) << "2,5" << int(Qt::Key_Up) << "6" << QVariant(6);
    // With 5 held, "1e3" steps down to 4, not from 1 or from 1000. At the maximum of 40, Up leaves
    // 40.
    QTest::newRow("wins 1e3, down") << wins << QVariant(5) << "1e3" << int(Qt::Key_Down) << "4" << QVariant(4);
    QTest::newRow("wins at 40, abc, up") << wins << QVariant(40) << "abc" << int(Qt::Key_Up) << "40" << QVariant(40);
    QTest::newRow("number 1e3, up") << number << QVariant(18.0) << "1e3" << int(Qt::Key_Up) << "19.0"
                                    << QVariant(19.0);
    QTest::newRow("number 2,5, down") << number << QVariant(18.0) << "2,5" << int(Qt::Key_Down) << "17.0"
                                      << QVariant(17.0);
    // The held 0.5f shows as 50.00%; after "1e3", Up gives 51.00% and saves 0.51f.
    QTest::newRow("percentage 1e3, up") << score << QVariant(0.5f) << "1e3" << int(Qt::Key_Up) << "51.00%"
                                        << QVariant(0.51f);
}

// The first arrow from an empty box, or from a text that is no number, lands on the
// nearest of the field's limits or steps from the number the box held, a number the
// window takes: never on a number outside the limits that OK would refuse, nor one
// read from part of the text.
void CCmnRegFieldConfEditUiTest::firstArrowLandsInsideTheLimits()
{
    QFETCH(CCmnRegFieldConf, conf);
    QFETCH(QVariant, loaded);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(QVariant, stored);

    CField field(conf);
    QVERIFY(field.Load(loaded));
    // The field got one of the two spin box kinds; the test works through their common toolkit
    // base class.
    QAbstractSpinBox* box = field.ctrls.spinBox ? static_cast<QAbstractSpinBox*>(field.ctrls.spinBox)
                                                : static_cast<QAbstractSpinBox*>(field.ctrls.doubleSpinBox);
    // A load with no value must leave the box blank, which is where the "empty" rows start.
    if (!loaded.isValid())
        QCOMPARE(box->text(), QString());
    // An empty "typed" column types nothing, so the key acts on the loaded text.
    if (!typed.isEmpty())
        field.Act("type:" + typed);
    // The arrow or page key goes straight to the box; the text shown afterwards and the value
    // saved must agree.
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->text(), shown);
    QVariant saved;
    QVERIFY(field.Save(saved));
    QCOMPARE(saved, stored);
}

void CCmnRegFieldConfEditUiTest::choiceRadioGrid()
{
    // Four values in two columns, not required: two rows, and "Not Given" alone in a
    // third column.
    CField field(Choice(0, 2, {"a", "b", "c", "d"}));
    // A radio field's editor layout is a grid, and getItemPosition below reads each button's cell
    // from it.
    auto* grid = qobject_cast<QGridLayout*>(field.ctrls.editorLayout);
    QVERIFY(grid);
    QCOMPARE(field.ctrls.rowSpan, 2);
    // Buttons fill each column from top to bottom before the next: a and b down column 0, c and d
    // down column 1, and Not Given at the top of column 2.
    const QList<QPair<int, int>> cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
    for (int i = 0; i < field.ctrls.radioButtons.size(); ++i)
    {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(field.ctrls.radioButtons.at(i)), &row, &column, &rows, &columns);
        QCOMPARE(qMakePair(row, column), cells.at(i));
    }
    // Row 2, below the two rows of buttons, gets a stretch of 1000, so spare height goes below the
    // buttons.
    QCOMPARE(grid->rowStretch(2), 1000);

    // The buttons of one field are exclusive among themselves only.
    CField other(Choice(0, 2, {"x", "y"}));
    field.ctrls.radioButtons.at(1)->click();
    other.ctrls.radioButtons.at(0)->click();
    // Checking "x" in the other field leaves "b" checked in this one.
    QVERIFY(field.ctrls.radioButtons.at(1)->isChecked());
}

void CCmnRegFieldConfEditUiTest::userWordsOnButtonsShowAsTyped_data()
{
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<QStringList>("shown");
    // Choice values with "&" both spaced and unspaced. The boolean row also has a literal "&&",
    // which must show doubled, as typed.
    QTest::newRow("choice radios") << Choice(RegFieldOpt_Required, 1, {"Black & Tan", "Red&White"})
                                   << QStringList{"Black & Tan", "Red&White"};
    CCmnRegFieldConf labels = Conf(CmnRegFieldType_Boolean, RegFieldOpt_UseRadioButtons);
    labels.strFalseLabel = QStringLiteral("Open & Shut");
    labels.strTrueLabel = QStringLiteral("Q&A");
    labels.strNotGivenLabel = QStringLiteral("N&&A");
    QTest::newRow("boolean radios") << labels << QStringList{"Open & Shut", "Q&A", "N&&A"};
    // The field name given to CreateEditCtrls here, "Owner & Breeder", becomes the check box's
    // text.
    QTest::newRow("boolean check box") << Conf(CmnRegFieldType_Boolean) << QStringList{"Owner & Breeder"};
}

// The user's words on radio buttons and check boxes (choice values, the labels of a
// yes/no field, a field's name) show as typed: an "&" is no mark of a shortcut letter.
void CCmnRegFieldConfEditUiTest::userWordsOnButtonsShowAsTyped()
{
    QFETCH(CCmnRegFieldConf, conf);
    QFETCH(QStringList, shown);
    // Uses its own host instead of CField because the field name here is "Owner & Breeder", not
    // the "Weight" that CField passes.
    QWidget host;
    CCmnRegFieldEditCtrls ctrls = conf.CreateEditCtrls(true, QStringLiteral("Owner & Breeder"),
                                                       QStringLiteral("UserField"), nullptr, nullptr, &host);
    host.setLayout(CmnMakeFieldGridLayout(nullptr, {}, {&ctrls}));
    QStringList texts;
    // Each offered text goes through TestShownCaption before it is compared with the words as the
    // user typed them.
    for (const QString& text : Offered(ctrls))
        texts.append(TestShownCaption(text));
    QCOMPARE(texts, shown);
}

void CCmnRegFieldConfEditUiTest::multilineHeight()
{
    CField tall(Multiline(25));
    CField lines(Multiline(20));
    CField one(Multiline(0));
    // Clamped to 20 lines; at least one.
    QCOMPARE(tall.ctrls.textEdit->minimumHeight(), lines.ctrls.textEdit->minimumHeight());
    // With 0 lines the edit's minimum height is two line spacings of its font, and it spans one
    // grid row.
    QCOMPARE(one.ctrls.textEdit->minimumHeight(), one.ctrls.textEdit->fontMetrics().lineSpacing() * 2);
    QCOMPARE(one.ctrls.rowSpan, 1);
}

void CCmnRegFieldConfEditUiTest::exchange_data()
{
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<QString>("shown");    // the text the widget shows after loading ("-": nothing)
    QTest::addColumn<QString>("message");  // the refusal; empty when accepted

    // Rows are grouped by type. In them, None means no value, and an empty "shown" means the
    // widget's text is not checked.
    const int req = RegFieldOpt_Required;
    const QStringList colours{"Red", "Blue"};
    const QVariant crimson("Crimson");

    // ---- Text and Multiline Text
    QTest::newRow("text untouched") << Conf(0) << QVariant("Fern") << "" << QVariant("Fern") << "Fern" << "";
    QTest::newRow("text trimmed") << Conf(0) << None << "text:  Fern  " << QVariant("Fern") << "" << "";
    // Text of spaces only saves as no value, not as an empty string.
    QTest::newRow("text emptied") << Conf(0) << QVariant("Fern") << "text:   " << None << "Fern" << "";
    QTest::newRow("text required empty")
        << Conf(0, req) << None << "" << None << "" << "<p>The 'Weight' box must be filled in</p>";
    // The typed lines lose their trailing newline on save, as single-line text loses its outer
    // spaces.
    QTest::newRow("multiline") << Multiline(3) << QVariant("a\nb") << "text:line 1\nline 2\n"
                               << QVariant("line 1\nline 2") << "a\nb" << "";
    // The required multi-line row keeps "x" because a refused save leaves the value as it was
    // before Save.
    QTest::newRow("multiline required empty")
        << CCmnRegFieldConf(CmnRegFieldType_MultilineText, req) << QVariant("x") << "text:" << QVariant("x") << "x"
        << "<p>The 'Weight' box must be filled in</p>";

    // ---- Boolean
    QTest::newRow("boolean partial removes") << Conf(1) << QVariant(true) << "check:1" << None << "" << "";
    QTest::newRow("boolean none stays none") << Conf(1) << None << "" << None << "" << "";
    QTest::newRow("boolean false") << Conf(1) << None << "check:0" << QVariant(false) << "" << "";
    // A required yes/no field gets a two-state box, so a field that held no value saves false
    // rather than no value.
    QTest::newRow("boolean required none is false") << Conf(1, req) << None << "" << QVariant(false) << "" << "";
    QTest::newRow("boolean required ticked") << Conf(1, req) << QVariant(false) << "check:2" << QVariant(true) << ""
                                             << "";
    // radio:2 is the Not Given button, which removes the value; in the required row, radio:0 is No
    // and saves false.
    QTest::newRow("boolean radios not given") << Conf(1, RegFieldOpt_UseRadioButtons) << QVariant(true) << "radio:2"
                                              << None << "" << "";
    QTest::newRow("boolean radios yes") << Conf(1, RegFieldOpt_UseRadioButtons) << None << "radio:1"
                                        << QVariant(true) << "" << "";
    QTest::newRow("boolean radios required") << Conf(1, RegFieldOpt_UseRadioButtons | req) << QVariant(true)
                                             << "radio:0" << QVariant(false) << "" << "";

    // ---- Choice
    // A value matched ignoring case is shown as the choice, and stays as stored.
    QTest::newRow("choice case-insensitive match") << Choice(0, 0, colours) << QVariant("blue") << ""
                                                   << QVariant("blue") << "Blue" << "";
    QTest::newRow("choice radios case-insensitive match") << Choice(0, 1, colours) << QVariant("blue") << ""
                                                          << QVariant("blue") << "Blue" << "";
    // Picking a listed entry over a case-insensitive match stores the entry's own spelling.
    QTest::newRow("choice case-insensitive match changed") << Choice(0, 0, colours) << QVariant("blue")
                                                           << "index:0" << QVariant("Red") << "Blue" << "";
    // index:2 is the Not Given item, after Red and Blue.
    QTest::newRow("choice not given") << Choice(0, 0, colours) << QVariant("Red") << "index:2" << None
                                      << "Red" << "";
    QTest::newRow("choice none shows not given") << Choice(0, 0, colours) << None << "" << None << "Not Given"
                                                 << "";
    // A required choice has no Not Given entry, so with nothing stored it shows the first value
    // and saves it.
    QTest::newRow("choice required none shows first") << Choice(req, 0, colours) << None << "" << QVariant("Red")
                                                      << "Red" << "";
    // A value no longer among the values is kept when the user leaves it alone...
    QTest::newRow("choice unlisted kept") << Choice(0, 0, colours) << crimson << "" << crimson << "Crimson" << "";
    QTest::newRow("choice required unlisted kept") << Choice(req, 0, colours) << crimson << "" << crimson
                                                   << "Crimson" << "";
    // As radio buttons, the value shows as a button of its own, checked.
    QTest::newRow("choice radios unlisted kept") << Choice(0, 1, colours) << crimson << "" << crimson << "Crimson"
                                                 << "";
    QTest::newRow("choice required radios unlisted kept") << Choice(req, 2, colours) << crimson << "" << crimson
                                                          << "Crimson" << "";
    // The unlisted value gets its own button after Red, Blue and Not Given, so radio:3 picks it
    // again and keeps it.
    QTest::newRow("choice radios unlisted picked again") << Choice(0, 3, colours) << crimson << "radio:3"
                                                         << crimson << "Crimson" << "";
    QTest::newRow("choice editable unlisted kept") << Choice(RegFieldOpt_EditableValues, 0, colours) << crimson
                                                   << "" << crimson << "Crimson" << "";
    // ... and replaced when the user picks another.
    QTest::newRow("choice unlisted replaced") << Choice(0, 0, colours) << crimson << "index:1" << QVariant("Blue")
                                              << "Crimson" << "";
    QTest::newRow("choice unlisted set to not given") << Choice(0, 0, colours) << crimson << "index:2" << None
                                                      << "Crimson" << "";
    QTest::newRow("choice radios unlisted replaced") << Choice(0, 1, colours) << crimson << "radio:0"
                                                     << QVariant("Red") << "Crimson" << "";
    QTest::newRow("choice radios unlisted cleared") << Choice(0, 1, colours) << crimson << "radio:2" << None
                                                    << "Crimson" << "";
    // With four values and no requirement, radio:3 is "d"; Not Given comes fifth.
    QTest::newRow("choice radios pick") << Choice(0, 3, {"a", "b", "c", "d"}) << None << "radio:3" << QVariant("d")
                                        << "" << "";
    // An editable combo saves typed text even when it is not among the values.
    QTest::newRow("choice editable typed") << Choice(RegFieldOpt_EditableValues, 0, colours) << QVariant("Red")
                                           << "text:Grey" << QVariant("Grey") << "Red" << "";
    // A choice with no values shows nothing and keeps the stored value.
    QTest::newRow("choice without values leaves value") << Choice(0, 0, {}) << crimson << "" << crimson << ""
                                                        << "";

    // ---- Integer
    QTest::newRow("integer untouched") << Integer(0, 0, 0) << QVariant(42) << "" << QVariant(42) << "42" << "";
    // A blank typed text removes the integer value instead of being refused.
    QTest::newRow("integer empty is no value") << Integer(0, 0, 0) << QVariant(42) << "text: " << None << "42"
                                               << "";
    QTest::newRow("integer required empty") << Integer(req, 0, 0) << None << "" << None << ""
                                            << "<p>A value is required in the 'Weight' box</p>";
    // Letters are refused as no number, never stored as the default.
    QTest::newRow("integer letters refused") << Integer(0, 0, 0, 9) << QVariant(4) << "text:abc" << QVariant(4)
                                             << "4" << "<p>Please enter a whole number in the 'Weight' box</p>";
    QTest::newRow("integer required letters") << Integer(req, 0, 0) << None << "text:abc" << None << ""
                                              << "<p>Please enter a whole number in the 'Weight' box</p>";
    // "2.5" is refused as no whole number; it is not rounded.
    QTest::newRow("integer decimal refused") << Integer(0, 0, 0) << None << "text:2.5" << None << ""
                                             << "<p>Please enter a whole number in the 'Weight' box</p>";
    // With only the minimum bit set, 3 is below 5 and refused, while 1,000,000 passes because no
    // maximum applies.
    QTest::newRow("integer minimum only: 3") << Integer(RegFieldOpt_IntegerHasMinimum, 5, 0) << None << "text:3"
                                             << None << "" << "<p>Minimum value 5 expected in the 'Weight' box</p>";
    QTest::newRow("integer minimum only: 1,000,000") << Integer(RegFieldOpt_IntegerHasMinimum, 5, 0) << None
                                                     << "text:1000000" << QVariant(1000000) << "" << "";
    // Limits 1 and 10 apply without the limit bits, so 0 and "+11" are refused. The plus sign is
    // read as part of the number, since the message is about the maximum.
    QTest::newRow("integer 1..10 below") << Integer(0, 1, 10) << None << "text:0" << None << ""
                                         << "<p>Minimum value 1 expected in the 'Weight' box</p>";
    QTest::newRow("integer 1..10 above") << Integer(0, 1, 10) << None << "text:+11" << None << ""
                                         << "<p>Maximum value 10 expected in the 'Weight' box</p>";
    // Twenty-three digits are refused with the lowest limit a 32-bit field holds, rather than
    // being read as a wrapped or cut value.
    QTest::newRow("integer past 32 bits refused") << Integer(0, 0, 0) << None << "text:-99999999999999999999999"
                                                  << None << ""
                                                  << "<p>Minimum value -2147483647 expected in the 'Weight' box</p>";
    // A stored value beyond the limits (they were changed since) stays until the
    // user changes it.
    QTest::newRow("integer beyond maximum untouched") << Integer(0, 0, 10) << QVariant(25) << "" << QVariant(25)
                                                      << "25" << "";

    // ---- Integer, Number and Percentage in spin boxes: the box shows what is
    // stored, and only what the user changes is stored.
    const int ispin = RegFieldOpt_IntegerUseSpinBox;
    // "spin:12" sets a value on an empty box, and that value is stored.
    QTest::newRow("integer spin no value") << Integer(ispin, 0, 0) << None << "spin:12" << QVariant(12) << "-"
                                           << "";
    // An empty spin box left alone saves no value, not 0.
    QTest::newRow("integer spin empty untouched") << Integer(ispin, 0, 40) << None << "" << None << "-" << "";
    // Typing 0 into the empty box counts as a change and stores 0, even though 0 is the number the
    // box held.
    QTest::newRow("integer spin typed the number it held") << Integer(ispin, 0, 40) << None << "type:0"
                                                           << QVariant(0) << "-" << "";
    // "type:" with nothing after it sends a Backspace, which clears the box and removes the stored
    // 7.
    QTest::newRow("integer spin cleared") << Integer(ispin, 0, 40) << QVariant(7) << "type:" << None << "7" << "";
    QTest::newRow("integer spin required empty") << Integer(ispin | req, 0, 40) << None << "" << None << "-"
                                                 << "<p>A value is required in the 'Weight' box</p>";
    QTest::newRow("integer spin beyond maximum untouched") << Integer(ispin, 0, 10) << QVariant(25) << ""
                                                           << QVariant(25) << "25" << "";
    // Stepping 25 down to 24 is a change, so the maximum now applies; the refusal keeps 25.
    QTest::newRow("integer spin beyond maximum stepped") << Integer(ispin, 0, 10) << QVariant(25) << "spin:24"
                                                         << QVariant(25) << "25"
                                                         << "<p>Maximum value 10 expected in the 'Weight' box</p>";
    QTest::newRow("integer spin changed") << Integer(ispin, 0, 10) << QVariant(2) << "spin:9" << QVariant(9) << "2"
                                          << "";
    // Typed past a limit: refused with the limit, never stored cut short.
    QTest::newRow("integer spin typed past the maximum") << Integer(ispin, 0, 40) << QVariant(3) << "type:1234"
                                                         << QVariant(3) << "3"
                                                         << "<p>Maximum value 40 expected in the 'Weight' box</p>";
    QTest::newRow("integer spin typed one digit past") << Integer(ispin, 0, 40) << None << "type:45" << None << "-"
                                                       << "<p>Maximum value 40 expected in the 'Weight' box</p>";
    QTest::newRow("integer spin typed below the minimum") << Integer(ispin, 1, 40) << QVariant(6) << "type:0"
                                                          << QVariant(6) << "6"
                                                          << "<p>Minimum value 1 expected in the 'Weight' box</p>";
    QTest::newRow("integer spin typed a negative") << Integer(ispin, 0, 40) << None << "type:-5" << None << "-"
                                                   << "<p>Minimum value 0 expected in the 'Weight' box</p>";
    QTest::newRow("integer spin typed within") << Integer(ispin, 0, 40) << None << "type:40" << QVariant(40) << "-"
                                               << "";
    // Typed as the program writes numbers whatever the system's language: a comma
    // only where it groups thousands, a point only as the decimal point.
    QTest::newRow("integer spin typed thousands grouped") << Integer(ispin, 0, 5000) << None << "type:1,000"
                                                          << QVariant(1000) << "-" << "";
    // A point among the digits is a decimal point, so "1.000" is no whole number and is refused.
    QTest::newRow("integer spin typed a point among the thousands")
        << Integer(ispin, 0, 5000) << QVariant(38) << "type:1.000" << QVariant(38) << "38"
        << "<p>Please enter a whole number in the 'Weight' box</p>";
    // Without limits of its own the field holds what its type holds: a number past
    // 32 bits is refused with that limit, never stored cut short.
    QTest::newRow("integer spin without limits typed past 32 bits")
        << Integer(ispin, 0, 0) << QVariant(3) << "type:99999999999" << QVariant(3) << "3"
        << "<p>Maximum value 2147483647 expected in the 'Weight' box</p>";
    QTest::newRow("integer spin without limits typed below 32 bits")
        << Integer(ispin, 0, 0) << None << "type:-99999999999" << None << "-"
        << "<p>Minimum value -2147483647 expected in the 'Weight' box</p>";

    // ---- Number
    QTest::newRow("number shown with precision") << Number(0, 0, 0, 2) << QVariant(2.5) << "" << QVariant(2.5)
                                                 << "2.50" << "";
    // Fewer decimals shown than stored: an untouched box keeps the stored number.
    QTest::newRow("number untouched keeps decimals") << Number(0, 0, 0, 1) << QVariant(1.23456) << ""
                                                     << QVariant(1.23456) << "1.2" << "";
    // Spaces around the typed number are dropped: " 3.25 " saves 3.25.
    QTest::newRow("number typed") << Number(0, 0, 0) << None << "text: 3.25 " << QVariant(3.25) << "" << "";
    QTest::newRow("number letters refused") << Number(0, 0, 0) << QVariant(1.5) << "text:heavy" << QVariant(1.5)
                                            << "1.500" << "<p>Please enter a number in the 'Weight' box</p>";
    // "nan" is refused as no number.
    QTest::newRow("number nan refused") << Number(0, 0, 0) << None << "text:nan" << None << ""
                                        << "<p>Please enter a number in the 'Weight' box</p>";
    // Number limit messages use the field's precision: 0.5 with 2 decimals reads "0.50", and -1
    // with the default of 3 reads "-1.000".
    QTest::newRow("number below") << Number(0, 0.5, 2.5, 2) << None << "text:0.25" << None << ""
                                  << "<p>Please enter at least 0.50 in the 'Weight' box</p>";
    QTest::newRow("number above") << Number(RegFieldOpt_NumberHasMaximum, 0, -1) << None << "text:0" << None << ""
                                  << "<p>Please enter at most -1.000 in the 'Weight' box</p>";
    // Precision 1 shows 2.5 as "2.5", and "spin:3.5" sets a new value that is stored.
    QTest::newRow("number spin") << Number(RegFieldOpt_NumberUseSpinBox, 0, 10, 1) << QVariant(2.5) << "spin:3.5"
                                 << QVariant(3.5) << "2.5" << "";
    QTest::newRow("number spin keeps decimals") << Number(RegFieldOpt_NumberUseSpinBox, 0, 10, 3) << QVariant(2.34567)
                                                << "" << QVariant(2.34567) << "2.346" << "";
    QTest::newRow("number spin empty untouched") << Number(RegFieldOpt_NumberUseSpinBox, 0, 10, 1) << None << ""
                                                 << None << "-" << "";
    // A stored 12.25 below the minimum of 45 shows rounded to "12.3" and, left untouched, saves as
    // 12.25.
    QTest::newRow("number spin below minimum untouched") << Number(RegFieldOpt_NumberUseSpinBox, 45, 58, 1)
                                                         << QVariant(12.25) << "" << QVariant(12.25) << "12.3" << "";
    QTest::newRow("number spin typed past the maximum") << Number(RegFieldOpt_NumberUseSpinBox, 14, 22, 1)
                                                        << QVariant(18.5) << "type:225" << QVariant(18.5) << "18.5"
                                                        << "<p>Please enter at most 22.0 in the 'Weight' box</p>";
    QTest::newRow("number spin typed below the minimum") << Number(RegFieldOpt_NumberUseSpinBox, 14, 22, 1)
                                                         << None << "type:9" << None << "-"
                                                         << "<p>Please enter at least 14.0 in the 'Weight' box</p>";
    QTest::newRow("number spin shown with a point") << Number(RegFieldOpt_NumberUseSpinBox, 14, 22, 1)
                                                    << QVariant(17.5) << "" << QVariant(17.5) << "17.5" << "";
    QTest::newRow("number spin typed with a point") << Number(RegFieldOpt_NumberUseSpinBox, 14, 22, 1) << None
                                                    << "type:17.5" << QVariant(17.5) << "-" << "";
    // A decimal comma is refused as no number, and the stored 17.5 stays.
    QTest::newRow("number spin typed with a decimal comma")
        << Number(RegFieldOpt_NumberUseSpinBox, 14, 22, 1) << QVariant(17.5) << "type:17,5" << QVariant(17.5)
        << "17.5" << "<p>Please enter a number in the 'Weight' box</p>";

    // ---- Percentage (fractions stored as floats)
    const int pctLimits = RegFieldOpt_PercentageHasMinimum | RegFieldOpt_PercentageHasMaximum;
    // "12.5%" and "12.5" both save 0.125f; the percent sign may be left out.
    QTest::newRow("percentage with sign") << Percentage(pctLimits, 0, 1) << None << "text:12.5%"
                                          << QVariant(0.125f) << "" << "";
    QTest::newRow("percentage without sign") << Percentage(pctLimits, 0, 1) << None << "text:12.5"
                                             << QVariant(0.125f) << "" << "";
    QTest::newRow("percentage shown") << Percentage(pctLimits, 0, 1) << QVariant(0.125f) << "" << QVariant(0.125f)
                                      << "12.50%" << "";
    // A value equal to the minimum is accepted: 10% equals the 0.1f limit.
    QTest::newRow("percentage at minimum") << Percentage(pctLimits, 0.1f, 1) << None << "text:10%"
                                           << QVariant(0.1f) << "" << "";
    QTest::newRow("percentage above") << Percentage(pctLimits, 0, 1) << None << "text:101%" << None << ""
                                      << "<p>Please enter at most 100.00% in the 'Weight' box</p>";
    QTest::newRow("percentage letters refused") << Percentage(pctLimits, 0, 1) << None << "text:half" << None << ""
                                                << "<p>Please enter a number in the 'Weight' box</p>";
    // spin:40 sets 40 percent, which is stored as the fraction 0.4f.
    QTest::newRow("percentage spin") << Percentage(RegFieldOpt_PercentageUseSpinBox | pctLimits, 0, 1)
                                     << QVariant(0.25f) << "spin:40" << QVariant(0.4f) << "25.00%" << "";
    // An empty percentage box without limits shows only its "%" suffix.
    QTest::newRow("percentage spin empty untouched") << Percentage(RegFieldOpt_PercentageUseSpinBox, 0, 0) << None
                                                     << "" << None << "%" << "";
    QTest::newRow("percentage spin above maximum untouched")
        << Percentage(RegFieldOpt_PercentageUseSpinBox | pctLimits, 0, 1) << QVariant(1.5f) << "" << QVariant(1.5f)
        << "150.00%" << "";
    QTest::newRow("percentage spin typed past the maximum")
        << Percentage(RegFieldOpt_PercentageUseSpinBox | pctLimits, 0, 1) << None << "type:150" << None << "%"
        << "<p>Please enter at most 100.00% in the 'Weight' box</p>";
    // Typing "12.5" over 98.00% stores 0.125f.
    QTest::newRow("percentage spin typed with a point")
        << Percentage(RegFieldOpt_PercentageUseSpinBox | pctLimits, 0, 1) << QVariant(0.98f) << "type:12.5"
        << QVariant(0.125f) << "98.00%" << "";
    QTest::newRow("percentage spin typed with a decimal comma")
        << Percentage(RegFieldOpt_PercentageUseSpinBox | pctLimits, 0, 1) << QVariant(0.98f) << "type:12,5"
        << QVariant(0.98f) << "98.00%" << "<p>Please enter a number in the 'Weight' box</p>";

    // ---- Date
    const CCmnDate may = CCmnDate::Parse("17/05/1987", "[[dd/]mm/]yyyy", ECmnCalendar::Gregorian);
    QTest::newRow("date shown") << Conf(6) << QVariant::fromValue(may) << "" << QVariant::fromValue(may)
                                << "17/05/1987" << "";
    QTest::newRow("date typed") << Conf(6) << None << "text:17/05/1987" << QVariant::fromValue(may) << "" << "";
    // Required is not enforced for dates; an empty box is the empty date, and a field
    // that had no value and is left empty keeps none.
    QTest::newRow("date required empty") << Conf(6, req) << None << "" << None << "" << "";
    QTest::newRow("date empty stays without value") << Conf(6) << None << "" << None << "-" << "";
    // Clearing a stored date saves an empty CCmnDate rather than no value.
    QTest::newRow("date cleared") << Conf(6) << QVariant::fromValue(may) << "text:" << QVariant::fromValue(CCmnDate())
                                  << "17/05/1987" << "";
}

// Loads the stored value, checks the text shown, performs the action, then saves and checks the
// result, the value and any warning box.
void CCmnRegFieldConfEditUiTest::exchange()
{
    QFETCH(CCmnRegFieldConf, conf);
    QFETCH(QVariant, stored);
    QFETCH(QString, action);
    QFETCH(QVariant, saved);
    QFETCH(QString, shown);
    QFETCH(QString, message);

    // The answerer is told to answer Ok only in rows that expect a refusal. Its shown list records
    // each box, and its unexpected count must stay 0.
    CTestMessageBoxAnswerer answerer;
    if (!message.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    CField field(conf);
    QVERIFY(field.Load(stored));
    // "-" becomes an empty expected text, and an empty column becomes the marker that skips the
    // check, so "-" demands an empty widget while "" checks nothing.
    if (shown == QLatin1String("-"))
        shown.clear();
    else if (shown.isEmpty())
        shown = QStringLiteral("(not checked)");
    if (shown != QLatin1String("(not checked)"))
    {
        QString text;
        if (field.ctrls.lineEdit)
            text = field.ctrls.lineEdit->text();
        else if (field.ctrls.comboBox)
            text = field.ctrls.comboBox->currentText();
        else if (field.ctrls.textEdit)
            text = field.ctrls.textEdit->toPlainText();
        else if (field.ctrls.spinBox)
            text = field.ctrls.spinBox->text();
        else if (field.ctrls.doubleSpinBox)
            text = field.ctrls.doubleSpinBox->text();
        // The text of a checked, visible radio button wins over any other widget's text; hidden
        // buttons are skipped.
        for (QRadioButton* button : field.ctrls.radioButtons)
            if (button->isChecked() && !button->isHidden())
                text = button->text();
        QCOMPARE(text, shown);
    }
    field.Act(action);

    // Save starts from the stored value, so a refused save must leave that value for the row's
    // saved column to match.
    QVariant value = stored;
    const bool fOk = field.Save(value);
    QCOMPARE(fOk, message.isEmpty());
    QCOMPARE(answerer.shown.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(answerer.unexpected, 0);
    if (!fOk)
    {
        QCOMPARE(answerer.shown.first().text, message);
        QCOMPARE(answerer.shown.first().icon, QMessageBox::Warning);
    }
    // Having a value and having none are told apart first, then type and value are compared; dates
    // are compared through CCmnDate's own ==.
    QCOMPARE(value.isValid(), saved.isValid());
    if (saved.isValid())
    {
        QCOMPARE(value.userType(), saved.userType());
        if (saved.userType() == qMetaTypeId<CCmnDate>())
            QVERIFY(value.value<CCmnDate>() == saved.value<CCmnDate>());
        else
            QCOMPARE(value, saved);
    }
}

void CCmnRegFieldConfEditUiTest::refusalKeepsValueAndFocus()
{
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CField field(Integer(0, 1, 10));
    // The host is shown and exposed so the line edit can take the focus back after the refusal.
    field.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field.host));
    field.Load(QVariant(5));
    field.ctrls.lineEdit->setText("99");
    QVariant value = 5;
    // 99 is above 10, so it is refused: value keeps 5, and the text is selected. QTRY_VERIFY waits
    // for the focus, which may arrive only as events are processed.
    QVERIFY(!field.Save(value));
    QCOMPARE(value, QVariant(5));
    QCOMPARE(field.ctrls.lineEdit->selectedText(), QString("99"));
    QTRY_VERIFY(field.ctrls.lineEdit->hasFocus());
}

void CCmnRegFieldConfEditUiTest::typedTextReadWhole_data()
{
    // Keys typed into the box of a record's number field without limits of its own,
    // then OK: the text is read whole, as every box that takes a number reads it. A
    // number is stored; text that is no number is refused as such; a number past
    // what the field's type holds is refused with that limit, never stored cut short.
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("message");

    // Twenty nines: past the int range and past the limits that numbers and percentages have
    // without limits of their own.
    const QString twenty = QStringLiteral("99999999999999999999");
    const QString three = QString(QChar(0x0663));
    const QString whole = QStringLiteral("<p>Please enter a whole number in the 'Weight' box</p>");
    const QString number = QStringLiteral("<p>Please enter a number in the 'Weight' box</p>");
    const CCmnRegFieldConf integer = Integer(0, 0, 0);
    const CCmnRegFieldConf decimal = Number(0, 0, 0, 2);
    const CCmnRegFieldConf percentage = Percentage(0, 0, 0);
    // Each refused text gets three rows, one per type: the integer gets the whole-number message
    // and the others the number message.
    const QStringList refusedEverywhere{"2,5", "5,", ",5", "1,0,0", "1e3", "0x10", "nan", "inf", "4 0"};
    for (const QString& text : refusedEverywhere)
    {
        QTest::addRow("integer %s", qPrintable(text)) << integer << text << None << whole;
        QTest::addRow("number %s", qPrintable(text)) << decimal << text << None << number;
        QTest::addRow("percentage %s", qPrintable(text)) << percentage << text << None << number;
    }
    // A comma groups thousands: "1,000" is 1000 for both types, and "1,000%" is the fraction 10.
    QTest::newRow("integer 1,000") << integer << "1,000" << QVariant(1000) << "";
    QTest::newRow("number 1,000") << decimal << "1,000" << QVariant(1000.0) << "";
    QTest::newRow("percentage 1,000%") << percentage << "1,000%" << QVariant(10.0f) << "";
    // A point is only ever a decimal point: "10.0" and "1.000" are no whole numbers, but they are
    // the numbers 10 and 1.
    QTest::newRow("integer 10.0") << integer << "10.0" << None << whole;
    QTest::newRow("number 10.0") << decimal << "10.0" << QVariant(10.0) << "";
    QTest::newRow("integer 1.000") << integer << "1.000" << None << whole;
    QTest::newRow("number 1.000") << decimal << "1.000" << QVariant(1.0) << "";
    QTest::newRow("percentage 1.000%") << percentage << "1.000%" << QVariant(0.01f) << "";
    // The one-character text held in three is read as 3 by each type.
    QTest::newRow("integer arabic-indic 3") << integer << three << QVariant(3) << "";
    QTest::newRow("number arabic-indic 3") << decimal << three << QVariant(3.0) << "";
    QTest::newRow("percentage arabic-indic 3") << percentage << three + "%" << QVariant(0.03f) << "";
    QTest::newRow("integer 20 digits") << integer << twenty << None
                                       << "<p>Maximum value 2147483647 expected in the 'Weight' box</p>";
    // 2147483648 is one past the highest int and is refused; -2147483647 is the lowest value
    // accepted.
    QTest::newRow("integer one past 32 bits") << integer << "2147483648" << None
                                              << "<p>Maximum value 2147483647 expected in the 'Weight' box</p>";
    QTest::newRow("integer at 32 bits") << integer << "-2147483647" << QVariant(-2147483647) << "";
    // Without limits, a number holds ±1e12 and a percentage ±1e8 percent, quoted with the field's
    // two decimals.
    QTest::newRow("number 20 digits") << decimal << twenty << None
                                      << "<p>Please enter at most 1000000000000.00 in the 'Weight' box</p>";
    QTest::newRow("percentage 20 digits") << percentage << twenty << None
                                          << "<p>Please enter at most 100000000.00% in the 'Weight' box</p>";
    QTest::newRow("percentage 20 digits below") << percentage << "-" + twenty + "%" << None
                                                << "<p>Please enter at least -100000000.00% in the 'Weight' box</p>";
    // Limits of its own come first.
    QTest::newRow("integer 20 digits past its maximum")
        << Integer(RegFieldOpt_IntegerHasMaximum, 0, 8) << twenty << None
        << "<p>Maximum value 8 expected in the 'Weight' box</p>";
    // Deleting all the text saves no value and shows no message.
    QTest::newRow("integer empty") << integer << "" << None << "";
}

void CCmnRegFieldConfEditUiTest::typedTextReadWhole()
{
    QFETCH(CCmnRegFieldConf, conf);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(QString, message);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CField field(conf);
    field.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field.host));
    // A stored 7 fills the box, and selectAll plus the typed keys then replace it.
    QVERIFY(field.Load(QVariant(7)));
    QLineEdit* edit = field.ctrls.lineEdit;
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    // Delete on a full selection empties the box; otherwise TestTypeText types the text.
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        TestTypeText(edit, typed);
    // The box keeps whatever was typed; the text is only read on Save.
    QCOMPARE(edit->text(), typed);

    QVariant value = 7;
    const bool fOk = field.Save(value);
    QCOMPARE(fOk, message.isEmpty());
    if (fOk)
    {
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(value, stored);
        return;
    }
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, message);
    // The refusal leaves 7 in value and the typed text in the box, selected, with the focus on it.
    QCOMPARE(value, QVariant(7));
    QCOMPARE(edit->text(), typed);
    QCOMPARE(edit->selectedText(), typed);
    QTRY_VERIFY(edit->hasFocus());
}

void CCmnRegFieldConfEditUiTest::typedPastTheLimits_data()
{
    QTest::addColumn<CCmnRegFieldConf>("conf");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");    // the box's text once the focus has left it: as typed
    QTest::addColumn<QString>("limit");   // the box's text at the limit the arrows stop at
    QTest::addColumn<QString>("message");
    // A whole number of 0..40 typed as 1234, a number of 14..22 typed as 225, and a percentage of
    // 0..50% typed as 75.
    QTest::newRow("whole number") << Integer(RegFieldOpt_IntegerUseSpinBox, 0, 40) << "1234" << "1234" << "40"
                                  << "<p>Maximum value 40 expected in the 'Weight' box</p>";
    QTest::newRow("number") << Number(RegFieldOpt_NumberUseSpinBox, 14, 22, 1) << "225" << "225" << "22.0"
                            << "<p>Please enter at most 22.0 in the 'Weight' box</p>";
    QTest::newRow("percentage") << Percentage(RegFieldOpt_PercentageUseSpinBox | RegFieldOpt_PercentageHasMinimum
                                                  | RegFieldOpt_PercentageHasMaximum,
                                              0, 0.5f)
                                << "75" << "75%" << "50.00%"
                                << "<p>Please enter at most 50.00% in the 'Weight' box</p>";
}

// Keys typed into a field's spin box past its limit, as the user types them: every
// digit stays in the box, also once the focus has left it; OK refuses it with the
// limit, the box holding the keyboard and the typed number selected. The box is as
// wide as the field's limits need, and the arrows stop at them.
void CCmnRegFieldConfEditUiTest::typedPastTheLimits()
{
    QFETCH(CCmnRegFieldConf, conf);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, limit);
    QFETCH(QString, message);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CField field(conf);
    // A second widget that can take focus, placed below the box and used to take the focus away
    // from it.
    auto* other = new QLineEdit(&field.host);
    other->move(0, 200);
    field.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field.host));
    // Loading no value leaves the box blank before the typing starts.
    QVERIFY(field.Load(QVariant()));
    QAbstractSpinBox* box = field.ctrls.spinBox ? static_cast<QAbstractSpinBox*>(field.ctrls.spinBox)
                                                : static_cast<QAbstractSpinBox*>(field.ctrls.doubleSpinBox);
    // A percentage box adds "%" to its text, so the comparisons append it to what was typed.
    const QString suffix = conf.nType == CmnRegFieldType_Percentage ? "%" : "";

    // As wide as a box of the toolkit that holds the field's limits.
    QScopedPointer<QAbstractSpinBox> plain;
    if (field.ctrls.spinBox)
    {
        // The reference box gets the field's range, and for decimals the same decimals and suffix;
        // percentage limits are multiplied by 100. Only its width hints are compared, with the
        // same font.
        auto* reference = new QSpinBox;
        reference->setRange(conf.nIntegerMinimum, conf.nIntegerMaximum);
        plain.reset(reference);
    }
    else
    {
        auto* reference = new QDoubleSpinBox;
        reference->setDecimals(field.ctrls.doubleSpinBox->decimals());
        reference->setSuffix(field.ctrls.doubleSpinBox->suffix());
        if (conf.nType == CmnRegFieldType_Percentage)
            reference->setRange(conf.rPercentageMinimum * 100.0, conf.rPercentageMaximum * 100.0);
        else
            reference->setRange(conf.dNumberMinimum, conf.dNumberMaximum);
        plain.reset(reference);
    }
    plain->setFont(box->font());
    QCOMPARE(box->sizeHint().width(), plain->sizeHint().width());
    QCOMPARE(box->minimumSizeHint().width(), plain->minimumSizeHint().width());

    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    // keyClicks sends each character as a separate key press, as a user types.
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed + suffix);
    // The typed text must survive the focus leaving the box.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(box->text(), kept);

    QVariant value;
    // Saving is refused and value stays invalid. One box shows the limit message, the focus comes
    // back, and the selection holds the typed number without its suffix.
    QVERIFY(!field.Save(value));
    QVERIFY(!value.isValid());
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, message);
    QCOMPARE(box->text(), kept);
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->findChild<QLineEdit*>()->selectedText() + suffix, kept);

    // Past the limit the arrow up does nothing; the arrow down comes back to the
    // limit, where the arrow up stops.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->text(), kept);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), limit);
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->text(), limit);
    // At the limit, Save accepts and no further box appears.
    QVERIFY(field.Save(value));
    QCOMPARE(answerer.shown.size(), 1);
}

void CCmnRegFieldConfEditUiTest::dateRefusal_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // what the message starts with
    QTest::addColumn<bool>("note");       // whether it says where the date format is set
    // The date message names no box.
    QTest::newRow("not a date") << "31/31/31/31" << "<p>Please enter a correctly formatted date, e.g. '09/03/2024'</p>"
                                << true;
    // A day its month lacks is written in the right format: the message names the day.
    QTest::newRow("day past its month") << "31/02/2020" << "<p>February 2020 has 29 days: '31/02/2020' is not a date</p>"
                                        << false;
}

void CCmnRegFieldConfEditUiTest::dateRefusal()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, note);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    // The test clock fixes the current date, which the refusal message uses for its example date.
    CTestClock clock(QDate(2024, 3, 9));
    CField field(Conf(CmnRegFieldType_Date));
    field.Load(None);
    field.ctrls.lineEdit->setText(typed);
    QVariant value;
    QVERIFY(!field.Save(value));
    QVERIFY(!value.isValid());
    QCOMPARE(answerer.shown.size(), 1);
    const QString shown = answerer.shown.first().text;
    // Only the start is compared first because the message for a malformed date goes on with a
    // note on where the format is set; the day-past-its-month message must equal the expected text
    // exactly.
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    QCOMPARE(shown.contains("NOTE: To change the date input format use"), note);
    QCOMPARE(shown.contains("The current date format is 'dd/mm/yyyy'"), note);
    if (!note)
        QCOMPARE(shown, message);
}

void CCmnRegFieldConfEditUiTest::readOnlyRendition()
{
    CField field(Conf(CmnRegFieldType_Text), nullptr, nullptr, false);
    // A rendition that has both a plain text form and an HTML form.
    CCmnRegFieldRendition rendition(CmnRegRendition_Text | CmnRegRendition_Html, "A & B");
    CCmnRegFieldConf::ShowRendition(rendition, field.ctrls);
    // The elided label shows the plain form, so the "&" stays as typed; an empty rendition clears
    // the label.
    QCOMPARE(field.ctrls.elidedLabel->Text(), QString("A & B"));
    CCmnRegFieldConf::ShowRendition(CCmnRegFieldRendition(), field.ctrls);
    QCOMPARE(field.ctrls.elidedLabel->Text(), QString());

    // An HTML label shows the HTML form, else the plain text.
    QLabel html;
    // With renditionLabel set, ShowRendition writes to that label: the escaped HTML form when
    // there is one, else the plain text.
    field.ctrls.renditionLabel = &html;
    CCmnRegFieldConf::ShowRendition(rendition, field.ctrls);
    QCOMPARE(html.text(), QString("A &amp; B"));
    CCmnRegFieldConf::ShowRendition(CCmnRegFieldRendition(CmnRegRendition_Text, "plain"), field.ctrls);
    QCOMPARE(html.text(), QString("plain"));
    // Cleared because html, declared after field, is destroyed first, at the end of the test.
    field.ctrls.renditionLabel = nullptr;

    // A read-only field refuses nothing and changes nothing.
    QVariant value("kept");
    QVERIFY(field.Save(value));
    QCOMPARE(value, QVariant("kept"));
}

VORLIN_TEST_MAIN(CCmnRegFieldConfEditUiTest)
#include "CmnRegFieldConfEditUiTest.moc"
