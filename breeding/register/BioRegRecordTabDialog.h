#pragma once

#include <QPoint>

#include "breeding/register/BioRegRecord.h"
#include "common/fieldconfig/CmnRegRecordEditTabDialog.h"

class CBioRegRecordPicTab;

// The record dialog of one animal: the General tab (Name, sex and the fields of the
// first layout tab), the Photo tab, then the other tabs of the register's
// record-details layout. The caller fills the working record, sets the title (and,
// through the base, the number of the edited record and the tab to show first), runs
// it and after OK takes the working record back.
class CBioRegRecordTabDialog : public CCmnRegRecordEditTabDialog
{
    Q_OBJECT
public:
    // The dialog is centred on the point (unset: the screen centre).
    CBioRegRecordTabDialog(const QPoint& position, bool fSexEditable, CCmnReg* reg, QWidget* parent = nullptr);

    CCmnTab* CreateFieldsTab(const QString& tabName, const QList<int>& fieldIds, const QSet<int>& columnBreaks,
                             QWidget* parent) override;
    void TabAdded(CCmnTab* tab, const QString& tabName) override;

    CBioRegRecord& WorkingRecord() { return m_workingRecord; }
    bool SexEditable() const { return m_fSexEditable; }
    CBioRegRecordPicTab* PhotoTab() const { return m_photoTab; }

    // The name of the first tab, which holds the Name and the sex.
    static QString GeneralTabName();

private:
    CBioRegRecord m_workingRecord;
    CCmnReg* m_reg;
    bool m_fSexEditable;
    CBioRegRecordPicTab* m_photoTab = nullptr;
};
