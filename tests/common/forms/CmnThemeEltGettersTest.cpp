/*
 * Checks the theme-element getters, which resolve one box property by looking an element name up
 * in a working theme and then a defaults theme. When that element sets nothing, they fall back
 * through the shared CMN-DEFAULT element and, for ornaments, the CMN-HEADER or CMN-FOOTER section
 * element, before reaching the built-in values. The helpers in the anonymous namespace build
 * generic layout elements with chosen properties marked as set, so each test can place values at
 * chosen levels and see which level wins. Every call here passes the working theme, the defaults
 * theme, the element name, the section-usage names, an optional auto-params pointer and a final
 * flag, in that order.
 */
#include "support/VorlinTest.h"

#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/CmnThemedFormBoxNames.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormAutoParams.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

namespace
{
using Layout = CCmnThemedFormBoxGenericLayout;

// Hands a newly allocated element to the theme; adding again under a name already present replaces
// the earlier element, which elementOrDefault and rootGrabLayout rely on.
void Add(CCmnTheme& theme, const QString& name, const Layout& layout)
{
    theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(name, layout));
}

// Each With helper clears the matching fUnset flag, because a default Layout counts as setting
// nothing. Taking the base layout by value lets calls nest, e.g. WithFillcolor(Qt::green,
// WithTextsize(";9;", WithPadding(0.3))) sets three properties on one layout.
Layout WithTextsize(const QString& fontText, Layout layout = Layout())
{
    layout.fUnsetTextsize = false;
    layout.textsize.fontText = fontText;
    return layout;
}

Layout WithFillcolor(const QColor& colour, Layout layout = Layout())
{
    layout.fUnsetFillcolor = false;
    layout.fillcolor.color = colour;
    return layout;
}

Layout WithBorderstyle(int style, int roundness, double inches, Layout layout = Layout())
{
    layout.fUnsetBorderstyle = false;
    layout.borderstyle.style = style;
    layout.borderstyle.roundness = roundness;
    layout.borderstyle.thickness = CCmnMetricLength(inches);
    return layout;
}

Layout WithPadding(double inches, Layout layout = Layout())
{
    layout.fUnsetPadding = false;
    // All four sides get the same length, so a test may check whichever side it likes.
    layout.padding.left = layout.padding.top = layout.padding.right = layout.padding.bottom = CCmnMetricLength(inches);
    return layout;
}

// The ornament getters consult CMN-HEADER or CMN-FOOTER only when the matching flag here is true,
// as the unused rows of ornamentFallBacks show.
CCmnThemedFormBoxNames Names(bool header, bool footer)
{
    CCmnThemedFormBoxNames names;
    names.fHeaderSectionUsed = header;
    names.fFooterSectionUsed = footer;
    return names;
}
} // namespace

class CmnThemeEltGettersTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInValues();
    void elementOrDefault();
    void elementOrBuiltInSkipsDefault();
    void forceAutomatic();
    void elementFoundInDefaultsTheme();
    void ornamentFallBacks_data();
    void ornamentFallBacks();
    void ornamentBorderNeverFromDefault();
    void ornamentTextSizeScaled_data();
    void ornamentTextSizeScaled();
};

// With both themes empty and no element of that name, each getter gives its built-in value; these
// are the baseline that the later tests fall back to.
void CmnThemeEltGettersTest::builtInValues()
{
    const CCmnTheme empty;
    const CCmnThemedFormBoxNames names;
    const QString n = "BOX-LAYOUT";
    QCOMPARE(CmnThemeEltPadding(empty, empty, n, names, nullptr, false).left, CCmnMetricLength(0.1));
    QCOMPARE(CmnThemeEltPadding(empty, empty, n, names, nullptr, false).bottom, CCmnMetricLength(0.1));
    QCOMPARE(CmnThemeEltBordercolor(empty, empty, n, names, nullptr, false).color, QColor(Qt::black));
    const CCmnFormBoxPropBorderstyle border = CmnThemeEltBorderstyle(empty, empty, n, names, nullptr, false);
    QCOMPARE(border.style, 1);
    QCOMPARE(border.roundness, 2);
    QCOMPARE(border.thickness, CCmnMetricLength(0.01));
    QCOMPARE(CmnThemeEltFillcolor(empty, empty, n, names, nullptr, false).color, QColor(Qt::transparent));
    QCOMPARE(CmnThemeEltFillstyle(empty, empty, n, names, nullptr, false).style, 0);
    QCOMPARE(CmnThemeEltFillstyle(empty, empty, n, names, nullptr, false).opacity, 100);
    QCOMPARE(CmnThemeEltTextface(empty, empty, n, names, nullptr, false).fontText, QString());
    QCOMPARE(CmnThemeEltTextsize(empty, empty, n, names, nullptr, false).fontText, QString(";11;"));
    QCOMPARE(CmnThemeEltTextcolor(empty, empty, n, names, nullptr, false).color, QColor(Qt::black));
    QCOMPARE(CmnThemeEltTextalign(empty, empty, n, names, nullptr, false), CCmnFormBoxPropTextalign());
    const CCmnFormBoxPropPicpos picpos = CmnThemeEltPicpos(empty, empty, n, names, nullptr, false);
    QCOMPARE(picpos.mode, 3);
    QCOMPARE(picpos.alignment, 0);
    QCOMPARE(picpos.scaling, 100);
    QCOMPARE(picpos.gap, CCmnMetricLength(0));
    QCOMPARE(CmnThemeEltBoxGap(empty, empty, n, names, nullptr, false), CCmnMetricLength(0.15));
}

