#pragma once

#include "common/widgets/CmnTab.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnPushButton;
class CCmnSystemSettings;
class QGridLayout;

// The "System" page of the preferences over the common system settings: the
// date-entry pattern, the measurement unit and a button that forgets every
// remembered answer of the message boxes. It edits the dialog's copy; nothing is
// global before the dialog is accepted.
class CCmnSystemSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    // The settings belong to the caller.
    CCmnSystemSettingsTab(CCmnSystemSettings* settings, QWidget* parent = nullptr);

    // The page's rows from row on; row is left past them, so that a subclass can
    // add its own rows below.
    void AddRows(QGridLayout* grid, int& row);
    void CreateContents() override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnComboBox* DateFormatComboBox() const { return m_dateFormatCombo; }
    CCmnComboBox* UnitComboBox() const { return m_unitCombo; }
    CCmnPushButton* ResetButton() const { return m_resetButton; }

public slots:
    void Slot_clicked_ResetMessagePrompts(bool fChecked);

protected:
    CCmnSystemSettings* m_settings;
    CCmnLabel* m_dateFormatLabel = nullptr;
    CCmnComboBox* m_dateFormatCombo = nullptr;
    CCmnPushButton* m_resetButton = nullptr;
    CCmnLabel* m_unitLabel = nullptr;
    CCmnComboBox* m_unitCombo = nullptr;
};
