#pragma once

#include "common/widgets/CmnNamedItemsListCtrl.h"

// The list of folder mappings with "Add", "Discard" and "Update": an entry's name
// is its source folder and its item the destination folder. Entries are edited in
// a CCmnMappedFolderDialog; double-clicking one updates it.
class CCmnMappedFoldersCtrl : public TCmnNamedItemsSortedListCtrl<QString>
{
public:
    explicit CCmnMappedFoldersCtrl(QObject* host);

    CCmnGetStringDialog* CreateDialog(QString* value, QWidget* parent) override;
    void PrepareDialog(CCmnGetStringDialog* dialog, const QString& name, const QString& prompt, bool fNew) override;
};
