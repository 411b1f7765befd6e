// The application's settings singletons: the accent option in "systemsettings", the
// empty preference settings and their stream record.
#include "support/VorlinTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include "app/shell/PreferenceSettings.h"
#include "app/shell/SystemSettings.h"
#include "common/register/CmnRegIndex.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

class CSystemSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void accentOptionDefaultsToTrue();
    void accentOptionIsStoredInItsGroup();
    void globalInstances();
    void preferenceGroupStaysEmpty();
    void preferenceRecordIsThreeBytes();
    void loadPreferenceRecord_data();
    void loadPreferenceRecord();

private:
    // The directory lives for the whole test case; only the store inside it is made again for each
    // test.
    QTemporaryDir m_dir;
    QSharedPointer<QSettings> m_store;
};

// Removing s.ini before opening it gives each test an empty store, so keys written by an earlier
// test never reach the next one.
void CSystemSettingsTest::init()
{
    QFile::remove(m_dir.filePath(QStringLiteral("s.ini")));
    m_store.reset(new QSettings(m_dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    CSystemSettings::Create();
    CPreferenceSettings::Create();
}

void CSystemSettingsTest::cleanup()
{
    // The singletons are destroyed after each test because the next init creates them again.
    // globalInstances destroys them itself, so Destroy has to cope with a global that is already
    // gone.
    CSystemSettings::Destroy();
    CPreferenceSettings::Destroy();
    m_store.reset();
}

void CSystemSettingsTest::accentOptionDefaultsToTrue()
{
    CSystemSettings defaults;
    defaults.foldAccentsInIndexes = false;
    // Defaults sets the option to true whatever it held before, which is why the value is set to
    // false first.
    CSystemSettings::Defaults(defaults);
    QVERIFY(defaults.foldAccentsInIndexes);
    QVERIFY(CSystemSettings::Global()->foldAccentsInIndexes);

    // Nothing stored: the option loads as true.
    CSystemSettings changed;
    changed.foldAccentsInIndexes = false;
    CSystemSettings::SetGlobal(changed);
    // The false flag loads. With nothing stored, the load does not keep the false that was just
    // set; it falls back to true.
    CCmnSettingsExchanger root(false, m_store);
    CCmnSettingsExchanger group(root, QStringLiteral("systemsettings"));
    CSystemSettings::Exchange(group);
    QVERIFY(CSystemSettings::Global()->foldAccentsInIndexes);
}

void CSystemSettingsTest::accentOptionIsStoredInItsGroup()
{
    CSystemSettings changed;
    changed.foldAccentsInIndexes = false;
    CSystemSettings::SetGlobal(changed);
    {
        CCmnSettingsExchanger root(true, m_store);
        CCmnSettingsExchanger group(root, QStringLiteral("systemsettings"));
        CSystemSettings::Exchange(group);
    }
    // A save writes exactly one key, under the group's name.
    QCOMPARE(m_store->allKeys(), QStringList{QStringLiteral("systemsettings/foldaccentsinindexes")});
    QCOMPARE(m_store->value(QStringLiteral("systemsettings/foldaccentsinindexes")).toBool(), false);

    CSystemSettings::SetGlobal(CSystemSettings());
    CCmnSettingsExchanger root(false, m_store);
    CCmnSettingsExchanger group(root, QStringLiteral("systemsettings"));
    CSystemSettings::Exchange(group);
    QVERIFY(!CSystemSettings::Global()->foldAccentsInIndexes);
    // The documents created from now on build their name indexes without folding.
    QVERIFY(!CmnRegIndexFoldAccents);
    CSystemSettings::SetGlobal(CSystemSettings());
    QVERIFY(CmnRegIndexFoldAccents);
}

void CSystemSettingsTest::globalInstances()
{
    CSystemSettings on, off;
    off.foldAccentsInIndexes = false;
    QVERIFY(on == CSystemSettings());
    QVERIFY(on != off);
    CSystemSettings::SetGlobal(off);
    QVERIFY(*CSystemSettings::Global() == off);
    CSystemSettings::Destroy();
    QVERIFY(!CSystemSettings::Global());
    // After Destroy, neither SetGlobal nor a save Exchange has a global to work on: the store
    // stays empty.
    CSystemSettings::SetGlobal(off); // nothing to set: no crash
    CCmnSettingsExchanger saving(true, m_store);
    CSystemSettings::Exchange(saving);
    QVERIFY(m_store->allKeys().isEmpty());

    QVERIFY(CPreferenceSettings::Global());
    CPreferenceSettings::SetGlobal(CPreferenceSettings());
    QVERIFY(CPreferenceSettings() == *CPreferenceSettings::Global());
    CPreferenceSettings::Destroy();
    QVERIFY(!CPreferenceSettings::Global());
}

void CSystemSettingsTest::preferenceGroupStaysEmpty()
{
    // Both saving and loading the preference group leave the store with no keys.
    for (const bool save : {true, false}) {
        CCmnSettingsExchanger root(save, m_store);
        CCmnSettingsExchanger group(root, QStringLiteral("preferencesettings"));
        CPreferenceSettings::Exchange(group);
    }
    QVERIFY(m_store->allKeys().isEmpty());
}

void CSystemSettingsTest::preferenceRecordIsThreeBytes()
{
    QByteArray bytes;
    {
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        CPreferenceSettings().Save(stream);
    }
    // Compared byte for byte; the first row of loadPreferenceRecord_data reads the same three
    // bytes back.
    QCOMPARE(bytes, QByteArray("\x82\x00\x00", 3));
}

void CSystemSettingsTest::loadPreferenceRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("status");
    // consumed is the stream position after Load. It checks where a failing load stops reading,
    // not just that it fails: the "newer version" row stops after 2 of its 3 bytes.
    QTest::addColumn<int>("consumed");

    const int ok = QDataStream::Ok;
    const int pastEnd = QDataStream::ReadPastEnd;
    QTest::newRow("as written") << QByteArray("\x82\x00\x00", 3) << true << ok << 3;
    QTest::newRow("wrong tag") << QByteArray("\x81\x00\x00", 3) << false << ok << 1;
    QTest::newRow("newer version") << QByteArray("\x82\x01\x00", 3) << false << ok << 2;
    QTest::newRow("no flag byte") << QByteArray("\x82\x00", 2) << false << pastEnd << 2;
    QTest::newRow("empty") << QByteArray() << false << pastEnd << 0;
    // A longer record loads too. Cut to 9 bytes, it fails with ReadPastEnd at the end of the
    // input. A record that differs in its fifth byte fails with status Ok after 5 bytes.
    QTest::newRow("analysis parameters")
        << QByteArray("\x82\x00\x01\x65\x00\x00\x00\x00\x08\x00\x00\x00\x02", 13) << true << ok << 13;
    QTest::newRow("analysis parameters cut short")
        << QByteArray("\x82\x00\x01\x65\x00\x00\x00\x00\x08", 9) << false << pastEnd << 9;
    QTest::newRow("analysis parameters of another version")
        << QByteArray("\x82\x00\x01\x65\x01\x00\x00\x00\x08\x00\x00\x00\x02", 13) << false << ok << 5;
}

void CSystemSettingsTest::loadPreferenceRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loaded);
    QFETCH(int, status);
    QFETCH(int, consumed);
    // The statuses are compared as int because the column is declared as int, not as
    // QDataStream::Status.
    auto stream = CmnMakeByteArrayStream(bytes);
    CPreferenceSettings settings;
    QCOMPARE(settings.Load(stream), loaded);
    QCOMPARE(int(stream.status()), status);
    QCOMPARE(int(stream.device()->pos()), consumed);
}

VORLIN_TEST_MAIN(CSystemSettingsTest)
#include "SystemSettingsTest.moc"
