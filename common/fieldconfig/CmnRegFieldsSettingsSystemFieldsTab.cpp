/*
 * Builds the "System Fields" tab's list control and moves system-field records between it and the
 * shared working copy of the settings. Nothing happens in DataExchange until CreateContents has
 * made the control; before that, only the base exchange runs. Load lists relation fields first and
 * then detail fields, each under the register's name for its id. The fIsRelation flag set on load
 * decides which settings update each record goes back through on save.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsTab.h"

#include <QLayout>

#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsCtrl.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"

CCmnRegFieldsSettingsSystemFieldsTab::CCmnRegFieldsSettingsSystemFieldsTab(
    const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
    CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg, QWidget* parent)
    : CCmnRegFieldsSettingsTab(printedItemsWord, recordWord, recordsWord, settings, reg, parent)
{
    SetHelpPageName(QStringLiteral("CCmnRegFieldsSettingsSystemFieldsTab.html"));
}

CCmnRegFieldsSettingsSystemFieldsTab::~CCmnRegFieldsSettingsSystemFieldsTab() = default;

void CCmnRegFieldsSettingsSystemFieldsTab::CreateContents()
{
    // Without a register the control gets a null field-context catalogue.
    m_fieldsCtrl = new CCmnRegFieldsSettingsSystemFieldsCtrl(this, m_reg ? m_reg->FieldContexts() : nullptr,
                                                             m_recordWord, m_recordsWord);
    m_fieldsCtrl->SetWhatsThis(this, QStringLiteral("Fields"));
    MainLayout()->addLayout(m_fieldsCtrl->Layout());
    FinishContents();
}

bool CCmnRegFieldsSettingsSystemFieldsTab::DataExchange(CCmnDataExchange& context)
{
    if (m_fieldsCtrl && m_settings)
    {
        if (context.IsLoad())
        {
            CCmnRegFieldsSettingsSystemFieldsList list;
            list.Reset(CCmnRegFieldsSettingsSystemFieldsCtrlElt());
            // Two fields the terminology names alike: the first one is listed, the
            // other keeps its record as it is.
            for (const CCmnRegRelationSystemField& field : m_settings->RelationSystemFields())
            {
                CCmnRegFieldsSettingsSystemFieldsCtrlElt elt;
                elt.fIsRelation = true;
                elt.relationField = field;
                // Without a register every name is empty.
                list.Add(m_reg ? m_reg->RelationFieldName(field.nId, false) : QString(), elt);
            }
            for (const CCmnRegDetailSystemField& field : m_settings->DetailSystemFields())
            {
                CCmnRegFieldsSettingsSystemFieldsCtrlElt elt;
                // fIsRelation is left as the element gives it, unlike in the loop above.
                elt.detailField = field;
                list.Add(m_reg ? m_reg->DetailFieldName(field.nId, false) : QString(), elt);
            }
            m_fieldsCtrl->SetItems(list);
        }
        else
        {
            for (const auto& item : m_fieldsCtrl->List().Items())
            {
                // The flag written on load routes the record to the relation or the detail
                // collection, where it is matched by its id.
                if (item.second.fIsRelation)
                    m_settings->UpdateRelationSystemField(item.second.relationField);
                else
                    m_settings->UpdateDetailSystemField(item.second.detailField);
            }
            // Every save marks everything stale, whether or not a record changed.
            m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyAll);
        }
    }
    // The base exchange runs even when there is no control or no settings.
    return CCmnTab::DataExchange(context);
}
