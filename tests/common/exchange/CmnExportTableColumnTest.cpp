/*
 * Checks the defaults of an export column and an export value, and how IsSameStyle compares two
 * columns. A default column has kind 0, number style 0, decimals -1 and no format, and is not left
 * out. Each data row changes one of kind, number style or decimals against a date column, and the
 * comparison is checked in both directions.
 */
#include <QObject>

#include "common/exchange/CmnExportTableColumn.h"
#include "common/exchange/CmnExportTableValue.h"
#include "support/VorlinTest.h"

class CmnExportTableColumnTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const CCmnExportTableColumn column;
        QCOMPARE(column.nKind, 0);
        QCOMPARE(column.nNumberStyle, 0);
        QCOMPARE(column.nDecimals, -1);
        QVERIFY(column.strFormat.isEmpty());
        QVERIFY(!column.IsLeftOut());
        // Kind 10, with the other fields at their defaults, is the case shown here to be left out.
        QVERIFY(CCmnExportTableColumn(10, 0, -1, QString()).IsLeftOut());

        const CCmnExportTableValue value;
        QVERIFY(value.strExportText.isEmpty() && value.strDisplayText.isEmpty());
        // Values compare their export and display texts by position, so swapping the two makes the
        // values unequal.
        QVERIFY(CCmnExportTableValue("0.125", "12.50%") != CCmnExportTableValue("12.50%", "0.125"));
    }

    void sameStyle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("numberStyle");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << 8 << 0 << -1 << true;
        QTest::newRow("kind") << 7 << 0 << -1 << false;
        QTest::newRow("number style") << 8 << 1 << -1 << false;
        QTest::newRow("decimals") << 8 << 0 << 2 << false;
    }
    void sameStyle()
    {
        QFETCH(int, kind);
        QFETCH(int, numberStyle);
        QFETCH(int, decimals);
        QFETCH(bool, same);
        // The date format never separates two styles.
        const CCmnExportTableColumn a(8, 0, -1, "[[dd/]mm/]yyyy");
        const CCmnExportTableColumn b(kind, numberStyle, decimals, "yyyy-mm-dd");
        QCOMPARE(a.IsSameStyle(b), same);
        QCOMPARE(b.IsSameStyle(a), same);
        // Even where IsSameStyle holds, the different format strings keep the two columns unequal.
        QVERIFY(a != b);
    }
};

VORLIN_TEST_MAIN(CmnExportTableColumnTest)
#include "CmnExportTableColumnTest.moc"
