// Where an ancestor cell's look comes from, and the built-in pedigree theme.
#include "support/VorlinTest.h"

#include "breeding/pedigree/BioCellResolvers.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"

namespace
{
const QString kCell = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");

// Returns the cell layout content stored under kCell in theme, first adding a new element under
// that name when the theme has none, so a test can set fields on it whether or not the theme
// already held one.
CBioThemedFormWithAncestryPanelsCellLayout& CellLayout(CCmnTheme& theme)
{
    auto* pElt = theme.EltAs<CBioThemedFormWithAncestryPanelsCellLayoutElt>(kCell, nullptr);
    if (!pElt)
    {
        pElt = new CBioThemedFormWithAncestryPanelsCellLayoutElt(kCell);
        theme.AddElt(pElt);
    }
    return pElt->content;
}

// Same as CellLayout, but for the form-wide "CMN-DEFAULT" generic layout element that the cell
// chains fall back to.
CCmnThemedFormBoxGenericLayout& DefaultElt(CCmnTheme& theme)
{
    auto* pElt = theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(QStringLiteral("CMN-DEFAULT"), nullptr);
    if (!pElt)
    {
        pElt = new CCmnThemedFormBoxGenericLayoutElt(QStringLiteral("CMN-DEFAULT"));
        theme.AddElt(pElt);
    }
    return pElt->content;
}

// The length as a plain number from ToUnits(1.0); every expected padding and gap value below
// (0.03, 0.06, 0.3 …) is written in these units.
double Inches(const CCmnMetricLength& length)
{
    return length.ToUnits(1.0);
}
} // namespace

