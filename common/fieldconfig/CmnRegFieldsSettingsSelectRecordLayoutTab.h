#pragma once

#include <QHash>

#include "common/fieldconfig/CmnRegFieldsSettingsTab.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"

class CCmnCheckBox;
class CCmnGroupBox;
class CCmnPushButton;

// The "Select Window Layout" tab: whether the "Key Fields" panel of the record select
// window arranges the key fields by itself, and the manual arrangement: their order
// and where a column begins. Test shows the select window as arranged; Reset
// arranges the key fields afresh.
//
// The column choice belongs to the field, not to its row: it moves with it.
class CCmnRegFieldsSettingsSelectRecordLayoutTab : public CCmnRegFieldsSettingsTab
{
    Q_OBJECT
public:
    CCmnRegFieldsSettingsSelectRecordLayoutTab(const QString& printedItemsWord, const QString& recordWord,
                                                const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                                const QSharedPointer<CCmnReg>& reg, QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsSelectRecordLayoutTab() override;

    void CreateContents() override;
    // Load brings the manual arrangement up to date with the key fields and lists it;
    // save stores the list as the manual arrangement.
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnCheckBox* AutomaticCheckBox() const { return m_automaticCheck; }
    TCmnNamedItemsUnsortedListCtrl<int>* ListCtrl() const { return m_listCtrl; }
    CCmnCheckBox* NewColumnCheckBox() const { return m_newColumnCheck; }
    CCmnGroupBox* CurrentFieldGroupBox() const { return m_currentFieldGroup; }
    CCmnPushButton* TestButton() const { return m_testButton; }
    CCmnPushButton* ResetButton() const { return m_resetButton; }

public slots:
    void Slot_clicked_Automatic();
    void Slot_currentRowChanged_ListWidget(int nRow);
    void Slot_stateChanged_ManualCurrentItem_NewColumn(int nState);
    void Slot_clicked_Test();
    void Slot_clicked_Reset();

private:
    void UpdateEnabling();
    void RefreshCurrentField();
    // The field id of the current row; false without one.
    bool CurrentFieldId(int& id) const;

    CCmnCheckBox* m_automaticCheck = nullptr;
    TCmnNamedItemsUnsortedListCtrl<int>* m_listCtrl = nullptr;
    CCmnCheckBox* m_newColumnCheck = nullptr;
    CCmnGroupBox* m_currentFieldGroup = nullptr;
    CCmnPushButton* m_testButton = nullptr;
    CCmnPushButton* m_resetButton = nullptr;
    QHash<int, bool> m_newColumns;
};
