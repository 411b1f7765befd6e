#include "common/text/CmnSafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "common/text/CmnAccessiblePath.h"
#include "common/text/CmnSaveFailure.h"

namespace
{
CCmnSafeSaveFileSystem* g_installed = nullptr;

QString LastSystemError()
{
    return qt_error_string(errno);
}

// Puts the descriptor's data on the disk. On macOS fsync only reaches the drive's
// cache; F_FULLFSYNC asks the drive to write it out.
bool SyncDescriptor(int fd)
{
#if defined(Q_OS_MACOS)
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return true;
#endif
    return ::fsync(fd) == 0;
}

// Makes a rename in the folder durable. Some file systems cannot sync a folder;
// the rename itself has happened then, so a failure here is not reported.
void SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Present as a file, a folder or a symbolic link (also one that points nowhere).
bool Occupied(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The temporary file. It remembers the system's error number of the first write
// that failed, so that the user can be told why (a full disk, say).
class CSaveFile : public QFile
{
public:
    using QFile::QFile;
    int WriteErrorCode() const { return m_code; }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        errno = 0;
        const qint64 written = QFile::writeData(data, length);
        if (written < length && m_code == 0)
            m_code = errno != 0 ? errno : EIO;
        return written;
    }

private:
    int m_code = 0;
};

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The file a path names once its symbolic links are followed (also to a file not there
// yet). A file kept behind a link is saved where the link points: replacing the link
// itself would leave the linked file with the old content. A chain of links that
// never ends is left as it is.
QString FollowLinks(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
    {
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            return path;
        info.setFile(target);
    }
    return info.isSymLink() ? path : info.filePath();
}
}

CCmnSafeSaveFileSystem::~CCmnSafeSaveFileSystem() = default;

QString CCmnSafeSaveFileSystem::Sync(QFile& file)
{
    if (!file.flush())
        return file.errorString();
    if (!SyncDescriptor(file.handle()))
        return LastSystemError();
    return QString();
}

QString CCmnSafeSaveFileSystem::Link(const QString& existing, const QString& newName)
{
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) != 0)
        return LastSystemError();
    return QString();
}

QString CCmnSafeSaveFileSystem::Copy(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return target.errorString();
    QString reason;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;)
    {
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got < 0)
        {
            reason = source.errorString();
            break;
        }
        if (got == 0)
            break;
        if (target.write(buffer.constData(), got) != got)
        {
            reason = target.errorString();
            break;
        }
    }
    if (reason.isEmpty())
        reason = Sync(target);
    target.close();
    if (reason.isEmpty() && target.error() != QFileDevice::NoError)
        reason = target.errorString();
    if (!reason.isEmpty())
        target.remove();
    return reason;
}

QString CCmnSafeSaveFileSystem::Replace(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return LastSystemError();
    SyncFolderOf(to);
    return QString();
}

QString CCmnSafeSaveFileSystem::Remove(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        return file.errorString();
    return QString();
}

CCmnSafeSaveFileSystem& CCmnSafeSaveFileSystem::Instance()
{
    static CCmnSafeSaveFileSystem real;
    return g_installed ? *g_installed : real;
}

void CCmnSafeSaveFileSystem::Install(CCmnSafeSaveFileSystem* fileSystem)
{
    g_installed = fileSystem;
}

QString CmnSafeSaveTemporaryName(const QString& path)
{
    return path + QStringLiteral("_1");
}

QString CmnSafeSaveBackupName(const QString& path)
{
    return path + QStringLiteral("_2");
}

CCmnSafeSaveResult CmnSafeSave(const QString& path, const CmnSafeSaveWriter& writer)
{
    CCmnSafeSaveResult result;
    CCmnSafeSaveFileSystem& fileSystem = CCmnSafeSaveFileSystem::Instance();

    // Held until the end, so that sandbox access stays open for every step.
    const CCmnAccessiblePath accessible(path);
    const CCmnAccessiblePath accessibleTemporary(CmnSafeSaveTemporaryName(path));
    const QString target = FollowLinks(accessible.MappedPath());
    const QString temporary = CmnSafeSaveTemporaryName(target);
    const QString backup = CmnSafeSaveBackupName(target);
    const QFileInfo targetInfo(target);
    const bool existed = CmnSaveTargetExists(target);
    // Every failure names the user's file and why it failed, never the temporary.
    const auto fail = [&](const QString& cause) {
        result.error = CmnSaveFailureMessage(path, cause, existed);
        return result;
    };

    // A file marked read-only is not replaced behind its mark. A folder under the name
    // and a disk that cannot be written to are named as such before any step, whose
    // own failures would say less: linking a folder is refused as if the folder it is
    // in could not be written to, and a disk mounted read-only refuses every write.
    const QString blocked = CmnSaveBlockedCause(target);
    if (!blocked.isEmpty())
        return fail(blocked);

    // 1. The new content, complete and on the disk, under the temporary name. A stale
    //    temporary is removed rather than written through: it may be a link elsewhere.
    if (Occupied(temporary))
        fileSystem.Remove(temporary);
    CSaveFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    {
        const int openCode = errno;
        // What could not be removed (a folder of that name) is named, not "File exists".
        if (Occupied(temporary))
            return fail(CmnSaveFailureInTheWayCause(temporary, false));
        return fail(CmnSaveFailureCause(openCode, file.errorString()));
    }
    const QString error = writer(file);
    int code = file.WriteErrorCode();
    QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (error.isEmpty() && reason.isEmpty())
    {
        reason = fileSystem.Sync(file);
        if (!reason.isEmpty())
            code = errno;
    }
    if (error.isEmpty() && reason.isEmpty() && existed)
        file.setPermissions(targetInfo.permissions()); // the new file keeps who may read it
    file.close();
    if (error.isEmpty() && reason.isEmpty() && file.error() != QFileDevice::NoError)
    {
        code = file.WriteErrorCode();
        reason = file.errorString();
    }
    if (!error.isEmpty() || !reason.isEmpty())
    {
        fileSystem.Remove(temporary);
        // The file's own failure says why; a writer that failed on its own says what.
        return fail(code != 0 || error.isEmpty() ? CmnSaveFailureCause(code, reason) : CmnSaveFailureCause(0, error));
    }

    // 2. The previous content also under the backup name.
    if (existed)
    {
        if (Occupied(backup))
            fileSystem.Remove(backup);
        if (!fileSystem.Link(target, backup).isEmpty())
        {
            const QString copyReason = fileSystem.Copy(target, backup);
            if (!copyReason.isEmpty())
            {
                const int copyCode = errno;
                fileSystem.Remove(temporary);
                if (Occupied(backup))
                    return fail(CmnSaveFailureInTheWayCause(backup, true));
                return fail(CmnSaveFailureCause(copyCode, copyReason));
            }
        }
    }

    // 3. The new content under the path, in one step.
    const QString replaceReason = fileSystem.Replace(temporary, target);
    if (!replaceReason.isEmpty())
    {
        const int replaceCode = errno;
        fileSystem.Remove(temporary);
        // The backup is only dropped while the previous content is still in place.
        if (existed && QFileInfo::exists(target))
            fileSystem.Remove(backup);
        return fail(CmnSaveFailureCause(replaceCode, replaceReason));
    }

    // 4. The backup has served its purpose.
    if (existed && !fileSystem.Remove(backup).isEmpty())
        result.warning = QStringLiteral("Failed to delete file '%1'").arg(Native(backup));
    return result;
}
