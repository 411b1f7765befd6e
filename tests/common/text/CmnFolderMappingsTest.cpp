// Folder mappings: which stored paths are redirected where, and the global stores.
#include "support/VorlinTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnSettingsExchanger.h"

class CCmnFolderMappingsTest : public QObject
{
    Q_OBJECT
private slots:
    void mapPath_data();
    void mapPath();
    void changesAfterUseArePickedUp();
    void copyKeepsMappings();
    void globalStores();
    void listContainsIgnoringCase();
    void mappingsSurviveSaveAndLoad();
    void loadingWithoutStoredListsGivesNoMappings();
    void unpairedStoredEntriesAreDropped();
    void globalStoresInTheirGroups();
};

namespace
{
// A settings file of its own for each case.
class CSettingsFile
{
public:
    // The members are built in the order they are declared, so m_dir exists before its path is
    // used for the store. The ini file is removed with the temporary folder at the end of each
    // case.
    CSettingsFile() : m_store(new QSettings(m_dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)) {}
    // Each exchanger works on the group "group" of this case's own file; true writes to it and
    // false reads from it.
    CCmnSettingsExchanger Exchanger(bool save) { return CCmnSettingsExchanger(save, QStringLiteral("group"), m_store); }
    QSettings& Store() { return *m_store; }

private:
    QTemporaryDir m_dir;
    QSharedPointer<QSettings> m_store;
};
}

using Mappings = QList<QPair<QString, QString>>;
// Lets QTest keep a list of source and destination pairs in a data column.
Q_DECLARE_METATYPE(Mappings)

namespace
{
Mappings Map(std::initializer_list<QPair<QString, QString>> pairs)
{
    return Mappings(pairs);
}

// Builds one mapping pair from UTF-8 text, so the rows can be written as plain literals.
QPair<QString, QString> M(const char* source, const char* destination)
{
    return qMakePair(QString::fromUtf8(source), QString::fromUtf8(destination));
}
}

void CCmnFolderMappingsTest::mapPath_data()
{
    QTest::addColumn<Mappings>("mappings");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mapped");

    const Mappings pics = Map({M("/Old/Pics", "/Volumes/New")});
    // Sources match without regard to case, but the destination keeps its own case.
    QTest::newRow("below source, other case") << pics << "/old/pics/a.jpg" << "/Volumes/New/a.jpg";
    QTest::newRow("source itself") << pics << "/Old/Pics" << "/Volumes/New";
    QTest::newRow("source itself, other case") << pics << "/OLD/PICS" << "/Volumes/New";
    QTest::newRow("deeper below source") << pics << "/Old/Pics/2015/May/b.jpg" << "/Volumes/New/2015/May/b.jpg";
    // A source matches only up to a separator, so "/Old/Pictures" is not below "/Old/Pics".
    QTest::newRow("longer folder name") << pics << "/Old/Pictures/a.jpg" << "/Old/Pictures/a.jpg";
    QTest::newRow("unrelated") << pics << "/Else/a.jpg" << "/Else/a.jpg";
    QTest::newRow("no mappings") << Mappings() << "/Old/Pics/a.jpg" << "/Old/Pics/a.jpg";
    QTest::newRow("empty path") << pics << "" << "";

    const Mappings nested = Map({M("/A", "/X"), M("/A/B", "/Y")});
    // The longest matching source wins, whatever the order in which the pairs were added.
    QTest::newRow("longest source first") << nested << "/A/B/c.jpg" << "/Y/c.jpg";
    QTest::newRow("shorter source") << nested << "/A/C/c.jpg" << "/X/C/c.jpg";
    // Of two equal sources the one added later wins.
    QTest::newRow("later equal source wins") << Map({M("/A", "/X"), M("/A", "/Z")}) << "/A/c.jpg" << "/Z/c.jpg";

    // The rest of the path is appended with its leading "/": "/X/" plus "/c.jpg" gives
    // "/X//c.jpg".
    QTest::newRow("destination with trailing slash") << Map({M("/A", "/X/")}) << "/A/c.jpg" << "/X//c.jpg";
    // A path equal to a backslash source maps, ignoring case. A path below it does not, since only
    // "/" ends a source here.
    QTest::newRow("backslash path equal to source")
        << Map({M("C:\\Old\\Pics", "/Volumes/New")}) << "c:\\old\\pics" << "/Volumes/New";
    QTest::newRow("backslash path below source")
        << Map({M("C:\\Old\\Pics", "/Volumes/New")}) << "C:\\Old\\Pics\\a.jpg" << "C:\\Old\\Pics\\a.jpg";

    // Stored paths come from data files: they are cleaned before they are matched,
    // so that nothing can be reached outside a destination folder.
    QTest::newRow("dot-dot climbs out of the source")
        << pics << "/Old/Pics/../../etc/passwd" << "/Old/Pics/../../etc/passwd";
    // "/Old/Pics/x/../a.jpg" cleans to "/Old/Pics/a.jpg" and maps. A path that climbs above the
    // source is returned just as given, uncleaned.
    QTest::newRow("dot-dot stays below the source") << pics << "/Old/Pics/x/../a.jpg" << "/Volumes/New/a.jpg";
    QTest::newRow("dot-dot back to the source") << pics << "/Old/Pics/x/.." << "/Volumes/New";
    QTest::newRow("dot and doubled slashes") << pics << "/Old//Pics/./a.jpg" << "/Volumes/New/a.jpg";
    QTest::newRow("dot-dot into the source") << pics << "/Old/Other/../Pics/a.jpg" << "/Volumes/New/a.jpg";
    // An empty source never matches, neither alone nor beside others, and an empty path stays
    // empty.
    QTest::newRow("empty source maps nothing") << Map({M("", "/X")}) << "/A/c.jpg" << "/A/c.jpg";
    QTest::newRow("empty source beside others")
        << Map({M("", "/X"), M("/A", "/Y")}) << "/A/c.jpg" << "/Y/c.jpg";
    QTest::newRow("empty source, empty path") << Map({M("", "/X")}) << "" << "";
}

