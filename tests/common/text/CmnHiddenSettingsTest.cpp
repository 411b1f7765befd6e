// The preference and file-specific hidden settings, through the real store.
#include "support/VorlinTest.h"

#include <QCoreApplication>
#include <QSettings>

#include "common/text/CmnPerFileHiddenSettings.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/text/CmnSettingsExchanger.h"

// Each test works on the two hidden-settings singletons. init creates them on an empty store and
// cleanup destroys them, so no in-memory values leak between tests.
class CCmnHiddenSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void preferenceRoundTrip();
    void preferenceTypedReads_data();
    void preferenceTypedReads();
    void clampedInt_data();
    void clampedInt();

    void fileSpecificValues();
    void fileSpecificRoundTrip_data();
    void fileSpecificRoundTrip();

private:
    // With fSave true the group's map is written to the QSettings store; with false it is read
    // back from it. The child exchanger is built from root, and locals are destroyed in reverse
    // order, so root outlives child.
    template <class T>
    static void RunGroup(bool fSave, const char* group, T* settings)
    {
        CCmnSettingsExchanger root(fSave, nullptr);
        CCmnSettingsExchanger child(root, QLatin1String(group));
        settings->Exchange(child);
    }
};

void CCmnHiddenSettingsTest::initTestCase()
{
    // QSettings() with no arguments uses these names to pick its store, which keeps this test's
    // values apart from the application's own.
    QCoreApplication::setOrganizationName(QStringLiteral("Zarnet Test"));
    QCoreApplication::setApplicationName(QStringLiteral("HiddenSettingsTest"));
}

void CCmnHiddenSettingsTest::init()
{
    // Clearing before Create gives every test an empty store and fresh singletons.
    QSettings().clear();
    CCmnPreferenceHiddenSettings::Create();
    CCmnFileSpecificHiddenSettings::Create();
}

void CCmnHiddenSettingsTest::cleanup()
{
    CCmnPreferenceHiddenSettings::Destroy();
    CCmnFileSpecificHiddenSettings::Destroy();
    // Get must return null once Destroy has run.
    QVERIFY(!CCmnPreferenceHiddenSettings::Get());
    QVERIFY(!CCmnFileSpecificHiddenSettings::Get());
}

void CCmnHiddenSettingsTest::preferenceRoundTrip()
{
    CCmnPreferenceHiddenSettings* prefs = CCmnPreferenceHiddenSettings::Get();
    QString form = QStringLiteral("Pedigree");
    int subject = 42;
    QString fields = QStringLiteral("1,3,-101");
    // A false first argument writes the variable into the in-memory map. The store is only touched
    // when RunGroup saves.
    prefs->ExchangeString(false, QStringLiteral("dogs_formselect"), form, QString());
    prefs->ExchangeInt(false, QStringLiteral("dogs_aniped_subjectrecno"), subject, -1);
    prefs->ExchangeString(false, QStringLiteral("exportdatacolumns_fields"), fields, QString());
    RunGroup(true, "cmnpreferencehiddensettings", prefs);
    // Saved values sit under "<group>/data/<key>".
    QCOMPARE(QSettings().value(QStringLiteral("cmnpreferencehiddensettings/data/dogs_aniped_subjectrecno")).toInt(), 42);

    // A key the map no longer holds leaves the store at the next save.
    prefs->SetAll({{"dogs_formselect", "Pedigree"}, {"dogs_aniped_subjectrecno", 42}});
    RunGroup(true, "cmnpreferencehiddensettings", prefs);
    QVERIFY(!QSettings().contains(QStringLiteral("cmnpreferencehiddensettings/data/exportdatacolumns_fields")));

    CCmnPreferenceHiddenSettings::Destroy();
    CCmnPreferenceHiddenSettings::Create();
    prefs = CCmnPreferenceHiddenSettings::Get();
    RunGroup(false, "cmnpreferencehiddensettings", prefs);
    QString form2;
    int subject2 = 0;
    prefs->ExchangeString(true, QStringLiteral("dogs_formselect"), form2, QString());
    prefs->ExchangeInt(true, QStringLiteral("dogs_aniped_subjectrecno"), subject2, -1);
    QCOMPARE(form2, form);
    QCOMPARE(subject2, 42);
    // Only the two keys kept by SetAll survive the round trip.
    QCOMPARE(prefs->All().size(), 2);
}

