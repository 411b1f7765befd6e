// The date-entry pattern and measurement unit chosen at start-up from the system
// locale of Great Britain: day first; its measurement system is the imperial one.
// The locale is set before start-up and before the application object exists, as a
// user's environment would be.
#include "support/VorlinTest.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"

class CCmnAppStartupLocaleEnGbTest : public QObject
{
    Q_OBJECT
private slots:
    void patternAndUnitFollowTheLocale()
    {
        QCOMPARE(CmnDefaultDateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
        CCmnSystemSettings::Create();
        QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
        QCOMPARE(CCmnSystemSettings::Get()->MeasurementUnit(), 0);
        CCmnSystemSettings::Destroy();
    }
};

int main(int argc, char* argv[])
{
    qputenv("LC_ALL", "en_GB.UTF-8");
    qputenv("LANG", "en_GB.UTF-8");
    VorlinTest::PrepareEnvironment();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("LocaleTest"));
    CmnAppStartup(descriptor);
    QTEST_MAIN_IMPL(CCmnAppStartupLocaleEnGbTest)
}

#include "CmnAppStartupLocaleEnGbTest.moc"
