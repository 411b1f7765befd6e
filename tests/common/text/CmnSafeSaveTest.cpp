// Safe saving: whatever step fails, a complete file stays under the path.
#include "support/VorlinTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

#include "common/text/CmnSafeSave.h"
#include "common/text/CmnSaveFailure.h"

namespace
{
// Returns the marker "<cannot open>" instead of empty bytes, so comparisons can tell a missing
// file from an empty one.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open>");
    return file.readAll();
}

// True only when the file opened and every byte was written.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An empty QString from the writer means success; a short write turns into the text "Write error",
// which ends up in the user's message.
CmnSafeSaveWriter Writing(const QByteArray& bytes)
{
    return [bytes](QIODevice& device) {
        return device.write(bytes) == bytes.size() ? QString() : QStringLiteral("Write error");
    };
}

// Saves the bytes under the path as a data file is saved ("data") or as a chart or
// printout is ("output"); returns the message the user would be shown, empty when the
// file was written. The writer may change the disk before the content goes out.
QString SaveAs(const QString& kind, const QString& path, const QByteArray& bytes,
               const std::function<void()>& whileWriting = {})
{
    // The "data" kind goes through CmnSafeSave, with the hook run inside the writer before the
    // bytes go out.
    if (kind == QLatin1String("data"))
    {
        return CmnSafeSave(path, [&](QIODevice& device) {
                   if (whileWriting)
                       whileWriting();
                   return device.write(bytes) == bytes.size() ? QString() : QStringLiteral("Write error");
               })
            .error;
    }
    // The other kinds use CCmnSaveFile: Open, then the hook, then write and Commit. Any failing
    // step falls through to the message below.
    CCmnSaveFile file(path);
    if (file.Open())
    {
        if (whileWriting)
            whileWriting();
        if (file.write(bytes) == bytes.size() && file.Commit())
            return QString();
    }
    // The cause is read before cancelWriting is called. Existed decides whether
    // CmnSaveFailureMessage adds the line saying the file on the disk is unchanged.
    const QString cause = file.FailureCause();
    file.cancelWriting();
    return CmnSaveFailureMessage(path, cause, file.Existed());
}

// Makes one named step fail with the given system error, and records which steps ran.
class CFailingFileSystem : public CCmnSafeSaveFileSystem
{
public:
    // The constructor installs this object as the file-system hook and the destructor uninstalls
    // it. The fake therefore acts only while a test's local instance lives, so two instances must
    // not overlap.
    explicit CFailingFileSystem(const QStringList& failing, int code = EIO) : m_failing(failing), m_code(code)
    {
        Install(this);
    }
    ~CFailingFileSystem() override { Install(nullptr); }

    // Every override goes through Step: the step name is recorded, then the step either fails or
    // is passed to the base class.
    QString Sync(QFile& file) override { return Step(QStringLiteral("Sync"), [&] { return CCmnSafeSaveFileSystem::Sync(file); }); }
    QString Link(const QString& a, const QString& b) override
    {
        return Step(QStringLiteral("Link"), [&] { return CCmnSafeSaveFileSystem::Link(a, b); });
    }
    QString Copy(const QString& a, const QString& b) override
    {
        return Step(QStringLiteral("Copy"), [&] { return CCmnSafeSaveFileSystem::Copy(a, b); });
    }
    QString Replace(const QString& a, const QString& b) override
    {
        return Step(QStringLiteral("Replace"), [&] { return CCmnSafeSaveFileSystem::Replace(a, b); });
    }
    QString Remove(const QString& path) override
    {
        // Only the removal of the backup is made to fail, so that clean-up still works.
        if (path.endsWith(QLatin1String("_2")))
            return Step(QStringLiteral("RemoveBackup"), [&] { return CCmnSafeSaveFileSystem::Remove(path); });
        return CCmnSafeSaveFileSystem::Remove(path);
    }