// The OrDefault getters search the named element, then CMN-DEFAULT, then the built-in, property by
// property, so a single element can mix values from several levels.
void CmnThemeEltGettersTest::elementOrDefault()
{
    CCmnTheme theme;
    Add(theme, "BOX-LAYOUT", Layout());
    const CCmnThemedFormBoxNames names;
    // Nothing set anywhere: the built-in values.
    QCOMPARE(CmnThemeEltOrDefaultTextsize(theme, theme, "BOX-LAYOUT", names, nullptr, false).fontText, QString(";11;"));
    QCOMPARE(CmnThemeEltOrDefaultPadding(theme, theme, "BOX-LAYOUT", names, nullptr, false).left, CCmnMetricLength(0.1));

    // The default element sets fill, text size and padding but not text colour, so the text colour
    // check below still shows the built-in filling the gap.
    Add(theme, "CMN-DEFAULT", WithFillcolor(Qt::green, WithTextsize(";9;", WithPadding(0.3))));
    QCOMPARE(CmnThemeEltOrDefaultTextsize(theme, theme, "BOX-LAYOUT", names, nullptr, false).fontText, QString(";9;"));
    QCOMPARE(CmnThemeEltOrDefaultFillcolor(theme, theme, "BOX-LAYOUT", names, nullptr, false).color,
             QColor(Qt::green));
    QCOMPARE(CmnThemeEltOrDefaultPadding(theme, theme, "BOX-LAYOUT", names, nullptr, false).top, CCmnMetricLength(0.3));
    // Unset there too: built-in.
    QCOMPARE(CmnThemeEltOrDefaultTextcolor(theme, theme, "BOX-LAYOUT", names, nullptr, false).color,
             QColor(Qt::black));

    // The element's own value wins; an element that is missing counts as setting nothing.
    Add(theme, "BOX-LAYOUT", WithTextsize(";20;"));
    // The second Add under BOX-LAYOUT replaces the empty element from the start of the test.
    QCOMPARE(CmnThemeEltOrDefaultTextsize(theme, theme, "BOX-LAYOUT", names, nullptr, false).fontText, QString(";20;"));
    QCOMPARE(CmnThemeEltOrDefaultTextsize(theme, theme, "NONE-LAYOUT", names, nullptr, false).fontText, QString(";9;"));
}

// Getters without OrDefault in their name skip CMN-DEFAULT altogether: with the element empty they
// give the built-in ;11; and style 1, even though the default sets ;9; and style 2.
void CmnThemeEltGettersTest::elementOrBuiltInSkipsDefault()
{
    CCmnTheme theme;
    Add(theme, "CMN-DEFAULT", WithTextsize(";9;", WithBorderstyle(2, 0, 0.5)));
    Add(theme, "BOX-LAYOUT", Layout());
    const CCmnThemedFormBoxNames names;
    QCOMPARE(CmnThemeEltTextsize(theme, theme, "BOX-LAYOUT", names, nullptr, false).fontText, QString(";11;"));
    QCOMPARE(CmnThemeEltBorderstyle(theme, theme, "BOX-LAYOUT", names, nullptr, false).style, 1);
    // The default element's own values come through its own getter.
    QCOMPARE(CmnThemeEltTextsize(theme, theme, "CMN-DEFAULT", names, nullptr, false).fontText, QString(";9;"));
}

