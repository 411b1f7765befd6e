#include "common/widgets/CmnFileDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "common/widgets/CmnDialogRunner.h"

namespace
{
QString RunFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                      QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode,
                      const QString& defaultSuffix = QString())
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setDefaultSuffix(defaultSuffix);
    // A platform dialog asks about replacing the name as typed, and the toolkit
    // adds the suffix only after it closed: "x" would silently replace "x.pdf".
    // The toolkit's own dialog adds the suffix before it asks.
    if (acceptMode == QFileDialog::AcceptSave && !defaultSuffix.isEmpty())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    // The first filter is the one offered, as with the static functions.
    const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    if (CmnExecDialog(&dialog) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
}

QString CmnGetOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return RunFileDialog(parent, caption, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString CmnGetSaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                           const QString& defaultSuffix)
{
    return RunFileDialog(parent, caption, folder, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile,
                         defaultSuffix);
}