    // The steps in the order they were called, including any that were made to fail. newFile and
    // overExistingFile compare this list.
    QStringList ran;

private:
    // A failing step sets errno to the chosen code before returning, so the save maps that number
    // to a cause. Its non-empty text shows up where no cause is known, as in "of an error
    // (injected failure)".
    template <typename F>
    QString Step(const QString& name, F real)
    {
        ran.append(name);
        if (m_failing.contains(name))
        {
            errno = m_code;
            return QStringLiteral("injected failure");
        }
        return real();
    }
    QStringList m_failing;
    int m_code;
};
}

// init gives each test function, and each data row, a fresh temporary folder. m_path names
// "pedigree.vor" inside it.
class CCmnSafeSaveTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void newFile();
    void overExistingFile();
    void staleLeftovers_data();
    void staleLeftovers();
    void writerFails();
    void folderInTheWay_data();
    void folderInTheWay();
    void failingStep_data();
    void failingStep();
    void fullDisk();
    void readOnlyFolder();
    void readOnlyFile();
    void throughSymbolicLink_data();
    void throughSymbolicLink();
    void causeOfSystemError_data();
    void causeOfSystemError();
    void nameOfAFolder_data();
    void nameOfAFolder();
    void readOnlyDisk_data();
    void readOnlyDisk();

private:
    QString Leftovers() const;
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

// Resetting the pointer deletes the previous row's folder and everything left in it.
void CCmnSafeSaveTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("pedigree.vor"));
}

// The names in the folder besides the data file, sorted.
QString CCmnSafeSaveTest::Leftovers() const
{
    // QDir::System also lists broken symbolic links, so a dangling link left by a save would show
    // up here.
    QStringList names = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    names.removeAll(QStringLiteral("pedigree.vor"));
    names.sort();
    return names.join(QLatin1Char(','));
}

void CCmnSafeSaveTest::newFile()
{
    // With no failing steps the fake only records. For a new file only the temporary is synced and
    // then put in place.
    CFailingFileSystem fileSystem({});
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    QCOMPARE(result.error, QString());
    QCOMPARE(result.warning, QString());
    QCOMPARE(ReadAll(m_path), QByteArray("new"));
    QCOMPARE(Leftovers(), QString());
    // Nothing existed, so no backup was taken or removed.
    QCOMPARE(fileSystem.ran, (QStringList{QStringLiteral("Sync"), QStringLiteral("Replace")}));
}

