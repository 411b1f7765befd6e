// The application descriptor: names and their derived forms, file types and
// filters, the names of the settings commands, and the date-entry pattern rule.
#include "support/VorlinTest.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"

// Each slot builds its own descriptor, except constructionValues, which also reads the published
// one, so no slot depends on another.
class CCmnApplicationDescriptorTest : public QObject
{
    Q_OBJECT
private slots:
    void constructionValues();
    void namesAndDerivedFields();
    void openAndSaveFileTypes();
    void fileTypesUnderEitherName_data();
    void fileTypesUnderEitherName();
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

// SetApplicationName trims blanks and tabs at both ends. WebPath lower-cases and removes the inner
// blank ("Pedigree Keeper" → "pedigreekeeper"), while IconResource removes it but keeps the case.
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

    // An empty name still yields an icon path, built around nothing: ":/-96x96.png".
    d.SetApplicationName(QString());
    QVERIFY(d.WebPath().isEmpty());
    QCOMPARE(d.IconResource(), QStringLiteral(":/-96x96.png"));
}

// Extensions are lower-cased whatever case they are given in ("VOR" → "vor"), and the label is the
// application name plus " files".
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
    // Later open types follow in call order, joined by ";;", and OpenExtensions lists them in that
    // same order.
    QCOMPARE(d.OpenFilter(), QStringLiteral("Vorlin files (*.vor);;Text files (*.txt *.csv);;Kestrova files (*.kst)"));
    QCOMPARE(d.OpenExtensions(), (QStringList{"vor", "txt", "csv", "kst"}));

    // The label and the extension list may be passed in either order with the same result, and
    // "PNG" is lower-cased.
    QCOMPARE(CmnFileDialogFilter(QStringLiteral("Pictures"), {"PNG", "jpg"}), QStringLiteral("Pictures (*.png *.jpg)"));
    QCOMPARE(CmnFileDialogFilter({"PNG", "jpg"}, QStringLiteral("Pictures")), QStringLiteral("Pictures (*.png *.jpg)"));
}

// Each row names one method and the filters it should leave. Paired rows call two names of the
// same operation and expect identical results. Open rows leave the save filter empty; save rows
// leave no open filter or extensions.
void CCmnApplicationDescriptorTest::fileTypesUnderEitherName_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("openFilter");
    QTest::addColumn<QStringList>("openExtensions");
    QTest::addColumn<QString>("saveFilter");

    const QString text = QStringLiteral("Text files (*.txt *.csv)");
    const QString data = QStringLiteral("Vorlin files (*.vor)");
    const QString kestrova = QStringLiteral("Kestrova files (*.kst *.kvd)");
    QTest::newRow("AddTextOpenFileTypes") << "AddTextOpenFileTypes" << text << QStringList{"txt", "csv"} << "";
    QTest::newRow("AddOpenTextFileTypes") << "AddOpenTextFileTypes" << text << QStringList{"txt", "csv"} << "";
    QTest::newRow("AddAppOpenFileType") << "AddAppOpenFileType" << data << QStringList{"vor"} << "";
    QTest::newRow("AddOpenDataFileType") << "AddOpenDataFileType" << data << QStringList{"vor"} << "";
    QTest::newRow("SetAppSaveFileType") << "SetAppSaveFileType" << "" << QStringList{} << data;
    QTest::newRow("SetSaveDataFileType") << "SetSaveDataFileType" << "" << QStringList{} << data;
    QTest::newRow("AddOpenFileTypes") << "AddOpenFileTypes" << kestrova << QStringList{"kst", "kvd"} << "";
    QTest::newRow("AddOpenFileType, a list") << "AddOpenFileType" << kestrova << QStringList{"kst", "kvd"} << "";
}

// The last else covers the "AddOpenFileType, a list" row, the overload that takes an extension
// list and a label.
void CCmnApplicationDescriptorTest::fileTypesUnderEitherName()
{
    QFETCH(QString, call);
    QFETCH(QString, openFilter);
    QFETCH(QStringList, openExtensions);
    QFETCH(QString, saveFilter);

    CCmnApplicationDescriptor d;
    d.SetApplicationName(QStringLiteral("Vorlin"));
    // Mixed case on purpose: "KST" and "Kvd" must come out as "kst" and "kvd".
    const QStringList kestrova{QStringLiteral("KST"), QStringLiteral("Kvd")};
    const QString kestrovaFiles = QStringLiteral("Kestrova files");
    if (call == QLatin1String("AddTextOpenFileTypes"))
        d.AddTextOpenFileTypes();
    else if (call == QLatin1String("AddOpenTextFileTypes"))
        d.AddOpenTextFileTypes();
    else if (call == QLatin1String("AddAppOpenFileType"))
        d.AddAppOpenFileType(QStringLiteral("VOR"));
    else if (call == QLatin1String("AddOpenDataFileType"))
        d.AddOpenDataFileType(QStringLiteral("VOR"));
    else if (call == QLatin1String("SetAppSaveFileType"))
        d.SetAppSaveFileType(QStringLiteral("VOR"));
    else if (call == QLatin1String("SetSaveDataFileType"))
        d.SetSaveDataFileType(QStringLiteral("VOR"));
    else if (call == QLatin1String("AddOpenFileTypes"))
        d.AddOpenFileTypes(kestrova, kestrovaFiles);
    else
        d.AddOpenFileType(kestrova, kestrovaFiles);
    QCOMPARE(d.OpenFilter(), openFilter);
    QCOMPARE(d.OpenExtensions(), openExtensions);
    QCOMPARE(d.SaveFilter(), saveFilter);
    // SaveExtension stays empty unless a save type was set.
    QCOMPARE(d.SaveExtension(), saveFilter.isEmpty() ? QString() : QStringLiteral("vor"));

    // A second text filter joins the first.
    d.AddOpenTextFileTypes();
    QVERIFY(d.OpenFilter().endsWith(QStringLiteral("Text files (*.txt *.csv)")));
    // Exactly one separator when the row left an open filter, and none when it set only a save
    // type. The text filter is appended even when an identical one is already there.
    QCOMPARE(d.OpenFilter().count(QStringLiteral(";;")), openFilter.isEmpty() ? 0 : 1);
}

// The noun is title-cased word by word, and "Settings" is put after it. Only "file", in any case,
// and only as a menu item, drops the noun and gives plain "Settings".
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

// Month first only when a month letter, in either case, comes before the first day letter. E.g.
// "yyyy-MM-dd" has M before d, so month first; "DD/MM/YYYY" has D first. Formats with neither
// letter, and the empty one, get day first.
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
