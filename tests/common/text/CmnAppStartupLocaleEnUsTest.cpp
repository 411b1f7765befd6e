// The date-entry pattern and measurement unit chosen at start-up from the system
// locale of the United States: month first, inches.
// The locale is set before start-up and before the application object exists, as a
// user's environment would be.
#include "support/VorlinTest.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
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