void CCmnSafeSaveTest::overExistingFile()
{
    QVERIFY(WriteAll(m_path, "old"));
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The old file is owner-only. The steps run in this order: Sync the temporary, Link the old
    // file as a backup, Replace, then remove the backup.
    CFailingFileSystem fileSystem({});
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new content"));
    QCOMPARE(result.error, QString());
    QCOMPARE(result.warning, QString());
    QCOMPARE(ReadAll(m_path), QByteArray("new content"));
    QCOMPARE(Leftovers(), QString());
    QCOMPARE(fileSystem.ran, (QStringList{QStringLiteral("Sync"), QStringLiteral("Link"), QStringLiteral("Replace"),
                                          QStringLiteral("RemoveBackup")}));
    // After the replace, group and others still have no read access, as with the old file.
    QCOMPARE(QFile::permissions(m_path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

void CCmnSafeSaveTest::staleLeftovers_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<bool>("staleTemporary");
    QTest::addColumn<bool>("staleBackup");
    QTest::addColumn<bool>("linkedTemporary");
    QTest::newRow("stale temporary") << true << true << false << false;
    QTest::newRow("stale backup") << true << false << true << false;
    QTest::newRow("both") << true << true << true << false;
    QTest::newRow("both, no file") << false << true << true << false;
    QTest::newRow("temporary is a link to another file") << true << false << false << true;
}

// The temporary and backup names are the path plus "_1" and "_2". The stale files are made
// read-only, yet the save still has to get past them.
void CCmnSafeSaveTest::staleLeftovers()
{
    QFETCH(bool, existed);
    QFETCH(bool, staleTemporary);
    QFETCH(bool, staleBackup);
    QFETCH(bool, linkedTemporary);
    if (existed)
        QVERIFY(WriteAll(m_path, "old"));
    const QString temporary = CmnSafeSaveTemporaryName(m_path);
    const QString backup = CmnSafeSaveBackupName(m_path);
    QCOMPARE(temporary, m_path + QStringLiteral("_1"));
    QCOMPARE(backup, m_path + QStringLiteral("_2"));
    if (staleTemporary)
    {
        QVERIFY(WriteAll(temporary, "half written"));
        QVERIFY(QFile::setPermissions(temporary, QFileDevice::ReadOwner));
    }
    if (staleBackup)
    {
        QVERIFY(WriteAll(backup, "an older backup"));
        QVERIFY(QFile::setPermissions(backup, QFileDevice::ReadOwner));
    }
    // Created for every row; it is used only when the temporary is a link, to hold that link's
    // target.
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
    if (linkedTemporary)
    {
        QVERIFY(WriteAll(other, "not ours"));
        // The temporary's name is a link to a file in another folder. After the save that file
        // still reads "not ours", so the save did not write through the link.
        QVERIFY(QFile::link(other, temporary));
    }

    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    QCOMPARE(result.error, QString());
    QCOMPARE(ReadAll(m_path), QByteArray("new"));
    // Without a file under the path a stale backup may be the only copy: it stays.
    QCOMPARE(Leftovers(), existed ? QString() : QStringLiteral("pedigree.vor_2"));
    if (!existed)
        QCOMPARE(ReadAll(backup), QByteArray("an older backup"));
    if (linkedTemporary)
        QCOMPARE(ReadAll(other), QByteArray("not ours"));
}

void CCmnSafeSaveTest::writerFails()
{
    QVERIFY(WriteAll(m_path, "old"));
    // The writer writes some bytes and then reports failure. Its text appears in parentheses in
    // the message, the old file keeps its content and the temporary is removed.
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, [](QIODevice& device) {
        device.write("partial");
        return QStringLiteral("Write error");
    });
    QCOMPARE(result.error, QStringLiteral("The file '%1' could not be saved because of an error (Write error).\n\n"
                                          "The file on the disk has not been changed.")
                               .arg(QDir::toNativeSeparators(m_path)));
    QCOMPARE(ReadAll(m_path), QByteArray("old"));
    QCOMPARE(Leftovers(), QString());
}

// A folder under the name of the temporary or of the backup cannot be removed by the
// save: the user is told which folder is in the way, and nothing else changes.
void CCmnSafeSaveTest::folderInTheWay_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("why");
    const QString first = QStringLiteral("saving writes the new file under that name first");
    QTest::newRow("temporary") << true << QStringLiteral("_1") << first;
    QTest::newRow("temporary, no file yet") << false << QStringLiteral("_1") << first;
    QTest::newRow("backup") << true << QStringLiteral("_2")
                            << QStringLiteral("saving keeps the previous file under that name until the new one is "
                                              "in place");
}

// The folder holds a file, so a plain removal of a folder would fail. The folder stays as the only
// leftover, and the "unchanged" line is added only when a file was there before.
void CCmnSafeSaveTest::folderInTheWay()
{
    QFETCH(bool, existed);
    QFETCH(QString, suffix);
    QFETCH(QString, why);
    if (existed)
        QVERIFY(WriteAll(m_path, "old"));
    const QString folder = m_path + suffix;
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(WriteAll(folder + QStringLiteral("/inside.txt"), "the user's"));
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    QCOMPARE(result.error, QStringLiteral("The file '%1' could not be saved because the folder '%2' is in the way: %3. "
                                          "Move or rename that folder, then save again.%4")
                               .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(folder), why,
                                    existed ? QStringLiteral("\n\nThe file on the disk has not been changed.")
                                            : QString()));
    QCOMPARE(ReadAll(m_path), existed ? QByteArray("old") : QByteArray("<cannot open>"));
    QCOMPARE(ReadAll(folder + QStringLiteral("/inside.txt")), QByteArray("the user's"));
    QCOMPARE(Leftovers(), QStringLiteral("pedigree.vor") + suffix);
    // Once the folder is moved away the save goes through.
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(CmnSafeSave(m_path, Writing("new")).error, QString());
    QCOMPARE(ReadAll(m_path), QByteArray("new"));
}