// The final true argument makes each getter ignore ORN-LAYOUT's own ;30; and red fill. The plain
// getter then yields the built-in ;11;, the OrDefault getter reaches CMN-DEFAULT's ;9;, and the
// header-ornament getter, with the header section used, takes CMN-HEADER's ;10; and scales it by
// 140 % to 14.
void CmnThemeEltGettersTest::forceAutomatic()
{
    CCmnTheme theme;
    Add(theme, "CMN-DEFAULT", WithTextsize(";9;"));
    Add(theme, "CMN-HEADER", WithTextsize(";10;"));
    Add(theme, "ORN-LAYOUT", WithTextsize(";30;", WithFillcolor(Qt::red)));
    const CCmnThemedFormBoxNames names = Names(true, false);
    CCmnThemedFormAutoParams autoParams;
    QCOMPARE(CmnThemeEltTextsize(theme, theme, "ORN-LAYOUT", names, &autoParams, true).fontText, QString(";11;"));
    QCOMPARE(CmnThemeEltOrDefaultTextsize(theme, theme, "ORN-LAYOUT", names, nullptr, true).fontText, QString(";9;"));
    QCOMPARE(CmnThemeHeaderOrnamentEltTextsize(theme, theme, "ORN-LAYOUT", names, nullptr, true).fontText,
             QString(";14;"));
    // When forced, neither CMN-HEADER nor CMN-DEFAULT sets a fill, so the result falls to the
    // built-in transparent; unforced, the element's red comes back.
    QCOMPARE(CmnThemeHeaderOrnamentEltFillcolor(theme, theme, "ORN-LAYOUT", names, nullptr, true).color,
             QColor(Qt::transparent));
    QCOMPARE(CmnThemeHeaderOrnamentEltFillcolor(theme, theme, "ORN-LAYOUT", names, nullptr, false).color,
             QColor(Qt::red));
}

// The element and CMN-DEFAULT are each searched in the working theme first and then in the
// defaults theme; here the working theme is empty, so both values come from defaults.
void CmnThemeEltGettersTest::elementFoundInDefaultsTheme()
{
    CCmnTheme defaults;
    Add(defaults, "BOX-LAYOUT", WithFillcolor(Qt::yellow));
    Add(defaults, "CMN-DEFAULT", WithTextsize(";8;"));
    const CCmnTheme working;
    const CCmnThemedFormBoxNames names;
    QCOMPARE(CmnThemeEltOrDefaultFillcolor(working, defaults, "BOX-LAYOUT", names, nullptr, false).color,
             QColor(Qt::yellow));
    QCOMPARE(CmnThemeEltOrDefaultTextsize(working, defaults, "BOX-LAYOUT", names, nullptr, false).fontText,
             QString(";8;"));
    // The working theme's own element hides the prototype's.
    CCmnTheme own;
    Add(own, "BOX-LAYOUT", Layout());
    // The empty element in own sets no fill, yet its presence stops the search before the defaults
    // theme's yellow. The CMN-DEFAULT found there sets only a text size, so the built-in
    // transparent results.
    QCOMPARE(CmnThemeEltOrDefaultFillcolor(own, defaults, "BOX-LAYOUT", names, nullptr, false).color,
             QColor(Qt::transparent));
}

// Rows vary which section is in use and whether the ornament sets its own fill. The fallback order
// is the ornament's own element, then the used section's element, then CMN-DEFAULT; an existing
// section element is skipped while its section is unused.
void CmnThemeEltGettersTest::ornamentFallBacks_data()
{
    QTest::addColumn<bool>("footer");
    QTest::addColumn<bool>("sectionUsed");
    QTest::addColumn<bool>("ownSet");
    QTest::addColumn<QColor>("expected");
    // Own red; section element blue; "CMN-DEFAULT" green.
    QTest::newRow("header own") << false << true << true << QColor(Qt::red);
    QTest::newRow("header section") << false << true << false << QColor(Qt::blue);
    QTest::newRow("header section unused") << false << false << false << QColor(Qt::green);
    QTest::newRow("footer own") << true << true << true << QColor(Qt::red);
    QTest::newRow("footer section") << true << true << false << QColor(Qt::blue);
    QTest::newRow("footer section unused") << true << false << false << QColor(Qt::green);
}

