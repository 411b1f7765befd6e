// The settings of a data file: the general settings record, the theme collection, the
// bundle as a value, its sections with the old fall-backs and the conversion of old
// themes, sections that cannot be read, and the default bundle in the settings store.
#include "support/VorlinTest.h"

#include <QSettings>
#include <QSet>

#include <functional>
#include <QTemporaryDir>

#include "app/document/DocumentSettingsBundle.h"
#include "app/document/OldTheme.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/forms/themes/CmnThemedFormBoxGenericData.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

Q_DECLARE_METATYPE(EDocumentSettingsPart)

namespace
{
CCmnTheme ThemeWithText(const QString& element, const QString& text)
{
    CCmnTheme theme;
    auto* pElt = new CCmnThemedFormBoxGenericDataElt(element);
    pElt->content.text.text = text;
    theme.AddElt(pElt);
    return theme;
}

// A bundle that differs from the defaults in every part.
CDocumentSettingsBundle SampleBundle()
{
    CDocumentSettingsBundle bundle;
    bundle.generalSettings.fEmbedPhotos = true;
    bundle.generalSettings.nameDisplay.fIncludeSuffix = false;
    CCmnRegUserFieldList fields = bundle.fieldsSettings.UserFields();
    fields.Add(QStringLiteral("Breeder"), CCmnRegUserField(1, CCmnRegFieldConf(), CCmnRegFieldContexts(2, 0)));
    bundle.fieldsSettings.SetUserFields(fields);
    bundle.printParams->printerName = QStringLiteral("Office");
    bundle.printParams->useDefaultPaper = false;
    bundle.printParams->paperSizeId = 2;
    bundle.themes->ownTheme = ThemeWithText(QStringLiteral("PEDIGREE-TITLE-DATA"), QStringLiteral("Pedigree of"));
    bundle.themes->namedThemes.insert(QStringLiteral("Show"),
                                      ThemeWithText(QStringLiteral("PEDIGREE-TITLE-DATA"), QStringLiteral("Show")));
    bundle.pedigreeSettings->fHasDetails = true;
    bundle.pedigreeSettings->fHasPhoto = false;
    bundle.pedigreeSettings->generationsShown = 5;
    bundle.pedigreeSettings->landscape = 0;
    return bundle;
}

QByteArray Bytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

// An old-format theme: one stored element (the title text), the end of the list and
// the closing bytes.
QByteArray OldThemeBytes(const QString& title)
{
    CCmnThemedFormBoxGenericData data;
    data.text.text = title;
    return Bytes([&](QDataStream& s) {
        s << qint8(34) << qint8(0) << qint8(1) << QStringLiteral("BIO-REGRECORDANIPED-TITLE-DATA")
          << data.ToByteArray() << qint8(0) << qint8(-123) << qint8(0);
    });
}

// The old "THEMES" section: own theme, name, current name, named themes, further text.
QByteArray OldThemesSection(const QList<QPair<QString, QString>>& named)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(5) << qint8(0);
        s.writeRawData(OldThemeBytes(QStringLiteral("Own")).constData(), OldThemeBytes(QStringLiteral("Own")).size());
        s << QStringLiteral("Old collection") << QStringLiteral("Show") << quint32(named.size());
        for (const auto& entry : named)
        {
            s << entry.first;
            const QByteArray theme = OldThemeBytes(entry.second);
            s.writeRawData(theme.constData(), theme.size());
        }
        s << QStringLiteral("further");
    });
}

QString TitleText(const CCmnTheme& theme, const QString& element)
{
    CCmnTheme prototype = ThemeWithText(element, QString());
    auto* pElt = theme.EltAs<CCmnThemedFormBoxGenericDataElt>(element, &prototype);
    return pElt ? pElt->content.text.text : QStringLiteral("<none>");
}

QHash<QString, QByteArray> Damaged(const QHash<QString, QByteArray>& sections, const QString& name)
{
    QHash<QString, QByteArray> result = sections;
    QByteArray bytes = result.value(name);
    bytes[1] = char(bytes.at(1) + 1); // a version this program does not know
    result.insert(name, bytes);
    return result;
}
}

class CDocumentSettingsBundleTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void generalSettingsRecord();
    void generalSettingsVersionsAndBits_data();
    void generalSettingsVersionsAndBits();
    void themesRecord();
    void themesCurrent();
    void themesHostileInput();
    void bundleIsAValue();
    void sectionsRoundTrip();
    void newBundleStartsWithTheBuiltInTheme();
    void absentSectionsLeaveTheParts();
    void newSectionsWinOverOld();
    void oldThemesAreConverted();
    void unreadableSectionIsKept_data();
    void unreadableSectionIsKept();
    void unreadableOldThemesAreKept();
    void unreadablePedigreeSectionIsKept_data();
    void unreadablePedigreeSectionIsKept();
    void unreadablePedigreeSectionAfterShowingTheChart_data();
    void unreadablePedigreeSectionAfterShowingTheChart();
    void defaultBundleInTheSettingsStore();
};

void CDocumentSettingsBundleTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CDocumentSettingsBundleTest::generalSettingsRecord()
{
    const CDocumentGeneralSettings defaults;
    QCOMPARE(defaults.ToByteArray(), QByteArray::fromHex("8100" "00000000" "6400" "00000003" "010004"
                                                         "01ffffffff000000000000"));
    CDocumentGeneralSettings changed;
    changed.fEmbedPhotos = true;
    changed.nameDisplay.fIncludeSuffix = false;
    changed.nameDisplay.titleHighlight.fBold = true;
    CDocumentGeneralSettings read;
    QVERIFY(read.FromByteArray(changed.ToByteArray()));
    QCOMPARE(read, changed);
    QVERIFY(read != defaults);
}

void CDocumentSettingsBundleTest::generalSettingsVersionsAndBits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("embed");
    const QByteArray names = QByteArray::fromHex("640000000001");
    QTest::newRow("embed 2 reads off") << QByteArray::fromHex("810000000002") + names << true << false;
    QTest::newRow("embed 3 reads on") << QByteArray::fromHex("810000000003") + names << true << true;
    QTest::newRow("version 1") << QByteArray::fromHex("810100000001") + names << false << false;
    QTest::newRow("other tag") << QByteArray::fromHex("820000000001") + names << false << false;
    QTest::newRow("names damaged") << QByteArray::fromHex("810000000001640100000001") << false << false;
    QTest::newRow("cut short") << QByteArray::fromHex("8100000000") << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
}

void CDocumentSettingsBundleTest::generalSettingsVersionsAndBits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(bool, embed);
    CDocumentGeneralSettings settings;
    QCOMPARE(settings.FromByteArray(bytes), ok);
    if (ok)
        QCOMPARE(settings.fEmbedPhotos, embed);
    auto stream = CmnMakeByteArrayStream(bytes);
    stream >> settings;
    QCOMPARE(stream.status() == QDataStream::Ok, ok);
}

void CDocumentSettingsBundleTest::themesRecord()
{
    // A new collection ends in the name, a null current name, no named themes and a
    // null further text.
    const QByteArray fresh = CCmnThemes().ToByteArray();
    QVERIFY(fresh.startsWith(QByteArray::fromHex("0500")));
    QVERIFY(fresh.endsWith(Bytes([](QDataStream& s) { s << QStringLiteral("Default"); })
                           + QByteArray::fromHex("ffffffff" "00000000" "ffffffff")));

    CCmnThemes themes;
    themes.ownTheme = ThemeWithText(QStringLiteral("PEDIGREE-TITLE-DATA"), QStringLiteral("Own"));
    for (const QString& name : {QStringLiteral("Show"), QStringLiteral("Auction"), QStringLiteral("Sale")})
        themes.namedThemes.insert(name, ThemeWithText(QStringLiteral("PEDIGREE-TITLE-DATA"), name));
    themes.currentName = QStringLiteral("Sale");
    themes.furtherText = QStringLiteral("kept");
    const QByteArray bytes = themes.ToByteArray();
    QCOMPARE(CCmnThemes(themes).ToByteArray(), bytes);

    CCmnThemes read;
    QVERIFY(read.FromByteArray(bytes));
    QCOMPARE(read, themes);
    QCOMPARE(TitleText(read.namedThemes.value(QStringLiteral("Auction")), QStringLiteral("PEDIGREE-TITLE-DATA")),
             QStringLiteral("Auction"));
    // Written in name order, whatever the hash's order.
    const int auction = bytes.indexOf(QByteArray::fromHex("00410075006300740069006f006e"));
    const int show = bytes.indexOf(QByteArray::fromHex("00530068006f0077"));
    QVERIFY(auction > 0 && show > auction);

    CCmnThemes other = themes;
    other.furtherText = QStringLiteral("changed");
    QVERIFY(other != themes);
}

