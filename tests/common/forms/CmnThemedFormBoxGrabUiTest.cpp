/*
 * Exercises the themed form-box grabs, which load a text template from a theme data element,
 * render it as paragraph HTML sized from basePx, and push text and layout onto a box of a
 * CCmnForm. CFormFixture supplies a one-box form, and CFieldsReg supplies a register with three
 * user fields, so the register grab can resolve field references and record values. A grab is
 * filled by LoadData or ApplyLayout and rendered by BuildHtml. ApplyDataToBox then writes to the
 * box and returns false once that data has already been applied.
 */
#include "support/VorlinTest.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include "common/forms/CmnForm.h"
#include "common/forms/CmnRegThemedFormBoxGrab.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/CmnThemedFormFooterOrnamentBoxGrab.h"
#include "common/forms/CmnThemedFormHeaderOrnamentBoxGrab.h"
#include "common/forms/CmnThemedFormRootBoxGrab.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/register/RegFixture.h"

namespace
{
using Layout = CCmnThemedFormBoxGenericLayout;

// The fHtml flag decides whether the text is escaped when built, as the buildHtml rows show.
void AddData(CCmnTheme& theme, const QString& name, const QString& text, bool html = false)
{
    CCmnThemedFormBoxGenericData data;
    data.text.text = text;
    data.text.fHtml = html;
    theme.AddElt(new CCmnThemedFormBoxGenericDataElt(name, data));
}

void AddLayout(CCmnTheme& theme, const QString& name, const Layout& layout)
{
    theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(name, layout));
}

// A form with one box (id 1) at 100 units per inch.
class CFormFixture
{
public:
    // The paper rect matches the form's 300 by 200 size and is passed as the parent item of root
    // box 1.
    CFormFixture()
        : form(QPointF(0, 0), QSizeF(300, 200), QSizeF(100, 100))
    {
        paper = new QGraphicsRectItem(0, 0, 300, 200);
        scene.addItem(paper);
        box = form.NewRootBox(1, paper, 1, 1, 0);
        form.SetDesignMode(false);
        form.UpdateLayout();
    }
    QGraphicsScene scene;
    QGraphicsRectItem* paper = nullptr;
    CCmnForm form;
    QSharedPointer<CCmnFormBox> box;
};

