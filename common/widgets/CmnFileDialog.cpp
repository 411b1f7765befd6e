#include "common/widgets/CmnFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QStringList>

#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnToolkitDialogFit.h"

namespace
{
// Whether the file's own name lacks an extension (the folders above it may have dots).
bool HasNoExtension(const QString& path)
{
    const QFileInfo info(path);
    return !info.fileName().isEmpty() && !info.fileName().contains(QLatin1Char('.')) && !info.isDir();
}

// The extension of a filter's first "*.ext" pattern, empty when it has none.
QString FilterExtension(const QString& filter)
{
    const int open = filter.lastIndexOf(QLatin1Char('('));
    QString patterns = open >= 0 ? filter.mid(open + 1) : filter;
    const int close = patterns.indexOf(QLatin1Char(')'));
    if (close >= 0)
        patterns.truncate(close);
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QString extension = pattern.mid(2);
        if (pattern.startsWith(QLatin1String("*.")) && !extension.isEmpty() && !extension.contains(QLatin1Char('*')))
            return extension;
    }
    return QString();
}

// The toolkit's dialog gives a name the default suffix only when the whole path has
// no dot, so "pedigree" typed in "Dogs.2024" stayed without one. Here the suffix is
// added whenever the file's own name has none, before the dialog's own checks, so that
// the question about replacing a file is asked about the file really written. The
// suffix follows the type the user chose.
class CSaveFileDialog : public QFileDialog
{
public:
    CSaveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
        : QFileDialog(parent, caption, folder, filter)
    {
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& chosen) {
            const QString extension = FilterExtension(chosen);
            if (!defaultSuffix().isEmpty() && !extension.isEmpty())
                setDefaultSuffix(extension);
        });
    }

    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit && acceptMode() == AcceptSave && !edit->text().isEmpty())
        {
            DropFileSelectedWhileTyping();
            const QStringList chosen = selectedFiles();
            const QString named = chosen.size() == 1 ? WithDefaultSuffix(chosen.first()) : QString();
            if (!named.isEmpty() && named != chosen.first())
                edit->setText(named);
        }
        QFileDialog::accept();
    }

    // The name with the dialog's extension added when the file's own name has none.
    QString WithDefaultSuffix(const QString& path) const
    {
        if (defaultSuffix().isEmpty() || !HasNoExtension(path))
            return path;
        return path + QLatin1Char('.') + defaultSuffix();
    }

private:
    // While a name is typed the toolkit selects the file of that name with the
    // extension of the type then chosen, and a selected file wins over the name box:
    // "herd" typed, then CSV chosen, would still ask about and write "herd.txt". A
    // file clicked in the list puts its name in the box, so the box always holds the
    // name the user last gave; only a selected folder is left to be opened.
    void DropFileSelectedWhileTyping()
    {
        auto* list = findChild<QListView*>(QStringLiteral("listView"));
        const QStringList chosen = selectedFiles();
        if (list && list->selectionModel() && list->selectionModel()->hasSelection() && chosen.size() == 1
            && !QFileInfo(chosen.first()).isDir())
            list->selectionModel()->clearSelection();
    }
};

QString RunFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                      QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode,
                      const QString& defaultSuffix = QString())
{
    CSaveFileDialog dialog(parent, caption, folder, filter);
    dialog.setDefaultSuffix(defaultSuffix);
    // A platform dialog asks about replacing the name as typed, and the toolkit
    // adds the suffix only after it closed: "x" would silently replace "x.pdf".
    // The toolkit's own dialog adds the suffix before it asks.
    // Then it is a dialog of the toolkit's own, which it opens at a size of its own
    // that cuts its folder list short with larger text: it opens as the page setup does.
    if (acceptMode == QFileDialog::AcceptSave && !defaultSuffix.isEmpty())
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        CmnFitToolkitDialog(&dialog);
    }
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    // The first filter is the one offered, as with the static functions.
    const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    if (CmnExecDialog(&dialog) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return QString();
    // Whatever way the name came, it leaves with the extension the dialog stands for.
    return acceptMode == QFileDialog::AcceptSave ? dialog.WithDefaultSuffix(chosen.first()) : chosen.first();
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
