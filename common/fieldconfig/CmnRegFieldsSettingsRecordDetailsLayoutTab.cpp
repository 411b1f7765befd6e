#include "common/fieldconfig/CmnRegFieldsSettingsRecordDetailsLayoutTab.h"

#include <QBoxLayout>
#include <QLabel>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPushButton.h"

CCmnRegFieldsSettingsRecordDetailsLayoutTab::CCmnRegFieldsSettingsRecordDetailsLayoutTab(
    const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
    CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg, QWidget* parent)
    : CCmnRegFieldsSettingsTab(printedItemsWord, recordWord, recordsWord, settings, reg, parent)
{
    SetHelpPageName(QStringLiteral("CCmnRegFieldsSettingsRecordDetailsLayoutTab.html"));
}

CCmnRegFieldsSettingsRecordDetailsLayoutTab::~CCmnRegFieldsSettingsRecordDetailsLayoutTab() = default;

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::CreateContents()
{
    auto* explanation = new CCmnLabel(
        tr("This controls the order and layout of fields within the '%1 Details' window. It does not control the "
           "order in which fields are output within printed %2 - to change that use the <b>%3</b> tab (above).")
            .arg(m_recordWord, m_printedItemsWord.toLower(), CmnRegFormFieldOrderTabCaption()),
        this);
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::RichText);

    m_automaticCheck = new CCmnCheckBox(tr("Determine layout automatically"), this);
    SetWhatsThis(m_automaticCheck, QStringLiteral("Automatic"));
    connect(m_automaticCheck, &QAbstractButton::clicked, this,
            &CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_clicked_Automatic);

    // The caption's trailing blanks keep the group box wide enough for a long field
    // name in its title.
    m_newColumnCheck = new CCmnCheckBox(tr("New column                   "));
    SetWhatsThis(m_newColumnCheck, QStringLiteral("NewColumn"));
    m_tabNameEdit = new CCmnLineEdit;
    SetWhatsThis(m_tabNameEdit, QStringLiteral("NewTab"));
    auto* tabLabel = new CCmnLabel(tr("New tab: "));
    tabLabel->setBuddy(m_tabNameEdit);
    auto* tabRow = new QHBoxLayout;
    tabRow->addWidget(tabLabel);
    tabRow->addWidget(m_tabNameEdit, 1);
    m_currentFieldGroup = new CCmnGroupBox;
    auto* groupLayout = new QVBoxLayout(m_currentFieldGroup);
    groupLayout->addWidget(m_newColumnCheck);
    groupLayout->addLayout(tabRow);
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
            &CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_currentRowChanged_ListWidget);
    connect(m_newColumnCheck, &QCheckBox::stateChanged, this,
            &CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_stateChanged_ManualCurrentItem_NewColumn);
    connect(m_tabNameEdit, &QLineEdit::textChanged, this,
            &CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_textChanged_ManualCurrentItem_TabName);
    connect(m_testButton, &QAbstractButton::clicked, this,
            &CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_clicked_Test);
    connect(m_resetButton, &QAbstractButton::clicked, this,
            &CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_clicked_Reset);

    MainLayout()->addWidget(explanation);
    MainLayout()->addWidget(m_automaticCheck);
    MainLayout()->addLayout(m_listCtrl->Layout(), 1);
    FinishContents();
}

