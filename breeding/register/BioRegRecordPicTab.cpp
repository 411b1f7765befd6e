#include "breeding/register/BioRegRecordPicTab.h"

#include <QBoxLayout>

#include "breeding/register/BioRegRecord.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnPushButton.h"

CBioRegRecordPicTab::CBioRegRecordPicTab(CCmnReg* reg, const int* recNo, CBioRegRecord* record, QWidget* parent)
    : CCmnTab(parent)
    , m_reg(reg)
    , m_pRecNo(recNo)
    , m_record(record)
{
    SetHelpPageName(QStringLiteral("CBioRegRecordPicTab.html"));
}

void CBioRegRecordPicTab::CreateContents()
{
    m_picCtrl = new CCmnPicCtrl(this, QSize(45, 15));
    m_picCtrl->SetWhatsThis(this, QStringLiteral("PicCtrl"));
    m_picCtrl->m_selectCaption = tr("Add");
    m_picCtrl->m_removeCaption = tr("Remove");
    m_picCtrl->SelectButton()->setText(m_picCtrl->m_selectCaption);
    m_picCtrl->RemoveButton()->setText(m_picCtrl->m_removeCaption);
    m_picCtrl->UpdateCaption();
    // The photo and its settings scroll on a screen too low for them, as every tab
    // page does, so that the window's buttons stay on the screen.
    MainLayout()->addLayout(m_picCtrl->GridLayout());
    FinishContents();
}

bool CBioRegRecordPicTab::DataExchange(CCmnDataExchange& context)
{
    if (m_picCtrl)
        m_picCtrl->Exchange(context, m_record->Photo());
    return CCmnTab::DataExchange(context);
}

bool CBioRegRecordPicTab::PhotoWasAdded() const
{
    return m_picCtrl && m_picCtrl->IsPhotoAdded();
}
