#pragma once

#include <QList>
#include <QSet>

#include "common/fieldconfig/CmnRegRecordFieldsTabOrDialogMixin.h"
#include "common/widgets/CmnTab.h"

class CCmnReg;
class CCmnRegRecord;
class QLayout;

// One tab of the record edit dialog: the editors of the fields of one tab of the
// record-details layout, in a grid of label and editor columns. The grid scrolls
// where the window is smaller than it, on a small screen or with large text, and
// shows whole where there is room.
class CCmnRegRecordEditableFieldsTab : public CCmnTab, public CCmnRegRecordFieldsTabOrDialogMixin
{
    Q_OBJECT
public:
    // The record number and the record belong to the dialog; the tab reads the
    // number through the pointer when it transfers.
    CCmnRegRecordEditableFieldsTab(CCmnReg* reg, const QList<int>& fieldIds, const QSet<int>& columnBreaks,
                                   const int* recNo, CCmnRegRecord* record, QWidget* parent = nullptr);

    void CreateContents() override;
    bool DataExchange(CCmnDataExchange& context) override;

    const QList<int>& FieldIds() const { return m_fieldIds; }
    const QSet<int>& ColumnBreaks() const { return m_columnBreaks; }
    const QList<CCmnRegFieldEditCtrls*>& EditCtrls() const { return m_editCtrls; }

protected:
    // Puts the grid of the editors on the page; the page's contents scroll as every
    // tab page's do.
    void AddFieldGrid(QLayout* grid);

    CCmnReg* m_reg;
    QList<int> m_fieldIds;
    QSet<int> m_columnBreaks;
    const int* m_pRecNo;
    CCmnRegRecord* m_record;
    QList<CCmnRegFieldEditCtrls*> m_editCtrls;
};
