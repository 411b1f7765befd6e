/*
 * Specialises the layout tab for the "Key Fields" panel of the select window, where a field has
 * only its order and its new-column choice. The automatic flag maps to AutoSelectLayout, and the
 * manual layout maps to ManualSelectLayout with its own dirty bit. No extra controls are added.
 * PrepareTest is not overridden, so Test shows the window without a notice.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsSelectRecordLayoutTab.h"

#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"

CCmnRegFieldsSettingsSelectRecordLayoutTab::CCmnRegFieldsSettingsSelectRecordLayoutTab(
    const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
    CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg, QWidget* parent)
    : CCmnRegFieldsSettingsLayoutTab(printedItemsWord, recordWord, recordsWord, settings, reg, parent)
{
    SetHelpPageName(QStringLiteral("CCmnRegFieldsSettingsSelectRecordLayoutTab.html"));
}

CCmnRegFieldsSettingsSelectRecordLayoutTab::~CCmnRegFieldsSettingsSelectRecordLayoutTab() = default;

void CCmnRegFieldsSettingsSelectRecordLayoutTab::CreateContents()
{
    // With no controls passed, the current field's group box holds only the new column box.
    CreateLayoutContents(
        tr("This controls the order and column breaks of fields within the 'Key Fields' panel of the 'Select %1' "
           "window. It does not control the order in which fields are output within printed %2 - to change that "
           "use the <b>%3</b> tab (above).")
            .arg(m_recordWord, m_printedItemsWord.toLower(), CmnRegFormFieldOrderTabCaption()),
        tr("New column"), nullptr);
}

bool CCmnRegFieldsSettingsSelectRecordLayoutTab::AutomaticLayout() const
{
    return m_settings->AutoSelectLayout();
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::SetAutomaticLayout(bool fAutomatic)
{
    m_settings->SetAutoSelectLayout(fAutomatic);
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::LoadManualLayout(TCmnNamedItemsUnsortedList<int>& list)
{
    // The layout is updated before it is read, so the list matches the current fields.
    m_settings->UpdateManualSelectLayout();
    for (const CCmnRegSelectLayoutItem& item : m_settings->ManualSelectLayout())
    {
        // The base tab empties m_newColumns before calling this, so only this load's choices
        // remain.
        m_newColumns.insert(item.nFieldId, item.bNewColumn);
        list.AddItem(FieldName(item.nFieldId), item.nFieldId);
    }
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::SaveManualLayout(const QList<int>& fieldIds)
{
    QList<CCmnRegSelectLayoutItem> layout;
    for (const int id : fieldIds)
    {
        CCmnRegSelectLayoutItem entry;
        entry.nFieldId = id;
        // A field with no entry does not start a new column.
        entry.bNewColumn = m_newColumns.value(id, false);
        layout.append(entry);
    }
    m_settings->SetManualSelectLayout(layout);
    // Only the select-layout dirty bit is set, leaving the details layout untouched.
    m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualSelect);
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::ClearManualLayout()
{
    m_settings->SetManualSelectLayout({});
    m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualSelect);
}

void CCmnRegFieldsSettingsSelectRecordLayoutTab::RunTest()
{
    // The base tab only calls this when m_reg is set.
    m_reg->TestSelectLayout(*m_settings, this);
}

QString CCmnRegFieldsSettingsSelectRecordLayoutTab::CurrentFieldTitle(const QString& fieldName) const
{
    // The title is the bare field name, with no quotes or suffix.
    return fieldName;
}
