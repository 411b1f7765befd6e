#pragma once

#include <QHash>

#include "common/fieldconfig/CmnRegFieldsSettingsTab.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"

class CCmnCheckBox;
class CCmnGroupBox;
class CCmnLineEdit;
class CCmnPushButton;

// The "Details Window Layout" tab: whether the record details window lays its fields
// out by itself, and the manual layout: the order of the fields, where a column
// begins and where a tab begins under which name. Test shows the window with the
// layout being edited on a blank record; Reset lays every field out afresh.
//
// The column and tab choices belong to the field, not to its row: they move with it.
class CCmnRegFieldsSettingsRecordDetailsLayoutTab : public CCmnRegFieldsSettingsTab
{
    Q_OBJECT
public:
    // The id under which the test's notice can be silenced.
    static constexpr int TestNoticeMessageId = 104;

    CCmnRegFieldsSettingsRecordDetailsLayoutTab(const QString& printedItemsWord, const QString& recordWord,
                                                const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                                const QSharedPointer<CCmnReg>& reg, QWidget* parent = nullptr);
    ~CCmnRegFieldsSettingsRecordDetailsLayoutTab() override;

    void CreateContents() override;
    // Load brings the manual layout up to date with the fields and lists it; save
    // stores the list as the manual layout, tab names without surrounding blanks.
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnCheckBox* AutomaticCheckBox() const { return m_automaticCheck; }
    TCmnNamedItemsUnsortedListCtrl<int>* ListCtrl() const { return m_listCtrl; }
    CCmnCheckBox* NewColumnCheckBox() const { return m_newColumnCheck; }
    CCmnLineEdit* TabNameEdit() const { return m_tabNameEdit; }
    CCmnGroupBox* CurrentFieldGroupBox() const { return m_currentFieldGroup; }
    CCmnPushButton* TestButton() const { return m_testButton; }
    CCmnPushButton* ResetButton() const { return m_resetButton; }

public slots:
    void Slot_clicked_Automatic();
    void Slot_currentRowChanged_ListWidget(int nRow);
    void Slot_stateChanged_ManualCurrentItem_NewColumn(int nState);
    void Slot_textChanged_ManualCurrentItem_TabName(const QString& text);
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
    CCmnLineEdit* m_tabNameEdit = nullptr;
    CCmnGroupBox* m_currentFieldGroup = nullptr;
    CCmnPushButton* m_testButton = nullptr;
    CCmnPushButton* m_resetButton = nullptr;
    QHash<int, bool> m_newColumns;
    QHash<int, QString> m_tabNames;
};