class BioCellResolversTest : public QObject
{
    Q_OBJECT

private slots:
    // Expected size factor of each generation g of an n-generation chart, oldest last; each row
    // steps down evenly, e.g. n = 4 goes 1.44, 1.21, 0.98, 0.75 in steps of 0.23.
    void fontFactors_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QVector<double>>("factors");
        QTest::newRow("1") << 1 << QVector<double>{1};
        QTest::newRow("2") << 2 << QVector<double>{1.88, 1};
        QTest::newRow("3") << 3 << QVector<double>{1.66, 1.33, 1};
        QTest::newRow("4") << 4 << QVector<double>{1.44, 1.21, 0.98, 0.75};
        QTest::newRow("5") << 5 << QVector<double>{1.22, 1.0817, 0.9433, 0.805, 0.6667};
        QTest::newRow("6") << 6 << QVector<double>{1, 0.925, 0.85, 0.775, 0.7, 0.625};
    }

    void fontFactors()
    {
        QFETCH(int, n);
        QFETCH(QVector<double>, factors);
        const CCmnTheme empty;
        for (int g = 0; g < n; ++g)
        {
            // The resolver returns an offset from 1, so 1 is added back; with both themes empty
            // only the built-in value is left, and the 0.00006 tolerance covers the four-decimal
            // rounding of the n = 5 row.
            const double factor = 1 + BioCellSpecificGenOfGensTextscale(empty, empty, kCell, n, g, false);
            QVERIFY2(qAbs(factor - factors[g]) < 0.00006, qPrintable(QStringLiteral("g %1: %2").arg(g).arg(factor)));
        }
    }

    // Chart sizes for the padding and gap checks; 9 lies past the largest size and must give the
    // same result as 6.
    void paddingAndGap_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("1") << 1;
        QTest::newRow("4") << 4;
        QTest::newRow("6") << 6;
        QTest::newRow("9 taken as 6") << 9;
    }

    void paddingAndGap()
    {
        QFETCH(int, n);
        // Built-in padding and gap are 0.01 × (7 − n), with n clamped to 1..6: n = 1 gives 0.06, n
        // = 4 gives 0.03, n = 9 is treated as 6 and gives 0.01.
        const double expected = 0.01 * (7 - qBound(1, n, 6));
        const CCmnTheme empty;
        const CCmnFormBoxPropPadding padding = BioCellSpecificGenOfGensPadding(empty, empty, kCell, n, 0, false);
        // All four sides of the padding must carry the same built-in value.
        for (const CCmnMetricLength* pSide : {&padding.left, &padding.top, &padding.right, &padding.bottom})
            QVERIFY(qAbs(Inches(*pSide) - expected) < 1e-9);
        // With nothing set, the gap between generation boxes equals the padding value for the same
        // n.
        QVERIFY(qAbs(Inches(BioCellSpecificGensBoxGap(empty, empty, kCell, n, false)) - expected) < 1e-9);

        // A "CMN-DEFAULT" gap scales the same way, but the automatic gap stays built-in.
        CCmnTheme theme;
        DefaultElt(theme).fUnsetBoxgap = false;
        DefaultElt(theme).boxgap = CCmnMetricLength(0.3);
        // A form gap is scaled by (7 − n) × 0.4 / 6: for n = 4 that is 0.2, so the 0.3 gap becomes
        // 0.06.
        const double factor = (7 - qBound(1, n, 6)) * 0.4 / 6;
        QVERIFY(qAbs(Inches(BioCellSpecificGensBoxGap(theme, empty, kCell, n, false)) - 0.3 * factor) < 1e-9);
        // With the last argument true the result ignores the "CMN-DEFAULT" gap and comes out as
        // the built-in 0.01 × (7 − n).
        QVERIFY(qAbs(Inches(BioCellSpecificGensBoxGap(theme, empty, kCell, n, true)) - expected) < 1e-9);
    }

    // With empty themes each property falls through to its built-in value: black border and text,
    // the common built-in fill and border style, font text ";11;" and picture mode 0; n = 4, g = 1
    // is just one cell of the chart.
    void nothingSetGivesBuiltIns()
    {
        const CCmnTheme empty;
        QCOMPARE(BioCellSpecificGenOfGensBordercolor(empty, empty, kCell, 4, 1, false).color, QColor(Qt::black));
        QCOMPARE(BioCellSpecificGenOfGensTextcolor(empty, empty, kCell, 4, 1, false).color, QColor(Qt::black));
        QCOMPARE(BioCellSpecificGenOfGensFillcolor(empty, empty, kCell, 4, 1, false), CmnBuiltInFillcolor());
        QCOMPARE(BioCellSpecificGensTextsize(empty, empty, kCell, 4, false).fontText, QStringLiteral(";11;"));
        QCOMPARE(BioCellSpecificGenOfGensPicpos(empty, empty, kCell, 4, 1, false).mode, 0);
        QCOMPARE(BioCellSpecificGenOfGensBorderstyle(empty, empty, kCell, 4, 1, false), CmnBuiltInBorderstyle());
    }

    // Checks which level wins: a (n, g) setting over an n setting over the cell default over the
    // built-in value, and what "forced" asks for at each level.
    void levels()
    {
        CCmnTheme theme;
        const CCmnTheme empty;
        CBioThemedFormWithAncestryPanelsCellLayout& cell = CellLayout(theme);
        // Only the cell default is set, so every cell of every chart size from 1 to 6 generations
        // must show it.
        cell.defaultLayout.fUnsetBordercolor = false;
        cell.defaultLayout.bordercolor.color = Qt::red;
        for (int n = 1; n <= 6; ++n)
            for (int g = 0; g < n; ++g)
                QCOMPARE(BioCellSpecificGenOfGensBordercolor(theme, empty, kCell, n, g, false).color, QColor(Qt::red));

        // With n = 4 green and (4, 0) blue: (4, 0) gets blue, (4, 1) falls to green, and (5, 0)
        // has neither level set and falls to the default red.
        cell.GensLayout(4).fUnsetBordercolor = false;
        cell.GensLayout(4).bordercolor.color = Qt::green;
        cell.GenOfGensLayout(4, 0).fUnsetBordercolor = false;
        cell.GenOfGensLayout(4, 0).bordercolor.color = Qt::blue;
        QCOMPARE(BioCellSpecificGenOfGensBordercolor(theme, empty, kCell, 4, 0, false).color, QColor(Qt::blue));
        QCOMPARE(BioCellSpecificGenOfGensBordercolor(theme, empty, kCell, 4, 1, false).color, QColor(Qt::green));
        QCOMPARE(BioCellSpecificGenOfGensBordercolor(theme, empty, kCell, 5, 0, false).color, QColor(Qt::red));
        // Forced: the next level down.
        QCOMPARE(BioCellSpecificGenOfGensBordercolor(theme, empty, kCell, 4, 0, true).color, QColor(Qt::green));
        // Forced at a level gives the level below it: the n = 4 level yields the cell default red,
        // and the cell default yields the built-in black.
        QCOMPARE(BioCellSpecificGensBordercolor(theme, empty, kCell, 4, true).color, QColor(Qt::red));
        QCOMPARE(BioCellDefaultBordercolor(theme, empty, kCell, true).color, QColor(Qt::black));

        // Padding only from (n, g) and the form default; scale 0 set explicitly holds.
        cell.defaultLayout.fUnsetPadding = false;
        // The cell default padding is not used for the cells: (4, 1) still gets 0.03, the built-in
        // 0.01 × (7 − 4).
        cell.defaultLayout.padding.left = CCmnMetricLength(1.0);
        QVERIFY(qAbs(Inches(BioCellSpecificGenOfGensPadding(theme, empty, kCell, 4, 1, false).left) - 0.03) < 1e-9);
        // A scale of 0 set at (4, 1) is kept as 0 rather than taken as unset; its neighbour (4, 2)
        // still gets the built-in offset 0.98 − 1 = −0.02.
        cell.GenOfGensLayout(4, 1).fUnsetTextscale = false;
        cell.GenOfGensLayout(4, 1).textscale.scale = 0;
        QCOMPARE(BioCellSpecificGenOfGensTextscale(theme, empty, kCell, 4, 1, false), 0.0);
        QVERIFY(BioCellSpecificGenOfGensTextscale(theme, empty, kCell, 4, 2, false) < 0);

        // A form default border style or alignment does not reach the cells.
        DefaultElt(theme).fUnsetTextalign = false;
        // Horizontal alignment 2 in the form default leaves the cells at the built-in alignment.
        DefaultElt(theme).textalign.horizontal = 2;
        QCOMPARE(BioCellSpecificGenOfGensTextalign(theme, empty, kCell, 4, 1, false), CmnBuiltInTextalign());
        // The defaults theme stands behind the theme.
        QCOMPARE(BioCellSpecificGenOfGensBordercolor(empty, theme, kCell, 4, 0, false).color, QColor(Qt::blue));
    }

    // The built-in pedigree theme is one object returned on each call, holds each named element,
    // and carries the listed title, logo size, empty cell data and signature line.
    void builtInTheme()
    {
        const CCmnTheme& theme = BioPedigreeDefaultTheme();
        // Comparing addresses shows both calls return the same object.
        QCOMPARE(&theme, &BioPedigreeDefaultTheme());
        const char* const names[] = {"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER", "CMN-RIGHTHEADERORNAMENT-LAYOUT",
            "CMN-RIGHTHEADERORNAMENT-DATA", "CMN-LEFTHEADERORNAMENT-LAYOUT", "CMN-LEFTHEADERORNAMENT-DATA",
            "PEDIGREE-ROOT-LAYOUT", "PEDIGREE-ROOT-DATA", "PEDIGREE-TITLE-LAYOUT", "PEDIGREE-TITLE-DATA",
            "PEDIGREE-DETAILS-LAYOUT", "PEDIGREE-DETAILS-DATA", "PEDIGREE-ANCESTORSPANEL0-LAYOUT",
            "PEDIGREE-ANCESTORSPANEL0-DATA", "PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT", "PEDIGREE-ANCESTORSPANEL0-CELLDATA",
            "PEDIGREE-PIC-LAYOUT", "PEDIGREE-PIC-DATA", "PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT",
            "PEDIGREE-LEFTFOOTERORNAMENT-DATA"};
        // Each name must resolve to an element; the name itself is the failure message.
        for (const char* name : names)
            QVERIFY2(theme.Elt(QString::fromLatin1(name), nullptr), name);
        const auto* pTitle = theme.EltAs<CCmnThemedFormBoxGenericDataElt>(QStringLiteral("PEDIGREE-TITLE-DATA"), nullptr);
        QVERIFY(pTitle);
        QCOMPARE(pTitle->content.text.text, QStringLiteral("Pedigree Of\n{S 120}[#Name]{/S}\n{S 40}[$b * L]{/S}"));
        QVERIFY(!pTitle->content.text.fHtml);
        const auto* pLogo =
            theme.EltAs<CCmnThemedFormBoxGenericLayoutElt>(QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT"), nullptr);
        // The left header ornament layout has its text size set, to ";24;".
        QVERIFY(pLogo && !pLogo->content.fUnsetTextsize);
        QCOMPARE(pLogo->content.textsize.fontText, QStringLiteral(";24;"));
        const auto* pCells = theme.EltAs<CBioThemedFormWithAncestryPanelsCellDataElt>(
            QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA"), nullptr);
        QVERIFY(pCells);
        // The cell data element holds exactly a default-constructed cell data.
        QCOMPARE(pCells->content, CBioThemedFormWithAncestryPanelsCellData());
        const auto* pSignature = theme.EltAs<CCmnThemedFormBoxGenericDataElt>(
            QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-DATA"), nullptr);
        QVERIFY(pSignature);
        QCOMPARE(pSignature->content.text.text,
                 QStringLiteral("I certify this pedigree to be true.  Signed: ......................"));
    }
};

VORLIN_TEST_MAIN(BioCellResolversTest)
#include "BioCellResolversTest.moc"
