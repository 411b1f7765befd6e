#pragma once

#include <QString>

#include "common/register/CmnRegUserField.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"

class CCmnRegFieldContextCatalogue;

// The list of the user fields of a data file on the "User Fields" tab: the fields
// by name, with Add, Delete, Rename and Edit; Add and Edit open the field
// configuration dialog. Names are unique (case-sensitive) and may not be one of the
// names in the internal-names table, which the tab fills with the system fields'
// names.
//
// Every added field gets a new id. Ids are never handed out twice: not those of
// fields deleted while the control lives, and not those the data file still refers
// to (the owner passes the register's first free id before it loads the list).
class CCmnRegFieldsSettingsUserFieldsCtrl : public TCmnNamedItemsSortedListCtrl<CCmnRegUserField>
{
public:
    // The catalogue is not owned and must outlive the control.
    CCmnRegFieldsSettingsUserFieldsCtrl(QObject* host, const CCmnRegFieldContextCatalogue* catalogue,
                                        const QString& recordWord, const QString& recordsWord, int maxFields);

    // The lowest id a new field may get: the owner passes the register's
    // CCmnReg::NextUnusedUserFieldId, so that no value, layout or order left in the
    // file is taken over by a new field. Takes effect at the next SetItems.
    void SetFirstFreeId(int id) { m_nFirstFreeId = id; }
    // The id the next added field receives.
    int NextId() const { return m_nNextId; }

    void OnItemsSet() override;
    void OnItemAdded(int index) override;
    CCmnGetStringDialog* CreateDialog(CCmnRegUserField* value, QWidget* parent) override;
    // A new field starts without a name.
    void PrepareDialog(CCmnGetStringDialog* dialog, const QString& name, const QString& prompt, bool fNew) override;

private:
    const CCmnRegFieldContextCatalogue* m_catalogue;
    QString m_recordWord;
    QString m_recordsWord;
    int m_nNextId = 1;
    int m_nFirstFreeId = 1;
};
