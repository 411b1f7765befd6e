/*
 * Owns the field editors of a record tab or of the select dialog. CreateFieldEditors runs first:
 * it remembers the register, looks up each field id as a primary, relation system, detail system
 * or user field, in that order, and makes its widgets. DataExchange and ShowValues then walk the
 * editors in the same order, either showing the register's rendition or moving the record's value.
 * The editors are deleted with the mixin.
 */
#include "common/fieldconfig/CmnRegRecordFieldsTabOrDialogMixin.h"

#include "common/fieldconfig/CmnRegFieldConfEdit.h"
#include "common/fieldconfig/CmnRegRecordFieldEditor.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/register/CmnRegRecord.h"
#include "common/register/CmnRegSystemField.h"
#include "common/register/CmnRegUserField.h"
#include "common/widgets/CmnDataExchange.h"

CCmnRegRecordFieldsTabOrDialogMixin::CCmnRegRecordFieldsTabOrDialogMixin(bool editable)
    : m_fEditable(editable)
{
}

CCmnRegRecordFieldsTabOrDialogMixin::~CCmnRegRecordFieldsTabOrDialogMixin()
{
    // The out list given to the grid builder points into these editors (&editor->ctrls), so those
    // pointers stay valid only while the mixin lives.
    qDeleteAll(m_editors);
}

void CCmnRegRecordFieldsTabOrDialogMixin::CreateFieldEditors(int flags, CCmnReg* reg, const QList<int>& fieldIds,
                                                             const QSet<int>& columnBreaks,
                                                             QList<CCmnRegFieldEditCtrls*>& out, QWidget* parent)
{
    // Set before the null check, so a null register also clears one remembered from an earlier
    // call; ShowRendition then shows an empty rendition.
    m_reg = reg;
    if (!reg)
        return;
    const CCmnRegFieldsSettings& settings = reg->FieldsSettings();
    const CCmnRegMetadata& metadata = reg->Metadata();
    const bool fAllKeys = (flags & HelpKeysAll) != 0;
    // An editable mixin gives value fields keys with either flag, and rendered fields only with
    // HelpKeysAll. A read-only mixin gives keys only with HelpKeysAll; HelpKeysEditable alone
    // gives none.
    const bool fValueKeys = m_fEditable ? (flags & (HelpKeysEditable | HelpKeysAll)) != 0 : fAllKeys;

    for (int id : fieldIds)
    {
        CCmnRegFieldConf conf;
        QString label;
        bool fRendered = false;
        bool fFound = false;
        // A primary match makes the field rendered: its value comes from the register, not from
        // the record.
        for (const QPair<int, CCmnRegFieldConf>& primary : reg->PrimaryFieldConfs())
        {
            if (primary.first == id)
            {
                conf = primary.second;
                label = reg->PrimaryFieldName(id, false);
                fRendered = fFound = true;
                break;
            }
        }
        int index = -1;
        // The assignment to index runs only when no earlier kind matched, because of the
        // short-circuit.
        if (!fFound && (index = CmnRegSystemFieldIndex(settings.RelationSystemFields(), id)) >= 0)
        {
            conf = settings.RelationSystemFields().at(index).conf;
            label = reg->RelationFieldName(id, false);
            fRendered = fFound = true;
        }
        // Detail system fields are found like relation fields but are not rendered: their value is
        // the record's.
        if (!fFound && (index = CmnRegSystemFieldIndex(settings.DetailSystemFields(), id)) >= 0)
        {
            conf = settings.DetailSystemFields().at(index).conf;
            label = reg->DetailFieldName(id, false);
            fFound = true;
        }
        if (!fFound && (index = CmnRegUserFieldsIndexOfId(settings.UserFields(), id)) >= 0)
        {
            conf = settings.UserFields().ValueAt(index).conf;
            label = settings.UserFields().IndexToName(index);
            fFound = true;
        }
        if (!fFound)
            continue; // a field deleted since the layout was made

        CCmnRegFieldEditCtrls ctrls;
        if (fRendered)
        {
            // Rendered fields never get input widgets, even in an editable mixin, and get no
            // metadata.
            ctrls = conf.CreateEditCtrls(false, label, fAllKeys ? reg->FieldHelpKey(id) : QString(),
                                         nullptr, nullptr, parent);
        }
        else
        {
            // The register's own metadata entry for the field is passed when there is one,
            // otherwise null.
            const auto own = metadata.fields.constFind(id);
            ctrls = conf.CreateEditCtrls(m_fEditable, label,
                                         fValueKeys ? reg->FieldHelpKey(id) : QString(), &metadata,
                                         own == metadata.fields.constEnd() ? nullptr : &own.value(),
                                         parent);
        }
        ctrls.columnBreak = columnBreaks.contains(id) ? 1 : 0;
        // The editor keeps a copy of ctrls; the out list gets the address of that copy, not of the
        // local.
        auto* editor = new CCmnRegRecordFieldEditor(id, conf, ctrls, fRendered);
        m_editors.append(editor);
        out.append(&editor->ctrls);
    }
}

void CCmnRegRecordFieldsTabOrDialogMixin::ShowRendition(CCmnRegRecordFieldEditor* editor, int recNo)
{
    // Without a register the editor shows a default, empty rendition.
    const CCmnRegFieldRendition rendition =
        m_reg ? m_reg->RenderField(recNo, editor->nFieldId, CmnRegRendition_Text | CmnRegRendition_Html)
              : CCmnRegFieldRendition();
    CCmnRegFieldConf::ShowRendition(rendition, editor->ctrls);
}

bool CCmnRegRecordFieldsTabOrDialogMixin::DataExchange(CCmnDataExchange& context, int recNo, CCmnRegRecord* record)
{
    for (CCmnRegRecordFieldEditor* editor : m_editors)
    {
        // These are shown on load and save alike and are never written to the record.
        if (editor->fRendered || editor->ctrls.elidedLabel)
        {
            ShowRendition(editor, recNo);
            continue;
        }
        // With no record, value fields are left untouched, but rendered fields above are still
        // shown.
        if (!record)
            continue;
        // Value and SetValue use the same stored type, derived from the field's configured type.
        const int type = CmnRegStoredDataType(editor->conf.nType);
        // Read in both directions: a save that leaves a field alone (a Choice field
        // without values) writes back what the record holds.
        const QVariant stored = record->Value(editor->nFieldId, type);
        QVariant value = stored;
        // On a refusal during a save, the fields before this one are already in the record.
        if (!editor->conf.DataExchange(context, value, editor->ctrls))
            return false;
        // No value in, no value out: nothing is removed then, so that a value the
        // field held under an earlier type survives until the user enters a new one.
        if (context.IsSave() && (value.isValid() || stored.isValid()))
            record->SetValue(editor->nFieldId, type, value);
    }
    return true;
}

// The record is not read: every editor, value fields included, shows the register's rendition of
// recNo.
void CCmnRegRecordFieldsTabOrDialogMixin::ShowValues(int recNo, const CCmnRegRecord*)
{
    for (CCmnRegRecordFieldEditor* editor : m_editors)
        ShowRendition(editor, recNo);
}
