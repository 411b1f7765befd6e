/*
 * Lists the files under a folder while keeping the window responsive and honouring a cancel, and
 * offers to open a file just created. The listing has two steps: CmnCollectFilesRecursively walks
 * the folders depth first and collects full paths, then CmnListFilesRecursively cuts the folder
 * off the front of each path.
 */
#include "common/widgets/CmnFileFunctionsUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnProgressDialog.h"

void CmnOfferToOpenCreatedFile(QWidget* parent, const QString& path, int dontAskId, const QPoint& position)
{
    // A missing file is never offered, so the box never proposes to open nothing.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    CCmnMessageBoxParams params;
    params.position = position;
    params.messageId = dontAskId;
    const QString title = CmnAppDescriptor()->ApplicationName();
    const QString text = QCoreApplication::translate("CmnFileFunctions", "Would you like to view the file you just created?");
    // An id below 1 gives a plain Yes/No box; an id of 1 or more gives a Yes/No/Cancel box under
    // that id. Only Yes opens the file.
    const QMessageBox::StandardButton answer =
        dontAskId < 1 ? CmnMessageBoxYesNo(QMessageBox::Question, true, parent, title, text, &params)
                      : CmnMessageBoxYesNoCancel(QMessageBox::Question, 1, parent, title, text, &params);
    // Where no viewer is set up, the user is told which file it was.
    if (answer == QMessageBox::Yes)
        CmnOpenFileInteractive(parent, path);
}

QStringList CmnListFilesRecursively(const QString& folder, CCmnProgressDialog* progress)
{
    QStringList files;
    CmnCollectFilesRecursively(QDir(folder), files, progress);
    if (folder.isEmpty())
        return files;
    // A path is cut only where the folder is followed by "/". For example, folder "/data" turns
    // "/data/a/b.txt" into "/a/b.txt".
    for (QString& file : files)
        if (file.size() > folder.size() && file.startsWith(folder) && file.at(folder.size()) == QLatin1Char('/'))
            file.remove(0, folder.size());
    return files;
}

bool CmnCollectFilesRecursively(const QDir& folder, QStringList& files, CCmnProgressDialog* progress)
{
    // Long listings keep the window responsive, and the cancel button reachable.
    QCoreApplication::processEvents();
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries)
    {
        // Symbolic links are skipped, so a link pointing back up the tree cannot make the walk
        // endless.
        if (entry.isSymLink())
            continue;
        const QString path = folder.path() + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
        {
            // A cancel found deeper down stops every level above at once.
            if (!CmnCollectFilesRecursively(QDir(path), files, progress))
                return false;
        }
        else
        {
            files.append(path);
        }
    }
    // The cancel is checked once per folder, after that folder's entries. Files appended so far
    // stay in the list.
    return !(progress && progress->Cancelled());
}
