// The date-entry pattern and measurement unit chosen at start-up from the system
// locale of no locale set at all: the C locale, day first, metric.
// The locale is set before start-up and before the application object exists, as a
// user's environment would be.
#include "support/VorlinTest.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"

class CCmnAppStartupLocaleNoLangTest : public QObject
{
    Q_OBJECT
private slots:
    void patternAndUnitFollowTheLocale()
    {
        QCOMPARE(CmnDefaultDateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
        CCmnSystemSettings::Create();
        QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
        QCOMPARE(CCmnSystemSettings::Get()->MeasurementUnit(), 1);
        CCmnSystemSettings::Destroy();
    }
};

int main(int argc, char* argv[])
{
    for (const char* name : {"LC_ALL", "LC_TIME", "LC_MEASUREMENT", "LC_NUMERIC", "LANG", "LANGUAGE"})
        qunsetenv(name);
    VorlinTest::PrepareEnvironment();
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("LocaleTest"));
    CmnAppStartup(descriptor);
    QTEST_MAIN_IMPL(CCmnAppStartupLocaleNoLangTest)
}

#include "CmnAppStartupLocaleNoLangTest.moc"
