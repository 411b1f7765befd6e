/*
 * Implements what the two layout tabs share: an automatic-layout box, an ordered list of field ids
 * with Up and Down, and beside the list a group box for the current field plus Test and Reset.
 * DataExchange moves the automatic flag and the list. On load it clears m_newColumns and lets the
 * subclass refill both that table and the list. On save it hands the field ids, in list order, to
 * the subclass. m_newColumns is keyed by field id, so a column choice follows its field when the
 * field moves. Slots check SlotsBlocked, because the controls are also set from code.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsLayoutTab.h"

#include <QBoxLayout>

#include "common/register/CmnRegFieldsSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnPushButton.h"

CCmnRegFieldsSettingsLayoutTab::~CCmnRegFieldsSettingsLayoutTab() = default;

void CCmnRegFieldsSettingsLayoutTab::CreateLayoutContents(const QString& explanationText,
                                                          const QString& newColumnCaption,
                                                          QLayout* currentFieldControls)
{
    auto* explanation = new CCmnLabel(explanationText, this);
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::RichText);

    m_automaticCheck = new CCmnCheckBox(tr("Determine layout automatically"), this);
    SetWhatsThis(m_automaticCheck, QStringLiteral("Automatic"));
    // clicked is emitted only for user clicks, not for setChecked during a load, so enabling is
    // updated by hand after loading.
    connect(m_automaticCheck, &QAbstractButton::clicked, this, &CCmnRegFieldsSettingsLayoutTab::Slot_clicked_Automatic);

    // Created without a parent; the group box's layout adopts it.
    m_newColumnCheck = new CCmnCheckBox(newColumnCaption);
    SetWhatsThis(m_newColumnCheck, QStringLiteral("NewColumn"));
    m_currentFieldGroup = new CCmnGroupBox;
    auto* groupLayout = new QVBoxLayout(m_currentFieldGroup);
    groupLayout->addWidget(m_newColumnCheck);
    if (currentFieldControls)
        groupLayout->addLayout(currentFieldControls);
    m_testButton = new CCmnPushButton(tr("Test Layout..."));
    SetWhatsThis(m_testButton, QStringLiteral("TestButton"));
    m_resetButton = new CCmnPushButton(tr("Reset"));
    SetWhatsThis(m_resetButton, QStringLiteral("ResetButton"));
    auto* extra = new QVBoxLayout;
    extra->addWidget(m_currentFieldGroup);
    extra->addWidget(m_testButton);
    extra->addWidget(m_resetButton);

    // extra is passed so the list control places the group box, Test and Reset beside the list.
    m_listCtrl = new TCmnNamedItemsUnsortedListCtrl<int>(this, QString(), QString(), tr("Field"),
                                                         CCmnNamedItemsListCtrl::Flag_UpDown, -1,
                                                         CCmnNamedItemsButtonTexts(), extra);
    m_listCtrl->SetWhatsThis(this, QStringLiteral("Fields"));
    connect(m_listCtrl->ListWidget(), &QListWidget::currentRowChanged, this,
            &CCmnRegFieldsSettingsLayoutTab::Slot_currentRowChanged_ListWidget);
    // stateChanged also fires when RefreshCurrentField sets the box from code; the slot's
    // SlotsBlocked check and that method's blocker keep this from writing back.
    connect(m_newColumnCheck, &QCheckBox::stateChanged, this,
            &CCmnRegFieldsSettingsLayoutTab::Slot_stateChanged_ManualCurrentItem_NewColumn);
    connect(m_testButton, &QAbstractButton::clicked, this, &CCmnRegFieldsSettingsLayoutTab::Slot_clicked_Test);
    connect(m_resetButton, &QAbstractButton::clicked, this, &CCmnRegFieldsSettingsLayoutTab::Slot_clicked_Reset);

    MainLayout()->addWidget(explanation);
    MainLayout()->addWidget(m_automaticCheck);
    MainLayout()->addLayout(m_listCtrl->Layout(), 1);
    FinishContents();
}

bool CCmnRegFieldsSettingsLayoutTab::DataExchange(CCmnDataExchange& context)
{
    // Without a list or settings only the base exchange runs.
    if (!m_listCtrl || !m_settings)
        return CCmnTab::DataExchange(context);
    {
        CCmnSlotBlocker blocker(this);
        // Seeded from the settings so that a load has a value to put into the box.
        bool fAutomatic = AutomaticLayout();
        // If this returns false, the exchange ends before the list or the settings are touched.
        if (!CmnDxButton(context, fAutomatic, m_automaticCheck))
            return false;
        TCmnNamedItemsUnsortedList<int> list;
        list.Reset(0);
        if (context.IsLoad())
        {
            // Emptied before the subclass refills it, so choices for fields no longer in the
            // layout do not linger.
            m_newColumns.clear();
            LoadManualLayout(list);
            m_listCtrl->DataExchange(context, list);
            // Runs after the list and the automatic box are filled, because both are read here.
            UpdateEnabling();
            RefreshCurrentField();
        }
        else
        {
            SetAutomaticLayout(fAutomatic);
            m_listCtrl->DataExchange(context, list);
            QList<int> fieldIds;
            for (const auto& item : list.Items())
                fieldIds.append(item.second);
            SaveManualLayout(fieldIds);
        }
    }
    return CCmnTab::DataExchange(context);
}

void CCmnRegFieldsSettingsLayoutTab::UpdateEnabling()
{
    // Read from the box, not the settings, so a click that has not been saved takes effect
    // immediately.
    const bool fManual = !m_automaticCheck->isChecked();
    m_listCtrl->SetEnabled(fManual);
    if (fManual)
        m_listCtrl->UpdateButtons();
    m_testButton->setEnabled(true);
}

bool CCmnRegFieldsSettingsLayoutTab::CurrentFieldId(int& id) const
{
    const int row = m_listCtrl->ListWidget()->currentRow();
    const auto& list = m_listCtrl->List();
    // With no current row, currentRow gives -1, which is not a valid index, so the answer is
    // false.
    if (!list.IsValidIndex(row))
        return false;
    id = list.Items().at(row).second;
    return true;
}

void CCmnRegFieldsSettingsLayoutTab::RefreshCurrentField()
{
    int id = 0;
    if (!CurrentFieldId(id))
        return;
    CCmnSlotBlocker blocker(this);
    const QString name = m_listCtrl->List().Items().at(m_listCtrl->ListWidget()->currentRow()).first;
    m_currentFieldGroup->setTitle(CurrentFieldTitle(name));
    // A field with no entry in the table is shown as not starting a new column.
    m_newColumnCheck->setChecked(m_newColumns.value(id, false));
    RefreshCurrentFieldControls(id);
}

void CCmnRegFieldsSettingsLayoutTab::Slot_clicked_Automatic()
{
    if (SlotsBlocked())
        return;
    UpdateEnabling();
}

void CCmnRegFieldsSettingsLayoutTab::Slot_currentRowChanged_ListWidget(int)
{
    if (SlotsBlocked())
        return;
    RefreshCurrentField();
}

void CCmnRegFieldsSettingsLayoutTab::Slot_stateChanged_ManualCurrentItem_NewColumn(int nState)
{
    int id = 0;
    if (SlotsBlocked() || !CurrentFieldId(id))
        return;
    // Stored by field id, not by row, so moving the field keeps its choice.
    m_newColumns.insert(id, nState == Qt::Checked);
}

void CCmnRegFieldsSettingsLayoutTab::Slot_clicked_Test()
{
    if (SlotsBlocked() || !m_settings)
        return;
    PrepareTest();
    // The tab's own DataExchange runs with this context before the test, so the test reflects what
    // is being edited. The test itself needs a register; without one only the exchange happens.
    CCmnDataExchange save(true);
    DataExchange(save);
    if (m_reg)
        RunTest();
}

void CCmnRegFieldsSettingsLayoutTab::Slot_clicked_Reset()
{
    if (SlotsBlocked() || !m_settings)
        return;
    // The reload that follows calls LoadManualLayout, which brings the emptied layout up to date
    // and rebuilds the list from it.
    ClearManualLayout();
    CCmnDataExchange load(false);
    DataExchange(load);
}
