// Accessible paths: the path to open, the bookmark that keeps access open, and the
// file details of error messages.
#include "support/VorlinTest.h"
#include "support/VorlinTestSandbox.h"

#include <QDir>

#include "common/text/CmnAccessiblePath.h"
#include "common/text/CmnFolderMappings.h"

// Each test starts with fresh global mapped-folder and accessible-folder settings from init, and
// cleanup destroys them again; a test that needs one of them absent destroys it early.
class CCmnAccessiblePathTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void outsideTheSandboxOnlyMapsThePath();
    void withoutGlobalMappingsThePathIsUnchanged();
    void ownBookmarkServes();
    void folderBookmarkServesWhileTheFolderIsAccessible();
    void withoutAccessibleFolderListAnyFolderBookmarkServes();
    void rootIsNeverTried();
    void accessLastsWhileThePathLives();
    void errorDetails_data();
    void errorDetails();
    void errorDetailsOfAnEmptyPath();
};

void CCmnAccessiblePathTest::init()
{
    CCmnMappedFolderSettings::Create();
    CCmnSecurityScopedBookmarkedFolderSettings::Create();
}

void CCmnAccessiblePathTest::cleanup()
{
    CCmnMappedFolderSettings::Destroy();
    CCmnSecurityScopedBookmarkedFolderSettings::Destroy();
}

namespace
{
// Adds to the global mapped-folder settings, the ones that MappedPath is seen to follow in these
// tests.
void AddGlobalMapping(const QString& source, const QString& destination)
{
    CCmnMappedFolderSettings::Get()->AddMapping(source, destination);
}

void SetAccessibleFolders(const QStringList& folders)
{
    // A local settings object is filled and then made the global one through SetGlobal, replacing
    // the earlier list.
    CCmnSecurityScopedBookmarkedFolderSettings settings;
    settings.SetFolders(folders);
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(settings);
}
}

// Without a CTestSandbox no bookmark is resolved, even though one exists for the mapped path; only
// the mapping applies.
void CCmnAccessiblePathTest::outsideTheSandboxOnlyMapsThePath()
{
    AddGlobalMapping(QStringLiteral("/Old/Pics"), QStringLiteral("/Volumes/New"));
    CmnCreateSecurityScopedBookmark(QStringLiteral("/Volumes/New/a.jpg"));
    const CCmnAccessiblePath accessible(QStringLiteral("/Old/Pics/a.jpg"));
    // Path keeps the path as given, while MappedPath swaps the /Old/Pics prefix for /Volumes/New.
    QCOMPARE(accessible.Path(), QStringLiteral("/Old/Pics/a.jpg"));
    QCOMPARE(accessible.MappedPath(), QStringLiteral("/Volumes/New/a.jpg"));
    QVERIFY(!accessible.Bookmark());
}

void CCmnAccessiblePathTest::withoutGlobalMappingsThePathIsUnchanged()
{
    // With no global mappings the path passes through unchanged, '..' included.
    CCmnMappedFolderSettings::Destroy();
    const CCmnAccessiblePath accessible(QStringLiteral("/Old/Pics/../a.jpg"));
    QCOMPARE(accessible.MappedPath(), QStringLiteral("/Old/Pics/../a.jpg"));
}

void CCmnAccessiblePathTest::ownBookmarkServes()
{
    CTestSandbox sandbox;
    AddGlobalMapping(QStringLiteral("/Old/Pics"), QStringLiteral("/Volumes/Own"));
    // The bookmark is looked up by the mapped path, the file the user chose.
    QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/Volumes/Own/a.jpg")), QString());
    // The path differs from the mapping and from the bookmark in case only, and it still matches
    // both.
    const CCmnAccessiblePath accessible(QStringLiteral("/old/pics/A.JPG"));
    QVERIFY(accessible.Bookmark());
    QVERIFY(accessible.Bookmark()->IsAccessing());
    // sandbox.started holds the file's mapped path, the one access was started for.
    QCOMPARE(sandbox.started, QStringList{QStringLiteral("/Volumes/Own/a.jpg")});
}

void CCmnAccessiblePathTest::folderBookmarkServesWhileTheFolderIsAccessible()
{
    CTestSandbox sandbox;
    const QString folder = QStringLiteral("/Volumes/Pics");
    QCOMPARE(CmnCreateSecurityScopedBookmark(folder), QString());
    SetAccessibleFolders({folder});
    {
        const CCmnAccessiblePath accessible(QStringLiteral("/volumes/pics/2015/a.jpg"));
        QVERIFY(accessible.Bookmark());
        QVERIFY(accessible.Bookmark()->IsAccessing());
        // Access is started on the folder, not on the file below it.
        QCOMPARE(sandbox.started, QStringList{folder});
    }
    // Discarded from the list, the folder's bookmark no longer serves, though it is kept.
    SetAccessibleFolders({});
    const CCmnAccessiblePath accessible(QStringLiteral("/volumes/pics/2015/a.jpg"));
    QVERIFY(!accessible.Bookmark());
    QVERIFY(CmnHasSecurityScopedBookmark(folder));
}

