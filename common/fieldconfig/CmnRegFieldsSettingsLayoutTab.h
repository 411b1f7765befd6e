#pragma once

#include <QHash>
#include <QList>

#include "common/fieldconfig/CmnRegFieldsSettingsTab.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"

class CCmnCheckBox;
class CCmnGroupBox;
class CCmnPushButton;
class QLayout;

// What the two layout tabs of the field settings share: whether a window lays its
// fields out by itself, and the manual layout as a list of fields in their order, each
// beginning a new column or not, with the current field's group box, Test and Reset
// beside the list. In automatic mode the list, its buttons, the group box and Reset
// are disabled; Test stays available. The column choice belongs to the field, not to
// its row: it moves with it.
//
// A tab gives its explanation and the caption of its column box, may add controls of
// its own for the current field, and reads and writes its own part of the settings.
class CCmnRegFieldsSettingsLayoutTab : public CCmnRegFieldsSettingsTab
{
    Q_OBJECT
public:
    using CCmnRegFieldsSettingsTab::CCmnRegFieldsSettingsTab;
    ~CCmnRegFieldsSettingsLayoutTab() override;

    // Load brings the manual layout up to date with the fields and lists it; save
    // stores the list as the manual layout.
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
    // The tab's own save, then the window shown with those settings.
    void Slot_clicked_Test();
    // Empties the manual layout, so that the settings lay out every field afresh, and
    // shows the result; the automatic choice stays as the settings hold it.
    void Slot_clicked_Reset();

protected:
    // Builds the tab from top to bottom: the explanation, the automatic box, the list
    // with the current field's group box (the column box above the tab's own
    // controls, if any), Test and Reset beside it.
    void CreateLayoutContents(const QString& explanationText, const QString& newColumnCaption,
                              QLayout* currentFieldControls);
    // The field id of the current row; false without one.
    bool CurrentFieldId(int& id) const;

    // The tab's part of the settings.
    virtual bool AutomaticLayout() const = 0;
    virtual void SetAutomaticLayout(bool fAutomatic) = 0;
    // Brings the manual layout up to date, fills the tab's own tables from it and
    // appends each field's name and id to the list; the column table is filled here.
    virtual void LoadManualLayout(TCmnNamedItemsUnsortedList<int>& list) = 0;
    // Stores the fields in this order with their choices, and marks the layout stale.
    virtual void SaveManualLayout(const QList<int>& fieldIds) = 0;
    // Empties the manual layout and marks it stale.
    virtual void ClearManualLayout() = 0;
    // Anything shown before the test; then the window itself.
    virtual void PrepareTest() {}
    virtual void RunTest() = 0;
    // The current field's group box title, and the tab's own controls for it.
    virtual QString CurrentFieldTitle(const QString& fieldName) const = 0;
    virtual void RefreshCurrentFieldControls(int fieldId) { Q_UNUSED(fieldId); }

    CCmnCheckBox* m_automaticCheck = nullptr;
    TCmnNamedItemsUnsortedListCtrl<int>* m_listCtrl = nullptr;
    CCmnCheckBox* m_newColumnCheck = nullptr;
    CCmnGroupBox* m_currentFieldGroup = nullptr;
    CCmnPushButton* m_testButton = nullptr;
    CCmnPushButton* m_resetButton = nullptr;
    QHash<int, bool> m_newColumns;

private:
    void UpdateEnabling();
    void RefreshCurrentField();
};
