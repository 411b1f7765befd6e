// Per-name settings groups and making a file writable.
#include "support/VorlinTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "common/text/CmnFileFunctions.h"

class CCmnFileFunctionsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanedNames_data();
    void cleanedNames();
    void settingsListKeys();
    void makeFileWritable();
};

void CCmnFileFunctionsTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zarnet Test"));
    QCoreApplication::setApplicationName(QStringLiteral("FileFunctionsTest"));
    // Empties this application's settings, so that the key test starts from an empty list and gets
    // indexes 0 and 1, whatever earlier runs stored.
    QSettings().clear();
}

void CCmnFileFunctionsTest::cleanedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("path") << "/a/b.vor" << "_a_b.vor";
    // Every character that is not a letter, a digit or a dot becomes '_'. So ":" and "\" give
    // "__", " (" gives "__", and ")!" gives "__". Letters and digits of other scripts are kept,
    // and a character outside 16 bits becomes a single '_', not one per half.
    QTest::newRow("blanks and signs") << "C:\\My Dogs (2020)!.vor" << "C__My_Dogs__2020__.vor";
    QTest::newRow("other scripts") << QString::fromUtf8("Zoë/Ωμέγα ٣.csv") << QString::fromUtf8("Zoë_Ωμέγα_٣.csv");
    QTest::newRow("character beyond 16 bits") << QString::fromUtf8("a😀b") << "a_b";
    QTest::newRow("empty") << "" << "";
}

void CCmnFileFunctionsTest::cleanedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, cleaned);
    QCOMPARE(CmnSettingsListName(name), cleaned);
}

void CCmnFileFunctionsTest::settingsListKeys()
{
    // The key is the prefix, "/" and the cleaned name's index in the "<prefix>list" setting, which
    // gets the name appended the first time it is seen.
    QCOMPARE(CmnSettingsListKey(QStringLiteral("filesettings"), QStringLiteral("/a/b.vor")), QStringLiteral("filesettings/0"));
    QCOMPARE(CmnSettingsListKey(QStringLiteral("filesettings"), QStringLiteral("/a/c.vor")), QStringLiteral("filesettings/1"));
    QCOMPARE(QSettings().value(QStringLiteral("filesettingslist")).toStringList(), (QStringList{"_a_b.vor", "_a_c.vor"}));

    // A name asked for again keeps its index and does not grow the list.
    QCOMPARE(CmnSettingsListKey(QStringLiteral("filesettings"), QStringLiteral("/a/b.vor")), QStringLiteral("filesettings/0"));
    QCOMPARE(QSettings().value(QStringLiteral("filesettingslist")).toStringList().size(), 2);

    // A blank and a "/" in the same place share one group.
    QCOMPARE(CmnSettingsListKey(QStringLiteral("filesettings"), QStringLiteral("/a b.vor")),
             CmnSettingsListKey(QStringLiteral("filesettings"), QStringLiteral("/a/b.vor")));
    // Another prefix keeps a list of its own.
    QCOMPARE(CmnSettingsListKey(QStringLiteral("legacyimportsettings"), QStringLiteral("/a/c.vor")),
             QStringLiteral("legacyimportsettings/0"));
}

void CCmnFileFunctionsTest::makeFileWritable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The file is made read-only for everyone before the call.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadOther));

    // Write access comes back for the owner and user only. Read for others stays, and write for
    // others is not added.
    QVERIFY(CmnMakeFileWritable(path));
    const QFileDevice::Permissions permissions = QFile(path).permissions();
    QVERIFY(permissions & QFileDevice::WriteOwner);
    QVERIFY(permissions & QFileDevice::WriteUser);
    QVERIFY(permissions & QFileDevice::ReadOther);
    QVERIFY(!(permissions & QFileDevice::WriteOther));

    // A file that does not exist gives false.
    QVERIFY(!CmnMakeFileWritable(dir.filePath(QStringLiteral("missing.txt"))));
}

VORLIN_TEST_MAIN(CCmnFileFunctionsTest)
#include "CmnFileFunctionsTest.moc"
