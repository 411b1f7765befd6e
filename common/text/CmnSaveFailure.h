#pragma once

#include <QSaveFile>
#include <QString>

// What the user is told when a file cannot be written: the user's own file, named
// as the user knows it (never a temporary beside it), and why in words the user can
// act on: the disk is full, the folder cannot be written to, the file is read-only,
// a folder has the file's name.

// The reason as the end of a sentence that begins "... because ", from the system's
// error number of the step that failed (0 when it is not known) and the system's
// own text, which is used when the number says nothing more useful.
QString CmnSaveFailureCause(int systemError, const QString& systemText);
// The reason for a file that is marked read-only.
QString CmnSaveFailureReadOnlyCause();
// The reason when the name the user chose is a folder's.
QString CmnSaveFailureFolderCause();
// The reason when something the save could not remove (a folder, say) stands under a
// name the save must use beside the file: the temporary file (fBackup false), which
// the new content is written to first, or the backup, which keeps the old content
// until the new one is in place. It names that folder or file so that the user can
// move it out of the way.
QString CmnSaveFailureInTheWayCause(const QString& path, bool fBackup);
// True when a file stands under the name: a save that fails can tell the user it is
// unchanged. A folder under the name is no such file.
bool CmnSaveTargetExists(const QString& path);
// "The file '<path>' could not be saved because <cause>.", followed, when the file
// was there before, by a paragraph saying that it has not been changed. Plain text.
QString CmnSaveFailureMessage(const QString& path, const QString& cause, bool fExisted);
// True when the file exists and is marked read-only: its owner may not write it,
// or the user may not (the superuser writes any file; the mark still stands). A file
// on a disk that cannot be written to is not marked by that.
bool CmnIsReadOnlyFile(const QString& path);
// Why a save under the path cannot begin, found before anything is written: a folder
// has the name, the disk the file goes on cannot be written to, or the file is marked
// read-only (in that order: the first is what the user must change). Empty when
// nothing of these stands in the way.
QString CmnSaveBlockedCause(const QString& path);

// A file written whole before it replaces the one under its name (QSaveFile) that
// remembers the system's error number of the first step that failed: opening, a
// write or the commit. A file marked read-only is not replaced, nor written on a disk
// that cannot be written to, nor put in the place of a folder.
class CCmnSaveFile : public QSaveFile
{
public:
    explicit CCmnSaveFile(const QString& name);
    // Opens for writing; false when something blocks the save (CmnSaveBlockedCause)
    // or the file cannot be created.
    bool Open();
    bool Commit();
    // Whether a file (not a folder) was under the name when this one was made.
    bool Existed() const { return m_fExisted; }
    // Why the file could not be written, for CmnSaveFailureMessage.
    QString FailureCause() const;

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    void Record();

    int m_code = 0;
    QString m_blocked;
    bool m_fExisted = false;
};
