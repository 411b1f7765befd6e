#pragma once

#include <QPoint>

#include "breeding/register/BioTerminology.h"
#include "common/fieldconfig/CmnRegRecordSelectDialog.h"

class CBioRegRecordSelectDialogModel;
class CCmnComboBox;
class CCmnPixmapWidget;

// Picks an animal: the names of the animals of the chosen sex, with a sex filter below
// the list and, beside it, the key fields and the photo of the highlighted animal.
class CBioRegRecordSelectDialog : public CCmnRegRecordSelectDialog
{
    Q_OBJECT
public:
    CBioRegRecordSelectDialog(const QPoint& position, CCmnReg* reg, QWidget* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;
    void ShowKeyFields(int recNo) override;
    void CurrentRowChanged(int row) override;

    CBioRegRecordSelectDialogModel* SexModel() const;
    CCmnComboBox* SexFilterCombo() const { return m_sexFilterCombo; }
    CCmnPixmapWidget* PhotoWidget() const { return m_photoWidget; }

    // Set before the dialog runs to show only one sex from the start.
    EBioSexFilter m_sexFilter = BioSexFilter_All;

public slots:
    void Slot_activated_SexSelect(int index);

private:
    CCmnReg* m_reg;
    CCmnComboBox* m_sexFilterCombo = nullptr;
    CCmnPixmapWidget* m_photoWidget = nullptr;
    int m_nUpdating = 0;
};
