// The system settings object and its group "cmnsystemsettings" in the real store.
#include "support/VorlinTest.h"

#include <QSettings>

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnSystemSettings.h"

// Every test runs against the real QSettings store of the application named in initTestCase. init
// clears the whole store and creates the global settings object before each test, and cleanup
// destroys it, so each test starts from an empty store and a new instance.
class CCmnSystemSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartAndFirstExit();
    void emptyStoredPatternGivesDefault();
    void silencedAnswersText_data();
    void silencedAnswersText();
    void silencedAnswersSaved();
    void namedStrings();
    void globalInstance();

private:
    // Load and Save differ only in the root exchanger's first argument: false is used to read and
    // true to write. Both go through the "cmnsystemsettings" group, so keys carry that prefix,
    // which Stored then reads back.
    static void Load()
    {
        CCmnSettingsExchanger root(false, nullptr);
        CCmnSettingsExchanger group(root, QStringLiteral("cmnsystemsettings"));
        CCmnSystemSettings::Exchange(group);
    }
    static void Save()
    {
        CCmnSettingsExchanger root(true, nullptr);
        CCmnSettingsExchanger group(root, QStringLiteral("cmnsystemsettings"));
        CCmnSystemSettings::Exchange(group);
    }
    // Reads one key straight from the store, bypassing the exchanger, so tests check exactly what
    // a save wrote.
    static QVariant Stored(const char* key)
    {
        return QSettings().value(QStringLiteral("cmnsystemsettings/") + QLatin1String(key));
    }
};

void CCmnSystemSettingsTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("SystemSettingsTest"));
    // Startup is expected to warn about the two types in these patterns. ignoreMessage must be
    // registered before CmnAppStartup, or those warnings would fail the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCmnDate is not registered"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCmnHighlight is not registered"));
    CmnAppStartup(descriptor);
}

void CCmnSystemSettingsTest::init()
{
    // Clearing before Create keeps keys left by an earlier test from changing the defaults or the
    // first-run state.
    QSettings().clear();
    CCmnSystemSettings::Create();
}

void CCmnSystemSettingsTest::cleanup()
{
    CCmnSystemSettings::Destroy();
}

void CCmnSystemSettingsTest::firstStartAndFirstExit()
{
    // With an empty store, a load leaves every default: the C-locale date pattern, unit 1, empty
    // maps and first run set.
    Load();
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    QCOMPARE(settings->DateEntryPattern(), QStringLiteral("[[dd/]mm/]yyyy")); // the C locale
    QCOMPARE(settings->MeasurementUnit(), 1);                                 // metric
    QVERIFY(settings->DontAskAgainResults().isEmpty());
    QVERIFY(settings->NamedStrings().isEmpty());
    QVERIFY(settings->IsFirstRun());

    // Saving clears first run on the object itself, not only in the store. The sorted key list
    // shows a save writes exactly these five keys, and no "string_" key when NamedStrings is
    // empty.
    Save();
    QVERIFY(!settings->IsFirstRun());
    QCOMPARE(Stored("firsttimerun").toBool(), false);
    QCOMPARE(Stored("inputdateformat").toString(), QStringLiteral("[[dd/]mm/]yyyy"));
    QCOMPARE(Stored("measurementunits").toInt(), 1);
    QCOMPARE(Stored("dontaskagainresults").toString(), QString());
    QCOMPARE(Stored("strings").toString(), QString());
    QStringList keys = QSettings().allKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"cmnsystemsettings/dontaskagainresults", "cmnsystemsettings/firsttimerun",
                                "cmnsystemsettings/inputdateformat", "cmnsystemsettings/measurementunits",
                                "cmnsystemsettings/strings"}));

    // After a fresh Create, the stored false overrides the new object's first-run default.
    CCmnSystemSettings::Destroy();
    CCmnSystemSettings::Create();
    Load();
    QVERIFY(!CCmnSystemSettings::Get()->IsFirstRun());
}

void CCmnSystemSettingsTest::emptyStoredPatternGivesDefault()
{
    // An empty stored pattern falls back to CmnDefaultDateEntryPattern instead of staying empty,
    // while the unit is taken as stored. The later non-empty pattern is kept verbatim.
    QSettings().setValue(QStringLiteral("cmnsystemsettings/inputdateformat"), QString());
    QSettings().setValue(QStringLiteral("cmnsystemsettings/measurementunits"), 2);
    Load();
    QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), CmnDefaultDateEntryPattern());
    QCOMPARE(CCmnSystemSettings::Get()->MeasurementUnit(), 2);

    QSettings().setValue(QStringLiteral("cmnsystemsettings/inputdateformat"), QStringLiteral("yyyy[/mm[/dd]]"));
    Load();
    QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), QStringLiteral("yyyy[/mm[/dd]]"));
}

