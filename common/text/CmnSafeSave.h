#pragma once

#include <QString>
#include <functional>

class QFile;
class QIODevice;

// Saving over a data file so that a complete file stays under its path whatever
// happens: the program killed, the disk full, a rename refused.
//
//   1. The new content goes into the temporary file (path + "_1"), which is flushed
//      to the disk (fsync) and closed; a stale temporary from an earlier failure is
//      removed first.
//   2. When a file exists under the path, its content is kept as the backup
//      (path + "_2") by a hard link, or by a copy where links are not possible; a
//      stale backup is replaced.
//   3. One atomic rename puts the temporary in place of the file.
//   4. The backup is removed.
//
// When step 1, 2 or 3 fails, the previous content is still under the path, the
// temporary is removed and the save has failed; the error names the file under the
// path and the cause in plain words (CmnSaveFailureMessage). Nothing is written
// when a folder has the name, the disk cannot be written to or the file is marked
// read-only (CmnSaveBlockedCause). Failing to remove the backup after a good save is
// only a warning.

// The file-system steps, replaceable so that tests can make one of them fail.
// Each returns an empty text on success, else the system's reason, with errno set
// to the system's error number of the failure.
class CCmnSafeSaveFileSystem
{
public:
    virtual ~CCmnSafeSaveFileSystem();
    // Writes the file's buffers and makes the operating system put them on the disk.
    virtual QString Sync(QFile& file);
    // A second name for an existing file.
    virtual QString Link(const QString& existing, const QString& newName);
    // Copies the content into a new file and puts it on the disk.
    virtual QString Copy(const QString& from, const QString& to);
    // Renames from to to in one step, replacing a file under to.
    virtual QString Replace(const QString& from, const QString& to);
    virtual QString Remove(const QString& path);

    static CCmnSafeSaveFileSystem& Instance();
    // Installs another implementation (not owned); nullptr restores the real one.
    static void Install(CCmnSafeSaveFileSystem* fileSystem);
};

struct CCmnSafeSaveResult
{
    // Empty when the new content is under the path.
    QString error;
    // Something to tell the user after a good save (the backup could not be removed).
    QString warning;
};

// Writes the complete new content to the open device; returns an empty text on
// success, else the error to show. It is given the open temporary file.
using CmnSafeSaveWriter = std::function<QString(QIODevice& device)>;

QString CmnSafeSaveTemporaryName(const QString& path);
QString CmnSafeSaveBackupName(const QString& path);

// Saves through the temporary and the backup as described above. The path goes
// through the folder mappings and keeps sandbox access open while the files are
// written.
CCmnSafeSaveResult CmnSafeSave(const QString& path, const CmnSafeSaveWriter& writer);