void CmnThemeEltGettersTest::ornamentFallBacks()
{
    QFETCH(bool, footer);
    QFETCH(bool, sectionUsed);
    QFETCH(bool, ownSet);
    QFETCH(QColor, expected);
    CCmnTheme theme;
    Add(theme, "CMN-DEFAULT", WithFillcolor(Qt::green));
    Add(theme, footer ? "CMN-FOOTER" : "CMN-HEADER", WithFillcolor(Qt::blue));
    // The other section's element never plays a part.
    Add(theme, footer ? "CMN-HEADER" : "CMN-FOOTER", WithFillcolor(Qt::magenta));
    Add(theme, "ORN-LAYOUT", ownSet ? WithFillcolor(Qt::red) : Layout());
    // Only the tested section's flag follows sectionUsed; the other section's flag is false in
    // every row.
    const CCmnThemedFormBoxNames names = Names(!footer && sectionUsed, footer && sectionUsed);
    // Both ornament getters share one signature, so one function-pointer variable picks the header
    // or footer variant per row.
    const auto getter = footer ? CmnThemeFooterOrnamentEltFillcolor : CmnThemeHeaderOrnamentEltFillcolor;
    QCOMPARE(getter(theme, theme, "ORN-LAYOUT", names, nullptr, false).color, expected);

    // Nothing set below the element: built-in.
    CCmnTheme bare;
    Add(bare, "ORN-LAYOUT", Layout());
    QCOMPARE(getter(bare, bare, "ORN-LAYOUT", names, nullptr, false).color, QColor(Qt::transparent));
}

// An ornament's border comes from its own element, then from the used section's element, then from
// the built-in; CMN-DEFAULT's style 3 is never reached.
void CmnThemeEltGettersTest::ornamentBorderNeverFromDefault()
{
    CCmnTheme theme;
    Add(theme, "CMN-DEFAULT", WithBorderstyle(3, 3, 0.5));
    Add(theme, "ORN-LAYOUT", Layout());
    // Header section not used: the built-in border, not the default element's.
    CCmnFormBoxPropBorderstyle border =
        CmnThemeHeaderOrnamentEltBorderstyle(theme, theme, "ORN-LAYOUT", Names(false, false), nullptr, false);
    QCOMPARE(border.style, 1);
    QCOMPARE(border.roundness, 2);
    QCOMPARE(border.thickness, CCmnMetricLength(0.01));
    // Used, but "CMN-HEADER" sets none: still built-in.
    border = CmnThemeHeaderOrnamentEltBorderstyle(theme, theme, "ORN-LAYOUT", Names(true, false), nullptr, false);
    QCOMPARE(border.style, 1);
    // Used and set.
    Add(theme, "CMN-HEADER", WithBorderstyle(2, 1, 0.02));
    border = CmnThemeHeaderOrnamentEltBorderstyle(theme, theme, "ORN-LAYOUT", Names(true, false), nullptr, false);
    QCOMPARE(border.style, 2);
    // With the footer section used but no CMN-FOOTER element, the footer getter gives the built-in
    // 1; CMN-HEADER's 2 belongs to the other section.
    border = CmnThemeFooterOrnamentEltBorderstyle(theme, theme, "ORN-LAYOUT", Names(true, true), nullptr, false);
    QCOMPARE(border.style, 1);
}

// A size taken from a fallback level is scaled to 140 %, while the ornament's own size is kept as
// it is: 11 × 1.4 = 15.4 gives 15, 10 gives 14, and in Serif;20;Bold only the size field changes,
// from 20 to 28. The last row leaves the header section unused, so CMN-HEADER's ;10; is skipped in
// favour of CMN-DEFAULT.
void CmnThemeEltGettersTest::ornamentTextSizeScaled_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("defaultElt");
    QTest::addColumn<bool>("sectionUsed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("built-in 11 becomes 15") << "" << "" << "" << false << ";15;";
    QTest::newRow("own size not scaled") << ";12;" << ";10;" << ";9;" << true << ";12;";
    QTest::newRow("section size scaled") << "" << ";10;" << ";9;" << true << ";14;";
    QTest::newRow("default size scaled") << "" << ";10;" << "Serif;20;Bold" << false << "Serif;28;Bold";
}

void CmnThemeEltGettersTest::ornamentTextSizeScaled()
{
    QFETCH(QString, own);
    QFETCH(QString, header);
    QFETCH(QString, defaultElt);
    QFETCH(bool, sectionUsed);
    QFETCH(QString, expected);
    CCmnTheme theme;
    // An empty column means that level sets nothing: the ornament still gets an element, but an
    // empty one, while the section and default levels get no element at all.
    Add(theme, "ORN-LAYOUT", own.isEmpty() ? Layout() : WithTextsize(own));
    if (!header.isEmpty())
        Add(theme, "CMN-HEADER", WithTextsize(header));
    if (!defaultElt.isEmpty())
        Add(theme, "CMN-DEFAULT", WithTextsize(defaultElt));
    QCOMPARE(CmnThemeHeaderOrnamentEltTextsize(theme, theme, "ORN-LAYOUT", Names(sectionUsed, false), nullptr, false)
                 .fontText,
             expected);
}

VORLIN_TEST_MAIN(CmnThemeEltGettersTest)
#include "CmnThemeEltGettersTest.moc"
