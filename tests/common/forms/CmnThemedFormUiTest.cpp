/*
 * Builds a registered themed form the way the interface does: BuildBoxes, SetDesignMode,
 * ApplyTheme, ApplyBoxData, RefreshBoxData, then UpdateLayout, on an 800 by 1000 paper rectangle
 * in a QGraphicsScene. The fixture hands the form the same shared settings object it keeps, so
 * tests can read back splits the form stores after StoreBoxSplit or a divider move. UpdateLayout's
 * result is used as the count of boxes that an apply or refresh left to lay out. Tests cover box
 * ids allocated only for shown ornaments, the box tree and its flags, gaps and section geometry,
 * placeholders, selective theme application, data refresh, stored splits and a form with no
 * settings.
 */
#include "support/VorlinTest.h"

#include <cmath>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QSignalSpy>

#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/forms/CmnGraphicsTextItem.h"
#include "common/forms/CmnRegThemedForm.h"
#include "common/forms/CmnThemedFormSettings.h"
#include "common/forms/CmnThemedFormStickyState.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

namespace
{
using Layout = CCmnThemedFormBoxGenericLayout;

// The section-used flags decide whether applying the CMN-HEADER or CMN-FOOTER element touches that
// row's ornaments (see applyThemeSelective).
CCmnThemedFormBoxNames Names(bool headerSection = false, bool footerSection = false)
{
    CCmnThemedFormBoxNames names;
    names.root = {"Background", "BG-LAYOUT", "BG-DATA"};
    names.fHeaderSectionUsed = headerSection;
    names.leftHeaderOrnament = {"Logo", "LH-LAYOUT", "LH-DATA"};
    names.rightHeaderOrnament = {"Badge", "RH-LAYOUT", "RH-DATA"};
    names.fFooterSectionUsed = footerSection;
    // The angle brackets check that the placeholder text escapes the ornament's name.
    names.leftFooterOrnament = {"Foot<note>", "LF-LAYOUT", "LF-DATA"};
    names.rightFooterOrnament = {"Stamp", "RF-LAYOUT", "RF-DATA"};
    return names;
}

// Adding again under an existing name takes effect: later tests do this for BG-DATA and RF-DATA
// and then see the new text.
void AddData(CCmnTheme& theme, const QString& name, const QString& text)
{
    CCmnThemedFormBoxGenericData data;
    data.text.text = text;
    theme.AddElt(new CCmnThemedFormBoxGenericDataElt(name, data));
}

// A theme with every element of the test form; "CMN-DEFAULT" sets nothing.
CCmnTheme Theme()
{
    CCmnTheme theme;
    // Every layout element is default-built, so effective values come from the form's own
    // fall-backs unless a test adds a replacement.
    for (const char* name : {"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER", "BG-LAYOUT", "LH-LAYOUT", "RH-LAYOUT",
                             "LF-LAYOUT", "RF-LAYOUT"})
        theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(name, Layout()));
    AddData(theme, "BG-DATA", "Pedigree [Name]");
    // Empty texts for the left ornaments make their boxes show placeholders.
    AddData(theme, "LH-DATA", "");
    AddData(theme, "RH-DATA", "Badge text");
    AddData(theme, "LF-DATA", "");
    AddData(theme, "RF-DATA", "Stamp text");
    return theme;
}

// Shown flags: bits left header, right header, left footer, right footer.
QSharedPointer<CCmnThemedFormSettings> Settings(int shown)
{
    // Same constructor values as the settings test: rows side by side, header 0.38, footer 0.07.
    auto settings = QSharedPointer<CCmnThemedFormSettings>::create(true, 0.38, 0.07);
    settings->fShowLeftHeaderOrnament = shown & 1;
    settings->fShowRightHeaderOrnament = shown & 2;
    settings->fShowLeftFooterOrnament = shown & 4;
    settings->fShowRightFooterOrnament = shown & 8;
    return settings;
}

class CTestForm : public CCmnRegThemedForm
{
public:
    CTestForm(const QSharedPointer<CCmnThemedFormSettings>& settings, const CCmnThemedFormBoxNames& names = Names())
        : CCmnRegThemedForm(QPointF(0, 0), QSizeF(800, 1000), QSizeF(100, 100), settings,
                            QSharedPointer<CCmnThemedFormStickyState>::create(), nullptr)
    {
        // The names are set after the base constructor and before any BuildBoxes call, which reads
        // them to decide which boxes exist.
        m_boxNames = names;
    }
};

