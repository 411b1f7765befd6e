/*
 * Builds the "User Fields" list control, fills its table of refused names from the register's
 * system fields, and exchanges the user-field list with the working copy of the settings.
 * FillInternalNames needs the control, so CreateContents creates it first. On load, the first free
 * id is passed before SetItems, because the control reads that id only when items are set.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsTab.h"

#include <QLayout>

#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsCtrl.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/text/CmnHelp.h"

CCmnRegFieldsSettingsUserFieldsTab::CCmnRegFieldsSettingsUserFieldsTab(
    const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
    CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg, int maxUserFields, QWidget* parent)
    : CCmnRegFieldsSettingsTab(printedItemsWord, recordWord, recordsWord, settings, reg, parent)
    , m_nMaxUserFields(maxUserFields)
{
    SetHelpPageName(QStringLiteral("CCmnRegFieldsSettingsUserFieldsTab.html"));
}

CCmnRegFieldsSettingsUserFieldsTab::~CCmnRegFieldsSettingsUserFieldsTab() = default;

void CCmnRegFieldsSettingsUserFieldsTab::CreateContents()
{
    m_fieldsCtrl = new CCmnRegFieldsSettingsUserFieldsCtrl(this, m_reg ? m_reg->FieldContexts() : nullptr,
                                                           m_recordWord, m_recordsWord, m_nMaxUserFields);
    m_fieldsCtrl->SetWhatsThis(this, QStringLiteral("Fields"));
    // This must come after the control exists, since the names go into its table.
    FillInternalNames();
    MainLayout()->addLayout(m_fieldsCtrl->Layout());
    FinishContents();
}

void CCmnRegFieldsSettingsUserFieldsTab::FillInternalNames()
{
    if (!m_reg)
        return;
    // The names come from the register's saved settings, not from the copy being edited. They
    // cover relation and detail system fields in context 0.
    const CCmnRegFieldsSettings& regSettings = m_reg->FieldsSettings();
    const QList<int> ids = m_reg->SystemFieldIds() + regSettings.RelationSystemFieldIds(0)
        + regSettings.DetailSystemFieldIdsInContext(0);
    const QString reason = tr("is already in use as an inbuilt (system) field");
    for (const int id : ids)
    {
        const QString name = m_reg->FieldName(id, false);
        // An id with no name adds nothing, so an empty name is never refused.
        if (name.isEmpty())
            continue;
        // Keys are stored upper-cased.
        const QString key = name.toUpper();
        m_fieldsCtrl->m_internalNames.insert(key, reason);
        // Only register system fields get the second entry under a "?" prefix, holding the note
        // about renaming through the terminology settings. Relation and detail fields get only the
        // refusal.
        if (m_reg->IsSystemField(id))
        {
            m_fieldsCtrl->m_internalNames.insert(
                QStringLiteral("?") + key,
                tr("NOTE: If you really want to use this label for a user defined field, you can do so but you "
                   "must first rename '%1' in the terminology settings. To do this, select %2 and then select the "
                   "<b>Terminology</b> tab.")
                    .arg(name, CmnPreferencesMenuPathHtml()));
        }
    }
}

bool CCmnRegFieldsSettingsUserFieldsTab::DataExchange(CCmnDataExchange& context)
{
    if (m_fieldsCtrl && m_settings)
    {
        if (context.IsLoad())
        {
            // A new field never takes an id that values, layouts or the field order
            // of the file still name.
            if (m_reg)
                m_fieldsCtrl->SetFirstFreeId(m_reg->NextUnusedUserFieldId());
            // This comes after SetFirstFreeId, so OnItemsSet already counts the register's first
            // free id.
            m_fieldsCtrl->SetItems(m_settings->UserFields());
        }
        else if (m_fieldsCtrl->List().Items() != m_settings->UserFields().Items())
        {
            // Only a changed list is written: the row the user last selected alone
            // must not make the file look changed.
            m_settings->SetUserFields(m_fieldsCtrl->List());
            // Stale marks are set only together with a changed list.
            m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyAll);
        }
    }
    // The base exchange runs in every case.
    return CCmnTab::DataExchange(context);
}
