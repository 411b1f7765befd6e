// The bookmark store: making, finding, resolving bookmarks, and the always-accessible
// folders. The store is process-wide, so each case uses paths of its own.
#include "support/VorlinTest.h"
#include "support/VorlinTestSandbox.h"

#include <QSettings>

#include "common/text/CmnSecurityScopedBookmarks.h"

// The cases share one process-wide store held in memory and in QSettings, so init empties both
// before each case, and a case that needs the sandbox layer builds its own CTestSandbox.
class CCmnSecurityScopedBookmarksTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void bookmarkIsKeyedByPathIgnoringCase();
    void failedCreationLeavesAnEntryThatDoesNotResolve_data();
    void failedCreationLeavesAnEntryThatDoesNotResolve();
    void resolvingStartsAccessUntilTheLastOwnerLetsGo();
    void refusedAccessIsReportedInTheHandle();
    void staleBookmarkIsUsedAsResolved();
    void pathWithoutBookmarkGivesAnEmptyHandle();
    void emptyPath();
    void bookmarkOfThisPlatformResolvesToThePath();
    void alwaysAccessibleFolders();

    void storeSurvivesSaveAndLoad();
    void shorterSaveLeavesOldEntriesThatLoadIgnores();
    void loadingWithoutOrWithZeroCountEmptiesTheStore();
};

namespace
{
// Settings group of the saved store; the cases below read bm_count and the numbered bm_N_key and
// bm_N_value entries inside it.
const QString g_group = QStringLiteral("securityscopedbookmarks");

// Empties the process-wide store: a stored count of 0 loads as an empty store.
void EmptyStore()
{
    {
        // Scoped so the QSettings object is destroyed, and its writes synced, before the store is
        // loaded from it.
        QSettings settings;
        settings.remove(g_group);
        // The group is removed first so no old entries remain, then the explicit 0 is written; a
        // group with no count at all also loads as empty, as the last case shows.
        settings.setValue(g_group + QStringLiteral("/bm_count"), 0);
    }
    // false loads the store from the settings, replacing what is held in memory; true saves it, as
    // the later cases show.
    CmnExchangeSecurityScopedBookmarks(false);
}
}