void CCmnAccessiblePathTest::withoutAccessibleFolderListAnyFolderBookmarkServes()
{
    CTestSandbox sandbox;
    // Destroying the accessible-folder settings removes the list that limits which folder
    // bookmarks serve.
    CCmnSecurityScopedBookmarkedFolderSettings::Destroy();
    QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/Volumes/Stud")), QString());
    const CCmnAccessiblePath accessible(QStringLiteral("/Volumes/Stud/Sires/b.jpg"));
    QVERIFY(accessible.Bookmark());
    QCOMPARE(sandbox.started, QStringList{QStringLiteral("/Volumes/Stud")});
}

void CCmnAccessiblePathTest::rootIsNeverTried()
{
    CTestSandbox sandbox;
    CCmnSecurityScopedBookmarkedFolderSettings::Destroy();
    // Bookmarks exist for '/' and for an empty path, yet neither serves a file at the root or a
    // relative path.
    QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/")), QString());
    QCOMPARE(CmnCreateSecurityScopedBookmark(QString()), QString());
    const CCmnAccessiblePath accessible(QStringLiteral("/top.jpg"));
    QVERIFY(!accessible.Bookmark());
    const CCmnAccessiblePath relative(QStringLiteral("pics/top.jpg"));
    QVERIFY(!relative.Bookmark());
}

void CCmnAccessiblePathTest::accessLastsWhileThePathLives()
{
    CTestSandbox sandbox;
    const QString path = QStringLiteral("/Users/d/Rabbits.vor");
    QCOMPARE(CmnCreateSecurityScopedBookmark(path), QString());
    QSharedPointer<CCmnResolvedSecurityScopedBookmark> kept;
    {
        const CCmnAccessiblePath accessible(path);
        QCOMPARE(sandbox.started, QStringList{path});
        kept = accessible.Bookmark();
    }
    QVERIFY(sandbox.stopped.isEmpty()); // a copy of the bookmark still holds access
    kept.reset();
    // Dropping the last copy stops access, once, for the same path.
    QCOMPARE(sandbox.stopped, QStringList{path});
}

void CCmnAccessiblePathTest::errorDetails_data()
{
    QTest::addColumn<bool>("sandboxed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("details");

    // Details are the message, then in parentheses the path, with ' - inaccessible' when access
    // was refused and '[mapped to ...]' when a mapping applies, then ', ' and the extra text if
    // there is any.
    QTest::newRow("plain") << false << false << "/Home/a.vor" << ""
                           << "Unable to open file (" + QDir::toNativeSeparators("/Home/a.vor") + ")";
    QTest::newRow("extra text") << false << false << "/Home/a.vor" << "disk full"
                                << "Unable to open file (/Home/a.vor), disk full";
    // The mapping is shown even outside the sandbox.
    QTest::newRow("mapped") << false << false << "/Old/Pics/a.jpg" << ""
                            << "Unable to open file (/Old/Pics/a.jpg [mapped to /Volumes/New/a.jpg])";
    // Marking the mapped file as refused in the sandbox adds ' - inaccessible' before the mapping.
    QTest::newRow("sandboxed, inaccessible, mapped")
        << true << true << "/Old/Pics/a.jpg" << ""
        << "Unable to open file (/Old/Pics/a.jpg - inaccessible [mapped to /Volumes/New/a.jpg])";
    QTest::newRow("sandboxed, accessible") << true << false << "/Old/Pics/a.jpg" << "gone"
                                           << "Unable to open file (/Old/Pics/a.jpg [mapped to /Volumes/New/a.jpg]), gone";
    // A path that no mapping covers and no bookmark serves gets no suffix.
    QTest::newRow("sandboxed, no bookmark") << true << false << "/Else/b.jpg" << ""
                                            << "Unable to open file (/Else/b.jpg)";
}

void CCmnAccessiblePathTest::errorDetails()
{
    QFETCH(bool, sandboxed);
    QFETCH(bool, refused);
    QFETCH(QString, path);
    QFETCH(QString, extra);
    QFETCH(QString, details);

    AddGlobalMapping(QStringLiteral("/Old/Pics"), QStringLiteral("/Volumes/New"));
    // A sandbox exists only for the sandboxed rows; QScopedPointer holds null for the others and
    // ends the sandbox when the row finishes.
    QScopedPointer<CTestSandbox> sandbox(sandboxed ? new CTestSandbox : nullptr);
    if (sandbox) {
        // The bookmark is made after the sandbox starts and before the path is built, so the
        // constructor can find it.
        QCOMPARE(CmnCreateSecurityScopedBookmark(QStringLiteral("/Volumes/New/a.jpg")), QString());
        if (refused)
            sandbox->refused.insert(QStringLiteral("/Volumes/New/a.jpg"));
    }
    const CCmnAccessiblePath accessible(path);
    QCOMPARE(accessible.ErrorDetails(QStringLiteral("Unable to open file"), extra), details);
}

void CCmnAccessiblePathTest::errorDetailsOfAnEmptyPath()
{
    CTestSandbox sandbox;
    const CCmnAccessiblePath accessible{QString()};
    QVERIFY(accessible.MappedPath().isEmpty());
    QVERIFY(!accessible.Bookmark());
    // An empty path gives only the message, with no parentheses and no extra text.
    QCOMPARE(accessible.ErrorDetails(QStringLiteral("Unable to open file"), QStringLiteral("x")),
             QStringLiteral("Unable to open file"));
}

VORLIN_TEST_MAIN(CCmnAccessiblePathTest)
#include "CmnAccessiblePathTest.moc"
