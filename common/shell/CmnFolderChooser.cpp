/*
 * Asks for an existing folder through a folder-only QFileDialog run by CmnExecDialog; cancelling,
 * or an accepted dialog with no selection, gives an empty string.
 */
#include "common/shell/CmnFolderChooser.h"

#include <QFileDialog>
#include <QStringList>

#include "common/widgets/CmnDialogRunner.h"

QString CmnGetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (CmnExecDialog(&dialog) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
