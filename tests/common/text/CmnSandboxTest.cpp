// The sandbox layer of this platform and the once-per-run sandbox test.
#include "support/VorlinTest.h"
#include "support/VorlinTestSandbox.h"

#include "common/text/CmnSandbox.h"

// Each slot checks one rule of the sandbox layer; the cases that need a sandbox build a
// CTestSandbox in a scope of their own, and the others see the real platform answer.
class CCmnSandboxTest : public QObject
{
    Q_OBJECT
private slots:
    void thisPlatformHasNoSandbox();
    void bookmarkOfThisPlatformIsThePath();
    void sandboxTestIsMadeOncePerRun();
    void fileNamesAreCaseSensitiveHere();
    void equalsIgnoringCase_data();
    void equalsIgnoringCase();
};

// With no CTestSandbox alive, neither check reports a sandbox on this platform.
void CCmnSandboxTest::thisPlatformHasNoSandbox()
{
    QVERIFY(!CmnIsSandboxed());
    QVERIFY(!CmnCheckSandboxEntitlement());
}

void CCmnSandboxTest::bookmarkOfThisPlatformIsThePath()
{
    CCmnSandbox& sandbox = CCmnSandbox::Instance();
    // The space and the non-ASCII letter check that the bookmark bytes give back the exact path.
    const QString path = QStringLiteral("/home/ann/Hunde/Zwinger Ästhe.vor");
    QByteArray bytes;
    // Seeded non-empty so the check below proves that a successful creation clears the error.
    QString error = QStringLiteral("stale");
    QCOMPARE(sandbox.CreateBookmark(path, &bytes, &error), ECmnBookmarkCreation::Created);
    QVERIFY(error.isEmpty());

    QString location;
    // Seeded true so the check below proves that resolving sets it to false.
    bool stale = true;
    QVERIFY(sandbox.ResolveBookmark(bytes, &location, &stale, &error));
    QCOMPARE(location, path);
    QVERIFY(!stale);
    QVERIFY(sandbox.StartAccess(location));
    sandbox.StopAccess(location);

    // A bookmark that could not be made is stored as empty bytes and must not resolve.
    QVERIFY(!sandbox.ResolveBookmark(QByteArray(), &location, &stale, &error));
    // A failed resolve must explain itself in the error text.
    QVERIFY(!error.isEmpty());
}

void CCmnSandboxTest::sandboxTestIsMadeOncePerRun()
{
    {
        CTestSandbox sandbox;
        // Asked twice, yet tests stays 1 below: the answer is cached after the first call, and the
        // entitlement check does not run the test again either.
        QVERIFY(CmnIsSandboxed());
        QVERIFY(CmnIsSandboxed());
        QVERIFY(CmnCheckSandboxEntitlement());
        QCOMPARE(sandbox.tests, 1);
        sandbox.sandboxed = false; // the answer is kept for the run
        QVERIFY(CmnIsSandboxed());
        QCOMPARE(sandbox.tests, 1);
    }
    {
        // A test that fails answers "not sandboxed" and is not repeated either.
        CTestSandbox sandbox;
        sandbox.sandboxed = false;
        // A new CTestSandbox starts with no cached answer, so this asks again and then keeps the
        // false.
        QVERIFY(!CmnIsSandboxed());
        sandbox.sandboxed = true;
        QVERIFY(!CmnIsSandboxed());
        QCOMPARE(sandbox.tests, 1);
    }
    // Once the last CTestSandbox is gone, the platform answer of no sandbox is back.
    QVERIFY(!CmnIsSandboxed());
}

void CCmnSandboxTest::fileNamesAreCaseSensitiveHere()
{
    QVERIFY(CmnIsFileSystemCaseSensitive());
}

void CCmnSandboxTest::equalsIgnoringCase_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << "/Users/a" << "/Users/a" << true;
    QTest::newRow("case") << "/Users/a/Dogs.vor" << "/users/A/dogs.VOR" << true;
    QTest::newRow("accents") << "/Bilder/Élan" << "/bilder/élan" << true;
    // Folding case does not strip accents, so E and É stay different.
    QTest::newRow("accent folded is different") << "/Bilder/Elan" << "/Bilder/Élan" << false;
    QTest::newRow("prefix") << "/Users/a" << "/Users/ab" << false;
    QTest::newRow("both empty") << "" << "" << true;
}

void CCmnSandboxTest::equalsIgnoringCase()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(CmnEqualsIgnoringCase(a, b), equal);
    // Swapped arguments must give the same answer.
    QCOMPARE(CmnEqualsIgnoringCase(b, a), equal);
}

VORLIN_TEST_MAIN(CCmnSandboxTest)
#include "CmnSandboxTest.moc"
