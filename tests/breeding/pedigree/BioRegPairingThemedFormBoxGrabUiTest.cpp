// The box grab of a would-be offspring: it shows the fields of an animal with the given
// sire and dam, and leaves the register as it found it, unannounced.
#include "support/VorlinTest.h"

#include <QSignalSpy>

#include "breeding/pedigree/BioRegThemedFormBoxGrab.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminologySettings.h"

class CBioRegPairingThemedFormBoxGrabUiTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void offspringOfThePair_data();
    void offspringOfThePair();
    void newTemplateIsReadBeforeThePair();
};

void CBioRegPairingThemedFormBoxGrabUiTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CBioRegPairingThemedFormBoxGrabUiTest::offspringOfThePair_data()
{
    QTest::addColumn<int>("sire");
    QTest::addColumn<int>("dam");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<QStringList>("names");

    // Record 1 is the sire Rowan, 2 the dam Briar; 99 names no animal.
    QTest::newRow("both parents") << 1 << 2 << true << QStringList{"Rowan", "Briar"};
    QTest::newRow("sire only") << 1 << 0 << true << QStringList{"Rowan"};
    QTest::newRow("dam only") << 0 << 2 << true << QStringList{"Briar"};
    QTest::newRow("no parent") << 0 << 0 << false << QStringList{};
    QTest::newRow("a sire that is no animal") << 99 << 2 << true << QStringList{"Briar"};
    QTest::newRow("neither is an animal") << 99 << -3 << false << QStringList{};
}

void CBioRegPairingThemedFormBoxGrabUiTest::offspringOfThePair()
{
    QFETCH(int, sire);
    QFETCH(int, dam);
    QFETCH(bool, shows);
    QFETCH(QStringList, names);

    CBioReg reg(BioDefaultRegFieldsSettings());
    QCOMPARE(reg.AddNewRecord(QStringLiteral("Rowan"), true), 1);
    QCOMPARE(reg.AddNewRecord(QStringLiteral("Briar"), true), 2);
    reg.Animal(1)->SetSex(1);
    reg.Animal(2)->SetSex(2);
    QSignalSpy modified(&reg, &CCmnReg::RegModified);
    QSignalSpy notified(&reg, &CCmnReg::RegRecordNotification);

    CBioRegPairingThemedFormBoxGrab grab(0, true);
    grab.text.text = QStringLiteral("Sire: [#Sire]\nDam: [#Dam]");
    grab.fTemplateChanged = true;
    grab.picture.fileName = QStringLiteral(":/earlier.png"); // an earlier picture goes
    QCOMPARE(grab.SetRecord(reg, sire, dam), shows);
    QCOMPARE(grab.fShowText, shows);
    QVERIFY(grab.fChanged);
    QCOMPARE(grab.picture, CCmnPicture());

    const QString html = grab.BuildHtml();
    QCOMPARE(html.isEmpty(), !shows);
    for (const QString& name : {QStringLiteral("Rowan"), QStringLiteral("Briar")})
        QVERIFY2(html.contains(name) == names.contains(name), qPrintable(html));

    // The offspring has gone again, without a word, and its number is free.
    QCOMPARE(reg.RecordCount(), 2);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(notified.count(), 0);
    QCOMPARE(reg.Children(1), QList<int>{});
    QCOMPARE(reg.Children(2), QList<int>{});
    QCOMPARE(reg.AddNewRecord(QStringLiteral("Next"), true), 3);
}

void CBioRegPairingThemedFormBoxGrabUiTest::newTemplateIsReadBeforeThePair()
{
    CBioReg reg(BioDefaultRegFieldsSettings());
    reg.AddNewRecord(QStringLiteral("Rowan"), true);
    reg.AddNewRecord(QStringLiteral("Briar"), true);
    CBioRegPairingThemedFormBoxGrab grab;
    grab.text.text = QStringLiteral("[#Sire]");
    grab.fTemplateChanged = true;
    QVERIFY(grab.SetRecord(reg, 1, 2));
    QVERIFY(grab.BuildHtml().contains(QStringLiteral("Rowan")));

    // A new template takes effect on the next pair, and the old values go with it.
    grab.text.text = QStringLiteral("[#Dam]");
    grab.fTemplateChanged = true;
    QVERIFY(grab.SetRecord(reg, 1, 2));
    const QString html = grab.BuildHtml();
    QVERIFY2(html.contains(QStringLiteral("Briar")) && !html.contains(QStringLiteral("Rowan")), qPrintable(html));

    // The one-record form of the base shows nothing.
    QVERIFY(!grab.SetRecord(reg, 1));
    QVERIFY(grab.BuildHtml().isEmpty());
}

VORLIN_TEST_MAIN(CBioRegPairingThemedFormBoxGrabUiTest)
#include "BioRegPairingThemedFormBoxGrabUiTest.moc"