// The messages are templates; failingStep fills %1 with the path in native separators.
void CCmnSafeSaveTest::failingStep_data()
{
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<int>("code"); // the system's error number of the failure
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QByteArray>("content");

    const QString unchanged = QStringLiteral("\n\nThe file on the disk has not been changed.");
    const QString full = QStringLiteral("The file '%1' could not be saved because the disk is full.");
    const QString folder = QStringLiteral("The file '%1' could not be saved because the folder it is in cannot be "
                                          "written to.");
    QTest::newRow("sync, disk full") << QStringList{QStringLiteral("Sync")} << int(ENOSPC) << true << full + unchanged
                                     << QString() << QByteArray("old");
    QTest::newRow("sync, disk full, no file") << QStringList{QStringLiteral("Sync")} << int(ENOSPC) << false << full
                                              << QString() << QByteArray("<cannot open>");
    QTest::newRow("sync, disk error") << QStringList{QStringLiteral("Sync")} << int(EIO) << true
                                      << QStringLiteral("The file '%1' could not be saved because of an error "
                                                        "(injected failure).")
                                             + unchanged
                                      << QString() << QByteArray("old");
    // EXDEV on Link (another device) makes the save copy the old file as the backup instead, and
    // the save succeeds.
    QTest::newRow("link, copy instead") << QStringList{QStringLiteral("Link")} << int(EXDEV) << true << QString()
                                        << QString() << QByteArray("new");
    // When both Link and Copy fail with ENOSPC the backup cannot be taken, so the save stops with
    // the disk-full message and the old content stays.
    QTest::newRow("link and copy, disk full") << QStringList{QStringLiteral("Link"), QStringLiteral("Copy")}
                                              << int(ENOSPC) << true << full + unchanged << QString()
                                              << QByteArray("old");
    QTest::newRow("rename refused") << QStringList{QStringLiteral("Replace")} << int(EACCES) << true
                                    << folder + unchanged << QString() << QByteArray("old");
    QTest::newRow("rename refused, no file") << QStringList{QStringLiteral("Replace")} << int(EPERM) << false
                                             << folder << QString() << QByteArray("<cannot open>");
    // A backup that cannot be removed does not fail the save: the new content is in place, the
    // user gets a warning, and "pedigree.vor_2" stays behind.
    QTest::newRow("removing the backup") << QStringList{QStringLiteral("RemoveBackup")} << int(EIO) << true
                                         << QString() << QStringLiteral("Failed to delete file '%1_2'")
                                         << QByteArray("new");
}

void CCmnSafeSaveTest::failingStep()
{
    QFETCH(QStringList, failing);
    QFETCH(int, code);
    QFETCH(bool, existed);
    QFETCH(QString, error);
    QFETCH(QString, warning);
    QFETCH(QByteArray, content);
    if (existed)
        QVERIFY(WriteAll(m_path, "old"));
    // Made after the old file is written, so its recorded steps belong only to the save under
    // test.
    CFailingFileSystem fileSystem(failing, code);
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    const QString native = QDir::toNativeSeparators(m_path);
    // A template is filled only when it is non-empty; an expected empty result stays an empty
    // QString.
    QCOMPARE(result.error, error.isEmpty() ? QString() : error.arg(native));
    QCOMPARE(result.warning, warning.isEmpty() ? QString() : warning.arg(native));
    // The file under the path always opens: the previous content after a failure.
    QCOMPARE(ReadAll(m_path), content);
    // A backup is left behind only in the row with a warning.
    QCOMPARE(Leftovers(), warning.isEmpty() ? QString() : QStringLiteral("pedigree.vor_2"));
}

// A file marked read-only is not replaced, also by a user who could write it.
void CCmnSafeSaveTest::readOnlyFile()
{
    QVERIFY(WriteAll(m_path, "old"));
    // Only read bits are set. The save refuses to replace the file even though the owner could
    // replace it through the folder.
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    // Write access is restored before the checks: a failed QCOMPARE returns at once and would skip
    // the restore.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(result.error, QStringLiteral("The file '%1' could not be saved because the file is read-only.\n\n"
                                          "The file on the disk has not been changed.")
                               .arg(QDir::toNativeSeparators(m_path)));
    QCOMPARE(ReadAll(m_path), QByteArray("old"));
    QCOMPARE(Leftovers(), QString());
}

