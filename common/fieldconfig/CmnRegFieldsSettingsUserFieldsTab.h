#pragma once

#include "common/fieldconfig/CmnRegFieldsSettingsTab.h"

class CCmnRegFieldsSettingsUserFieldsCtrl;

// The "User Fields" tab: the user-defined fields of the data file, with Add,
// Delete, Rename and Edit. A user field may take no name of a system field, in any
// letter case; the note with the refusal says how to free a name the terminology
// gives.
class CCmnRegFieldsSettingsUserFieldsTab : public CCmnRegFieldsSettingsTab
{
    Q_OBJECT
public:
    CCmnRegFieldsSettingsUserFieldsTab(const QString& printedItemsWord, const QString& recordWord,
                                       const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                       const QSharedPointer<CCmnReg>& reg, int maxUserFields,
                                       QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsUserFieldsTab() override;

    void CreateContents() override;
    // Load lists the settings' user fields; save puts the list back and marks every
    // derived order and layout stale. Never refuses: names are checked as they are
    // entered.
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnRegFieldsSettingsUserFieldsCtrl* FieldsCtrl() const { return m_fieldsCtrl; }

private:
    void FillInternalNames();

    int m_nMaxUserFields;
    CCmnRegFieldsSettingsUserFieldsCtrl* m_fieldsCtrl = nullptr;
};