bool CCmnRegFieldsSettingsRecordDetailsLayoutTab::DataExchange(CCmnDataExchange& context)
{
    if (!m_listCtrl || !m_settings)
        return CCmnTab::DataExchange(context);
    {
        CCmnSlotBlocker blocker(this);
        bool fAutomatic = m_settings->AutoDetailsLayout();
        if (!CmnDxButton(context, fAutomatic, m_automaticCheck))
            return false;
        TCmnNamedItemsUnsortedList<int> list;
        list.Reset(0);
        if (context.IsLoad())
        {
            m_settings->UpdateManualDetailsLayout();
            m_newColumns.clear();
            m_tabNames.clear();
            for (const CCmnRegDetailsLayoutItem& item : m_settings->ManualDetailsLayout())
            {
                m_newColumns.insert(item.nFieldId, item.bNewColumn);
                m_tabNames.insert(item.nFieldId, item.strTabName);
                list.AddItem(FieldName(item.nFieldId), item.nFieldId);
            }
            m_listCtrl->DataExchange(context, list);
            UpdateEnabling();
            RefreshCurrentField();
        }
        else
        {
            m_settings->SetAutoDetailsLayout(fAutomatic);
            m_listCtrl->DataExchange(context, list);
            QList<CCmnRegDetailsLayoutItem> layout;
            for (const auto& item : list.Items())
            {
                CCmnRegDetailsLayoutItem entry;
                entry.nFieldId = item.second;
                entry.bNewColumn = m_newColumns.value(item.second, false);
                entry.strTabName = m_tabNames.value(item.second).trimmed();
                layout.append(entry);
            }
            m_settings->SetManualDetailsLayout(layout);
            m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualDetails);
        }
    }
    return CCmnTab::DataExchange(context);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::UpdateEnabling()
{
    const bool fManual = !m_automaticCheck->isChecked();
    m_listCtrl->SetEnabled(fManual);
    if (fManual)
        m_listCtrl->UpdateButtons();
    m_testButton->setEnabled(true);
}

bool CCmnRegFieldsSettingsRecordDetailsLayoutTab::CurrentFieldId(int& id) const
{
    const int row = m_listCtrl->ListWidget()->currentRow();
    const auto& list = m_listCtrl->List();
    if (!list.IsValidIndex(row))
        return false;
    id = list.Items().at(row).second;
    return true;
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::RefreshCurrentField()
{
    int id = 0;
    if (!CurrentFieldId(id))
        return;
    CCmnSlotBlocker blocker(this);
    const QString name = m_listCtrl->List().Items().at(m_listCtrl->ListWidget()->currentRow()).first;
    m_currentFieldGroup->setTitle(tr("'%1' Field").arg(name));
    m_newColumnCheck->setChecked(m_newColumns.value(id, false));
    m_tabNameEdit->setText(m_tabNames.value(id));
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_clicked_Automatic()
{
    if (SlotsBlocked())
        return;
    UpdateEnabling();
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_currentRowChanged_ListWidget(int)
{
    if (SlotsBlocked())
        return;
    RefreshCurrentField();
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_stateChanged_ManualCurrentItem_NewColumn(int nState)
{
    int id = 0;
    if (SlotsBlocked() || !CurrentFieldId(id))
        return;
    m_newColumns.insert(id, nState == Qt::Checked);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_textChanged_ManualCurrentItem_TabName(const QString& text)
{
    int id = 0;
    if (SlotsBlocked() || !CurrentFieldId(id))
        return;
    m_tabNames.insert(id, text);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_clicked_Test()
{
    if (SlotsBlocked() || !m_settings)
        return;
    CCmnMessageBoxParams params;
    params.messageId = TestNoticeMessageId;
    CmnMessageBoxOk(QMessageBox::Information, this, tr("Test %1 Details Layout").arg(m_recordWord),
                    tr("<p>This will display the <b>%1 Details</b> window, purely so you can preview the "
                       "layout.</p><p>Dont try to enter any real data at this point; it will just be discarded if "
                       "you do.</p>")
                        .arg(m_recordWord),
                    &params);
    CCmnDataExchange save(true);
    DataExchange(save);
    if (m_reg)
        m_reg->TestDetailsLayout(*m_settings, this);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_clicked_Reset()
{
    if (SlotsBlocked() || !m_settings)
        return;
    m_settings->SetManualDetailsLayout({});
    m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualDetails);
    CCmnDataExchange load(false);
    // The automatic choice stays as the settings hold it, not as the box shows it.
    DataExchange(load);
}
