/*
 * Gives user fields their ids as the list control loads and adds them, and opens the field
 * configuration dialog for Add and Edit. OnItemsSet runs after a list is loaded and raises the
 * next id. OnItemAdded stamps each new item with that id and moves it on by one.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsCtrl.h"

#include <QCoreApplication>

#include <limits>

#include "common/fieldconfig/CmnRegFieldConfDialog.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegFieldsSettingsUserFieldsCtrl", text);
}

// The id stops at the int maximum instead of wrapping to a negative value, which the tabs would
// read as a system field.
int After(int id)
{
    return id < std::numeric_limits<int>::max() ? id + 1 : id;
}
}

CCmnRegFieldsSettingsUserFieldsCtrl::CCmnRegFieldsSettingsUserFieldsCtrl(
    QObject* host, const CCmnRegFieldContextCatalogue* catalogue, const QString& recordWord,
    const QString& recordsWord, int maxFields)
    : TCmnNamedItemsSortedListCtrl<CCmnRegUserField>(
          host, Tr("Field"), Tr("Fields"), Tr("Name"),
          Flag_PromptIsLabel | Flag_Add | Flag_Delete | Flag_Rename | Flag_Edit, maxFields)
    , m_catalogue(catalogue)
    , m_recordWord(recordWord)
    , m_recordsWord(recordsWord)
{
    SetDeleteWarning(Tr("Deleting this field will permanently delete ALL data stored in this field, in every record."));
    // New items start with id -1 until OnItemAdded gives them a real one.
    m_list.DefaultItem().nId = -1;
}

void CCmnRegFieldsSettingsUserFieldsCtrl::OnItemsSet()
{
    // Example: loaded ids 3 and 7 give 8. A first free id of 10 raises that to 10, and a counter
    // already at 12 from earlier adds keeps 12.
    int highest = 0;
    for (const auto& item : m_list.Items())
        highest = qMax(highest, item.second.nId);
    // Never lower than an id already handed out: a field added and deleted while the
    // control lives may still be named in the layouts of the settings being edited.
    m_nNextId = qMax(qMax(After(highest), m_nFirstFreeId), m_nNextId);
}

void CCmnRegFieldsSettingsUserFieldsCtrl::OnItemAdded(int index)
{
    if (!m_list.IsValidIndex(index))
        return;
    // The new item's id comes from the counter, which then moves past it.
    m_list.ValueAt(index).nId = m_nNextId;
    m_nNextId = After(m_nNextId);
}

CCmnGetStringDialog* CCmnRegFieldsSettingsUserFieldsCtrl::CreateDialog(CCmnRegUserField* value, QWidget* parent)
{
    // The dialog edits the item's conf and contexts in place through the pointers passed to it.
    return new CCmnRegFieldConfDialog(0, &value->conf, &value->contexts, m_catalogue, m_recordWord, m_recordsWord,
                                      parent);
}

void CCmnRegFieldsSettingsUserFieldsCtrl::PrepareDialog(CCmnGetStringDialog* dialog, const QString& name,
                                                        const QString& prompt, bool fNew)
{
    TCmnNamedItemsSortedListCtrl<CCmnRegUserField>::PrepareDialog(dialog, fNew ? QString() : name, prompt, fNew);
}