// A register with three user fields: Colour (12), Breeder (11), Remark (13).
class CFieldsReg : public CTestReg
{
public:
    // Installing the three user fields lets names in templates resolve to these ids, which
    // CollectFieldReferences and RenderFields work with.
    CFieldsReg()
    {
        CCmnRegFieldsSettings settings;
        CCmnRegUserFieldList users;
        users.Add("Colour", CCmnRegUserField(12, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        users.Add("Breeder", CCmnRegUserField(11, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        users.Add("Remark", CCmnRegUserField(13, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        settings.SetUserFields(users);
        SetFieldsSettings(settings, false);
    }
};
} // namespace

class CmnThemedFormBoxGrabUiTest : public QObject
{
    Q_OBJECT

private slots:
    void applyDataOnlyWhenChanged();
    void buildHtml_data();
    void buildHtml();
    void plainGrabHasNoValues();
    void loadDataFromDefaultsTheme();
    void layoutSetsBaseSize();
    void rootGrabLayout();
    void ornamentGrabLayout_data();
    void ornamentGrabLayout();
    void templateChangeAndFieldReferences();
    void recordValuesIntoHtml();
};

void CmnThemedFormBoxGrabUiTest::applyDataOnlyWhenChanged()
{
    CFormFixture f;
    CCmnTheme theme;
    AddData(theme, "BOX-DATA", "Hello");
    CCmnThemedFormBoxGrab grab;
    grab.basePx = 12;
    const CCmnThemedFormBoxNames names;
    QVERIFY(!grab.ApplyDataToBox(f.form, 1)); // nothing loaded yet
    // After loading, ids 0 and -2 are refused without using up the change. Id 1 then receives the
    // HTML built at basePx 12 and marks the box changed.
    grab.LoadData(theme, theme, "BOX-DATA", names, nullptr);
    QVERIFY(!grab.ApplyDataToBox(f.form, 0));
    QVERIFY(!grab.ApplyDataToBox(f.form, -2));
    QVERIFY(grab.fChanged); // refused ids leave the grab as it was
    QVERIFY(grab.ApplyDataToBox(f.form, 1));
    QCOMPARE(f.box->Text(), QString("<p style='font-size:12px;'>Hello</p> "));
    QVERIFY(f.box->IsChanged());
    // After UpdateLayout clears the box's mark, a repeat apply returns false and leaves the box
    // unmarked.
    f.form.UpdateLayout();
    QVERIFY(!grab.ApplyDataToBox(f.form, 1));
    QVERIFY(!f.box->IsChanged());

    // A box id the form does not know.
    grab.LoadData(theme, theme, "BOX-DATA", names, nullptr);
    // Reloading makes the grab changed again, so the false here comes from the unknown id alone.
    QVERIFY(!grab.ApplyDataToBox(f.form, 7));
}

// Each non-empty source line becomes its own paragraph sized at basePx in px; at 20, {S 50} gives
// 50 % of that, 10px. An unknown listed field renders as its name followed by ': !', and a list
// naming no fields produces no paragraph.
void CmnThemedFormBoxGrabUiTest::buildHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("showText");
    QTest::addColumn<QString>("expected");
    const QString p = "<p style='font-size:20px;'>%1</p> ";
    QTest::newRow("two lines, empty line dropped") << "a\n\nb" << false << true << p.arg("a") + p.arg("b");
    QTest::newRow("plain text is escaped") << "<b>x</b> & y" << false << true << p.arg("&lt;b&gt;x&lt;/b&gt; &amp; y");
    QTest::newRow("HTML stays") << "<b>x</b>" << true << true << p.arg("<b>x</b>");
    QTest::newRow("codes converted") << "{B}x{/B}{S 50}y{/S}" << false << true
                                     << p.arg("<b>x</b><span style='font-size:10px;'>y</span>");
    QTest::newRow("unknown listed field") << "[$ Missing]\nz" << false << true << p.arg("Missing: !") + p.arg("z");
    QTest::newRow("empty list line has no paragraph") << "[$]\nz" << false << true << p.arg("z");
    QTest::newRow("text hidden") << "plain" << false << false << "";
    QTest::newRow("empty") << "" << false << true << "";
}

void CmnThemedFormBoxGrabUiTest::buildHtml()
{
    QFETCH(QString, text);
    QFETCH(bool, html);
    QFETCH(bool, showText);
    QFETCH(QString, expected);
    CCmnThemedFormBoxGrab grab;
    grab.basePx = 20;
    grab.text.text = text;
    grab.text.fHtml = html;
    grab.fShowText = showText;
    QCOMPARE(grab.BuildHtml(), expected);
}

void CmnThemedFormBoxGrabUiTest::plainGrabHasNoValues()
{
    CCmnThemedFormBoxGrab grab;
    grab.basePx = 10;
    grab.text.text = "[Name] [$ *] [@ Name,Sex L]";
    QVERIFY(grab.values.isEmpty());
    // A grab with no values renders its field references as ! marks rather than dropping them.
    QCOMPARE(grab.BuildHtml(), QString("<p style='font-size:10px;'>!  !<br/>!</p> "));
}

void CmnThemedFormBoxGrabUiTest::loadDataFromDefaultsTheme()
{
    CCmnTheme defaults;
    AddData(defaults, "BOX-DATA", "From defaults");
    CCmnTheme theme;
    CCmnThemedFormBoxGrab grab;
    grab.LoadData(theme, defaults, "BOX-DATA", CCmnThemedFormBoxNames(), nullptr);
    QCOMPARE(grab.text.text, QString("From defaults"));
    // The working theme's own element, added after the first load, wins on the next load and
    // brings its fHtml flag with it.
    AddData(theme, "BOX-DATA", "Own", true);
    grab.LoadData(theme, defaults, "BOX-DATA", CCmnThemedFormBoxNames(), nullptr);
    QCOMPARE(grab.text.text, QString("Own"));
    QVERIFY(grab.text.fHtml);
    // No element at all: nothing to show.
    grab.LoadData(theme, defaults, "NONE-DATA", CCmnThemedFormBoxNames(), nullptr);
    QVERIFY(grab.text.text.isEmpty());
    // Even an empty load counts as a change.
    QVERIFY(grab.fChanged);
}

void CmnThemedFormBoxGrabUiTest::layoutSetsBaseSize()
{
    CFormFixture f;
    CCmnFormBoxPropTextsize size;
    size.fontText = ";18;";
    f.box->SetTextsize(size);
    CCmnThemedFormBoxGrab grab;
    CCmnTheme theme;
    grab.ApplyLayout(theme, theme, "BOX-LAYOUT", f.form, 1, CCmnThemedFormBoxNames(), nullptr);
    // The box's own ;18; survives the empty theme and sets basePx: 18 → 25. The other cases here,
    // 22 → 30, 28 → 38 and 15 → 20, all fit size × 100 / 72 with the fraction dropped, at the
    // fixture's 100 units per inch.
    QCOMPARE(grab.basePx, 25);
    QVERIFY(grab.fChanged);
}

void CmnThemedFormBoxGrabUiTest::rootGrabLayout()
{
    CFormFixture f;
    CCmnTheme theme;
    Layout defaultLayout;
    defaultLayout.fUnsetFillcolor = false;
    defaultLayout.fillcolor.color = Qt::green;
    defaultLayout.fUnsetPadding = false;
    defaultLayout.padding.left = CCmnMetricLength(0.5);
    defaultLayout.fUnsetBorderstyle = false;
    defaultLayout.borderstyle.style = 2;
    defaultLayout.fUnsetTextsize = false;
    defaultLayout.textsize.fontText = ";22;";
    AddLayout(theme, "CMN-DEFAULT", defaultLayout);
    AddLayout(theme, "BG-LAYOUT", Layout());

    CCmnThemedFormRootBoxGrab grab;
    grab.ApplyLayout(theme, theme, "BG-LAYOUT", f.form, 1, CCmnThemedFormBoxNames(), nullptr);
    // Padding and border: the element's or none, never "CMN-DEFAULT"'s.
    QCOMPARE(f.box->EffectivePadding(), CCmnFormBoxPropPadding());
    QCOMPARE(f.box->EffectiveBorderstyle().style, 0);
    // Fill colour and text size still fall back to CMN-DEFAULT, giving green and ;22;, and basePx
    // 30 follows from 22.
    QCOMPARE(f.box->EffectiveFillcolor().color, QColor(Qt::green));
    QCOMPARE(f.box->EffectiveTextsize().fontText, QString(";22;"));
    QCOMPARE(f.box->EffectivePicpos().mode, 3);
    QCOMPARE(grab.basePx, 30);
    // Each property the root grab writes is expected at state 2, unlike the untouched ones checked
    // below.
    for (const auto property : {CCmnFormBox::Prop_Padding, CCmnFormBox::Prop_Bordercolor, CCmnFormBox::Prop_Textalign,
                                CCmnFormBox::Prop_Picpos})
        QCOMPARE(f.box->PropertyState(property), 2);
    // Margins, text scale and split are not touched.
    QCOMPARE(f.box->PropertyState(CCmnFormBox::Prop_Split), 0);
    QCOMPARE(f.box->PropertyState(CCmnFormBox::Prop_Textscale), 0);

    Layout own;
    own.fUnsetPadding = false;
    own.padding.top = CCmnMetricLength(0.2);
    own.fUnsetBorderstyle = false;
    own.borderstyle.style = 1;
    // This element replaces the empty BG-LAYOUT, so re-applying now shows its top padding and
    // border style.
    AddLayout(theme, "BG-LAYOUT", own);
    grab.ApplyLayout(theme, theme, "BG-LAYOUT", f.form, 1, CCmnThemedFormBoxNames(), nullptr);
    QCOMPARE(f.box->EffectivePadding().top, CCmnMetricLength(0.2));
    QCOMPARE(f.box->EffectiveBorderstyle().style, 1);
}

void CmnThemedFormBoxGrabUiTest::ornamentGrabLayout_data()
{
    QTest::addColumn<bool>("footer");
    QTest::addColumn<bool>("sectionUsed");
    // Each ornament grab runs both with and without its section in use.
    QTest::newRow("header, section not used") << false << false;
    QTest::newRow("header, section used") << false << true;
    QTest::newRow("footer, section not used") << true << false;
    QTest::newRow("footer, section used") << true << true;
}

void CmnThemedFormBoxGrabUiTest::ornamentGrabLayout()
{
    QFETCH(bool, footer);
    QFETCH(bool, sectionUsed);
    CFormFixture f;
    CCmnTheme theme;
    Layout defaultLayout;
    defaultLayout.fUnsetBorderstyle = false;
    defaultLayout.borderstyle.style = 3;
    defaultLayout.fUnsetTextcolor = false;
    defaultLayout.textcolor.color = Qt::green;
    AddLayout(theme, "CMN-DEFAULT", defaultLayout);
    Layout section;
    section.fUnsetTextcolor = false;
    section.textcolor.color = Qt::blue;
    section.fUnsetTextsize = false;
    section.textsize.fontText = ";20;";
    AddLayout(theme, footer ? "CMN-FOOTER" : "CMN-HEADER", section);
    AddLayout(theme, "ORN-LAYOUT", Layout());
    CCmnThemedFormBoxNames names;
    names.fHeaderSectionUsed = !footer && sectionUsed;
    names.fFooterSectionUsed = footer && sectionUsed;

    CCmnThemedFormHeaderOrnamentBoxGrab headerGrab;
    CCmnThemedFormFooterOrnamentBoxGrab footerGrab;
    // The static_cast gives both branches of the conditional the base type, and one ApplyLayout
    // call then serves every row.
    CCmnThemedFormBoxGrab& grab = footer ? static_cast<CCmnThemedFormBoxGrab&>(footerGrab) : headerGrab;
    grab.ApplyLayout(theme, theme, "ORN-LAYOUT", f.form, 1, names, nullptr);

    // The border never comes from "CMN-DEFAULT": built-in solid, medium, 0.01 inch.
    QCOMPARE(f.box->EffectiveBorderstyle().style, 1);
    QCOMPARE(f.box->EffectiveBorderstyle().roundness, 2);
    QCOMPARE(f.box->EffectiveBorderstyle().thickness, CCmnMetricLength(0.01));
    // Padding is set at no level, so it is the built-in 0.1.
    QCOMPARE(f.box->EffectivePadding().left, CCmnMetricLength(0.1));
    // Text colour comes from the section element when its section is used, otherwise from
    // CMN-DEFAULT.
    QCOMPARE(f.box->EffectiveTextcolor().color, sectionUsed ? QColor(Qt::blue) : QColor(Qt::green));
    // 11 points (built-in) or 20 (section), scaled to 140 %.
    QCOMPARE(f.box->EffectiveTextsize().fontText, sectionUsed ? QString(";28;") : QString(";15;"));
    // basePx follows the scaled size: 28 → 38, 15 → 20.
    QCOMPARE(grab.basePx, sectionUsed ? 38 : 20);
}

void CmnThemedFormBoxGrabUiTest::templateChangeAndFieldReferences()
{
    CFieldsReg reg;
    CCmnTheme theme;
    AddData(theme, "CELL-DATA", "[#ID] [Colour] [Unknown] [$ breeder,COLOUR L]");
    CCmnRegThemedFormBoxGrab grab;
    // A fresh grab has no template change pending.
    QVERIFY(!grab.TakeTemplateChanged());
    // Cleared first so the check further down shows that loading or taking sets it again.
    grab.fChanged = false;
    grab.LoadData(theme, theme, "CELL-DATA", CCmnThemedFormBoxNames(), nullptr);
    QVERIFY(grab.fTemplateChanged);
    // A value planted here must be gone after the take.
    grab.values.insert("X", {"y"});
    // The take reports the pending change once and clears it, so the second take is false.
    QVERIFY(grab.TakeTemplateChanged());
    QVERIFY(!grab.TakeTemplateChanged());
    QVERIFY(grab.values.isEmpty());
    QVERIFY(grab.fChanged);

    // Names match regardless of case ("breeder", "COLOUR"), and [#ID] and [Unknown] add no id,
    // leaving 11 and 12; with no * in the template, allFields stays empty.
    grab.CollectFieldReferences(reg, {12, 11, 13});
    QList<int> ids = grab.referencedFieldIds;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<int>({11, 12}));
    QVERIFY(grab.allFields.isEmpty());

    // "*" lists the fields passed in, in their order; "ID" is asked in the user's terms.
    AddData(theme, "CELL-DATA", "[ID] [$b * L]");
    grab.LoadData(theme, theme, "CELL-DATA", CCmnThemedFormBoxNames(), nullptr);
    // Unlike [#ID] before, [ID] contributes -1 to the referenced ids.
    grab.CollectFieldReferences(reg, {13, 11, 12});
    QCOMPARE(grab.allFields, QStringList({"Remark", "Breeder", "Colour"}));
    ids = grab.referencedFieldIds;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<int>({-1, 11, 12, 13}));
}

// Record values are HTML-escaped but not run through the code conversion, so "J. {B}Smith" and the
// lone brace come out as text, while the template's own {B} becomes bold.
void CmnThemedFormBoxGrabUiTest::recordValuesIntoHtml()
{
    CFieldsReg reg;
    const int recNo = reg.Add("Rex");
    CCmnRegRecord* record = reg.GetRecord(recNo);
    record->SetValue(12, CmnDataType_String, QString("Black & Tan"));
    record->SetValue(11, CmnDataType_String, QString("J. {B}Smith"));
    record->SetValue(13, CmnDataType_String, QString("bad { brace"));

    CCmnTheme theme;
    AddData(theme, "CELL-DATA", "{B}[Colour]{/B}\n[$ * L]");
    CCmnRegThemedFormBoxGrab grab;
    grab.basePx = 10;
    grab.LoadData(theme, theme, "CELL-DATA", CCmnThemedFormBoxNames(), nullptr);
    QVERIFY(grab.TakeTemplateChanged());
    grab.CollectFieldReferences(reg, {12, 11, 13});
    // The fields rendered for the referenced ids become the values BuildHtml substitutes, one line
    // list per field.
    grab.values = CmnRegRenditionLineLists(reg.RenderFields(recNo, grab.referencedFieldIds, CmnRegRendition_All));
    QCOMPARE(grab.BuildHtml(), QString("<p style='font-size:10px;'><b>Black &amp; Tan</b></p> "
                                       "<p style='font-size:10px;'>Colour: Black &amp; Tan<br/>"
                                       "Breeder: J. {B}Smith<br/>Remark: bad { brace</p> "));
}

VORLIN_TEST_MAIN(CmnThemedFormBoxGrabUiTest)
#include "CmnThemedFormBoxGrabUiTest.moc"
