// Start-up publication: the published descriptor and web address, the names the
// settings store is keyed by, the order of the steps and the variant type check.
#include "support/VorlinTest.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QSettings>

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSecurityScopedBookmarks.h"

namespace
{
// Registered under the name "CCmnDate", so that name counts as registered when start-up checks the
// required variant types; its one field only gives the type some content.
struct STestDateStandIn
{
    int day = 0;
};
}

// Q_DECLARE_METATYPE must stand outside any namespace, which is why the anonymous namespace is
// closed around it; qRegisterMetaType<STestDateStandIn> below needs it.
Q_DECLARE_METATYPE(STestDateStandIn)

namespace
{
// Gets one entry each time the registration hook runs. The hook stays added for every later
// start-up, so stepsRunInOrder clears the list just before the start-up it checks.
QStringList g_steps;

// Records the application name and default date-entry pattern as they stand when the hook runs.
// This lets stepsRunInOrder prove both were set before types are registered; only then does it
// register the type.
void RegisterDateStandIn()
{
    g_steps.append(QStringLiteral("register:") + QCoreApplication::applicationName() + QLatin1Char(':')
                   + CmnDefaultDateEntryPattern());
    qRegisterMetaType<STestDateStandIn>("CCmnDate");
}

// Fixed names, versions, year and one open and save type, from which each test changes one thing.
// The web address and URL are left unset so that start-up derives them.
CCmnApplicationDescriptor VorlinDescriptor()
{
    CCmnApplicationDescriptor d;
    d.buildDate = QStringLiteral("2017/01/16");
    d.SetShortName(QStringLiteral("Vor"));
    d.SetProductName(QStringLiteral("Vorlin"));
    d.SetApplicationName(QStringLiteral("Vorlin"));
    d.shortVersion = QStringLiteral("3.0");
    d.fullVersion = QStringLiteral("3.0.04");
    d.firstPublicationYear = 2014;
    d.documentNoun = QStringLiteral("file");
    d.documentDescription = QStringLiteral("pedigree data file");
    d.AddAppOpenFileType(QStringLiteral("vor"));
    d.SetAppSaveFileType(QStringLiteral("vor"));
    return d;
}
}

class CCmnAppStartupTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void publishesDescriptorAndNames();
    void stepsRunInOrder();
    void givenWebAddressIsKept();
    void unregisteredVariantTypesAreReported();
    void systemLocaleIsCaptured();
};

// Added once, before any start-up in the later slots, so every CmnAppStartup call below runs the
// hook.
void CCmnAppStartupTest::initTestCase()
{
    CmnAddVariantTypeRegistration(&RegisterDateStandIn);
}

void CCmnAppStartupTest::publishesDescriptorAndNames()
{
    // CCmnHighlight is never registered here, so every start-up warns. ignoreMessage both hides
    // that warning and fails the test if it does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCmnHighlight is not registered"));
    CmnAppStartup(VorlinDescriptor());

    const CCmnApplicationDescriptor* d = CmnAppDescriptor();
    QCOMPARE(d->ApplicationName(), QStringLiteral("Vorlin"));
    QCOMPARE(d->fullVersion, QStringLiteral("3.0.04"));
    QCOMPARE(d->firstPublicationYear, 2014);
    QCOMPARE(d->OpenFilter(), QStringLiteral("Vorlin files (*.vor)"));
    QCOMPARE(d->webSiteAddress, QStringLiteral("www.") + d->webDomain + QStringLiteral("/vorlin"));
    QCOMPARE(d->webSiteUrl, QStringLiteral("https://") + d->webSiteAddress);

    // Start-up publishes the organization and application names and the version to
    // QCoreApplication, with the organization domain taken from webDomain.
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Zarnet Technologies Ltd"));
    QCOMPARE(QCoreApplication::organizationDomain(), d->webDomain);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vorlin"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.0.04"));
    // The tests run in the C locale, whose short date format begins with the day.
    QCOMPARE(CmnDefaultDateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy"));
}

