#include "common/fieldconfig/CmnRegFieldsSettingsSelectRecordLayoutTab.h"

#include <QBoxLayout>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnPushButton.h"

CCmnRegFieldsSettingsSelectRecordLayoutTab::CCmnRegFieldsSettingsSelectRecordLayoutTab(
    const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
    CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg, QWidget* parent)
    : CCmnRegFieldsSettingsTab(printedItemsWord, recordWord, recordsWord, settings, reg, parent)
{
    SetHelpPageName(QStringLiteral("CCmnRegFieldsSettingsSelectRecordLayoutTab.html"));
}

CCmnRegFieldsSettingsSelectRecordLayoutTab::~CCmnRegFieldsSettingsSelectRecordLayoutTab() = default;

void CCmnRegFieldsSettingsSelectRecordLayoutTab::CreateContents()
{
    auto* explanation = new CCmnLabel(
        tr("This controls the order and column breaks of fields within the 'Key Fields' panel of the 'Select %1' "
           "window. It does not control the order in which fields are output within printed %2 - to change that "
           "use the <b>%3</b> tab (above).")
            .arg(m_recordWord, m_printedItemsWord.toLower(), CmnRegFormFieldOrderTabCaption()),
        this);
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::RichText);

    m_automaticCheck = new CCmnCheckBox(tr("Determine layout automatically"), this);
    SetWhatsThis(m_automaticCheck, QStringLiteral("Automatic"));
    connect(m_automaticCheck, &QAbstractButton::clicked, this,
            &CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_clicked_Automatic);

    m_newColumnCheck = new CCmnCheckBox(tr("New column"));
    SetWhatsThis(m_newColumnCheck, QStringLiteral("NewColumn"));
    m_currentFieldGroup = new CCmnGroupBox;
    auto* groupLayout = new QVBoxLayout(m_currentFieldGroup);
    groupLayout->addWidget(m_newColumnCheck);
    m_testButton = new CCmnPushButton(tr("Test Layout..."));
    SetWhatsThis(m_testButton, QStringLiteral("TestButton"));
    m_resetButton = new CCmnPushButton(tr("Reset"));
    SetWhatsThis(m_resetButton, QStringLiteral("ResetButton"));
    auto* extra = new QVBoxLayout;
    extra->addWidget(m_currentFieldGroup);
    extra->addWidget(m_testButton);
    extra->addWidget(m_resetButton);

    m_listCtrl = new TCmnNamedItemsUnsortedListCtrl<int>(this, QString(), QString(), tr("Field"),
                                                         CCmnNamedItemsListCtrl::Flag_UpDown, -1,
                                                         CCmnNamedItemsButtonTexts(), extra);
    m_listCtrl->SetWhatsThis(this, QStringLiteral("Fields"));
    connect(m_listCtrl->ListWidget(), &QListWidget::currentRowChanged, this,
            &CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_currentRowChanged_ListWidget);
    connect(m_newColumnCheck, &QCheckBox::stateChanged, this,
            &CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_stateChanged_ManualCurrentItem_NewColumn);
    connect(m_testButton, &QAbstractButton::clicked, this,
            &CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_clicked_Test);
    connect(m_resetButton, &QAbstractButton::clicked, this,
            &CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_clicked_Reset);

    MainLayout()->addWidget(explanation);
    MainLayout()->addWidget(m_automaticCheck);
    MainLayout()->addLayout(m_listCtrl->Layout(), 1);
    FinishContents();
}

bool CCmnRegFieldsSettingsSelectRecordLayoutTab::DataExchange(CCmnDataExchange& context)
{
    if (!m_listCtrl || !m_settings)
        return CCmnTab::DataExchange(context);
    {
        CCmnSlotBlocker blocker(this);
        bool fAutomatic = m_settings->AutoSelectLayout();
        if (!CmnDxButton(context, fAutomatic, m_automaticCheck))
            return false;
        TCmnNamedItemsUnsortedList<int> list;
        list.Reset(0);
        if (context.IsLoad())
        {
            m_settings->UpdateManualSelectLayout();
            m_newColumns.clear();
            for (const CCmnRegSelectLayoutItem& item : m_settings->ManualSelectLayout())
            {
                m_newColumns.insert(item.nFieldId, item.bNewColumn);
                list.AddItem(FieldName(item.nFieldId), item.nFieldId);
            }
            m_listCtrl->DataExchange(context, list);
            UpdateEnabling();
            RefreshCurrentField();
        }
        else
        {
            m_settings->SetAutoSelectLayout(fAutomatic);
            m_listCtrl->DataExchange(context, list);
            QList<CCmnRegSelectLayoutItem> layout;
            for (const auto& item : list.Items())
            {
                CCmnRegSelectLayoutItem entry;
                entry.nFieldId = item.second;
                entry.bNewColumn = m_newColumns.value(item.second, false);
                layout.append(entry);
            }
            m_settings->SetManualSelectLayout(layout);
            m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualSelect);
        }
    }
    return CCmnTab::DataExchange(context);
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::UpdateEnabling()
{
    const bool fManual = !m_automaticCheck->isChecked();
    m_listCtrl->SetEnabled(fManual);
    if (fManual)
        m_listCtrl->UpdateButtons();
    m_testButton->setEnabled(true);
}

bool CCmnRegFieldsSettingsSelectRecordLayoutTab::CurrentFieldId(int& id) const
{
    const int row = m_listCtrl->ListWidget()->currentRow();
    const auto& list = m_listCtrl->List();
    if (!list.IsValidIndex(row))
        return false;
    id = list.Items().at(row).second;
    return true;
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::RefreshCurrentField()
{
    int id = 0;
    if (!CurrentFieldId(id))
        return;
    CCmnSlotBlocker blocker(this);
    m_currentFieldGroup->setTitle(m_listCtrl->List().Items().at(m_listCtrl->ListWidget()->currentRow()).first);
    m_newColumnCheck->setChecked(m_newColumns.value(id, false));
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_clicked_Automatic()
{
    if (SlotsBlocked())
        return;
    UpdateEnabling();
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_currentRowChanged_ListWidget(int)
{
    if (SlotsBlocked())
        return;
    RefreshCurrentField();
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_stateChanged_ManualCurrentItem_NewColumn(int nState)
{
    int id = 0;
    if (SlotsBlocked() || !CurrentFieldId(id))
        return;
    m_newColumns.insert(id, nState == Qt::Checked);
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_clicked_Test()
{
    if (SlotsBlocked() || !m_settings)
        return;
    CCmnDataExchange save(true);
    DataExchange(save);
    if (m_reg)
        m_reg->TestSelectLayout(*m_settings, this);
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::Slot_clicked_Reset()
{
    if (SlotsBlocked() || !m_settings)
        return;
    m_settings->SetManualSelectLayout({});
    m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualSelect);
    CCmnDataExchange load(false);
    DataExchange(load);
}
