// Start-up under the system locale of Germany: the date-entry pattern (day first),
// the measurement unit (centimetres) and the spelling (UK) follow it, while every
// number is written and read in the one form the program writes them in, not with
// the German decimal comma.
// The locale is set before start-up and before the application object exists, as a
// user's environment would be.
#include "support/VorlinTest.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnString.h"
#include "common/text/CmnSystemSettings.h"
#include "common/text/CmnTypedNumber.h"

class CCmnAppStartupLocaleDeDeTest : public QObject
{
    Q_OBJECT
private slots:
    void patternUnitAndSpellingFollowTheLocale()
    {
        QCOMPARE(CmnSystemLocale().decimalPoint(), QLatin1Char(','));
        QCOMPARE(CmnDefaultDateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
        CCmnSystemSettings::Create();
        QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
        QCOMPARE(CCmnSystemSettings::Get()->MeasurementUnit(), 1);
        CCmnSystemSettings::Destroy();
        QVERIFY(!CmnIsUsLocale());
        QCOMPARE(CmnUsOrUkSpelling(QStringLiteral("Color"), QStringLiteral("Colour")), QStringLiteral("Colour"));
    }

    void numbersInOneForm()
    {
        const QLocale numbers;
        QCOMPARE(numbers.toString(1234567.5, 'f', 1), QStringLiteral("1234567.5"));
        QCOMPARE(numbers.toString(1234567), QStringLiteral("1234567"));
        QCOMPARE(numbers.decimalPoint(), QLatin1Char('.'));
        QCOMPARE(numbers.measurementSystem(), QLocale::MetricSystem);
        QCOMPARE(CCmnTypedNumber::ReadDecimal(QStringLiteral("17.5")).Value(), 17.5);
        QVERIFY(!CCmnTypedNumber::ReadDecimal(QStringLiteral("17,5")).IsNumber());
        QCOMPARE(CCmnTypedNumber::ReadWhole(QStringLiteral("1,000")).Whole(), qint64(1000));
        QVERIFY(!CCmnTypedNumber::ReadWhole(QStringLiteral("1.000")).IsNumber());
    }
};

int main(int argc, char* argv[])
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    VorlinTest::PrepareEnvironment();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("LocaleTest"));
    CmnAppStartup(descriptor);
    QTEST_MAIN_IMPL(CCmnAppStartupLocaleDeDeTest)
}

#include "CmnAppStartupLocaleDeDeTest.moc"
