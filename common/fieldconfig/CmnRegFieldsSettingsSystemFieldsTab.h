#pragma once

#include "common/fieldconfig/CmnRegFieldsSettingsTab.h"

class CCmnRegFieldsSettingsSystemFieldsCtrl;

// The "System Fields" tab: the relation and detail system fields under the names
// the register gives them, in one list sorted by name. Edit opens the field
// configuration dialog with the name fixed; nothing can be added, deleted or
// renamed.
class CCmnRegFieldsSettingsSystemFieldsTab : public CCmnRegFieldsSettingsTab
{
    Q_OBJECT
public:
    CCmnRegFieldsSettingsSystemFieldsTab(const QString& printedItemsWord, const QString& recordWord,
                                         const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                         const QSharedPointer<CCmnReg>& reg, QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsSystemFieldsTab() override;

    void CreateContents() override;
    // Save writes every listed field's record back by its id and marks every derived
    // order and layout stale. Never refuses.
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnRegFieldsSettingsSystemFieldsCtrl* FieldsCtrl() const { return m_fieldsCtrl; }

private:
    CCmnRegFieldsSettingsSystemFieldsCtrl* m_fieldsCtrl = nullptr;
};
