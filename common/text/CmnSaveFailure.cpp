#include "common/text/CmnSaveFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnSaveFailure", text);
}

// Whether the disk (the mounted file system) that holds the file, or the folder a new
// file would go in, is mounted read-only.
bool IsOnReadOnlyDisk(const QFileInfo& info)
{
    const QString on = info.exists() ? info.filePath() : info.absolutePath();
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(on).constData(), &disk) != 0)
        return false;
    return (disk.f_flag & ST_RDONLY) != 0;
}
}

QString CmnSaveFailureCause(int systemError, const QString& systemText)
{
    switch (systemError)
    {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Tr("the disk is full");
    case EACCES:
    case EPERM:
        // Every step that can be refused this way creates or renames a file in the
        // folder: the file itself was checked before.
        return Tr("the folder it is in cannot be written to");
    case EROFS:
        return Tr("the disk it is on cannot be written to");
    case EISDIR:
        // Only the user's own name is opened or replaced as it is; the names beside
        // it are created anew, and a folder under one of them is in the way instead.
        return CmnSaveFailureFolderCause();
    case ENOENT:
    case ENOTDIR:
        return Tr("the folder it is in does not exist");
    case EFBIG:
        return Tr("the file would be larger than the disk allows");
    default:
        break;
    }
    if (systemText.isEmpty())
        return Tr("of an unknown error");
    return Tr("of an error (%1)").arg(systemText);
}

QString CmnSaveFailureReadOnlyCause()
{
    return Tr("the file is read-only");
}

QString CmnSaveFailureFolderCause()
{
    return Tr("a folder has that name");
}

QString CmnSaveFailureInTheWayCause(const QString& path, bool fBackup)
{
    const QString native = QDir::toNativeSeparators(path);
    const bool fFolder = QFileInfo(path).isDir();
    const QString what = fFolder ? Tr("the folder '%1' is in the way").arg(native)
                                 : Tr("the file '%1' is in the way and cannot be removed").arg(native);
    const QString why = fBackup ? Tr("saving keeps the previous file under that name until the new one is in place")
                                : Tr("saving writes the new file under that name first");
    const QString remedy = fFolder ? Tr("Move or rename that folder, then save again")
                                   : Tr("Move or rename that file, then save again");
    return what + QStringLiteral(": ") + why + QStringLiteral(". ") + remedy;
}

QString CmnSaveFailureMessage(const QString& path, const QString& cause, bool fExisted)
{
    QString text = Tr("The file '%1' could not be saved because %2.").arg(QDir::toNativeSeparators(path), cause);
    if (fExisted)
        text += QStringLiteral("\n\n") + Tr("The file on the disk has not been changed.");
    return text;
}

bool CmnSaveTargetExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool CmnIsReadOnlyFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    if (!(info.permissions() & QFileDevice::WriteOwner))
        return true;
    // The system's answer also counts the group, others and access lists, and an
    // unchangeable file. A disk mounted read-only gives the same answer for every file
    // on it, which marks none of them.
    errno = 0;
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno != EROFS;
}

QString CmnSaveBlockedCause(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return CmnSaveFailureFolderCause();
    // Before the mark: on such a disk no file can be written, marked or not, and the
    // mark cannot even be taken off.
    if (IsOnReadOnlyDisk(info))
        return CmnSaveFailureCause(EROFS, QString());
    if (CmnIsReadOnlyFile(path))
        return CmnSaveFailureReadOnlyCause();
    return QString();
}

CCmnSaveFile::CCmnSaveFile(const QString& name)
    : QSaveFile(name)
    , m_fExisted(CmnSaveTargetExists(name))
{
}

bool CCmnSaveFile::Open()
{
    m_blocked = CmnSaveBlockedCause(fileName());
    if (!m_blocked.isEmpty())
        return false;
    errno = 0;
    if (open(QIODevice::WriteOnly))
        return true;
    Record();
    return false;
}

bool CCmnSaveFile::Commit()
{
    errno = 0;
    if (commit())
        return true;
    Record();
    return false;
}

QString CCmnSaveFile::FailureCause() const
{
    if (!m_blocked.isEmpty())
        return m_blocked;
    return CmnSaveFailureCause(m_code, errorString());
}

qint64 CCmnSaveFile::writeData(const char* data, qint64 length)
{
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, length);
    if (written < length)
        Record();
    return written;
}

void CCmnSaveFile::Record()
{
    if (m_code == 0)
        m_code = errno != 0 ? errno : EIO;
}
