#pragma once

#include <QSaveFile>
#include <QString>

// What the user is told when a file cannot be written: the user's own file, named
// as the user knows it (never a temporary beside it), and why in words the user can
// act on: the disk is full, the folder cannot be written to, the file is read-only.

// The reason as the end of a sentence that begins "... because ", from the system's
// error number of the step that failed (0 when it is not known) and the system's
// own text, which is used when the number says nothing more useful.
QString CmnSaveFailureCause(int systemError, const QString& systemText);
// The reason for a file that is marked read-only.
QString CmnSaveFailureReadOnlyCause();
// The reason when something the save could not remove (a folder, say) stands under a
// name the save must use beside the file: the temporary file (fBackup false), which
// the new content is written to first, or the backup, which keeps the old content
// until the new one is in place. It names that folder or file so that the user can
// move it out of the way.
QString CmnSaveFailureInTheWayCause(const QString& path, bool fBackup);
// "The file '<path>' could not be saved because <cause>.", followed, when the file
// was there before, by a paragraph saying that it has not been changed. Plain text.
QString CmnSaveFailureMessage(const QString& path, const QString& cause, bool fExisted);
// True when the file exists and is marked read-only: its owner may not write it,
// or the user may not (the superuser writes any file; the mark still stands).
bool CmnIsReadOnlyFile(const QString& path);

// A file written whole before it replaces the one under its name (QSaveFile) that
// remembers the system's error number of the first step that failed: opening, a
// write or the commit. A file marked read-only is not replaced.
class CCmnSaveFile : public QSaveFile
{
public:
    explicit CCmnSaveFile(const QString& name);
    // Opens for writing; false when the file is read-only or cannot be created.
    bool Open();
    bool Commit();
    // Whether a file was under the name when this one was made.
    bool Existed() const { return m_fExisted; }
    // Why the file could not be written, for CmnSaveFailureMessage.
    QString FailureCause() const;

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    void Record();

    int m_code = 0;
    bool m_fReadOnly = false;
    bool m_fExisted = false;
};