// A form built and shown the way the interface does it.
class CFormFixture
{
public:
    // Members are built in declaration order, so settings and theme exist before form's
    // constructor receives them. The body then follows the interface's order of calls.
    explicit CFormFixture(int shown, const CCmnThemedFormBoxNames& names = Names(), bool design = false)
        : settings(Settings(shown))
        , theme(Theme())
        , form(settings, names)
    {
        paper = new QGraphicsRectItem(0, 0, 800, 1000);
        scene.addItem(paper);
        form.SetShowPlaceholders(true);
        form.BuildBoxes(theme, theme, paper);
        form.SetDesignMode(design);
        // An empty element name applies the whole theme; the fixture expects false here.
        QVERIFY(!form.ApplyTheme(QString(), theme, theme, nullptr, QVariant()));
        form.ApplyBoxData();
        form.RefreshBoxData(0);
        // This first layout pass clears the pending work, so each test's later UpdateLayout counts
        // only what it changed.
        form.UpdateLayout();
    }
    QSharedPointer<CCmnFormBox> Box(int id) const { return form.Box(id); }

    QSharedPointer<CCmnThemedFormSettings> settings;
    CCmnTheme theme;
    QGraphicsScene scene;
    QGraphicsRectItem* paper = nullptr;
    CTestForm form;
};

QList<int> ChildIds(const QSharedPointer<CCmnFormBox>& box)
{
    QList<int> ids;
    for (const CCmnFormBox::SChild& child : box->Children())
        ids.append(child.box->Id());
    return ids;
}
} // namespace

class CmnThemedFormUiTest : public QObject
{
    Q_OBJECT

private slots:
    void boxIds_data();
    void boxIds();
    void fullTree();
    void boxGap();
    void sectionsLaidOut();
    void placeholders();
    void applyThemeSelective();
    void boxDataRefresh();
    void storeBoxSplit();
    void dividerDragStoredInSettings();
    void noSettings();
};

void CmnThemedFormUiTest::boxIds_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("ids"); // root, header, content, footer, LH, RH, LF, RF
    // Ids go 1, 2, 3 in build order to the boxes that exist; 0 marks an absent box. With shown =
    // 6: root 1, header row 2, content 3, footer row 4, right header 5, left footer 6.
    QTest::newRow("none") << 0 << QList<int>({1, 0, 2, 0, 0, 0, 0, 0});
    QTest::newRow("right header") << 2 << QList<int>({1, 2, 3, 0, 0, 4, 0, 0});
    QTest::newRow("right header, left footer") << 6 << QList<int>({1, 2, 3, 4, 0, 5, 6, 0});
    QTest::newRow("footers") << 12 << QList<int>({1, 0, 2, 3, 0, 0, 4, 5});
    QTest::newRow("all") << 15 << QList<int>({1, 2, 3, 4, 5, 6, 7, 8});
}

void CmnThemedFormUiTest::boxIds()
{
    QFETCH(int, shown);
    QFETCH(QList<int>, ids);
    CFormFixture f(shown);
    const CTestForm& form = f.form;
    QCOMPARE(QList<int>({form.RootBoxId(), form.HeaderBoxId(), form.ContentBoxId(), form.FooterBoxId(),
                         form.LeftHeaderOrnamentBoxId(), form.RightHeaderOrnamentBoxId(),
                         form.LeftFooterOrnamentBoxId(), form.RightFooterOrnamentBoxId()}),
             ids);
    // The number of non-zero ids must equal the number of boxes built.
    int count = 0;
    for (int id : ids)
        count += id > 0 ? 1 : 0;
    QCOMPARE(form.Boxes().size(), count);
    // The next free id is count + 1, so ids run densely from 1.
    QCOMPARE(f.form.AllocBoxId(), count + 1);
}