void CCmnHiddenSettingsTest::preferenceTypedReads_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: the key is absent
    QTest::addColumn<int>("asInt");       // default 7
    QTest::addColumn<bool>("asBool");     // default true
    QTest::addColumn<QString>("asString"); // default "d"

    // An absent key yields every default: 7, true and "d".
    QTest::newRow("absent") << QVariant() << 7 << true << "d";
    QTest::newRow("number text") << QVariant("12") << 12 << true << "12";
    // A present value that is not a number reads as 0, not as the default 7. Any text other than
    // "false" reads as true.
    QTest::newRow("not a number") << QVariant("abc") << 0 << true << "abc";
    // A number beyond int range also reads as 0.
    QTest::newRow("beyond int") << QVariant("99999999999") << 0 << true << "99999999999";
    QTest::newRow("false text") << QVariant("false") << 0 << false << "false";
    QTest::newRow("int") << QVariant(-3) << -3 << true << "-3";
}

void CCmnHiddenSettingsTest::preferenceTypedReads()
{
    QFETCH(QVariant, stored);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    QFETCH(QString, asString);
    CCmnPreferenceHiddenSettings* prefs = CCmnPreferenceHiddenSettings::Get();
    // The absent row leaves the map as init made it, with no "k".
    if (stored.isValid())
        prefs->SetAll({{"k", stored}});
    // The starting values 99 and false differ from every expected result, so a read that left a
    // variable untouched would fail.
    int i = 99;
    bool b = false;
    QString s;
    prefs->ExchangeInt(true, QStringLiteral("k"), i, 7);
    prefs->ExchangeBool(true, QStringLiteral("k"), b, true);
    prefs->ExchangeString(true, QStringLiteral("k"), s, QStringLiteral("d"));
    QCOMPARE(i, asInt);
    QCOMPARE(b, asBool);
    QCOMPARE(s, asString);

    // Writing replaces whatever was there, of whatever type.
    bool written = false;
    // Writing false over a stored string or int leaves a bool in the map.
    prefs->ExchangeBool(false, QStringLiteral("k"), written, true);
    QCOMPARE(prefs->All().value(QStringLiteral("k")), QVariant(false));
}

void CCmnHiddenSettingsTest::clampedInt_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");

    // For example, 15 with limits 0 and 10 is clamped down to 10.
    QTest::newRow("above") << QVariant(15) << 0 << 10 << 10;
    QTest::newRow("below") << QVariant(-15) << 0 << 10 << 0;
    QTest::newRow("inside") << QVariant(5) << 0 << 10 << 5;
    // When the minimum is not below the maximum, no clamping happens: 15 stays 15 for limits 10 to
    // 10 and 10 to 0.
    QTest::newRow("equal limits") << QVariant(15) << 10 << 10 << 15;
    QTest::newRow("limits reversed") << QVariant(15) << 10 << 0 << 15;
    // An absent key takes the default 20, which is then clamped to 10.
    QTest::newRow("absent: default clamped") << QVariant() << 0 << 10 << 10;
}

void CCmnHiddenSettingsTest::clampedInt()
{
    QFETCH(QVariant, stored);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    CCmnPreferenceHiddenSettings* prefs = CCmnPreferenceHiddenSettings::Get();
    if (stored.isValid())
        prefs->SetAll({{"k", stored}});
    int value = 0;
    prefs->ExchangeClampedInt(true, QStringLiteral("k"), value, minimum, maximum, 20);
    QCOMPARE(value, expected);

    int written = 15; // writing never clamps
    prefs->ExchangeClampedInt(false, QStringLiteral("w"), written, 0, 10, 0);
    QCOMPARE(prefs->All().value(QStringLiteral("w")).toInt(), 15);
}

