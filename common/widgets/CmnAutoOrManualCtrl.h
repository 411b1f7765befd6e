#pragma once

#include <QList>
#include <QString>

#include "common/widgets/CmnCtrl.h"
#include "common/widgets/CmnLayout.h"

class CCmnDataExchange;
class CCmnGroupBox;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLayout;

// One widget (or, when the widget is null, layout) of a control's grid.
struct CCmnGridLayoutItem
{
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int alignment = 0;
};

// The result of CCmnAutoOrManualCtrl::CreateContents: exactly one is set, the
// box with flag 4, else the layout. The host puts it into its own grid.
struct CCmnAutoOrManualContents
{
    CCmnGroupBox* box = nullptr;
    CCmnGridLayoutEx* layout = nullptr;
};

// A composite control whose first row offers an automatic value (a check box, or
// an "Automatic"/"Custom" radio pair) and whose further rows are the widgets of a
// subclass that edit a custom value. While the automatic value applies, the custom
// widgets show it and are greyed out. Every box-property editor derives from it.
//
// Protocol: the subclass creates its widgets, then its own CreateContents keeps a
// pointer to the bound value and a copy of the automatic value and calls the base
// CreateContents with its grid items. Its DataExchange override loads the
// automatic value (when automatic and the choice is live) or the bound value into
// its widgets, or saves the widgets into the bound value, and ends with the base
// version. The host then calls SetAutomatic with the initial state and SetReady
// just before the first load, and reads IsAutomatic back after acceptance.
class CCmnAutoOrManualCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    enum EFlags
    {
        Flag_Radio = 1,    // radio pair
        Flag_CheckBox = 2, // check box
        Flag_GroupBox = 4, // inside a group box titled with the name; short captions
    };

    explicit CCmnAutoOrManualCtrl(QObject* host);

    // Gives the automatic button and the custom radio the key + "Automatic".
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) override;
    // On load, with the slots blocked and the choice live: shows the automatic
    // flag and updates the enabled states. On save nothing. True.
    virtual bool DataExchange(CCmnDataExchange& context);
    virtual void SetReady();
    // Greys out every custom widget while the choice is live and automatic;
    // otherwise asks IsCustomWidgetEnabled for each.
    virtual void UpdateEnabledState();
    virtual bool IsCustomWidgetEnabled(QWidget* widget);

    CCmnAutoOrManualContents CreateContents(const QString& name, int flags,
                                            const QList<CCmnLayoutItem>& automaticRowItems,
                                            const QList<CCmnGridLayoutItem>& customItems);

    // Switches between the automatic and the custom value; see the protocol.
    void SetAutomatic(bool fAutomatic);

    bool IsAutomatic() const { return m_fAutomatic; }
    bool IsReady() const { return m_fReady; }
    // True while SetAutomatic moves the values for a switch: a save then only
    // keeps what the user typed and is no time to refuse it.
    bool IsSwitching() const { return m_fSwitching; }
    // Flag 1 or 2: the automatic choice is offered.
    bool IsChoiceLive() const { return (m_nFlags & (Flag_Radio | Flag_CheckBox)) != 0; }
    int Flags() const { return m_nFlags; }
    const QList<QWidget*>& CustomWidgets() const { return m_customWidgets; }
    QAbstractButton* AutomaticButton() const { return m_automaticButton; }
    QAbstractButton* CustomRadio() const { return m_customRadio; }

public slots:
    void Slot_Automatic_Clicked(bool fChecked);
    // Kept for a group box that switches the automatic value; nothing in the kit
    // creates one.
    void Slot_GroupBox_Clicked(bool fChecked);

private:
    bool m_fAutomatic = true;
    bool m_fReady = false;
    bool m_fSwitching = false;
    QList<QWidget*> m_customWidgets;
    int m_nFlags = 0;
    QGroupBox* m_groupBox = nullptr;
    QAbstractButton* m_automaticButton = nullptr;
    QAbstractButton* m_customRadio = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
};