void CCmnFolderMappingsTest::mapPath()
{
    QFETCH(Mappings, mappings);
    QFETCH(QString, path);
    QFETCH(QString, mapped);
    CCmnMappedFolderSettings settings;
    for (const auto& m : mappings)
        settings.AddMapping(m.first, m.second);
    QCOMPARE(settings.MapPath(path), mapped);
    // Asking a second time must give the same answer from whatever the first call prepared.
    QCOMPARE(settings.MapPath(path), mapped); // prepared once, same answer
}

void CCmnFolderMappingsTest::changesAfterUseArePickedUp()
{
    CCmnMappedFolderSettings settings;
    settings.AddMapping(QStringLiteral("/A"), QStringLiteral("/X"));
    QCOMPARE(settings.MapPath(QStringLiteral("/A/B/c.jpg")), QStringLiteral("/X/B/c.jpg"));
    // A mapping added after the first MapPath is used on the next call, and here wins as the
    // longer source.
    settings.AddMapping(QStringLiteral("/A/B"), QStringLiteral("/Y"));
    QCOMPARE(settings.MapPath(QStringLiteral("/A/B/c.jpg")), QStringLiteral("/Y/c.jpg"));
    // Clear empties both lists, and mapping then returns the path unchanged.
    settings.Clear();
    QVERIFY(settings.SourceFolders().isEmpty());
    QVERIFY(settings.DestinationFolders().isEmpty());
    QCOMPARE(settings.MapPath(QStringLiteral("/A/B/c.jpg")), QStringLiteral("/A/B/c.jpg"));
}

void CCmnFolderMappingsTest::copyKeepsMappings()
{
    CCmnMappedFolderSettings settings;
    settings.AddMapping(QStringLiteral("/A"), QStringLiteral("/X"));
    QCOMPARE(settings.MapPath(QStringLiteral("/A/c.jpg")), QStringLiteral("/X/c.jpg"));
    CCmnMappedFolderSettings copy;
    // Assignment carries over both lists, and the copy maps on its own, still ignoring case.
    copy = settings;
    QCOMPARE(copy.SourceFolders(), QStringList{QStringLiteral("/A")});
    QCOMPARE(copy.DestinationFolders(), QStringList{QStringLiteral("/X")});
    QCOMPARE(copy.MapPath(QStringLiteral("/a/d.jpg")), QStringLiteral("/X/d.jpg"));
}