// A disk that fills up while the file is written: the size limit of the process
// makes writes fail as a full disk does.
void CCmnSafeSaveTest::fullDisk()
{
    // The old file (100000 bytes) fits under the 512 KiB limit set below, while the new one (4
    // MiB) does not.
    const QByteArray old(100000, 'o');
    QVERIFY(WriteAll(m_path, old));
    const QByteArray big(4 * 1024 * 1024, 'n');

    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of the signal
    // ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so the saved limits can be set back afterwards.
    small.rlim_cur = 512 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limits and the handler are restored right after the save, before any check that could
    // return early.
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing(big));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(!result.error.isEmpty(), "a save that did not fit was reported as done");
    // The user's file is named with the cause (the size limit gives the system's
    // "file too large"); the temporary beside it is not.
    QCOMPARE(result.error, QStringLiteral("The file '%1' could not be saved because the file would be larger than "
                                          "the disk allows.\n\nThe file on the disk has not been changed.")
                               .arg(QDir::toNativeSeparators(m_path)));
    QCOMPARE(ReadAll(m_path), old);
    QCOMPARE(Leftovers(), QString());

    // With room again the same save goes through.
    QCOMPARE(CmnSafeSave(m_path, Writing(big)).error, QString());
    QCOMPARE(ReadAll(m_path), big);
}

void CCmnSafeSaveTest::readOnlyFolder()
{
    QVERIFY(WriteAll(m_path, "old"));
    const QString folder = m_dir->path();
    // Read and execute only: the file can still be opened, but no entry can be created or renamed
    // in the folder.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The superuser writes into read-only folders; an immutable folder stops it too.
    bool immutable = false;
    // If this probe succeeds, the user gets past folder permissions. The test then tries the
    // immutable flag through the file-system ioctl, and skips if that flag cannot be set.
    if (WriteAll(folder + QStringLiteral("/probe"), "x"))
    {
        QFile::remove(folder + QStringLiteral("/probe"));
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        {
            flags |= FS_IMMUTABLE_FL;
            immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
#endif
        if (!immutable)
        {
            // Write access is restored before skipping, so the temporary folder can be removed.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user can write into a read-only folder");
        }
    }

    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));

#ifdef Q_OS_LINUX
    // The immutable flag is cleared before the permissions are restored, because the folder's mode
    // cannot be changed while the flag is set.
    if (immutable)
    {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }
#endif
    // Done before the checks, so an early QCOMPARE return does not leave the folder locked.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(result.error, QStringLiteral("The file '%1' could not be saved because the folder it is in cannot be "
                                          "written to.\n\nThe file on the disk has not been changed.")
                               .arg(QDir::toNativeSeparators(m_path)));
    QCOMPARE(ReadAll(m_path), QByteArray("old"));
    QCOMPARE(Leftovers(), QString());
}

void CCmnSafeSaveTest::throughSymbolicLink_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("chain");
    QTest::newRow("link to a file") << true << false;
    QTest::newRow("link to a file not there yet") << false << false;
    QTest::newRow("link to a link to a file") << true << true;
}

