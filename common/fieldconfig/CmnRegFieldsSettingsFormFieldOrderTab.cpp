/*
 * Builds the tab that shows the printed order of fields as an unsorted list of field ids under
 * their names, rearranged with Up and Down. CreateContents adds the explanation and the list.
 * DataExchange fills the list from the settings' field order on load. On save it writes the list's
 * order back and marks the settings dirty. Slots stay blocked during the exchange, and the base
 * tab's exchange always runs afterwards.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsFormFieldOrderTab.h"

#include <QLayout>

#include "common/register/CmnRegFieldsSettings.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnListWidget.h"

CCmnRegFieldsSettingsFormFieldOrderTab::CCmnRegFieldsSettingsFormFieldOrderTab(
    const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
    CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg, QWidget* parent)
    : CCmnRegFieldsSettingsTab(printedItemsWord, recordWord, recordsWord, settings, reg, parent)
{
    SetHelpPageName(QStringLiteral("CCmnRegFieldsSettingsFormFieldOrderTab.html"));
}

CCmnRegFieldsSettingsFormFieldOrderTab::~CCmnRegFieldsSettingsFormFieldOrderTab() = default;

void CCmnRegFieldsSettingsFormFieldOrderTab::CreateContents()
{
    auto* explanation = new CCmnLabel(
        tr("This list controls the order in which fields are output within printed %1. This does not control the "
           "order or fields within the '%2 Details' or 'Select %2' windows - to change those use the <b>%3</b> and "
           "<b>%4</b> tabs (above).")
            .arg(m_printedItemsWord.toLower(), m_recordWord, CmnRegDetailsLayoutTabCaption(),
                 CmnRegSelectLayoutTabCaption()),
        this);
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::RichText);
    // Only the Up/Down flag is given and the list is unsorted, so an item's position in the list
    // is its print order.
    m_listCtrl = new TCmnNamedItemsUnsortedListCtrl<int>(this, QString(), QString(), tr("Field"),
                                                         CCmnNamedItemsListCtrl::Flag_UpDown);
    m_listCtrl->SetWhatsThis(this, QStringLiteral("Fields"));
    // The order of every field is seen at a glance, as it prints.
    m_listCtrl->ListWidget()->SetAsksForEveryRow();
    MainLayout()->addWidget(explanation);
    MainLayout()->addLayout(m_listCtrl->Layout());
    FinishContents();
}

bool CCmnRegFieldsSettingsFormFieldOrderTab::DataExchange(CCmnDataExchange& context)
{
    if (m_listCtrl && m_settings)
    {
        // Filling the list changes rows; blocking slots keeps those changes from reaching the
        // tab's slots.
        CCmnSlotBlocker blocker(this);
        TCmnNamedItemsUnsortedList<int> list;
        list.Reset(0);
        if (context.IsLoad())
        {
            // A field without a name, or named like one before it, is not listed; the
            // settings put it back in place when the order is next reconciled.
            for (const int id : m_settings->FieldOrder(0))
                list.AddItem(FieldName(id), id);
            m_listCtrl->DataExchange(context, list);
        }
        else
        {
            // On save the list is first read back from the control, so the ids below come in the
            // order the user left them.
            m_listCtrl->DataExchange(context, list);
            QList<int> order;
            for (const auto& item : list.Items())
                order.append(item.second);
            m_settings->SetFieldOrder(order);
            // Every dirty bit is set, not just one for the order.
            m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyAll);
        }
    }
    // Runs for both load and save, and also when there is no list or no settings.
    return CCmnTab::DataExchange(context);
}
