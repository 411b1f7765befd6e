/*
 * Builds one tab of the record edit dialog. CreateContents makes the field editors through the
 * mixin, lays their widgets in a field grid on the page and finishes the page. DataExchange first
 * moves the record's values through the mixin, then runs the tab's own exchange.
 */
#include "common/fieldconfig/CmnRegRecordEditableFieldsTab.h"

#include <QBoxLayout>

#include "common/widgets/CmnFieldGridLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"

CCmnRegRecordEditableFieldsTab::CCmnRegRecordEditableFieldsTab(CCmnReg* reg, const QList<int>& fieldIds,
                                                               const QSet<int>& columnBreaks, const int* recNo,
                                                               CCmnRegRecord* record, QWidget* parent)
    : CCmnTab(parent)
    , CCmnRegRecordFieldsTabOrDialogMixin(true)
    , m_reg(reg)
    , m_fieldIds(fieldIds)
    , m_columnBreaks(columnBreaks)
    , m_pRecNo(recNo)
    , m_record(record)
{
}

void CCmnRegRecordEditableFieldsTab::CreateContents()
{
    // HelpKeysAll: every field of the tab, editable or rendered, gets its help key.
    CreateFieldEditors(HelpKeysAll, m_reg, m_fieldIds, m_columnBreaks, m_editCtrls, this);
    AddFieldGrid(CmnMakeFieldGridLayout(this, QList<CCmnRegFieldEditCtrls*>(), m_editCtrls));
    FinishContents();
}

void CCmnRegRecordEditableFieldsTab::AddFieldGrid(QLayout* grid)
{
    MainLayout()->addLayout(grid);
}

bool CCmnRegRecordEditableFieldsTab::DataExchange(CCmnDataExchange& context)
{
    // The number is read through the dialog's pointer at each transfer, so a number set after the
    // tab was made is used; a null pointer gives record 0. A refusal by the mixin stops before the
    // tab's own exchange.
    if (!CCmnRegRecordFieldsTabOrDialogMixin::DataExchange(context, m_pRecNo ? *m_pRecNo : 0, m_record))
        return false;
    return CCmnTab::DataExchange(context);
}