void CmnThemedFormUiTest::fullTree()
{
    CFormFixture f(15);
    const auto root = f.Box(1);
    // The root holds the three sections; each row holds its two ornaments, and content has no
    // children.
    QCOMPARE(ChildIds(root), QList<int>({2, 3, 4}));
    QCOMPARE(ChildIds(f.Box(2)), QList<int>({5, 6}));
    QCOMPARE(ChildIds(f.Box(4)), QList<int>({7, 8}));
    QVERIFY(ChildIds(f.Box(3)).isEmpty());

    // Depth sets Z: root 0, sections 1, ornaments 2.
    QCOMPARE(root->Z(), 0.0);
    QCOMPARE(f.Box(3)->Z(), 1.0);
    QCOMPARE(f.Box(6)->Z(), 2.0);
    // Root and rows: context menu only, never highlighted; content: nothing.
    for (int id : {1, 2, 4})
    {
        QVERIFY(f.Box(id)->ContextMenu());
        QVERIFY(!f.Box(id)->Clickable());
        QCOMPARE(f.Box(id)->HoverHighlightMode(), 0);
    }
    QVERIFY(!f.Box(3)->ContextMenu() && !f.Box(3)->Clickable());
    // Only ornament boxes respond to clicks and highlight on hover.
    for (int id : {5, 6, 7, 8})
    {
        QVERIFY(f.Box(id)->Clickable() && f.Box(id)->ContextMenu());
        QCOMPARE(f.Box(id)->HoverHighlightMode(), 1);
    }
    // The rows are divided side by side, the sections stacked.
    QVERIFY(!root->EffectiveSplit().fSideBySide);
    // The content box has no split property state of its own (value 0).
    QVERIFY(f.Box(2)->EffectiveSplit().fSideBySide);
    QVERIFY(f.Box(4)->EffectiveSplit().fSideBySide);
    QCOMPARE(f.Box(3)->PropertyState(CCmnFormBox::Prop_Split), 0);

    // The ornament grabs gave their boxes the header fall-backs: built-in border.
    QCOMPARE(f.Box(5)->EffectiveBorderstyle().style, 1);
    QCOMPARE(f.Box(5)->EffectiveTextsize().fontText, QString(";15;"));
    QCOMPARE(root->EffectiveBorderstyle().style, 0);
    QCOMPARE(root->Text(), QString("<p style='font-size:15px;'>Pedigree !</p> "));
    QCOMPARE(f.Box(6)->Text(), QString("<p style='font-size:20px;'>Badge text</p> "));

    // The register hook does nothing here.
    f.form.OnRegRecordNotification(1, 2);
    // A zero result shows the hook left no box to lay out.
    QCOMPARE(f.form.UpdateLayout(), 0);
}

void CmnThemedFormUiTest::boxGap()
{
    {
        CFormFixture f(15);
        // Without a boxgap in the theme, the root and both rows get the same default gap.
        QCOMPARE(f.Box(1)->EffectiveSplit().gap, CCmnMetricLength(0.15));
        QCOMPARE(f.Box(2)->EffectiveSplit().gap, CCmnMetricLength(0.15));
        QCOMPARE(f.Box(4)->EffectiveSplit().gap, CCmnMetricLength(0.15));
        // Between the two header ornaments: 15 units.
        const QRectF left = f.Box(5)->Rect();
        const QRectF right = f.Box(6)->Rect();
        // That default gap lays out as 15 units between neighbouring ornaments.
        QVERIFY(std::abs(right.left() - left.right() - 15) < 1e-9);
    }
    CCmnTheme theme = Theme();
    Layout gap;
    // Clearing the unset flag makes this CMN-DEFAULT element supply the gap, replacing the empty
    // one from Theme().
    gap.fUnsetBoxgap = false;
    gap.boxgap = CCmnMetricLength(1, ECmnMeasurementUnit::Centimeters);
    theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt("CMN-DEFAULT", gap));
    CTestForm form(QSharedPointer<CCmnThemedFormSettings>::create(true, 0.38, 0.07));
    // Flags are set on the form's own settings before the build, so the header row exists as box
    // 2.
    form.Settings()->fShowLeftHeaderOrnament = true;
    form.Settings()->fShowRightHeaderOrnament = true;
    QGraphicsRectItem paper;
    form.BuildBoxes(theme, theme, &paper);
    QCOMPARE(form.Box(1)->EffectiveSplit().gap, CCmnMetricLength(1, ECmnMeasurementUnit::Centimeters));
    QCOMPARE(form.Box(2)->EffectiveSplit().gap, CCmnMetricLength(1, ECmnMeasurementUnit::Centimeters));
}

void CmnThemedFormUiTest::sectionsLaidOut()
{
    CFormFixture f(15);
    // 1000 units high, two gaps of 15: 970 shared 0.38, 0.55, 0.07.
    const QRectF header = f.Box(2)->Rect();
    const QRectF content = f.Box(3)->Rect();
    const QRectF footer = f.Box(4)->Rect();
    // 0.38 * 970 = 368.6 units for the header; the content starts one 15-unit gap lower.
    QVERIFY(std::abs(header.height() - 0.38 * 970) < 1e-9);
    QVERIFY(std::abs(content.top() - header.bottom() - 15) < 1e-9);
    QVERIFY(std::abs(content.height() - 0.55 * 970) < 1e-9);
    QVERIFY(std::abs(footer.bottom() - 1000) < 1e-9);
    QCOMPARE(header.width(), 800.0);
    // One ornament alone fills its row.
    CFormFixture one(2);
    // With shown = 2, box 2 is the header row and box 4 its right ornament, and the ornament's
    // rect equals the row's.
    QCOMPARE(one.Box(4)->Rect(), one.Box(2)->Rect());
}

