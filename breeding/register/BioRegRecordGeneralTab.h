#pragma once

#include "common/fieldconfig/CmnRegRecordEditableFieldsTab.h"
#include "common/widgets/CmnRegFieldEditCtrls.h"

class CBioRegRecord;
class CCmnComboBox;
class CCmnLineEdit;

// The first tab of the animal record dialog: the Name across the top, the sex as the
// first row of the field columns, then the fields of the layout's first tab.
class CBioRegRecordGeneralTab : public CCmnRegRecordEditableFieldsTab
{
    Q_OBJECT
public:
    CBioRegRecordGeneralTab(CCmnReg* reg, const QList<int>& fieldIds, const QSet<int>& columnBreaks, const int* recNo,
                            CBioRegRecord* record, QWidget* parent = nullptr);

    void CreateContents() override;
    // The Name is required and trimmed; a sex not set is questioned on every save.
    bool DataExchange(CCmnDataExchange& context) override;

    bool m_fSexEditable = true;

    CCmnLineEdit* NameEdit() const { return m_nameEdit; }
    CCmnComboBox* SexCombo() const { return m_sexCombo; }

private:
    CBioRegRecord* m_animal;
    CCmnLineEdit* m_nameEdit = nullptr;
    CCmnComboBox* m_sexCombo = nullptr;
    CCmnRegFieldEditCtrls m_nameCtrls;
    CCmnRegFieldEditCtrls m_sexCtrls;
};