void CDocumentSettingsBundleTest::themesCurrent()
{
    CCmnThemes themes;
    themes.namedThemes.insert(QStringLiteral("Show"), CCmnTheme());
    themes.SetCurrentName(QStringLiteral("Show"));
    QCOMPARE(themes.currentName, QStringLiteral("Show"));
    themes.SetCurrent(ThemeWithText(QStringLiteral("PEDIGREE-TITLE-DATA"), QStringLiteral("edited")));
    QCOMPARE(TitleText(themes.namedThemes.value(QStringLiteral("Show")), QStringLiteral("PEDIGREE-TITLE-DATA")),
             QStringLiteral("edited"));
    QVERIFY(themes.ownTheme.IsEmpty());
    QVERIFY(&themes.Current() == &themes.namedThemes[QStringLiteral("Show")]);

    themes.SetCurrentName(QStringLiteral("Absent"));
    QVERIFY(themes.currentName.isNull());
    QVERIFY(&themes.Current() == &themes.ownTheme);
    themes.SetCurrent(ThemeWithText(QStringLiteral("PEDIGREE-TITLE-DATA"), QStringLiteral("own")));
    QCOMPARE(TitleText(themes.ownTheme, QStringLiteral("PEDIGREE-TITLE-DATA")), QStringLiteral("own"));
}

void CDocumentSettingsBundleTest::themesHostileInput()
{
    CCmnThemes themes = *SampleBundle().themes;
    themes.currentName = QStringLiteral("Show");
    const QByteArray bytes = themes.ToByteArray();
    for (int size = 0; size < bytes.size(); ++size)
    {
        CCmnThemes read;
        QVERIFY2(!read.FromByteArray(bytes.left(size)), qPrintable(QString::number(size)));
    }
    QByteArray newer = bytes;
    newer[1] = 1;
    CCmnThemes read;
    QVERIFY(!read.FromByteArray(newer));
    // A named-theme count far beyond the data ends with the data.
    const QByteArray huge = Bytes([](QDataStream& s) {
        s << qint8(5) << qint8(0);
        CCmnTheme().Save(s);
        s << QStringLiteral("Default") << QString() << quint32(0xffffffffu);
    });
    QVERIFY(!read.FromByteArray(huge));
}

void CDocumentSettingsBundleTest::bundleIsAValue()
{
    const CDocumentSettingsBundle original = SampleBundle();
    CDocumentSettingsBundle copy(original);
    QCOMPARE(copy, original);
    QVERIFY(copy.printParams != original.printParams);
    QVERIFY(copy.themes != original.themes);
    QVERIFY(copy.pedigreeSettings != original.pedigreeSettings);

    // Whoever holds the objects handed out earlier keeps them as they were.
    const QSharedPointer<CCmnPrintParams> heldParams = copy.printParams;
    const QSharedPointer<CBioRegPedigreeSettings> heldPedigree = copy.pedigreeSettings;
    copy = CDocumentSettingsBundle();
    QCOMPARE(heldParams->printerName, QStringLiteral("Office"));
    QCOMPARE(heldPedigree->generationsShown, 5);
    QVERIFY(copy.pedigreeSettings != heldPedigree);
    QVERIFY(copy != original);
    copy = original;
    copy = *&copy;
    QCOMPARE(copy, original);

    copy.printParams->printerName = QStringLiteral("Stable");
    QVERIFY(copy != original);
    QCOMPARE(original.printParams->printerName, QStringLiteral("Office"));
    copy = original;
    copy.themes->furtherText = QStringLiteral("x");
    QVERIFY(copy != original);
    copy = original;
    copy.pedigreeSettings->fHasTitle = false;
    QVERIFY(copy != original);
    QVERIFY(original.pedigreeSettings->fHasTitle);
}