void CCmnAppStartupTest::stepsRunInOrder()
{
    // A bookmark kept by an earlier run, in the store of this application's names.
    {
        // A QSettings store keyed by the same organization and application names that start-up
        // publishes, so start-up reads this bookmark. A separate application name keeps this store
        // apart from the other tests'.
        QSettings store(QStringLiteral("Zarnet Technologies Ltd"), QStringLiteral("Vorlin Order"));
        // Cleared first so that keys left by an earlier run cannot change the count read back
        // below.
        store.clear();
        store.setValue(QStringLiteral("securityscopedbookmarks/bm_count"), 1);
        store.setValue(QStringLiteral("securityscopedbookmarks/bm_1_key"), QStringLiteral("/HOME/ANN/DOGS.VOR"));
        store.setValue(QStringLiteral("securityscopedbookmarks/bm_1_value"), QByteArray("/home/ann/dogs.vor"));
    }
    g_steps.clear();
    CCmnApplicationDescriptor d = VorlinDescriptor();
    d.SetApplicationName(QStringLiteral("Vorlin Order"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCmnHighlight is not registered"));
    CmnAppStartup(d);
    // Types are registered after the names are published and the pattern chosen;
    // the bookmark store is read from the store of the published names.
    QCOMPARE(g_steps, QStringList{"register:Vorlin Order:[[dd/]mm/]yyyy"});
    QVERIFY(QMetaType::type("CCmnDate") != QMetaType::UnknownType);
    QVERIFY(CmnHasSecurityScopedBookmark(QStringLiteral("/home/ann/dogs.vor")));

    // Shut-down saves the store.
    QVERIFY(CmnRemoveSecurityScopedBookmark(QStringLiteral("/home/ann/dogs.vor")));
    // After the only bookmark is removed, shut-down writes the store, and a fresh QSettings on the
    // same names then reads a count of 0.
    CmnAppShutdown();
    QSettings store(QStringLiteral("Zarnet Technologies Ltd"), QStringLiteral("Vorlin Order"));
    QCOMPARE(store.value(QStringLiteral("securityscopedbookmarks/bm_count")).toInt(), 0);
}

void CCmnAppStartupTest::givenWebAddressIsKept()
{
    CCmnApplicationDescriptor d = VorlinDescriptor();
    d.webSiteAddress = QStringLiteral("pedigrees.example.org/vor");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCmnHighlight is not registered"));
    CmnAppStartup(d);
    QCOMPARE(CmnAppDescriptor()->webSiteAddress, QStringLiteral("pedigrees.example.org/vor"));
    QVERIFY(CmnAppDescriptor()->webSiteUrl.isEmpty());

    // Reset so that the second case does not carry over the address given in the first.
    d = VorlinDescriptor();
    d.webSiteUrl = QStringLiteral("https://example.org/own");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCmnHighlight is not registered"));
    CmnAppStartup(d);
    QCOMPARE(CmnAppDescriptor()->webSiteAddress, QStringLiteral("www.") + d.webDomain + QStringLiteral("/vorlin"));
    QCOMPARE(CmnAppDescriptor()->webSiteUrl, QStringLiteral("https://example.org/own"));
}

// Slots run in their declared order, so by now the hook has registered "CCmnDate" during the
// earlier start-ups.
void CCmnAppStartupTest::unregisteredVariantTypesAreReported()
{
    QCOMPARE(CmnRequiredVariantTypes(), (QStringList{"CCmnDate", "CCmnHighlight"}));
    // The date stand-in was registered by the hook; the highlight style was not.
    QCOMPARE(CmnUnregisteredVariantTypes(), QStringList{"CCmnHighlight"});
}

void CCmnAppStartupTest::systemLocaleIsCaptured()
{
    QCOMPARE(CmnSystemLocale().name(), QLocale::system().name());
    // The same address on both calls shows that one locale object is kept, not a new one built per
    // call.
    QCOMPARE(&CmnSystemLocale(), &CmnSystemLocale());
}

VORLIN_TEST_MAIN(CCmnAppStartupTest)
#include "CmnAppStartupTest.moc"
