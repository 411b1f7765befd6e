// Safe saving: whatever step fails, a complete file stays under the path.
#include "support/VorlinTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include "common/text/CmnSafeSave.h"

namespace
{
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open>");
    return file.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

CmnSafeSaveWriter Writing(const QByteArray& bytes)
{
    return [bytes](QIODevice& device) {
        return device.write(bytes) == bytes.size() ? QString() : QStringLiteral("Write error");
    };
}

// Makes one named step fail with the given system error, and records which steps ran.
class CFailingFileSystem : public CCmnSafeSaveFileSystem
{
public:
    explicit CFailingFileSystem(const QStringList& failing, int code = EIO) : m_failing(failing), m_code(code)
    {
        Install(this);
    }
    ~CFailingFileSystem() override { Install(nullptr); }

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

    QStringList ran;

private:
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

private:
    QString Leftovers() const;
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

void CCmnSafeSaveTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("pedigree.vor"));
}

// The names in the folder besides the data file, sorted.
QString CCmnSafeSaveTest::Leftovers() const
{
    QStringList names = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    names.removeAll(QStringLiteral("pedigree.vor"));
    names.sort();
    return names.join(QLatin1Char(','));
}

void CCmnSafeSaveTest::newFile()
{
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
    CFailingFileSystem fileSystem({});
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new content"));
    QCOMPARE(result.error, QString());
    QCOMPARE(result.warning, QString());
    QCOMPARE(ReadAll(m_path), QByteArray("new content"));
    QCOMPARE(Leftovers(), QString());
    QCOMPARE(fileSystem.ran, (QStringList{QStringLiteral("Sync"), QStringLiteral("Link"), QStringLiteral("Replace"),
                                          QStringLiteral("RemoveBackup")}));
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
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
    if (linkedTemporary)
    {
        QVERIFY(WriteAll(other, "not ours"));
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
    QTest::newRow("link, copy instead") << QStringList{QStringLiteral("Link")} << int(EXDEV) << true << QString()
                                        << QString() << QByteArray("new");
    QTest::newRow("link and copy, disk full") << QStringList{QStringLiteral("Link"), QStringLiteral("Copy")}
                                              << int(ENOSPC) << true << full + unchanged << QString()
                                              << QByteArray("old");
    QTest::newRow("rename refused") << QStringList{QStringLiteral("Replace")} << int(EACCES) << true
                                    << folder + unchanged << QString() << QByteArray("old");
    QTest::newRow("rename refused, no file") << QStringList{QStringLiteral("Replace")} << int(EPERM) << false
                                             << folder << QString() << QByteArray("<cannot open>");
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
    CFailingFileSystem fileSystem(failing, code);
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    const QString native = QDir::toNativeSeparators(m_path);
    QCOMPARE(result.error, error.isEmpty() ? QString() : error.arg(native));
    QCOMPARE(result.warning, warning.isEmpty() ? QString() : warning.arg(native));
    // The file under the path always opens: the previous content after a failure.
    QCOMPARE(ReadAll(m_path), content);
    QCOMPARE(Leftovers(), warning.isEmpty() ? QString() : QStringLiteral("pedigree.vor_2"));
}

// A file marked read-only is not replaced, also by a user who could write it.
void CCmnSafeSaveTest::readOnlyFile()
{
    QVERIFY(WriteAll(m_path, "old"));
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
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
    const QByteArray old(100000, 'o');
    QVERIFY(WriteAll(m_path, old));
    const QByteArray big(4 * 1024 * 1024, 'n');

    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 512 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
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
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The superuser writes into read-only folders; an immutable folder stops it too.
    bool immutable = false;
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
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user can write into a read-only folder");
        }
    }

    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));

#ifdef Q_OS_LINUX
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
    QVERIFY(QFile::link(pointsTo, m_path));

    const CCmnSafeSaveResult result = CmnSafeSave(m_path, Writing("new"));
    QCOMPARE(result.error, QString());
    QVERIFY(QFileInfo(m_path).isSymLink());
    QCOMPARE(QFileInfo(m_path).symLinkTarget(), pointsTo);
    QVERIFY(!QFileInfo(real).isSymLink());
    QCOMPARE(ReadAll(real), QByteArray("new"));
    QCOMPARE(Leftovers(), QString());
    QStringList there = QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    there.sort();
    QCOMPARE(there, chain ? QStringList({QStringLiteral("herd.vor"), QStringLiteral("latest.vor")})
                          : QStringList({QStringLiteral("herd.vor")}));
}

VORLIN_TEST_MAIN(CCmnSafeSaveTest)
#include "CmnSafeSaveTest.moc"