// A data file kept elsewhere and opened through a link: the save reaches the linked
// file, and the link stays.
void CCmnSafeSaveTest::throughSymbolicLink()
{
    // "existing" says whether the link's target file exists before the save. "chain" adds a second
    // link between m_path and the file.
    QFETCH(bool, existing);
    QFETCH(bool, chain);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString real = elsewhere.filePath(QStringLiteral("herd.vor"));
    if (existing)
        QVERIFY(WriteAll(real, "old"));
    QString pointsTo = real;
    if (chain)
    {
        pointsTo = elsewhere.filePath(QStringLiteral("latest.vor"));
        QVERIFY(QFile::link(real, pointsTo));
    }
    // m_path itself is the link, so Leftovers sees neither the file nor anything else in this
    // folder.
    QVERIFY(QFile::link(pointsTo, m_path));

    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    QCOMPARE(result.error, QString());
    // The link is kept with its target unchanged, and the real file stays a regular file rather
    // than being replaced by a link.
    QVERIFY(QFileInfo(m_path).isSymLink());
    QCOMPARE(QFileInfo(m_path).symLinkTarget(), pointsTo);
    QVERIFY(!QFileInfo(real).isSymLink());
    QCOMPARE(ReadAll(real), QByteArray("new"));
    QCOMPARE(Leftovers(), QString());
    QStringList there = QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    there.sort();
    // No temporary or backup is left beside the real file either; in the chained row the middle
    // link is still there.
    QCOMPARE(there, chain ? QStringList({QStringLiteral("herd.vor"), QStringLiteral("latest.vor")})
                          : QStringList({QStringLiteral("herd.vor")}));
}

// What the user is told for the system's error number of the step that failed.
void CCmnSafeSaveTest::causeOfSystemError_data()
{
    // The system text is used only for error numbers without a cause of their own, as in the EIO
    // row. Code 0 with empty text gives the unknown-error cause.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<QString>("cause");
    const QString full = QStringLiteral("the disk is full");
    const QString folder = QStringLiteral("the folder it is in cannot be written to");
    const QString missing = QStringLiteral("the folder it is in does not exist");
    QTest::newRow("no room") << int(ENOSPC) << QStringLiteral("No space left on device") << full;
    QTest::newRow("quota") << int(EDQUOT) << QStringLiteral("Disk quota exceeded") << full;
    QTest::newRow("access refused") << int(EACCES) << QStringLiteral("Permission denied") << folder;
    QTest::newRow("not permitted") << int(EPERM) << QStringLiteral("Operation not permitted") << folder;
    QTest::newRow("read-only disk") << int(EROFS) << QStringLiteral("Read-only file system")
                                    << QStringLiteral("the disk it is on cannot be written to");
    QTest::newRow("a folder") << int(EISDIR) << QStringLiteral("Is a directory")
                              << QStringLiteral("a folder has that name");
    QTest::newRow("no folder") << int(ENOENT) << QStringLiteral("No such file or directory") << missing;
    QTest::newRow("a file where a folder is") << int(ENOTDIR) << QStringLiteral("Not a directory") << missing;
    QTest::newRow("too large") << int(EFBIG) << QStringLiteral("File too large")
                               << QStringLiteral("the file would be larger than the disk allows");
    QTest::newRow("other, with the system's words") << int(EIO) << QStringLiteral("Input/output error")
                                                    << QStringLiteral("of an error (Input/output error)");
    QTest::newRow("nothing known") << 0 << QString() << QStringLiteral("of an unknown error");
}

void CCmnSafeSaveTest::causeOfSystemError()
{
    QFETCH(int, code);
    QFETCH(QString, systemText);
    QFETCH(QString, cause);
    QCOMPARE(CmnSaveFailureCause(code, systemText), cause);
}

// A folder under the name the user chose: the message says so (not that the folder it
// is in cannot be written to), nothing is written, and the folder keeps what it holds.
// A folder is no file, so the message does not call it unchanged.
void CCmnSafeSaveTest::nameOfAFolder_data()
{
    QTest::addColumn<QString>("kind"); // "data": the data file's save; "output": a chart's
    QTest::addColumn<QString>("folder"); // "empty", "holding" a file, "link" to one, "late": made while writing
    for (const QString& kind : {QStringLiteral("data"), QStringLiteral("output")})
    {
        for (const QString& folder : {QStringLiteral("empty"), QStringLiteral("holding"), QStringLiteral("link"),
                                     QStringLiteral("late")})
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(folder)) << kind << folder;
    }
}