void CmnThemedFormUiTest::placeholders()
{
    CFormFixture f(15);
    const auto logo = f.Box(5);
    // The placeholder uses the lowercased display name, for example "Logo" gives "Click to set
    // logo".
    QCOMPARE(logo->PlaceholderText(), QString("Click to set logo"));
    QCOMPARE(f.Box(7)->PlaceholderText(), QString("Click to set foot&lt;note&gt;"));
    QVERIFY(logo->Text().isEmpty());
    QVERIFY(logo->TextItem()->isVisible());
    QCOMPARE(logo->TextItem()->toPlainText(), QString("Click to set logo"));
    // While the box text is empty, the text item shows the placeholder in blue.
    QCOMPARE(logo->TextItem()->defaultTextColor(), QColor(Qt::blue));
    // The badge shows its own text.
    QCOMPARE(f.Box(6)->TextItem()->toPlainText(), QString("Badge text"));
    // Root, rows and content have no placeholder.
    QVERIFY(!f.Box(3)->TextItem()->isVisible());
}

void CmnThemedFormUiTest::applyThemeSelective()
{
    // The same apply is tried on a form that uses the header section and on one that does not.
    for (const bool headerSection : {false, true})
    {
        CFormFixture f(15, Names(headerSection, false));
        QCOMPARE(f.form.UpdateLayout(), 0);
        QVERIFY(!f.form.ApplyTheme("CMN-HEADER", f.theme, f.theme, nullptr, QVariant()));
        // Only a form that uses the header section re-applies its header ornaments.
        QCOMPARE(f.form.UpdateLayout(), headerSection ? 2 : 0);
    }

    CFormFixture f(15);
    // Footer section unused in this fixture, so nothing is marked.
    f.form.ApplyTheme("CMN-FOOTER", f.theme, f.theme, nullptr, QVariant());
    QCOMPARE(f.form.UpdateLayout(), 0);
    // Applying an ornament's own layout marks just that box.
    f.form.ApplyTheme("LF-LAYOUT", f.theme, f.theme, nullptr, QVariant());
    QCOMPARE(f.form.UpdateLayout(), 1);
    // The root's layout reaches all 8 boxes.
    f.form.ApplyTheme("BG-LAYOUT", f.theme, f.theme, nullptr, QVariant());
    QCOMPARE(f.form.UpdateLayout(), 8);
    // The grabs whose layout was applied hand their data on again.
    f.form.ApplyBoxData();
    // ApplyBoxData marks the same 8 boxes again.
    QCOMPARE(f.form.UpdateLayout(), 8);

    // A changed data element reaches its box with the next box data.
    AddData(f.theme, "RF-DATA", "New stamp");
    // The changed data element reaches box 8 only after ApplyBoxData; the count of 1 shows only
    // that box was touched.
    f.form.ApplyTheme("RF-DATA", f.theme, f.theme, nullptr, QVariant());
    f.form.ApplyBoxData();
    QCOMPARE(f.form.UpdateLayout(), 1);
    QCOMPARE(f.Box(8)->TextItem()->toPlainText(), QString("New stamp"));

    // Everything: the empty name and "CMN-DEFAULT".
    f.form.ApplyTheme("CMN-DEFAULT", f.theme, f.theme, nullptr, QVariant());
    QCOMPARE(f.form.UpdateLayout(), 8);
}

void CmnThemedFormUiTest::boxDataRefresh()
{
    CFormFixture f(15);
    CCmnTheme& theme = f.theme;
    AddData(theme, "BG-DATA", "Other");
    f.form.ApplyTheme("BG-DATA", theme, theme, nullptr, QVariant());
    // Refreshing with 3 marks nothing, while 0 brings the new root text in.
    f.form.RefreshBoxData(3);
    QCOMPARE(f.form.UpdateLayout(), 0);
    f.form.RefreshBoxData(0);
    QCOMPARE(f.Box(1)->Text(), QString("<p style='font-size:15px;'>Other</p> "));
    // Nothing loaded since: a second apply leaves the boxes alone.
    f.form.UpdateLayout();
    // After the layout pass nothing new was loaded, so this apply has nothing to mark.
    f.form.ApplyBoxData();
    QCOMPARE(f.form.UpdateLayout(), 0);
}

