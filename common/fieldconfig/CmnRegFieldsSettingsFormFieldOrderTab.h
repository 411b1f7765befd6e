#pragma once

#include "common/fieldconfig/CmnRegFieldsSettingsTab.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"

// The "Form Field Order" tab: the order in which the system and user fields are
// printed on a chart, changed with Up and Down. The record windows have their own
// layouts; their automatic layouts take the fields in this order.
class CCmnRegFieldsSettingsFormFieldOrderTab : public CCmnRegFieldsSettingsTab
{
    Q_OBJECT
public:
    CCmnRegFieldsSettingsFormFieldOrderTab(const QString& printedItemsWord, const QString& recordWord,
                                           const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                           const QSharedPointer<CCmnReg>& reg, QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsFormFieldOrderTab() override;

    void CreateContents() override;
    // Load lists the settings' field order, brought up to date with the fields; save
    // stores the order of the list. Never refuses.
    bool DataExchange(CCmnDataExchange& context) override;

    TCmnNamedItemsUnsortedListCtrl<int>* ListCtrl() const { return m_listCtrl; }

private:
    TCmnNamedItemsUnsortedListCtrl<int>* m_listCtrl = nullptr;
};
