// The date-entry pattern, measurement unit and spelling chosen at start-up from the
// system locale of the United States: month first, inches, US spelling; numbers in
// the one form the program writes them in.
// The locale is set before start-up and before the application object exists, as a
// user's environment would be.
#include "support/VorlinTest.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnString.h"
#include "common/text/CmnSystemSettings.h"

class CCmnAppStartupLocaleEnUsTest : public QObject
{
    Q_OBJECT
private slots:
    void patternAndUnitFollowTheLocale()
    {
        QCOMPARE(CmnDefaultDateEntryPattern(), QStringLiteral("[mm/[dd/]]yyyy"));
        CCmnSystemSettings::Create();
        QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), QStringLiteral("[mm/[dd/]]yyyy"));
        QCOMPARE(CCmnSystemSettings::Get()->MeasurementUnit(), 0);
        CCmnSystemSettings::Destroy();
    }

    // Numbers are written and read in the one form, "." the decimal point and no
    // thousands separator written; the spelling follows the country, and the default
    // locale keeps its measurement system, which the toolkit's page setup opens in.
    void numbersInOneFormUnitsKept()
    {
        const QLocale numbers;
        QCOMPARE(numbers.toString(1234567.5, 'f', 1), QStringLiteral("1234567.5"));
        QCOMPARE(numbers.toString(1234567), QStringLiteral("1234567"));
        QCOMPARE(numbers.decimalPoint(), QLatin1Char('.'));
        QCOMPARE(numbers.zeroDigit(), QLatin1Char('0'));
        QCOMPARE(numbers.measurementSystem(), QLocale::ImperialUSSystem);
        QCOMPARE(CmnIsUsLocale(), true);
        QCOMPARE(CmnUsOrUkSpelling(QStringLiteral("Color"), QStringLiteral("Colour")), QStringLiteral("Color"));
    }
};

int main(int argc, char* argv[])
{
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    VorlinTest::PrepareEnvironment();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("LocaleTest"));
    CmnAppStartup(descriptor);
    QTEST_MAIN_IMPL(CCmnAppStartupLocaleEnUsTest)
}

#include "CmnAppStartupLocaleEnUsTest.moc"
