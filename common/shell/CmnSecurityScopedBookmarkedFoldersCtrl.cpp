/*
 * Supplies the accessible-folders list control: a sorted named-items list whose entries are folder
 * paths with an int item, offering Add and a Delete button captioned "Discard". Adding runs the
 * folder chooser instead of a name dialog, and when sandboxed creates the folder's bookmark before
 * the path is returned.
 */
#include "common/shell/CmnSecurityScopedBookmarkedFoldersCtrl.h"

#include <QCoreApplication>
#include <QDir>

#include "common/shell/CmnFolderChooser.h"
#include "common/text/CmnSandbox.h"
#include "common/text/CmnSecurityScopedBookmarks.h"
#include "common/widgets/CmnMessageBox.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CCmnSecurityScopedBookmarkedFoldersCtrl", text);
}

// Only the remove caption is replaced; the other captions keep the defaults of a fresh
// CCmnNamedItemsButtonTexts.
CCmnNamedItemsButtonTexts ButtonCaptions()
{
    CCmnNamedItemsButtonTexts captions;
    captions.remove = Tr("Discard");
    return captions;
}
}

CCmnSecurityScopedBookmarkedFoldersCtrl::CCmnSecurityScopedBookmarkedFoldersCtrl(QObject* host)
    : TCmnNamedItemsSortedListCtrl<int>(host, Tr("Accessible Folder"), Tr("Accessible Folders"), Tr("NAME"),
                                        Flag_Add | Flag_Delete, -1, ButtonCaptions())
{
}

bool CCmnSecurityScopedBookmarkedFoldersCtrl::ProvideNewName(QString& name, int*, QWidget*)
{
    const QString caption = Tr("Add Accessible Folder");
    // The host need not be a widget, in which case the chooser and the warning get a null parent;
    // the parent argument is not used.
    QWidget* parent = qobject_cast<QWidget*>(Host());
    const QString folder = CmnGetExistingDirectory(parent, caption, QString());
    name.clear();
    if (folder.isEmpty())
        return true;
    if (CmnIsSandboxed())
    {
        const QString error = CmnCreateSecurityScopedBookmark(folder);
        // A failed bookmark only warns: the folder is still returned and added to the list.
        if (!error.isEmpty())
            CmnMessageBoxOk(QMessageBox::Warning, parent, caption, error);
    }
    name = QDir::toNativeSeparators(folder);
    return true;
}
