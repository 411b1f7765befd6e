/*
 * Specialises the layout tab for the record details window. Each field also carries a tab name,
 * edited in a line edit beneath the new column box. The automatic flag maps to AutoDetailsLayout.
 * Load updates the manual details layout and copies each item's column choice and tab name into
 * tables keyed by field id. Save rebuilds the items from the list's ids using those tables. Test
 * first shows a notice that can be silenced, then asks the register to show the window.
 */
#include "common/fieldconfig/CmnRegFieldsSettingsRecordDetailsLayoutTab.h"

#include <QBoxLayout>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnMessageBox.h"

CCmnRegFieldsSettingsRecordDetailsLayoutTab::CCmnRegFieldsSettingsRecordDetailsLayoutTab(
    const QString& printedItemsWord, const QString& recordWord, const QString& recordsWord,
    CCmnRegFieldsSettings* settings, const QSharedPointer<CCmnReg>& reg, QWidget* parent)
    : CCmnRegFieldsSettingsLayoutTab(printedItemsWord, recordWord, recordsWord, settings, reg, parent)
{
    SetHelpPageName(QStringLiteral("CCmnRegFieldsSettingsRecordDetailsLayoutTab.html"));
}

CCmnRegFieldsSettingsRecordDetailsLayoutTab::~CCmnRegFieldsSettingsRecordDetailsLayoutTab() = default;

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::CreateContents()
{
    // Created without a parent; the tab's layout adopts it.
    m_tabNameEdit = new CCmnLineEdit;
    SetWhatsThis(m_tabNameEdit, QStringLiteral("NewTab"));
    auto* tabLabel = new CCmnLabel(tr("New tab: "));
    tabLabel->setBuddy(m_tabNameEdit);
    auto* tabRow = new QHBoxLayout;
    tabRow->addWidget(tabLabel);
    tabRow->addWidget(m_tabNameEdit, 1);
    // textChanged also fires for setText in RefreshCurrentFieldControls; the slot's SlotsBlocked
    // check keeps that from writing back.
    connect(m_tabNameEdit, &QLineEdit::textChanged, this,
            &CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_textChanged_ManualCurrentItem_TabName);

    // The column caption's trailing blanks keep the group box wide enough for a long
    // field name in its title.
    CreateLayoutContents(
        tr("This controls the order and layout of fields within the '%1 Details' window. It does not control the "
           "order in which fields are output within printed %2 - to change that use the <b>%3</b> tab (above).")
            .arg(m_recordWord, m_printedItemsWord.toLower(), CmnRegFormFieldOrderTabCaption()),
        tr("New column                   "), tabRow);
}

bool CCmnRegFieldsSettingsRecordDetailsLayoutTab::AutomaticLayout() const
{
    return m_settings->AutoDetailsLayout();
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::SetAutomaticLayout(bool fAutomatic)
{
    m_settings->SetAutoDetailsLayout(fAutomatic);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::LoadManualLayout(TCmnNamedItemsUnsortedList<int>& list)
{
    m_settings->UpdateManualDetailsLayout();
    // The base tab clears m_newColumns itself; the tab-name table is this class's own, so it is
    // cleared here.
    m_tabNames.clear();
    for (const CCmnRegDetailsLayoutItem& item : m_settings->ManualDetailsLayout())
    {
        m_newColumns.insert(item.nFieldId, item.bNewColumn);
        m_tabNames.insert(item.nFieldId, item.strTabName);
        list.AddItem(FieldName(item.nFieldId), item.nFieldId);
    }
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::SaveManualLayout(const QList<int>& fieldIds)
{
    QList<CCmnRegDetailsLayoutItem> layout;
    for (const int id : fieldIds)
    {
        CCmnRegDetailsLayoutItem entry;
        entry.nFieldId = id;
        // A field with no entry gets no new column and an empty tab name.
        entry.bNewColumn = m_newColumns.value(id, false);
        // Example: "  Extra " is stored as "Extra".
        entry.strTabName = m_tabNames.value(id).trimmed();
        layout.append(entry);
    }
    m_settings->SetManualDetailsLayout(layout);
    // Only the details-layout dirty bit is set.
    m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualDetails);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::ClearManualLayout()
{
    // The layout is emptied with an empty list.
    m_settings->SetManualDetailsLayout({});
    m_settings->SetDirtyBits(CCmnRegFieldsSettings::DirtyManualDetails);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::PrepareTest()
{
    CCmnMessageBoxParams params;
    // Setting this id is what lets the user silence the notice.
    params.messageId = TestNoticeMessageId;
    CmnMessageBoxOk(QMessageBox::Information, this, tr("Test %1 Details Layout").arg(m_recordWord),
                    tr("<p>This will display the <b>%1 Details</b> window, purely so you can preview the "
                       "layout.</p><p>Dont try to enter any real data at this point; it will just be discarded if "
                       "you do.</p>")
                        .arg(m_recordWord),
                    &params);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::RunTest()
{
    // The base tab only calls this when m_reg is set.
    m_reg->TestDetailsLayout(*m_settings, this);
}

QString CCmnRegFieldsSettingsRecordDetailsLayoutTab::CurrentFieldTitle(const QString& fieldName) const
{
    // Example: the field name Notes gives the title 'Notes' Field.
    return tr("'%1' Field").arg(fieldName);
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::RefreshCurrentFieldControls(int fieldId)
{
    // A field with no entry shows an empty edit.
    m_tabNameEdit->setText(m_tabNames.value(fieldId));
}

void CCmnRegFieldsSettingsRecordDetailsLayoutTab::Slot_textChanged_ManualCurrentItem_TabName(const QString& text)
{
    int id = 0;
    if (SlotsBlocked() || !CurrentFieldId(id))
        return;
    // The raw text is kept here; trimming happens only on save.
    m_tabNames.insert(id, text);
}
