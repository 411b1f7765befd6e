#pragma once

#include <QString>

#include "common/widgets/CmnPanel.h"

class CCmnCheckBox;
class CCmnGroupBox;
class CCmnRadioButton;
class QButtonGroup;
class QLayout;

// A panel that lets the user choose between automatic settings and custom ones:
// an optional explanation, the choice (a "Customize" check box, a checkable group
// box, or an "Automatic"/"Custom" radio pair) and a group box holding the
// subclass's custom-settings layout, whose widgets are greyed out while the
// automatic settings apply. The panel edits one flag of its owner: true means
// automatic.
class CCmnAutomaticOrCustomPanel : public CCmnPanel
{
    Q_OBJECT
public:
    enum EFlags
    {
        Flag_GroupBox = 1, // the choice is a checkable group box
        Flag_Radio = 4,    // the choice is a radio pair; the custom caption reads "Custom"
    };

    CCmnAutomaticOrCustomPanel(int flags, bool* boundAutomatic, QBoxLayout* boxLayout, QObject* parent = nullptr);

    // Builds the widgets around the custom layout; called once by the subclass
    // after it has built that layout (and set the explanation text, if any).
    void CreateContents(QLayout* customLayout);

    // The check state of the custom radio, else of the check box, else of the
    // checkable group box.
    bool IsCustom() const;
    void SetCustom(bool fCustom);

    // Saves the negation of the shown custom state into the bound flag, or shows
    // the bound flag. A subclass moves its own values first and calls this last.
    bool DataExchange(CCmnDataExchange& context) override;
    // Enables or disables every widget of the custom layout, nested layouts
    // included. An override calls this version first.
    virtual void EnableCustomControls(bool fEnable);
    // Called after the user changed the choice; nothing here.
    virtual void OnCustomChanged(bool fCustom);

    int Flags() const { return m_nFlags; }
    bool IsCustomShown() const { return m_fCustom; }
    CCmnCheckBox* CheckBox() const { return m_checkBox; }
    CCmnGroupBox* GroupBox() const { return m_groupBox; }
    CCmnRadioButton* AutomaticRadio() const { return m_automaticRadio; }
    CCmnRadioButton* CustomRadio() const { return m_customRadio; }
    QLayout* CustomLayout() const { return m_customLayout; }

    QString m_automaticCaption;
    QString m_customCaption;
    // Set by subclasses before CreateContents; wrapped in "<p>" unless it starts so.
    QString m_explanationText;

public slots:
    void Slot_toggled_CustomOrAutomatic(bool fChecked);

private:
    int m_nFlags;
    bool* m_pfAutomatic;
    bool m_fCustom = false;
    CCmnCheckBox* m_checkBox = nullptr;
    CCmnGroupBox* m_groupBox = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    CCmnRadioButton* m_automaticRadio = nullptr;
    CCmnRadioButton* m_customRadio = nullptr;
    QLayout* m_customLayout = nullptr;
};
