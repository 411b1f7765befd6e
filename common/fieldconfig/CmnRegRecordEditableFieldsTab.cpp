#include "common/fieldconfig/CmnRegRecordEditableFieldsTab.h"

#include <QBoxLayout>

#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnFieldGridLayout.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnWidget.h"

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
    CreateFieldEditors(HelpKeysAll, m_reg, m_fieldIds, m_columnBreaks, m_editCtrls, this);
    AddFieldGrid(CmnMakeFieldGridLayout(this, QList<CCmnRegFieldEditCtrls*>(), m_editCtrls));
    FinishContents();
}

void CCmnRegRecordEditableFieldsTab::AddFieldGrid(QLayout* grid)
{
    auto* contents = new CCmnWidget;
    grid->setContentsMargins(0, 0, 0, 0);
    contents->setLayout(grid);
    m_scrollArea = new CCmnContentsScrollArea(this);
    m_scrollArea->setWidget(contents);
    // The page of a tab widget is drawn lighter than a window: the grid shows it
    // through, in place of a grey box of its own.
    contents->setAutoFillBackground(false);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    MainLayout()->addWidget(m_scrollArea);
}

bool CCmnRegRecordEditableFieldsTab::DataExchange(CCmnDataExchange& context)
{
    if (!CCmnRegRecordFieldsTabOrDialogMixin::DataExchange(context, m_pRecNo ? *m_pRecNo : 0, m_record))
        return false;
    return CCmnTab::DataExchange(context);
}