void CDocumentSettingsBundleTest::sectionsRoundTrip()
{
    const CDocumentSettingsBundle defaults;
    const QHash<QString, QByteArray> fresh = SaveDocumentSections(defaults);
    QCOMPARE(QSet<QString>(fresh.keyBegin(), fresh.keyEnd()),
             QSet<QString>({"GENERAL", "FIELDSSETTINGS", "PRINTPARAMS", "THEMES2",
                            "BIOREGTHEMEDFORMINTERFACE_PEDIGREE"}));
    QCOMPARE(fresh.value(QStringLiteral("GENERAL")).size(), 26);
    // The pedigree section of a new file: the form settings (record 37) ending in the
    // four ornament flags with the "Logo" shown, the empty record 103, record 97 with
    // four generations and no stored columns, record 102 with title and photo shown.
    const QByteArray pedigree = fresh.value(QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE"));
    QVERIFY(pedigree.startsWith(QByteArray::fromHex("2500" "00000001")));
    QVERIFY(pedigree.endsWith(QByteArray::fromHex("01000000" "6700" "61000401" "66010101010100")));
    QCOMPARE(pedigree, CBioRegPedigreeSettings().ToByteArray());

    const CDocumentSettingsBundle sample = SampleBundle();
    const QHash<QString, QByteArray> sections = SaveDocumentSections(sample);
    QCOMPARE(QSet<QString>(sections.keyBegin(), sections.keyEnd()),
             QSet<QString>({"GENERAL", "FIELDSSETTINGS", "PRINTPARAMS", "THEMES2",
                            "BIOREGTHEMEDFORMINTERFACE_PEDIGREE"}));
    CDocumentSettingsBundle read;
    QStringList unread{QStringLiteral("stale")};
    QVERIFY(LoadDocumentSections(read, sections, &unread));
    QVERIFY(unread.isEmpty());
    QCOMPARE(read, sample);
    QCOMPARE(*read.pedigreeSettings, *sample.pedigreeSettings);
    QCOMPARE(SaveDocumentSections(read), sections);
}

void CDocumentSettingsBundleTest::newBundleStartsWithTheBuiltInTheme()
{
    const CDocumentSettingsBundle bundle;
    QCOMPARE(bundle.themes->ownTheme, BioPedigreeDefaultTheme());
    QCOMPARE(bundle.themes->ownTheme.LiveNames().size(), 21);
    QCOMPARE(bundle.themes->name, QStringLiteral("Default"));
    QVERIFY(bundle.themes->currentName.isEmpty());
    QVERIFY(bundle.themes->namedThemes.isEmpty());
    QVERIFY(&bundle.themes->Current() == &bundle.themes->ownTheme);
    QVERIFY(!bundle.pedigreeSettings.isNull());
    QCOMPARE(*bundle.pedigreeSettings, CBioRegPedigreeSettings());

    // A new file reads back as it was written, built-in theme and all.
    CDocumentSettingsBundle read;
    read.themes->ownTheme = CCmnTheme();
    read.pedigreeSettings->generationsShown = 2;
    QVERIFY(LoadDocumentSections(read, SaveDocumentSections(bundle)));
    QCOMPARE(read, bundle);
}

void CDocumentSettingsBundleTest::absentSectionsLeaveTheParts()
{
    CDocumentSettingsBundle bundle = SampleBundle();
    bundle.themes->currentName = QStringLiteral("Show");
    QVERIFY(LoadDocumentSections(bundle, {}));
    CDocumentSettingsBundle expected = SampleBundle();
    QCOMPARE(bundle, expected); // the current theme is the own one after every load

    // Sections of other names are ignored, and not written again.
    QHash<QString, QByteArray> sections = SaveDocumentSections(expected);
    sections.insert(QStringLiteral("SOMETHINGELSE"), QByteArray("?"));
    CDocumentSettingsBundle read;
    QVERIFY(LoadDocumentSections(read, sections));
    QVERIFY(!SaveDocumentSections(read).contains(QStringLiteral("SOMETHINGELSE")));
}

void CDocumentSettingsBundleTest::newSectionsWinOverOld()
{
    QHash<QString, QByteArray> sections = SaveDocumentSections(SampleBundle());
    sections.insert(QStringLiteral("THEMES"), QByteArray("not read"));
    // Older files wrote version 0 of the last record, without the details box.
    CBioRegPedigreeSettings old;
    old.generationsShown = 3;
    old.fHasPhoto = false;
    QByteArray oldBytes = old.ToByteArray();
    QVERIFY(oldBytes.endsWith(QByteArray::fromHex("66010101000100")));
    oldBytes.chop(7);
    oldBytes += QByteArray::fromHex("6600" "01" "01" "00");
    sections.insert(QStringLiteral("BIOREGRECORDANIPEDFORMCONF"), oldBytes);
    CDocumentSettingsBundle read;
    QVERIFY(LoadDocumentSections(read, sections));
    QCOMPARE(*read.themes, *SampleBundle().themes);
    QCOMPARE(*read.pedigreeSettings, *SampleBundle().pedigreeSettings);

    // Without the new pedigree section the old one is taken, and saved under the new name.
    sections.remove(QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE"));
    QVERIFY(LoadDocumentSections(read, sections));
    QCOMPARE(*read.pedigreeSettings, old);
    const QHash<QString, QByteArray> saved = SaveDocumentSections(read);
    QCOMPARE(saved.value(QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE")), old.ToByteArray());
    QVERIFY(!saved.contains(QStringLiteral("BIOREGRECORDANIPEDFORMCONF")));
}

void CDocumentSettingsBundleTest::oldThemesAreConverted()
{
    QHash<QString, QByteArray> sections;
    sections.insert(QStringLiteral("THEMES"),
                    OldThemesSection({{QStringLiteral("Show"), QStringLiteral("Show title")},
                                      {QString(), QStringLiteral("Nameless")}}));
    CDocumentSettingsBundle bundle;
    QVERIFY(LoadDocumentSections(bundle, sections));
    const CCmnThemes& themes = *bundle.themes;
    QCOMPARE(themes.name, QStringLiteral("Default"));
    QVERIFY(themes.currentName.isEmpty());
    QVERIFY(themes.furtherText.isEmpty());
    QCOMPARE(themes.namedThemes.keys(), QStringList({"Show"}));
    QCOMPARE(TitleText(themes.ownTheme, QStringLiteral("PEDIGREE-TITLE-DATA")), QStringLiteral("Own"));
    QCOMPARE(TitleText(themes.namedThemes.value(QStringLiteral("Show")), QStringLiteral("PEDIGREE-TITLE-DATA")),
             QStringLiteral("Show title"));
    const QStringList expected = {
        "CMN-DEFAULT", "CMN-FOOTER", "CMN-HEADER", "CMN-LEFTHEADERORNAMENT-DATA", "CMN-LEFTHEADERORNAMENT-LAYOUT",
        "CMN-RIGHTHEADERORNAMENT-DATA", "CMN-RIGHTHEADERORNAMENT-LAYOUT", "PEDIGREE-ANCESTORSPANEL0-CELLDATA",
        "PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT", "PEDIGREE-ANCESTORSPANEL0-DATA", "PEDIGREE-ANCESTORSPANEL0-LAYOUT",
        "PEDIGREE-DETAILS-DATA", "PEDIGREE-DETAILS-LAYOUT", "PEDIGREE-LEFTFOOTERORNAMENT-DATA",
        "PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT", "PEDIGREE-PIC-DATA", "PEDIGREE-PIC-LAYOUT", "PEDIGREE-ROOT-DATA",
        "PEDIGREE-ROOT-LAYOUT", "PEDIGREE-TITLE-DATA", "PEDIGREE-TITLE-LAYOUT"};
    QCOMPARE(themes.ownTheme.LiveNames(), expected);

    // Saved under today's name only.
    const QHash<QString, QByteArray> saved = SaveDocumentSections(bundle);
    QVERIFY(saved.contains(QStringLiteral("THEMES2")));
    QVERIFY(!saved.contains(QStringLiteral("THEMES")));

    // The trial-mating ornaments of some old themes are dropped.
    COldTheme old;
    old.AddElt(new CCmnThemedFormBoxGenericDataElt(QStringLiteral("BIO-REGRECORDTRIALMATING-RIGHTHEADERORNAMENT-DATA")));
    CCmnTheme converted;
    ConvertOldTheme(old, converted);
    QVERIFY(!converted.LiveNames().contains(QStringLiteral("BIO-REGRECORDTRIALMATING-RIGHTHEADERORNAMENT-DATA")));
    QCOMPARE(converted.LiveNames(), expected);
}

void CDocumentSettingsBundleTest::unreadableSectionIsKept_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<EDocumentSettingsPart>("part");
    QTest::newRow("general") << "GENERAL" << DocumentSettingsPart_General;
    QTest::newRow("fields") << "FIELDSSETTINGS" << DocumentSettingsPart_Fields;
    QTest::newRow("print") << "PRINTPARAMS" << DocumentSettingsPart_PrintParams;
    QTest::newRow("themes") << "THEMES2" << DocumentSettingsPart_Themes;
    QTest::newRow("pedigree") << "BIOREGTHEMEDFORMINTERFACE_PEDIGREE" << DocumentSettingsPart_Pedigree;
}

void CDocumentSettingsBundleTest::unreadableSectionIsKept()
{
    QFETCH(QString, section);
    QFETCH(EDocumentSettingsPart, part);
    const CDocumentSettingsBundle sample = SampleBundle();
    const QHash<QString, QByteArray> sections = Damaged(SaveDocumentSections(sample), section);

    CDocumentSettingsBundle read;
    QStringList unread;
    QVERIFY(!LoadDocumentSections(read, sections, &unread));
    QCOMPARE(unread, QStringList({DocumentSettingsPartName(part)}));
    QVERIFY(DocumentUnreadSettingsMessage(unread).contains(DocumentSettingsPartName(part)));
    QCOMPARE(read.UnreadParts(), QList<EDocumentSettingsPart>({part}));
    QCOMPARE(read.UnreadSectionName(part), section);

    // Every other part was read; the unreadable one kept its default value.
    const CDocumentSettingsBundle defaults;
    QCOMPARE(read.generalSettings, part == DocumentSettingsPart_General ? defaults.generalSettings
                                                                         : sample.generalSettings);
    QCOMPARE(read.fieldsSettings, part == DocumentSettingsPart_Fields ? defaults.fieldsSettings
                                                                       : sample.fieldsSettings);
    QCOMPARE(*read.printParams, part == DocumentSettingsPart_PrintParams ? *defaults.printParams
                                                                          : *sample.printParams);
    QCOMPARE(*read.themes, part == DocumentSettingsPart_Themes ? *defaults.themes : *sample.themes);
    QCOMPARE(*read.pedigreeSettings, part == DocumentSettingsPart_Pedigree ? *defaults.pedigreeSettings
                                                                            : *sample.pedigreeSettings);

    // Saved back unchanged, also through copies of the bundle.
    const CDocumentSettingsBundle copy = read;
    QCOMPARE(SaveDocumentSections(copy), sections);

    // Once the user changes that part, it is saved as it now is.
    CDocumentSettingsBundle edited = read;
    switch (part)
    {
    case DocumentSettingsPart_General:
        edited.generalSettings.fEmbedPhotos = true;
        break;
    case DocumentSettingsPart_Fields:
        edited.fieldsSettings = sample.fieldsSettings;
        break;
    case DocumentSettingsPart_PrintParams:
        edited.printParams->printerName = QStringLiteral("Barn");
        break;
    case DocumentSettingsPart_Themes:
        edited.themes->furtherText = QStringLiteral("edited");
        break;
    case DocumentSettingsPart_Pedigree:
        edited.pedigreeSettings->generationsShown = 6;
        break;
    }
    const QHash<QString, QByteArray> saved = SaveDocumentSections(edited);
    QVERIFY(saved.value(section) != sections.value(section));
    CDocumentSettingsBundle reread;
    QVERIFY(LoadDocumentSections(reread, saved));
    edited.ForgetUnreadSections();
    QCOMPARE(reread, edited);
}

void CDocumentSettingsBundleTest::unreadableOldThemesAreKept()
{
    QHash<QString, QByteArray> sections = SaveDocumentSections(SampleBundle());
    sections.remove(QStringLiteral("THEMES2"));
    QByteArray old = OldThemesSection({{QStringLiteral("Show"), QStringLiteral("Show title")}});
    old.chop(3);
    sections.insert(QStringLiteral("THEMES"), old);

    CDocumentSettingsBundle read;
    QStringList unread;
    QVERIFY(!LoadDocumentSections(read, sections, &unread));
    QCOMPARE(unread, QStringList({DocumentSettingsPartName(DocumentSettingsPart_Themes)}));
    QCOMPARE(read.generalSettings, SampleBundle().generalSettings);
    const QHash<QString, QByteArray> saved = SaveDocumentSections(read);
    QCOMPARE(saved.value(QStringLiteral("THEMES")), old);
    QVERIFY(!saved.contains(QStringLiteral("THEMES2")));
}

void CDocumentSettingsBundleTest::unreadablePedigreeSectionIsKept_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("bytes");
    const QString current = QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE");
    const QString old = QStringLiteral("BIOREGRECORDANIPEDFORMCONF");
    const QByteArray good = SampleBundle().pedigreeSettings->ToByteArray();
    QTest::newRow("empty") << current << QByteArray();
    QTest::newRow("not a record") << current << QByteArray("\x25\x00pedigree", 10);
    QTest::newRow("cut in the last record") << current << good.left(good.size() - 1);
    QTest::newRow("cut in the form settings") << current << good.left(9);
    QByteArray later = good;
    later[later.size() - 6] = 2; // the version of the last record
    QTest::newRow("later version") << current << later;
    QByteArray otherTag = good;
    otherTag[otherTag.size() - 7] = 101;
    QTest::newRow("other tag") << current << otherTag;
    QTest::newRow("old name, cut") << old << good.left(good.size() / 2);
}

void CDocumentSettingsBundleTest::unreadablePedigreeSectionIsKept()
{
    QFETCH(QString, section);
    QFETCH(QByteArray, bytes);
    const CDocumentSettingsBundle sample = SampleBundle();
    QHash<QString, QByteArray> sections = SaveDocumentSections(sample);
    sections.remove(QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE"));
    sections.insert(section, bytes);

    CDocumentSettingsBundle read;
    QStringList unread;
    QVERIFY(!LoadDocumentSections(read, sections, &unread));
    QCOMPARE(unread, QStringList({DocumentSettingsPartName(DocumentSettingsPart_Pedigree)}));
    QVERIFY(DocumentUnreadSettingsMessage(unread).contains(QStringLiteral("pedigree chart settings")));
    QCOMPARE(*read.pedigreeSettings, CBioRegPedigreeSettings());
    QCOMPARE(*read.themes, *sample.themes);
    QCOMPARE(read.generalSettings, sample.generalSettings);
    // Written back under the name it was read from, byte for byte.
    QCOMPARE(SaveDocumentSections(read), sections);
}

void CDocumentSettingsBundleTest::unreadablePedigreeSectionAfterShowingTheChart_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::newRow("header row looked up") << "header lookup" << true;
    QTest::newRow("footer row looked up, portrait") << "footer lookup" << true;
    QTest::newRow("header divider moved") << "header moved" << false;
    QTest::newRow("generations changed") << "generations" << false;
}

// Showing the chart looks up the splits of its rows, which stores their defaults in the
// chart's settings; that alone does not replace the pedigree section that could not be
// read. A change of the user's does.
void CDocumentSettingsBundleTest::unreadablePedigreeSectionAfterShowingTheChart()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    const QString name = QStringLiteral("BIOREGTHEMEDFORMINTERFACE_PEDIGREE");
    QHash<QString, QByteArray> sections = SaveDocumentSections(SampleBundle());
    QByteArray later = sections.value(name);
    later[later.size() - 6] = 2; // the version of the last record
    sections.insert(name, later);
    CDocumentSettingsBundle read;
    QVERIFY(!LoadDocumentSections(read, sections));

    const QString row = QStringLiteral("CCmnThemedForm-Leftheaderornament;Title;Photo");
    CBioRegPedigreeSettings& settings = *read.pedigreeSettings;
    if (change == QLatin1String("header lookup"))
        settings.headerOrnamentSplits.Get(row, true);
    else if (change == QLatin1String("footer lookup"))
        settings.footerOrnamentSplits.Get(QStringLiteral("Left;Right"), false);
    else if (change == QLatin1String("header moved"))
        settings.headerOrnamentSplits.Get(row, true).SetFraction(0, 0.5);
    else
        settings.generationsShown = 2;

    const QByteArray written = SaveDocumentSections(read).value(name);
    QCOMPARE(written == later, kept);
    if (!kept)
        QCOMPARE(written, settings.ToByteArray());
}

void CDocumentSettingsBundleTest::defaultBundleInTheSettingsStore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSharedPointer<QSettings> store(new QSettings(dir.filePath("settings.ini"), QSettings::IniFormat));
    const CDocumentSettingsBundle defaults;

    // Nothing stored: the defaults.
    {
        CCmnSettingsExchanger loader(false, store);
        CCmnSettingsExchanger group(loader, QStringLiteral("defaultdocumentsettings"));
        CDocumentSettingsBundle bundle = SampleBundle();
        bundle.ExchangeDefaults(group, defaults);
        QCOMPARE(bundle, defaults);
    }
    // Stored and read back, long sections in parts.
    {
        CCmnSettingsExchanger saver(true, store);
        CCmnSettingsExchanger group(saver, QStringLiteral("defaultdocumentsettings"));
        CDocumentSettingsBundle bundle = SampleBundle();
        bundle.ExchangeDefaults(group, defaults);
        QVERIFY(store->contains(QStringLiteral("defaultdocumentsettings/data/GENERAL")));
    }
    {
        CCmnSettingsExchanger loader(false, store);
        CCmnSettingsExchanger group(loader, QStringLiteral("defaultdocumentsettings"));
        CDocumentSettingsBundle bundle;
        bundle.ExchangeDefaults(group, defaults);
        QCOMPARE(bundle, SampleBundle());
    }
    // A damaged stored section gives the defaults whole, and nothing damaged is kept
    // to be passed on to new files.
    store->setValue(QStringLiteral("defaultdocumentsettings/data/PRINTPARAMS"), QByteArray("\x0b\x07"));
    {
        CCmnSettingsExchanger loader(false, store);
        CCmnSettingsExchanger group(loader, QStringLiteral("defaultdocumentsettings"));
        CDocumentSettingsBundle bundle;
        bundle.ExchangeDefaults(group, defaults);
        QCOMPARE(bundle, defaults);
        QVERIFY(bundle.UnreadParts().isEmpty());
    }
}

VORLIN_TEST_MAIN(CDocumentSettingsBundleTest)
#include "DocumentSettingsBundleTest.moc"
