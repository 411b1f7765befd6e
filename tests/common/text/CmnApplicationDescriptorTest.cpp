// The application descriptor: names and their derived forms, file types and
// filters, the names of the settings commands, and the date-entry pattern rule.
#include "support/VorlinTest.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"

class CCmnApplicationDescriptorTest : public QObject
{
    Q_OBJECT
private slots:
    void constructionValues();
    void namesAndDerivedFields();
    void openAndSaveFileTypes();
    void documentSettingsName_data();
    void documentSettingsName();
    void dateEntryPatternForFormat_data();
    void dateEntryPatternForFormat();
};

void CCmnApplicationDescriptorTest::constructionValues()
{
    const CCmnApplicationDescriptor d;
    QCOMPARE(d.organizationName, QStringLiteral("Zarnet Technologies Ltd"));
    QVERIFY(!d.webDomain.isEmpty());
    QCOMPARE(d.firstPublicationYear, 2011);
    QVERIFY(d.openDialogAtStart);
    QVERIFY(!d.reopenLastFile);
    QVERIFY(!d.showWelcome);
    QVERIFY(d.ApplicationName().isEmpty());
    QVERIFY(d.OpenExtensions().isEmpty());
    QVERIFY(d.OpenFilter().isEmpty());
    QCOMPARE(d.PreferencesName(true), QStringLiteral("Preferences"));
    QCOMPARE(d.PreferencesName(false), QStringLiteral("Preferences"));
    // Before start-up the published descriptor holds the same values.
    QCOMPARE(CmnAppDescriptor()->organizationName, d.organizationName);
}

void CCmnApplicationDescriptorTest::namesAndDerivedFields()
{
    CCmnApplicationDescriptor d;
    d.SetApplicationName(QStringLiteral("  Pedigree Keeper \t"));
    QCOMPARE(d.ApplicationName(), QStringLiteral("Pedigree Keeper"));
    QCOMPARE(d.WebPath(), QStringLiteral("pedigreekeeper"));
    QCOMPARE(d.IconResource(), QStringLiteral(":/PedigreeKeeper-96x96.png"));

    d.SetShortName(QStringLiteral(" Vor "));
    QCOMPARE(d.ShortName(), QStringLiteral("Vor"));
    QCOMPARE(d.ShortNameLower(), QStringLiteral("vor"));
    d.SetProductName(QStringLiteral("Vorlin"));
    QCOMPARE(d.ProductNameLower(), QStringLiteral("vorlin"));

    d.SetApplicationName(QString());
    QVERIFY(d.WebPath().isEmpty());
    QCOMPARE(d.IconResource(), QStringLiteral(":/-96x96.png"));
}

void CCmnApplicationDescriptorTest::openAndSaveFileTypes()
{
    CCmnApplicationDescriptor d;
    d.SetApplicationName(QStringLiteral("Vorlin"));
    d.AddAppOpenFileType(QStringLiteral("vor"));
    d.SetAppSaveFileType(QStringLiteral("VOR"));
    QCOMPARE(d.OpenFilter(), QStringLiteral("Vorlin files (*.vor)"));
    QCOMPARE(d.SaveFilter(), QStringLiteral("Vorlin files (*.vor)"));
    QCOMPARE(d.SaveExtension(), QStringLiteral("vor"));

    d.AddTextOpenFileTypes();
    d.AddOpenFileType(QStringLiteral("KST"), QStringLiteral("Kestrova files"));
    QCOMPARE(d.OpenFilter(), QStringLiteral("Vorlin files (*.vor);;Text files (*.txt *.csv);;Kestrova files (*.kst)"));
    QCOMPARE(d.OpenExtensions(), (QStringList{"vor", "txt", "csv", "kst"}));

    QCOMPARE(CmnFileDialogFilter(QStringLiteral("Pictures"), {"PNG", "jpg"}), QStringLiteral("Pictures (*.png *.jpg)"));
}

void CCmnApplicationDescriptorTest::documentSettingsName_data()
{
    QTest::addColumn<QString>("noun");
    QTest::addColumn<bool>("menuItem");
    QTest::addColumn<QString>("expected");

    QTest::newRow("file, menu") << "file" << true << "Settings";
    QTest::newRow("File, menu") << "File" << true << "Settings";
    QTest::newRow("FILE, menu") << "FILE" << true << "Settings";
    QTest::newRow("file, title") << "file" << false << "File Settings";
    QTest::newRow("pedigree, menu") << "pedigree" << true << "Pedigree Settings";
    QTest::newRow("pedigree, title") << "pedigree" << false << "Pedigree Settings";
    QTest::newRow("two words") << "data file" << true << "Data File Settings";
}

void CCmnApplicationDescriptorTest::documentSettingsName()
{
    QFETCH(QString, noun);
    QFETCH(bool, menuItem);
    QFETCH(QString, expected);
    CCmnApplicationDescriptor d;
    d.documentNoun = noun;
    QCOMPARE(d.DocumentSettingsName(menuItem), expected);
}

void CCmnApplicationDescriptorTest::dateEntryPatternForFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    const QString monthFirst = QStringLiteral("[mm/[dd/]]yyyy");
    const QString dayFirst = QStringLiteral("[[dd/]mm/]yyyy");
    QTest::newRow("M/d/yy") << "M/d/yy" << monthFirst;
    QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << monthFirst;
    QTest::newRow("lower-case m") << "m.d.yyyy" << monthFirst;
    QTest::newRow("d/M/yy") << "d/M/yy" << dayFirst;
    QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << dayFirst;
    QTest::newRow("upper-case D") << "DD/MM/YYYY" << dayFirst;
    QTest::newRow("no M or D") << "yyyy" << dayFirst;
    QTest::newRow("empty") << "" << dayFirst;
}

void CCmnApplicationDescriptorTest::dateEntryPatternForFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(CmnDateEntryPatternForFormat(format), expected);
}

VORLIN_TEST_MAIN(CCmnApplicationDescriptorTest)
#include "CmnApplicationDescriptorTest.moc"