void CmnThemedFormUiTest::storeBoxSplit()
{
    CFormFixture f(15);
    // The copy is built with the same arguments and then assigned, so it matches the form's
    // settings exactly.
    CCmnThemedFormSettings copy(true, 0.38, 0.07);
    copy = *f.settings;

    // The content box, id 0 and an unknown id all leave the settings unchanged.
    f.form.StoreBoxSplit(f.form.ContentBoxId());
    f.form.StoreBoxSplit(0);
    f.form.StoreBoxSplit(99);
    QVERIFY(copy == *f.settings);

    // The root's split is stored as the section split under the current key, here "H;M;F" in
    // portrait.
    CCmnFormBoxPropSplit root = f.Box(1)->EffectiveSplit();
    root.fractions = {0.3, 0.6, 0.1};
    f.Box(1)->SetSplit(root);
    f.form.StoreBoxSplit(1);
    QCOMPARE(f.settings->SectionSplit(f.form.BoxNames()).fractions, root.fractions);

    // Row boxes store into their own maps: the header row into the header ornament splits, the
    // footer row into the footer ones.
    CCmnFormBoxPropSplit header = f.Box(2)->EffectiveSplit();
    header.fractions = {0.2, 0.8};
    f.Box(2)->SetSplit(header);
    f.form.StoreBoxSplit(2);
    QCOMPARE(f.settings->HeaderOrnamentSplit(f.form.BoxNames()).fractions, header.fractions);

    CCmnFormBoxPropSplit footer = f.Box(4)->EffectiveSplit();
    footer.fractions = {0.9, 0.1};
    f.Box(4)->SetSplit(footer);
    f.form.StoreBoxSplit(4);
    QCOMPARE(f.settings->FooterOrnamentSplit(f.form.BoxNames()).fractions, footer.fractions);
}

void CmnThemedFormUiTest::dividerDragStoredInSettings()
{
    // shown = 3 turns on both header ornaments, and design mode is on here.
    CFormFixture f(3, Names(), true);
    // Sections "H;M": one divider; the header row: one divider.
    QCOMPARE(f.form.Dividers().size(), 2);
    // Storing on each move mirrors how the interface keeps dragged dividers; the spy, connected
    // afterwards, only counts the signals.
    connect(&f.form, &CCmnForm::SignalDividerMoved, &f.form, [&f](int boxId, int) { f.form.StoreBoxSplit(boxId); });
    QSignalSpy moved(&f.form, &CCmnForm::SignalDividerMoved);
    const CCmnForm::SDivider* sectionDivider = nullptr;
    for (const CCmnForm::SDivider& d : f.form.Dividers())
    {
        if (d.boxId == f.form.RootBoxId())
            sectionDivider = &d;
    }
    QVERIFY(sectionDivider);
    // 985 units to share: the header gets 500 - 7.5 of them.
    f.form.Slot_divider_moved(sectionDivider->pItem, QPointF(0, 500));
    QCOMPARE(moved.size(), 1);
    const QVector<double> fractions = f.settings->SectionSplit(f.form.BoxNames()).fractions;
    // 1000 - 15 = 985 units are shared. The divider sits mid-gap at 500, so the header ends at
    // 492.5 and gets 492.5 / 985 = 0.5.
    QVERIFY(std::abs(fractions.at(0) - 492.5 / 985) < 1e-9);
    QVERIFY(std::abs(fractions.at(0) + fractions.at(1) - 1.0) < 1e-9);
    // The other orientation keeps its split.
    f.settings->landscape = 1;
    // The landscape split was never dragged and keeps the 0.38 default.
    QVERIFY(std::abs(f.settings->SectionSplit(f.form.BoxNames()).fractions.at(0) - 0.38) < 1e-9);
}

void CmnThemedFormUiTest::noSettings()
{
    CCmnTheme theme = Theme();
    // A null settings pointer: the form must still build, store, apply and lay out.
    CTestForm form{QSharedPointer<CCmnThemedFormSettings>()};
    QGraphicsRectItem paper;
    form.BuildBoxes(theme, theme, &paper);
    // Without settings, two boxes are built.
    QCOMPARE(form.Boxes().size(), 2);
    form.StoreBoxSplit(1);
    form.SetDesignMode(false);
    form.ApplyTheme(QString(), theme, theme, nullptr, QVariant());
    form.ApplyBoxData();
    // After a full apply, both boxes are marked for layout.
    QCOMPARE(form.UpdateLayout(), 2);
}

VORLIN_TEST_MAIN(CmnThemedFormUiTest)
#include "CmnThemedFormUiTest.moc"
