// The analysis parameters: defaults, settings keys and the tagged stream record.
#include "support/VorlinTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include "breeding/analysis/BioPedigreeAnalysisParams.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

class CBioPedigreeAnalysisParamsTest : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecordBytes();
    void read_data();
    void read();
    void exchange();
};

namespace
{
// Expected bytes of the record a default-constructed params object writes; the read table also
// feeds it back in, where it must give 8 generations and 2 decimals and be taken whole, all 10
// bytes.
const QByteArray g_defaultRecord("\x65\x00\x00\x00\x00\x08\x00\x00\x00\x02", 10);

// Shorthand for a params object with the given generation and decimal counts, so tests can build
// expected values in one expression.
CBioPedigreeAnalysisParams Params(int generations, int decimals)
{
    CBioPedigreeAnalysisParams params;
    params.m_nGenerations = generations;
    params.m_nDecimals = decimals;
    return params;
}
}

void CBioPedigreeAnalysisParamsTest::defaultRecordBytes()
{
    QByteArray bytes;
    {
        // The stream lives only inside this block, so writing is over before the bytes are
        // compared.
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        CBioPedigreeAnalysisParams().Write(stream);
    }
    QCOMPARE(bytes, g_defaultRecord);
}

void CBioPedigreeAnalysisParamsTest::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("consumed");

    // Each row starts from params preset to 3 generations and 5 decimals, so an expected 3 and 5
    // shows a Read that touched neither field; consumed is the device position afterwards, showing
    // how far Read got before accepting or refusing.
    QTest::newRow("defaults over 3 and 5") << g_defaultRecord << true << 8 << 2 << 10;
    QTest::newRow("negative and zero") << QByteArray("\x65\x00\xff\xff\xff\xff\x00\x00\x00\x00", 10) << true << -1 << 0
                                       << 10;
    // A refused version or tag stops Read early: 2 and 1 bytes consumed respectively, with both
    // fields keeping their preset values.
    QTest::newRow("newer version") << QByteArray("\x65\x01\x00\x00\x00\x08\x00\x00\x00\x02", 10) << false << 3 << 5
                                   << 2;
    QTest::newRow("another tag") << QByteArray("\x64\x00\x00\x00\x00\x08\x00\x00\x00\x02", 10) << false << 3 << 5 << 1;
    // A record cut short fails, yet the expected values show both fields already changed, from 3
    // and 5 to 9 and 0, so a failed Read cannot be taken to leave the object as it was.
    QTest::newRow("ends after the generations") << QByteArray("\x65\x00\x00\x00\x00\x09", 6) << false << 9 << 0 << 6;
    QTest::newRow("empty") << QByteArray() << false << 3 << 5 << 0;
}

void CBioPedigreeAnalysisParamsTest::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, generations);
    QFETCH(int, decimals);
    QFETCH(int, consumed);
    CBioPedigreeAnalysisParams params = Params(3, 5);
    auto stream = CmnMakeByteArrayStream(bytes);
    QCOMPARE(params.Read(stream), ok);
    QCOMPARE(params.m_nGenerations, generations);
    QCOMPARE(params.m_nDecimals, decimals);
    QCOMPARE(int(stream.device()->pos()), consumed);
}

void CBioPedigreeAnalysisParamsTest::exchange()
{
    // A fresh temporary directory gives an empty ini file, so the first load finds no keys and
    // must take the defaults passed to Exchange.
    QTemporaryDir dir;
    QSharedPointer<QSettings> store(new QSettings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    CBioPedigreeAnalysisParams loaded = Params(1, 1);
    {
        // An exchanger built with false loads from the store into the object; the one built with
        // true below writes the object into the store.
        CCmnSettingsExchanger loading(false, QStringLiteral("analysis"), store);
        loaded.Exchange(loading, Params(6, 3));
    }
    QVERIFY(loaded == Params(6, 3));

    // Saving 12 and 4 against default params must still write both keys, which are checked under
    // the group given to the exchanger.
    CBioPedigreeAnalysisParams saved = Params(12, 4);
    {
        CCmnSettingsExchanger saving(true, QStringLiteral("analysis"), store);
        saved.Exchange(saving, CBioPedigreeAnalysisParams());
    }
    QCOMPARE(store->value(QStringLiteral("analysis/inbreedinggens")).toInt(), 12);
    QCOMPARE(store->value(QStringLiteral("analysis/inbreedingdecimals")).toInt(), 4);
    CCmnSettingsExchanger loading(false, QStringLiteral("analysis"), store);
    loaded.Exchange(loading, CBioPedigreeAnalysisParams());
    QVERIFY(loaded == saved);
    // Checks that the reload really changed something, since equality with the defaults would also
    // pass if nothing had been stored.
    QVERIFY(loaded != CBioPedigreeAnalysisParams());
}

VORLIN_TEST_MAIN(CBioPedigreeAnalysisParamsTest)
#include "BioPedigreeAnalysisParamsTest.moc"
