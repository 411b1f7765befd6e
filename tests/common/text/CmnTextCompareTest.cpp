// The in-line text comparison of the sorted lists against the toolkit's own.
#include "support/VorlinTest.h"

#include "common/text/CmnTextCompare.h"

// Each row is checked in both argument orders, and only the sign is compared, because
// CmnCompareTexts may return other magnitudes than QString::compare. The rows place the first
// difference in different lanes of units, just past whole lanes, at the end of the shorter text,
// at null versus empty, and in the high or the low byte of one unit.
class CCmnTextCompareTest : public QObject
{
    Q_OBJECT
private slots:
    void compareTexts_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("equal") << "KENNEL 12" << "KENNEL 12";
        QTest::newRow("first unit") << "A" << "B";
        QTest::newRow("in the second lane") << "ABCDEFGH" << "ABCDEZGH";
        QTest::newRow("in the fourth lane") << "ABCDEFGH" << "ABCDEFGA";
        QTest::newRow("after whole lanes") << "ABCDEFGHI" << "ABCDEFGHJ";
        QTest::newRow("start of the other") << "ABCDEFGH" << "ABCDEFGHX";
        QTest::newRow("short start") << "AB" << "ABC";
        QTest::newRow("null and empty") << QString() << QString("");
        QTest::newRow("empty and text") << QString("") << "A";
        QTest::newRow("high units") << QString::fromUtf8("\xef\xbf\xbd") << QString::fromUtf8("\xf0\x9f\x90\x95");
        QTest::newRow("high byte of a unit") << QString(QChar(0x0141)) << QString(QChar(0x0240));
        QTest::newRow("low byte of a unit") << QString(QChar(0x0141)) << QString(QChar(0x0142));
    }
    void compareTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // Folds any negative result to -1 and any positive one to 1.
        const auto sign = [](int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
        QCOMPARE(sign(CmnCompareTexts(a, b)), sign(QString::compare(a, b, Qt::CaseSensitive)));
        QCOMPARE(sign(CmnCompareTexts(b, a)), sign(QString::compare(b, a, Qt::CaseSensitive)));
    }
};

VORLIN_TEST_MAIN(CCmnTextCompareTest)
#include "CmnTextCompareTest.moc"