void CCmnSystemSettingsTest::silencedAnswersText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("expected"); // id, answer, id, answer, ...

    // Expected pairs are in ascending id order, as the QMap iterates. In "mixed", the empty
    // entries, "abc" and the three-field "8,1,2" are dropped, and "7,x" gives answer 0. In "id
    // beyond int", the id that does not fit becomes 0 and its answer is kept.
    QTest::newRow("mixed") << "106,1024;;abc;7,x;8,1,2" << QList<int>{7, 0, 106, 1024};
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("later wins") << "5,1;5,2" << QList<int>{5, 2};
    QTest::newRow("id beyond int") << "99999999999,16384;3,65536" << QList<int>{0, 16384, 3, 65536};
    QTest::newRow("trailing separator") << "4,1024;" << QList<int>{4, 1024};
}

void CCmnSystemSettingsTest::silencedAnswersText()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, expected);
    // Id 999 is in no expected list, so its absence proves a load replaces the answers map rather
    // than merging into it.
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(999, 1); // replaced by the load
    QSettings().setValue(QStringLiteral("cmnsystemsettings/dontaskagainresults"), stored);
    Load();
    QList<int> got;
    const QMap<int, int>& answers = CCmnSystemSettings::Get()->DontAskAgainResults();
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        got << it.key() << it.value();
    QCOMPARE(got, expected);
}

void CCmnSystemSettingsTest::silencedAnswersSaved()
{
    // The result is written as id,answer pairs joined by semicolons in ascending key order, with
    // negative ids as they are, so -2 comes first.
    CCmnSystemSettings::GetWritable()->DontAskAgainResults() = {{106, 1024}, {7, 65536}, {-2, 16384}};
    Save();
    QCOMPARE(Stored("dontaskagainresults").toString(), QStringLiteral("-2,16384;7,65536;106,1024"));
}

void CCmnSystemSettingsTest::namedStrings()
{
    // The value's comma stays intact because each value gets its own "string_" plus name key,
    // while "strings" holds only the names.
    CCmnSystemSettings::GetWritable()->NamedStrings().insert(QStringLiteral("CmnLastPicFolder"),
                                                             QStringLiteral("/home/ann/Photos, 2020"));
    Save();
    QCOMPARE(Stored("strings").toString(), QStringLiteral("CmnLastPicFolder"));
    QCOMPARE(Stored("string_CmnLastPicFolder").toString(), QStringLiteral("/home/ann/Photos, 2020"));

    // The entry inserted in memory before Load survives next to the loaded one, so named strings
    // are merged on load, unlike the answers map.
    CCmnSystemSettings::Destroy();
    CCmnSystemSettings::Create();
    CCmnSystemSettings::GetWritable()->NamedStrings().insert(QStringLiteral("InMemory"), QStringLiteral("x"));
    Load();
    const QMap<QString, QString> expected{{"CmnLastPicFolder", "/home/ann/Photos, 2020"}, {"InMemory", "x"}};
    QCOMPARE(CCmnSystemSettings::Get()->NamedStrings(), expected);
}

void CCmnSystemSettingsTest::globalInstance()
{
    CCmnSystemSettings* global = CCmnSystemSettings::GetWritable();
    // Create on an existing instance leaves it in place; both getters still return the first
    // pointer.
    CCmnSystemSettings::Create(); // a second call keeps the instance
    QCOMPARE(CCmnSystemSettings::GetWritable(), global);
    QCOMPARE(CCmnSystemSettings::Get(), global);

    // The copy is separate: changing its answers leaves the global's empty. SetGlobal then carries
    // every changed field into the existing global object, whose address stays valid.
    CCmnSystemSettings copy = *global;
    copy.SetDateEntryPattern(QStringLiteral("yyyy"));
    copy.DontAskAgainResults().insert(1, 1024);
    copy.SetFirstRun(false);
    QVERIFY(global->DontAskAgainResults().isEmpty());
    CCmnSystemSettings::SetGlobal(copy);
    QCOMPARE(global->DateEntryPattern(), QStringLiteral("yyyy"));
    QCOMPARE(global->DontAskAgainResults().value(1), 1024);
    QVERIFY(!global->IsFirstRun());

    CCmnSystemSettings::Destroy();
    // Once destroyed, Get returns null.
    QVERIFY(!CCmnSystemSettings::Get());
}

VORLIN_TEST_MAIN(CCmnSystemSettingsTest)
#include "CmnSystemSettingsTest.moc"