// For "link", m_path is a symbolic link to a folder elsewhere. Otherwise the folder is made under
// m_path itself.
void CCmnSafeSaveTest::nameOfAFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, folder);
    QTemporaryDir elsewhere;
    const QString real = folder == QLatin1String("link") ? elsewhere.filePath(QStringLiteral("herd")) : m_path;
    // QVERIFY inside the lambda returns only from the lambda. A failed mkdir is still recorded,
    // but the test goes on.
    const auto makeFolder = [&] {
        QVERIFY(QDir().mkdir(real));
        if (folder != QLatin1String("empty"))
            QVERIFY(WriteAll(real + QStringLiteral("/inside.txt"), "the user's"));
    };
    if (folder == QLatin1String("link"))
        QVERIFY(QFile::link(real, m_path));
    if (folder != QLatin1String("late"))
        makeFolder();

    // For "late" the folder appears from the writer's hook, after the save has begun, so the check
    // has to happen again at the end and not only before writing.
    const QString error =
        SaveAs(kind, m_path, "new", folder == QLatin1String("late") ? makeFolder : std::function<void()>());
    QCOMPARE(error, QStringLiteral("The file '%1' could not be saved because a folder has that name.")
                        .arg(QDir::toNativeSeparators(m_path)));
    QVERIFY(QFileInfo(real).isDir());
    QCOMPARE(QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             folder == QLatin1String("empty") ? QStringList() : QStringList{QStringLiteral("inside.txt")});
    if (folder != QLatin1String("empty"))
        QCOMPARE(ReadAll(real + QStringLiteral("/inside.txt")), QByteArray("the user's"));
    // Nothing is left in m_dir besides m_path, which is the folder itself or the link to it.
    QCOMPARE(Leftovers(), QString());
}

// A disk mounted read-only: whether the file is there or not, and also when it is
// marked read-only, the disk is named (its mark could not even be taken off there),
// and every file on it stays as it was. The disk is a small memory file system mounted
// by this program started again, in a mount namespace of its own, so that nothing is
// left mounted whatever happens.
void CCmnSafeSaveTest::readOnlyDisk_data()
{
    // "files" is a comma-separated list of names; a ":ro" suffix marks that file read-only. The
    // save always targets "herd.vor".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("files"); // the files on the disk before the save
    QTest::addColumn<bool>("existed");
    for (const QString& kind : {QStringLiteral("data"), QStringLiteral("output")})
    {
        QTest::addRow("%s, over a file", qPrintable(kind)) << kind << QStringLiteral("herd.vor") << true;
        QTest::addRow("%s, over a file marked read-only", qPrintable(kind))
            << kind << QStringLiteral("herd.vor:ro") << true;
        QTest::addRow("%s, new name", qPrintable(kind)) << kind << QStringLiteral("other.vor") << false;
    }
    // A temporary left over from an earlier save cannot be removed there either.
    QTest::newRow("data, new name, stale temporary") << QStringLiteral("data") << QStringLiteral("herd.vor_1")
                                                     << false;
}

void CCmnSafeSaveTest::readOnlyDisk()
{
    QFETCH(QString, kind);
    QFETCH(QString, files);
    QFETCH(bool, existed);
    // The mount point lies inside the per-test temporary folder, and the child mounts over it only
    // within its own namespace.
    const QString disk = m_dir->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    QProcess child;
    // "unshare --mount --map-root-user" runs this same executable as a mapped root user in a new
    // mount namespace. main sends the "--read-only-disk-child" arguments to ReadOnlyDiskChild.
    child.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--map-root-user"),
                                            QCoreApplication::applicationFilePath(),
                                            QStringLiteral("--read-only-disk-child"), disk, kind, files});
    // waitForStarted fails when the unshare program cannot be started.
    if (!child.waitForStarted())
        QSKIP("no read-only disk can be mounted here: unshare is not installed");
    QVERIFY(child.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QMap<QString, QString> told;
    // Each line is a key, a tab and a percent-encoded value. Lines without a tab after the first
    // character are ignored.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
    {
        const int tab = line.indexOf('\t');
        if (tab > 0)
            told.insert(QString::fromUtf8(line.left(tab)),
                        QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(tab + 1))));
    }
    // The child prints "mounted" only after both mounts succeed. Without it the environment does
    // not allow the mount, and the test skips with the child's standard error.
    if (!told.contains(QStringLiteral("mounted")))
        QSKIP(qPrintable(QStringLiteral("no read-only disk can be mounted here: %1").arg(errors.trimmed())));
    // The exit status is checked only after the skip, so a child that returned 2 after a failed
    // mount skips instead of failing.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(errors));

    // In the "new name" rows, "herd.vor" does not exist before the save, so no "unchanged" line is
    // expected.
    const QString path = disk + QStringLiteral("/herd.vor");
    QCOMPARE(told.value(QStringLiteral("error")),
             QStringLiteral("The file '%1' could not be saved because the disk it is on cannot be written to.%2")
                 .arg(QDir::toNativeSeparators(path),
                      existed ? QStringLiteral("\n\nThe file on the disk has not been changed.") : QString()));
    // What the child found on the disk after the save, file by file.
    QCOMPARE(told.value(QStringLiteral("after")), told.value(QStringLiteral("before")));
}

