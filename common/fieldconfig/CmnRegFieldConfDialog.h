#pragma once

#include <QMap>
#include <QString>

#include "common/register/CmnRegFieldType.h"
#include "common/widgets/CmnGetStringDialog.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnContentsScrollArea;
class CCmnGroupBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnRadioButton;
class CCmnRegFieldConf;
class CCmnRegFieldContextCatalogue;
class CCmnRegFieldContexts;
class CCmnRegFieldContextsCtrl;
class CCmnSpinBox;
class CCmnTextEdit;

// The dialog in which the user defines one field of the register: its name, its
// type, whether a value is required, whether it is a key field of the Select
// window, where the printed forms use it by default, and the display and edit
// settings of its type. The name is the string of the base dialog, so the caller
// sets it, its prompt and its validators there.
//
// The dialog writes straight into the configuration and contexts it is given when
// OK is pressed, step by step, so callers hand it working copies and keep them only
// when exec() returns QDialog::Accepted. The settings of every type are moved, not
// only those of the current one, so that changing a field's type and back loses
// nothing; only the current type's settings are checked.
class CCmnRegFieldConfDialog : public CCmnGetStringDialog
{
    Q_OBJECT
public:
    enum EMode
    {
        Mode_SystemField = 0x1, // the name is fixed and a note says why
        Mode_Inbuilt = 0x2,     // a relation field: no type, no edit settings
        Mode_FixedType = 0x4,   // the stored type is shown but cannot change
    };

    // The widgets of the dialog; a widget the mode does not build is null. Each type
    // has its own set, so that switching types never mixes their values.
    struct CNumberCtrls
    {
        CCmnSpinBox* precision = nullptr; // Number and Percentage
        CCmnLineEdit* suffix = nullptr;   // Integer and Number
        CCmnCheckBox* useSpinBox = nullptr;
        CCmnLineEdit* minimum = nullptr;
        CCmnLineEdit* maximum = nullptr;
        CCmnLineEdit* defaultValue = nullptr;
    };
    struct CControls
    {
        CCmnCheckBox* required = nullptr;
        CCmnCheckBox* keyField = nullptr;
        CCmnLabel* systemNote = nullptr;
        CCmnLabel* typeLabel = nullptr;
        CCmnComboBox* type = nullptr;
        CCmnRegFieldContextsCtrl* contexts = nullptr;

        CCmnCheckBox* wordWrap = nullptr;
        CCmnComboBox* textCase = nullptr;
        CCmnCheckBox* textLabelAbove = nullptr;
        CCmnCheckBox* privateList = nullptr;
        CCmnCheckBox* sharedList = nullptr;
        CCmnLineEdit* sharedListName = nullptr;
        CCmnLineEdit* textDefault = nullptr;
        CCmnSpinBox* textWidth = nullptr;

        CCmnLineEdit* falseLabel = nullptr;
        CCmnLineEdit* trueLabel = nullptr;
        CCmnCheckBox* useRadioButtons = nullptr;
        CCmnLabel* notGivenCaption = nullptr;
        CCmnLineEdit* notGivenLabel = nullptr;
        CCmnRadioButton* defaultTrue = nullptr;
        CCmnRadioButton* defaultFalse = nullptr;
        CCmnRadioButton* defaultNotGiven = nullptr;

        CCmnCheckBox* editableValues = nullptr;
        CCmnCheckBox* choiceLabelAbove = nullptr;
        TCmnNamedItemsUnsortedListCtrl<int>* choiceValues = nullptr;
        CCmnLabel* enumStyleLabel = nullptr;
        CCmnComboBox* enumStyle = nullptr;

        CNumberCtrls integer;
        CNumberCtrls number;
        CNumberCtrls percentage;

        CCmnLineEdit* dateDefault = nullptr;

        CCmnCheckBox* formatParagraphs = nullptr;
        CCmnComboBox* multilineCase = nullptr;
        CCmnCheckBox* multilineLabelAbove = nullptr;
        CCmnTextEdit* multilineDefault = nullptr;
        CCmnSpinBox* multilineWidth = nullptr;
        CCmnSpinBox* multilineLines = nullptr;
    };