void CCmnFolderMappingsTest::globalStores()
{
    // No global exists before Create.
    QVERIFY(!CCmnMappedFolderSettings::Get());
    CCmnMappedFolderSettings edited;
    edited.AddMapping(QStringLiteral("/A"), QStringLiteral("/X"));
    CCmnMappedFolderSettings::SetGlobal(edited); // no global yet: nothing happens
    // Create gives an empty global, and SetGlobal then copies the edited mappings into it. Destroy
    // brings back the null answer, which later cases rely on.
    CCmnMappedFolderSettings::Create();
    QVERIFY(CCmnMappedFolderSettings::Get());
    QVERIFY(CCmnMappedFolderSettings::Get()->SourceFolders().isEmpty());
    CCmnMappedFolderSettings::SetGlobal(edited);
    QCOMPARE(CCmnMappedFolderSettings::Get()->MapPath(QStringLiteral("/A/c.jpg")), QStringLiteral("/X/c.jpg"));
    CCmnMappedFolderSettings::Destroy();
    QVERIFY(!CCmnMappedFolderSettings::Get());

    // The bookmarked folders' global follows the same Create, SetGlobal and Destroy cycle.
    QVERIFY(!CCmnSecurityScopedBookmarkedFolderSettings::Get());
    CCmnSecurityScopedBookmarkedFolderSettings::Create();
    QVERIFY(CCmnSecurityScopedBookmarkedFolderSettings::Get()->Folders().isEmpty());
    CCmnSecurityScopedBookmarkedFolderSettings folders;
    folders.SetFolders({QStringLiteral("/Volumes/Pics")});
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(folders);
    QCOMPARE(CCmnSecurityScopedBookmarkedFolderSettings::Get()->Folders(), QStringList{QStringLiteral("/Volumes/Pics")});
    CCmnSecurityScopedBookmarkedFolderSettings::Destroy();
    QVERIFY(!CCmnSecurityScopedBookmarkedFolderSettings::Get());
}

void CCmnFolderMappingsTest::listContainsIgnoringCase()
{
    const QStringList list{QStringLiteral("/Volumes/Pics"), QStringLiteral("/Users/Ann")};
    QVERIFY(CmnListContainsIgnoringCase(list, QStringLiteral("/volumes/pics")));
    QVERIFY(CmnListContainsIgnoringCase(list, QStringLiteral("/USERS/ANN")));
    QVERIFY(!CmnListContainsIgnoringCase(list, QStringLiteral("/Volumes")));
    // An empty list contains nothing, not even an empty text.
    QVERIFY(!CmnListContainsIgnoringCase(QStringList(), QString()));
}

void CCmnFolderMappingsTest::mappingsSurviveSaveAndLoad()
{
    CSettingsFile file;
    CCmnMappedFolderSettings saved;
    saved.AddMapping(QStringLiteral("/Old/Pics"), QStringLiteral("/Volumes/New"));
    saved.AddMapping(QStringLiteral("C:/Hunde"), QStringLiteral("/home/ann/Hunde"));
    auto saving = file.Exchanger(true);
    saved.ExchangeValues(saving, CCmnMappedFolderSettings());
    // Saving writes a count and entries numbered from 1 for the sources and the destinations each.
    QCOMPARE(file.Store().value("group/srcdirs_count").toInt(), 2);
    QCOMPARE(file.Store().value("group/srcdirs_1").toString(), QStringLiteral("/Old/Pics"));
    QCOMPARE(file.Store().value("group/srcdirs_2").toString(), QStringLiteral("C:/Hunde"));
    QCOMPARE(file.Store().value("group/destdirs_count").toInt(), 2);
    QCOMPARE(file.Store().value("group/destdirs_2").toString(), QStringLiteral("/home/ann/Hunde"));

    CCmnMappedFolderSettings loaded;
    // A mapping present before loading is replaced by the stored ones, not merged with them.
    loaded.AddMapping(QStringLiteral("/Old/Pics"), QStringLiteral("/Elsewhere"));
    QCOMPARE(loaded.MapPath(QStringLiteral("/Old/Pics/a.jpg")), QStringLiteral("/Elsewhere/a.jpg"));
    auto loading = file.Exchanger(false);
    loaded.ExchangeValues(loading, CCmnMappedFolderSettings());
    QCOMPARE(loaded.SourceFolders(), saved.SourceFolders());
    QCOMPARE(loaded.DestinationFolders(), saved.DestinationFolders());
    QCOMPARE(loaded.MapPath(QStringLiteral("/Old/Pics/a.jpg")), QStringLiteral("/Volumes/New/a.jpg"));
}

