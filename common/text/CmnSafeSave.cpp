#include "common/text/CmnSafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "common/text/CmnAccessiblePath.h"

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
    const bool existed = targetInfo.exists();

    // 1. The new content, complete and on the disk, under the temporary name. A stale
    //    temporary is removed rather than written through: it may be a link elsewhere.
    if (Occupied(temporary))
        fileSystem.Remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    {
        result.error = accessibleTemporary.ErrorDetails(QStringLiteral("Cannot open file for writing"),
                                                        file.errorString());
        return result;
    }
    QString error = writer(file);
    if (error.isEmpty() && file.error() == QFileDevice::NoError && !fileSystem.Sync(file).isEmpty())
        error = QStringLiteral("Error writing %1").arg(Native(temporary));
    if (error.isEmpty() && existed)
        file.setPermissions(targetInfo.permissions()); // the new file keeps who may read it
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = QStringLiteral("Error writing file '%1', %2").arg(Native(temporary), file.errorString());
    if (!error.isEmpty())
    {
        fileSystem.Remove(temporary);
        result.error = error;
        return result;
    }

    // 2. The previous content also under the backup name.
    if (existed)
    {
        if (Occupied(backup))
            fileSystem.Remove(backup);
        if (!fileSystem.Link(target, backup).isEmpty() && !fileSystem.Copy(target, backup).isEmpty())
        {
            fileSystem.Remove(temporary);
            result.error = QStringLiteral("Failed to rename file '%1' as '%2'").arg(Native(target), Native(backup));
            return result;
        }
    }

    // 3. The new content under the path, in one step.
    if (!fileSystem.Replace(temporary, target).isEmpty())
    {
        fileSystem.Remove(temporary);
        // The backup is only dropped while the previous content is still in place.
        if (existed && QFileInfo::exists(target))
            fileSystem.Remove(backup);
        result.error = QStringLiteral("Failed to rename file '%1' as '%2'").arg(Native(temporary), Native(target));
        return result;
    }

    // 4. The backup has served its purpose.
    if (existed && !fileSystem.Remove(backup).isEmpty())
        result.warning = QStringLiteral("Failed to delete file '%1'").arg(Native(backup));
    return result;
}
