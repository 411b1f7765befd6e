#include "support/VorlinTest.h"

#include "common/text/CmnString.h"

// The spelling choice reads the system locale once; this test runs in its own
// process so that it can start under a US locale before anything reads it.
namespace
{
const bool s_usLocale = [] {
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    return true;
}();
}

class CmnStringUsLocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void usSpelling();
};

void CmnStringUsLocaleTest::usSpelling()
{
    QVERIFY(s_usLocale);
    QVERIFY(CmnIsUsLocale());
    QCOMPARE(CmnUsOrUkSpelling("Fill Color", "Fill Colour"), QString("Fill Color"));
    QCOMPARE(CmnColorWord(), QString("Color"));
    QCOMPARE(CmnCenterWord(), QString("Center"));
    QCOMPARE(CmnCenteredWord(), QString("Centered"));
    // Numbers stay unlocalised whatever the locale.
    QCOMPARE(CmnDoubleToString(1234.5, 1), QString("1234.5"));
    QCOMPARE(CmnIntToStringGrouped(1234567), QString("1,234,567"));
}

VORLIN_TEST_MAIN(CmnStringUsLocaleTest)
#include "CmnStringUsLocaleTest.moc"