void CCmnSecurityScopedBookmarksTest::initTestCase()
{
    // The default QSettings constructor used throughout takes its location from these names, so
    // the tests write to settings of their own.
    QCoreApplication::setOrganizationName(QStringLiteral("Vorlin Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("Bookmarks"));
}

void CCmnSecurityScopedBookmarksTest::init()
{
    // Qt Test runs init before each test function, so every case starts from an empty store.
    EmptyStore();
}

void CCmnSecurityScopedBookmarksTest::bookmarkIsKeyedByPathIgnoringCase()
{
    CTestSandbox sandbox;
    // An empty string from creation means success.
    QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/users/a/dogs.vor")), QString());
    QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/Users/a/Dogs.vor")), QString());
    QVERIFY(CmnHasSecurityScopedBookmark(QStringLiteral("/users/a/dogs.vor")));
    QVERIFY(CmnHasSecurityScopedBookmark(QStringLiteral("/USERS/A/DOGS.VOR")));
    // Case is ignored, but the whole path must match, so a shorter one is not found.
    QVERIFY(!CmnHasSecurityScopedBookmark(QStringLiteral("/Users/a/Dogs.vo")));

    // The later bookmark replaced the earlier one.
    const auto handle = CmnResolveSecurityScopedBookmark(QStringLiteral("/users/a/dogs.vor"));
    // The stored location keeps the case of the path given last.
    QCOMPARE(handle->Location(), QStringLiteral("/Users/a/Dogs.vor"));

    // Removal finds the entry in any case and reports true.
    QVERIFY(CmnRemoveSecurityScopedBookmark(QStringLiteral("/USERS/a/dogs.vor")));
    QVERIFY(!CmnHasSecurityScopedBookmark(QStringLiteral("/Users/a/Dogs.vor")));
}

void CCmnSecurityScopedBookmarksTest::failedCreationLeavesAnEntryThatDoesNotResolve_data()
{
    // noUrl picks which of two failures CTestSandbox simulates; error is the message creation must
    // return for it.
    QTest::addColumn<bool>("noUrl");
    QTest::addColumn<QString>("error");
    QTest::newRow("no url") << true << "cannot create system path url";
    QTest::newRow("no bookmark") << false << "cannot create bookmark, the volume refuses bookmarks";
}

void CCmnSecurityScopedBookmarksTest::failedCreationLeavesAnEntryThatDoesNotResolve()
{
    QFETCH(bool, noUrl);
    QFETCH(QString, error);
    CTestSandbox sandbox;
    // The data tag gives each row a path of its own.
    const QString path = QStringLiteral("/Volumes/Stick/") + QTest::currentDataTag() + QStringLiteral(".vor");
    // A good bookmark made earlier is replaced by the failed one.
    QCOMPARE(CmnCreateSecurityScopedBookmark(path), QString());
    (noUrl ? sandbox.noUrl : sandbox.noBookmark).insert(path);
    // The failure comes back as text, and the entry is kept rather than dropped.
    QCOMPARE(CmnCreateSecurityScopedBookmark(path), error);
    QVERIFY(CmnHasSecurityScopedBookmark(path));

    const auto handle = CmnResolveSecurityScopedBookmark(path);
    // Resolving a failed entry still yields a handle; the failure is carried in its error, and no
    // access is started.
    QVERIFY(handle);
    QVERIFY(handle->Error().startsWith(QStringLiteral("cannot resolve bookmark, ")));
    QVERIFY(!handle->IsAccessing());
    QVERIFY(sandbox.started.isEmpty());
}

void CCmnSecurityScopedBookmarksTest::resolvingStartsAccessUntilTheLastOwnerLetsGo()
{
    CTestSandbox sandbox;
    const QString path = QStringLiteral("/Users/b/Cats.vor");
    QCOMPARE(CmnCreateSecurityScopedBookmark(path), QString());
    {
        // Looked up by the lower-cased path, but access is started on the path as it was stored,
        // as started shows.
        auto handle = CmnResolveSecurityScopedBookmark(path.toLower());
        QVERIFY(handle->IsAccessing());
        QVERIFY(handle->Error().isEmpty());
        QCOMPARE(sandbox.started, QStringList{path});
        {
            // The copy shares ownership with handle, so resetting handle must not stop access
            // while the copy lives.
            const auto copy = handle;
            handle.reset();
            QVERIFY(sandbox.stopped.isEmpty());
        }
        QCOMPARE(sandbox.stopped, QStringList{path});
    }
    // Access stopped once, when the copy went out of scope; leaving this scope stops nothing more
    // because handle was already reset.
    QCOMPARE(sandbox.stopped.size(), 1);
}

void CCmnSecurityScopedBookmarksTest::refusedAccessIsReportedInTheHandle()
{
    CTestSandbox sandbox;
    const QString path = QStringLiteral("/Users/b/Locked.vor");
    QCOMPARE(CmnCreateSecurityScopedBookmark(path), QString());
    // From here CTestSandbox refuses to start access to this path, so the handle reports the
    // refusal instead of access.
    sandbox.refused.insert(path);
    {
        const auto handle = CmnResolveSecurityScopedBookmark(path);
        QVERIFY(!handle->IsAccessing());
        QCOMPARE(handle->Error(), QStringLiteral("cannot access security scoped resource"));
    }
    QVERIFY(sandbox.stopped.isEmpty()); // nothing was started, so nothing is stopped
}

void CCmnSecurityScopedBookmarksTest::staleBookmarkIsUsedAsResolved()
{
    CTestSandbox sandbox;
    // Resolved bookmarks are then reported stale; such a bookmark is still used, and access starts
    // without an error.
    sandbox.staleBookmarks = true;
    const QString path = QStringLiteral("/Users/b/Old.vor");
    QCOMPARE(CmnCreateSecurityScopedBookmark(path), QString());
    const auto handle = CmnResolveSecurityScopedBookmark(path);
    QVERIFY(handle->IsAccessing());
    QVERIFY(handle->Error().isEmpty());
}

void CCmnSecurityScopedBookmarksTest::pathWithoutBookmarkGivesAnEmptyHandle()
{
    CTestSandbox sandbox;
    // A path never bookmarked still returns a handle, but an empty one: no location, no error and
    // no access.
    const auto handle = CmnResolveSecurityScopedBookmark(QStringLiteral("/nowhere/known.vor"));
    QVERIFY(handle);
    QVERIFY(!handle->IsAccessing());
    QVERIFY(handle->Error().isEmpty());
    QVERIFY(handle->Location().isEmpty());
    QVERIFY(sandbox.started.isEmpty());
}

void CCmnSecurityScopedBookmarksTest::emptyPath()
{
    CTestSandbox sandbox;
    QVERIFY(!CmnHasSecurityScopedBookmark(QString()));
    // Removing the empty path, which has no entry, still reports true.
    QVERIFY(CmnRemoveSecurityScopedBookmark(QString()));
    // Resolve returns a handle even for the empty path, so the call can be chained.
    QVERIFY(!CmnResolveSecurityScopedBookmark(QString())->IsAccessing());
}

void CCmnSecurityScopedBookmarksTest::bookmarkOfThisPlatformResolvesToThePath()
{
    // No CTestSandbox here, so the platform answer of no sandbox applies and the bookmark resolves
    // to the path itself.
    const QString path = QStringLiteral("/home/c/Pferde.vor");
    QCOMPARE(CmnCreateSecurityScopedBookmark(path), QString());
    const auto handle = CmnResolveSecurityScopedBookmark(path);
    QCOMPARE(handle->Location(), path);
    QVERIFY(handle->IsAccessing());
}

void CCmnSecurityScopedBookmarksTest::alwaysAccessibleFolders()
{
    CTestSandbox sandbox;
    // The list only grows, so the cases follow one another.
    CmnAddAlwaysAccessibleFolder(QString()); // ignored
    // The empty folder was not added, so the empty path lies in none.
    QVERIFY(!CmnIsInAlwaysAccessibleFolder(QString()));

    CmnAddAlwaysAccessibleFolder(QStringLiteral("/"));
    QVERIFY(CmnIsAlwaysAccessibleFolder(QStringLiteral("/")));
    QVERIFY(CmnIsInAlwaysAccessibleFolder(QStringLiteral("/")));
    // Adding / covers the root itself but not the files below it.
    QVERIFY(!CmnIsInAlwaysAccessibleFolder(QStringLiteral("/a.jpg")));
    QVERIFY(!CmnIsInAlwaysAccessibleFolder(QStringLiteral("/Volumes/Pics/a.jpg")));

    CmnAddAlwaysAccessibleFolder(QStringLiteral("/Volumes/Pics"));
    // Matching ignores case, and a folder's parent is not made accessible by it.
    QVERIFY(CmnIsAlwaysAccessibleFolder(QStringLiteral("/volumes/PICS")));
    QVERIFY(!CmnIsAlwaysAccessibleFolder(QStringLiteral("/Volumes")));
    // Any depth below the folder counts, and so does the folder itself.
    QVERIFY(CmnIsInAlwaysAccessibleFolder(QStringLiteral("/volumes/pics/2015/a.jpg")));
    QVERIFY(CmnIsInAlwaysAccessibleFolder(QStringLiteral("/Volumes/Pics")));
    // A name that only starts with the folder's name does not count; the folder must end the path
    // or be followed by a separator.
    QVERIFY(!CmnIsInAlwaysAccessibleFolder(QStringLiteral("/Volumes/Pictures/a.jpg")));
    QVERIFY(!CmnIsInAlwaysAccessibleFolder(QStringLiteral("/Volumes/Pics.jpg")));
    // A relative path does not match, even with the same letters.
    QVERIFY(!CmnIsInAlwaysAccessibleFolder(QStringLiteral("Volumes/Pics/a.jpg")));

    // A file there needs no bookmark: nothing is made or stored.
    const QString inside = QStringLiteral("/Volumes/Pics/2016/b.jpg");
    QCOMPARE(CmnCreateSecurityScopedBookmark(inside), QString());
    QVERIFY(!CmnHasSecurityScopedBookmark(inside));
}

void CCmnSecurityScopedBookmarksTest::storeSurvivesSaveAndLoad()
{
    CTestSandbox sandbox;
    QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/Users/e/Goats.vor")), QString());
    QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/Volumes/Fotos")), QString());
    // This entry fails to create, but is saved along with the two good ones.
    sandbox.noUrl.insert(QStringLiteral("/Volumes/Gone"));
    CmnCreateSecurityScopedBookmark(QStringLiteral("/Volumes/Gone"));
    // Saving writes the count and one upper-cased key per entry; the order is not fixed, so the
    // keys are sorted before comparing.
    CmnExchangeSecurityScopedBookmarks(true);
    {
        QSettings settings;
        QCOMPARE(settings.value(g_group + QStringLiteral("/bm_count")).toInt(), 3);
        QStringList keys;
        for (int i = 1; i <= 3; ++i)
            keys << settings.value(g_group + QStringLiteral("/bm_%1_key").arg(i)).toString();
        keys.sort();
        QCOMPARE(keys, (QStringList{"/USERS/E/GOATS.VOR", "/VOLUMES/FOTOS", "/VOLUMES/GONE"}));
    }

    // Changes made after the save are thrown away by the load below, which restores the saved
    // entries and only those.
    CmnRemoveSecurityScopedBookmark(QStringLiteral("/Users/e/Goats.vor"));
    CmnCreateSecurityScopedBookmark(QStringLiteral("/Users/e/Sheep.vor"));
    CmnExchangeSecurityScopedBookmarks(false);
    QVERIFY(CmnHasSecurityScopedBookmark(QStringLiteral("/users/e/goats.vor")));
    QVERIFY(!CmnHasSecurityScopedBookmark(QStringLiteral("/Users/e/Sheep.vor")));
    QVERIFY(CmnResolveSecurityScopedBookmark(QStringLiteral("/Volumes/Fotos"))->IsAccessing());
    // The failed bookmark came back as empty bytes: it still does not resolve.
    QVERIFY(CmnHasSecurityScopedBookmark(QStringLiteral("/Volumes/Gone")));
    QVERIFY(!CmnResolveSecurityScopedBookmark(QStringLiteral("/Volumes/Gone"))->IsAccessing());
}

void CCmnSecurityScopedBookmarksTest::shorterSaveLeavesOldEntriesThatLoadIgnores()
{
    CTestSandbox sandbox;
    for (int i = 1; i <= 5; ++i)
        CmnCreateSecurityScopedBookmark(QStringLiteral("/Users/f/%1.vor").arg(i));
    CmnExchangeSecurityScopedBookmarks(true);
    for (int i = 1; i <= 5; ++i)
        CmnRemoveSecurityScopedBookmark(QStringLiteral("/Users/f/%1.vor").arg(i));
    for (int i = 1; i <= 3; ++i)
        CmnCreateSecurityScopedBookmark(QStringLiteral("/Users/g/%1.vor").arg(i));
    // The first save wrote bm_1 to bm_5; this one writes bm_1 to bm_3 and the count 3, leaving
    // bm_4 and bm_5 behind.
    CmnExchangeSecurityScopedBookmarks(true);
    {
        QSettings settings;
        QCOMPARE(settings.value(g_group + QStringLiteral("/bm_count")).toInt(), 3);
        QVERIFY(settings.contains(g_group + QStringLiteral("/bm_4_key")));
        QVERIFY(settings.contains(g_group + QStringLiteral("/bm_5_value")));
    }
    // The load reads only as many entries as the count says, so none of the f paths come back.
    CmnExchangeSecurityScopedBookmarks(false);
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(CmnHasSecurityScopedBookmark(QStringLiteral("/Users/f/%1.vor").arg(i)), false);
        QCOMPARE(CmnHasSecurityScopedBookmark(QStringLiteral("/Users/g/%1.vor").arg(i)), i <= 3);
    }
}

void CCmnSecurityScopedBookmarksTest::loadingWithoutOrWithZeroCountEmptiesTheStore()
{
    CTestSandbox sandbox;
    CmnCreateSecurityScopedBookmark(QStringLiteral("/Users/h/Pigs.vor"));
    // An entry held in memory is dropped by loading an explicit count of 0.
    EmptyStore();
    QVERIFY(!CmnHasSecurityScopedBookmark(QStringLiteral("/Users/h/Pigs.vor")));

    CmnCreateSecurityScopedBookmark(QStringLiteral("/Users/h/Pigs.vor"));
    {
        QSettings settings;
        // Now the group is removed with no count written at all; loading that also empties the
        // store.
        settings.remove(g_group);
    }
    CmnExchangeSecurityScopedBookmarks(false);
    QVERIFY(!CmnHasSecurityScopedBookmark(QStringLiteral("/Users/h/Pigs.vor")));
}

VORLIN_TEST_MAIN(CCmnSecurityScopedBookmarksTest)
#include "CmnSecurityScopedBookmarksTest.moc"