void CCmnFolderMappingsTest::loadingWithoutStoredListsGivesNoMappings()
{
    CSettingsFile file;
    CCmnMappedFolderSettings loaded;
    loaded.AddMapping(QStringLiteral("/A"), QStringLiteral("/X"));
    auto loading = file.Exchanger(false);
    // A store with no lists clears the mappings, so "/A" no longer maps.
    loaded.ExchangeValues(loading, CCmnMappedFolderSettings());
    QVERIFY(loaded.SourceFolders().isEmpty());
    QVERIFY(loaded.DestinationFolders().isEmpty());
    QCOMPARE(loaded.MapPath(QStringLiteral("/A/c.jpg")), QStringLiteral("/A/c.jpg"));
}

void CCmnFolderMappingsTest::unpairedStoredEntriesAreDropped()
{
    CSettingsFile file;
    // Three sources but only two destinations: only the first two pairs are kept, so "/C" maps
    // nowhere and "/B" still does.
    file.Store().setValue("group/srcdirs_count", 3);
    file.Store().setValue("group/srcdirs_1", "/A");
    file.Store().setValue("group/srcdirs_2", "/B");
    file.Store().setValue("group/srcdirs_3", "/C");
    file.Store().setValue("group/destdirs_count", 2);
    file.Store().setValue("group/destdirs_1", "/X");
    file.Store().setValue("group/destdirs_2", "/Y");
    CCmnMappedFolderSettings loaded;
    auto loading = file.Exchanger(false);
    loaded.ExchangeValues(loading, CCmnMappedFolderSettings());
    QCOMPARE(loaded.SourceFolders(), (QStringList{"/A", "/B"}));
    QCOMPARE(loaded.DestinationFolders(), (QStringList{"/X", "/Y"}));
    QCOMPARE(loaded.MapPath(QStringLiteral("/C/c.jpg")), QStringLiteral("/C/c.jpg"));
    QCOMPARE(loaded.MapPath(QStringLiteral("/B/c.jpg")), QStringLiteral("/Y/c.jpg"));
}

void CCmnFolderMappingsTest::globalStoresInTheirGroups()
{
    CSettingsFile file;
    {
        // Without global instances there is nothing to exchange.
        auto saving = file.Exchanger(true);
        // Without global instances both Exchange calls write no key at all.
        CCmnMappedFolderSettings::Exchange(saving);
        CCmnSecurityScopedBookmarkedFolderSettings::Exchange(saving);
        QVERIFY(file.Store().allKeys().isEmpty());
    }
    CCmnMappedFolderSettings::Create();
    CCmnSecurityScopedBookmarkedFolderSettings::Create();
    CCmnMappedFolderSettings::Get()->AddMapping(QStringLiteral("/A"), QStringLiteral("/X"));
    CCmnSecurityScopedBookmarkedFolderSettings folders;
    folders.SetFolders({QStringLiteral("/Volumes/Pics"), QStringLiteral("/Users/ann/Fotos")});
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(folders);
    {
        auto saving = file.Exchanger(true);
        CCmnMappedFolderSettings::Exchange(saving);
        CCmnSecurityScopedBookmarkedFolderSettings::Exchange(saving);
    }
    // The bookmarked folders are saved as folders_count and folders_N in the same group as the
    // mappings.
    QCOMPARE(file.Store().value("group/folders_count").toInt(), 2);
    QCOMPARE(file.Store().value("group/folders_2").toString(), QStringLiteral("/Users/ann/Fotos"));
    // Destroying and creating anew ensures that what follows is read from the file and not left
    // over in memory.
    CCmnMappedFolderSettings::Destroy();
    CCmnSecurityScopedBookmarkedFolderSettings::Destroy();

    CCmnMappedFolderSettings::Create();
    CCmnSecurityScopedBookmarkedFolderSettings::Create();
    {
        auto loading = file.Exchanger(false);
        CCmnMappedFolderSettings::Exchange(loading);
        CCmnSecurityScopedBookmarkedFolderSettings::Exchange(loading);
    }
    // The loaded mapping still matches without regard to case.
    QCOMPARE(CCmnMappedFolderSettings::Get()->MapPath(QStringLiteral("/a/c.jpg")), QStringLiteral("/X/c.jpg"));
    QCOMPARE(CCmnSecurityScopedBookmarkedFolderSettings::Get()->Folders(), folders.Folders());
    // Destroyed again so that no global outlives this case.
    CCmnMappedFolderSettings::Destroy();
    CCmnSecurityScopedBookmarkedFolderSettings::Destroy();
}

VORLIN_TEST_MAIN(CCmnFolderMappingsTest)
#include "CmnFolderMappingsTest.moc"
