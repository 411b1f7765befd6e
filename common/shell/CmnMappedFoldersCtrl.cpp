/*
 * Sets up the generic sorted named-items control for folder mappings, with its captions, its Add,
 * Delete and Edit commands, and renamed remove and edit buttons. Its two overrides supply the
 * mapping dialog and fill it before each run.
 */
#include "common/shell/CmnMappedFoldersCtrl.h"

#include <QCoreApplication>

#include "common/shell/CmnMappedFolderDialog.h"

namespace
{
// Translates under the control's context, so these strings share that class's translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CCmnMappedFoldersCtrl", text);
}

CCmnNamedItemsButtonTexts ButtonCaptions()
{
    CCmnNamedItemsButtonTexts captions;
    captions.remove = Tr("Discard");
    captions.edit = Tr("Update");
    return captions;
}
}

CCmnMappedFoldersCtrl::CCmnMappedFoldersCtrl(QObject* host)
    : TCmnNamedItemsSortedListCtrl<QString>(host, Tr("Folder Mapping"), Tr("Folder Mappings"), Tr("NAME"),
                                            Flag_Add | Flag_Delete | Flag_Edit, -1, ButtonCaptions())
{
}

CCmnGetStringDialog* CCmnMappedFoldersCtrl::CreateDialog(QString* value, QWidget* parent)
{
    // The value is the destination string, which the control owns and the dialog writes on accept.
    return new CCmnMappedFolderDialog(value, parent);
}

void CCmnMappedFoldersCtrl::PrepareDialog(CCmnGetStringDialog* dialog, const QString& name, const QString&, bool fNew)
{
    // The dialog asks for the source folder under its own "From:" label.
    dialog->m_prompt = QCoreApplication::translate("CCmnMappedFolderDialog", "From:");
    // When editing, the source box starts with the entry's name; the prompt argument is ignored.
    if (!fNew)
        dialog->m_value = name;
}