// Started again inside a mount namespace of its own: mounts a small memory file system
// on the folder, puts the files there ("name" with "old <name>" in it, ":ro" marks it
// read-only), mounts it read-only and saves "herd.vor" there as the kind says. It
// writes tab-separated lines: "mounted", "before" and "after" (the files and their
// content), and "error" (the message), values percent-encoded.
int ReadOnlyDiskChild(const QString& disk, const QString& kind, const QString& files)
{
    // A 1 MiB tmpfs is mounted on the folder, writable for now so the files can be put in place.
    const QByteArray mountPoint = QFile::encodeName(disk);
    if (::mount("vorlin-test", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
    {
        std::fprintf(stderr, "mount: %s\n", std::strerror(errno));
        // Exit code 2 means a mount step failed: "mounted" was never printed, so the parent skips.
        return 2;
    }
    for (const QString& entry : files.split(QLatin1Char(',')))
    {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        // Each file holds "old " and its name, so the "before" and "after" snapshots tell the
        // files apart.
        if (!WriteAll(disk + QLatin1Char('/') + name, "old " + name.toUtf8()))
            return 3;
        if (entry.endsWith(QLatin1String(":ro")))
            QFile::setPermissions(disk + QLatin1Char('/') + name, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }
    // A snapshot as "name=content;" for every entry, in entryList order. Comparing two snapshots
    // shows any file that was added, removed or changed.
    const auto state = [&] {
        QByteArray all;
        for (const QString& name : QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            all += name.toUtf8() + '=' + ReadAll(disk + QLatin1Char('/') + name) + ';';
        return all;
    };
    // Values are percent-encoded because messages contain "\n\n" and would otherwise break the
    // one-line-per-key format the parent splits on.
    const auto say = [](const char* key, const QByteArray& value) {
        std::printf("%s\t%s\n", key, value.toPercentEncoding().constData());
    };
    // The snapshot is taken before the remount. The remount with MS_REMOUNT | MS_RDONLY then makes
    // the whole disk read-only, files marked ":ro" included.
    const QByteArray before = state();
    if (::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    {
        std::fprintf(stderr, "mount read-only: %s\n", std::strerror(errno));
        return 2;
    }
    say("mounted", QByteArray());
    say("before", before);
    // The save runs with the disk already read-only. Its message, which is empty on success, is
    // sent as "error".
    say("error", SaveAs(kind, disk + QStringLiteral("/herd.vor"), "new").toUtf8());
    say("after", state());
    return 0;
}

int main(int argc, char* argv[])
{
    // Five arguments (program, flag, disk, kind and files) select the child role. It builds only a
    // QCoreApplication and never runs the test class.
    if (argc == 5 && qstrcmp(argv[1], "--read-only-disk-child") == 0)
    {
        QCoreApplication app(argc, argv);
        return ReadOnlyDiskChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                 QString::fromLocal8Bit(argv[4]));
    }
    // Any other command line prepares the test environment and runs CCmnSafeSaveTest.
    VorlinTest::PrepareEnvironment();
    QTEST_MAIN_IMPL(CCmnSafeSaveTest)
}
#include "CmnSafeSaveTest.moc"