void CCmnHiddenSettingsTest::fileSpecificValues()
{
    CCmnFileSpecificHiddenSettings* files = CCmnFileSpecificHiddenSettings::Get();
    // Values are keyed first by file path, then by setting name.
    files->SetValue(QStringLiteral("/data/a.csv"), QStringLiteral("textencoding"), QStringLiteral("UTF-8,LF,0"));
    QCOMPARE(files->Value(QStringLiteral("/data/a.csv"), QStringLiteral("textencoding")).toString(),
             QStringLiteral("UTF-8,LF,0"));
    QVERIFY(!files->Value(QStringLiteral("/data/a.csv"), QStringLiteral("csvformat")).isValid());
    QVERIFY(!files->Value(QStringLiteral("/data/b.csv"), QStringLiteral("textencoding")).isValid());
    QVERIFY(!files->All().contains(QStringLiteral("/data/b.csv"))); // asking creates nothing
    // ValueOr falls back to its default both for a missing name under a known path and for an
    // unknown path.
    QCOMPARE(files->ValueOr(QStringLiteral("/data/a.csv"), QStringLiteral("csvformat"), 3), QVariant(3));
    QCOMPARE(files->ValueOr(QStringLiteral("/data/b.csv"), QStringLiteral("x"), 4), QVariant(4));
    QCOMPARE(files->ValueOr(QStringLiteral("/data/a.csv"), QStringLiteral("textencoding"), 4).toString(),
             QStringLiteral("UTF-8,LF,0"));
}

void CCmnHiddenSettingsTest::fileSpecificRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("columns"); // how many column roles are remembered
    QTest::addColumn<bool>("inParts");

    QTest::newRow("plain, short") << "/home/ann/dogs.csv" << 1 << false;
    QTest::newRow("non-ASCII and separators") << QString::fromUtf8("C:\\Zü/Æbler og ß/ægte.csv") << 1 << false;
    // Thirty roles are long enough to be stored in parts under a "_mpv" suffixed key; the short
    // rows fit one plain key.
    QTest::newRow("long choices") << "/home/ann/big.csv" << 30 << true;
}

void CCmnHiddenSettingsTest::fileSpecificRoundTrip()
{
    QFETCH(QString, path);
    QFETCH(int, columns);
    QFETCH(bool, inParts);
    CCmnFileSpecificHiddenSettings* files = CCmnFileSpecificHiddenSettings::Get();
    QStringList roles;
    for (int i = 0; i < columns; ++i)
        roles << QStringLiteral("role%1").arg(i);
    files->SetValue(path, QStringLiteral("columns"), roles);
    files->SetValue(path, QStringLiteral("textencoding"), QStringLiteral("LOCALE,LOCALE,1"));
    RunGroup(true, "cmnfilespecifichiddensettings", files);

    QSettings store;
    store.beginGroup(QStringLiteral("cmnfilespecifichiddensettings/data"));
    // The store key is the hex of the path's UTF-8 bytes. Non-ASCII letters, slashes and
    // backslashes, which QSettings treats specially in keys, become plain hex digits.
    const QString hex = QString::fromLatin1(path.toUtf8().toHex());
    // Exactly one of the two key forms must be present.
    QCOMPARE(store.childKeys().contains(hex + QStringLiteral("_mpv")), inParts);
    QCOMPARE(store.childKeys().contains(hex), !inParts);
    store.endGroup();

    CCmnFileSpecificHiddenSettings::Destroy();
    CCmnFileSpecificHiddenSettings::Create();
    files = CCmnFileSpecificHiddenSettings::Get();
    RunGroup(false, "cmnfilespecifichiddensettings", files);
    // Loading decodes the hex key back to the original path, and that path is the only key.
    QCOMPARE(files->All().keys(), QStringList{path});
    QCOMPARE(files->Value(path, QStringLiteral("columns")).toStringList(), roles);
    QCOMPARE(files->Value(path, QStringLiteral("textencoding")).toString(), QStringLiteral("LOCALE,LOCALE,1"));
}

VORLIN_TEST_MAIN(CCmnHiddenSettingsTest)
#include "CmnHiddenSettingsTest.moc"
