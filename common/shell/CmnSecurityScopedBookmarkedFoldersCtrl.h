#pragma once

#include "common/widgets/CmnNamedItemsListCtrl.h"

// The list of accessible folders with "Add" and "Discard": an entry's name is the
// folder (native separators), its item carries nothing. Add runs the system's
// folder chooser and, sandboxed, makes the folder's bookmark at once.
class CCmnSecurityScopedBookmarkedFoldersCtrl : public TCmnNamedItemsSortedListCtrl<int>
{
public:
    explicit CCmnSecurityScopedBookmarkedFoldersCtrl(QObject* host);

    // Always true, so that no name dialog runs; the name is empty when the user
    // cancelled the chooser.
    bool ProvideNewName(QString& name, int* value, QWidget* parent) override;
};