    // The records are not owned and must outlive the dialog. The plural noun is
    // accepted for the callers' symmetry and not used.
    CCmnRegFieldConfDialog(int mode, CCmnRegFieldConf* conf, CCmnRegFieldContexts* contexts,
                           const CCmnRegFieldContextCatalogue* catalogue, const QString& recordNoun,
                           const QString& recordsNoun, QWidget* parent = nullptr);
    ~CCmnRegFieldConfDialog() override;

    bool DataExchange(CCmnDataExchange& context) override;

    // Shows the current type's group boxes and applies the enabling rules.
    void UpdateControls();
    // The type whose settings are shown: the stored one in the inbuilt and fixed-type
    // modes, else the type combo's.
    ECmnRegFieldType CurrentType() const;

    int Mode() const { return m_nMode; }
    const CControls& Controls() const { return m_ctrls; }
    // The "Display Settings" and "Edit Settings" boxes of a type; null when the type
    // has none (or, for edit boxes, in the inbuilt mode).
    CCmnGroupBox* DisplayGroup(ECmnRegFieldType type) const { return m_displayGroups.value(type); }
    CCmnGroupBox* EditGroup(ECmnRegFieldType type) const { return m_editGroups.value(type); }

protected:
    // The size that shows every setting, within the room; on a screen too small for
    // it the settings scroll, with room beside and below them for the scroll bars.
    QSize OpeningSize(const QSize& room) override;

public slots:
    void Slot_activated_Type(int nIndex);
    void Slot_clicked_Required(bool fChecked);
    void Slot_currentIndexChanged_EnumUserInterfaceStyle(int nIndex);
    void Slot_stateChanged_HasPrivateLookupList(int nState);
    void Slot_stateChanged_UsesSharedLookupList(int nState);

private:
    void CreateContents(const QString& recordNoun);
    CCmnGroupBox* MakeTextDisplayGroup();
    CCmnGroupBox* MakeTextEditGroup(const QString& title);
    CCmnGroupBox* MakeBooleanDisplayGroup();
    CCmnGroupBox* MakeBooleanEditGroup(const QString& title);
    CCmnGroupBox* MakeChoiceEditGroup(const QString& title);
    CCmnGroupBox* MakeNumberDisplayGroup(ECmnRegFieldType type, CNumberCtrls& ctrls);
    CCmnGroupBox* MakeNumberEditGroup(ECmnRegFieldType type, CNumberCtrls& ctrls, const QString& title);
    CCmnGroupBox* MakeDateEditGroup(const QString& title);
    CCmnGroupBox* MakeMultilineDisplayGroup();
    CCmnGroupBox* MakeMultilineEditGroup(const QString& title);

    bool IsInbuilt() const { return (m_nMode & Mode_Inbuilt) != 0; }
    int ScrollBarExtent() const;
    // Widens or heightens the shown window to the settings of the current type.
    void GrowToSettings();
    void EnableNotGivenLabel();
    void EnableEditableValues();

    // The sections of the exchange, one per type; fCurrent: the type is the current
    // one, so its settings are checked and decide the default of new records.
    bool ExchangeText(CCmnDataExchange& context, bool fCurrent);
    bool ExchangeBoolean(CCmnDataExchange& context, bool fCurrent);
    bool ExchangeChoice(CCmnDataExchange& context, bool fCurrent);
    bool ExchangeNumbers(CCmnDataExchange& context, ECmnRegFieldType type, bool fCurrent);
    bool ExchangeDate(CCmnDataExchange& context, bool fCurrent);
    bool ExchangeMultiline(CCmnDataExchange& context, bool fCurrent);

    int m_nMode;
    CCmnRegFieldConf* m_conf;
    CCmnRegFieldContexts* m_contexts;
    const CCmnRegFieldContextCatalogue* m_catalogue;
    QString m_recordNoun;
    QMap<ECmnRegFieldType, CCmnGroupBox*> m_displayGroups;
    QMap<ECmnRegFieldType, CCmnGroupBox*> m_editGroups;
    CControls m_ctrls;
    CCmnContentsScrollArea* m_scrollArea = nullptr;
    // The type the load showed, and whether the user has since clicked one of the
    // yes/no defaults: until then, or until the field is made a Boolean here, the
    // field keeps the yes/no defaults it had.
    ECmnRegFieldType m_loadedType = CmnRegFieldType_Text;
    bool m_fBooleanDefaultClicked = false;
    bool m_fBooleanChosen = false;
};
