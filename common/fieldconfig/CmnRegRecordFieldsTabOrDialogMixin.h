#pragma once

#include <QList>
#include <QSet>

#include "common/widgets/CmnRegFieldEditCtrls.h"

class CCmnDataExchange;
class CCmnReg;
class CCmnRegRecord;
class CCmnRegRecordFieldEditor;
class QWidget;

// The part of a record tab or record window that owns the field editors: one editor
// per field id, made from the register's field definitions, and the transfer of a
// record's values into them and back.
class CCmnRegRecordFieldsTabOrDialogMixin
{
public:
    // Help keys for every field; with HelpKeysEditable only the editable fields of an
    // editable mixin get them.
    enum EFlags
    {
        HelpKeysEditable = 1,
        HelpKeysAll = 2,
    };

    // Editable: detail system fields and user fields get input widgets; otherwise
    // every field is shown read-only.
    explicit CCmnRegRecordFieldsTabOrDialogMixin(bool editable);
    virtual ~CCmnRegRecordFieldsTabOrDialogMixin();
    CCmnRegRecordFieldsTabOrDialogMixin(const CCmnRegRecordFieldsTabOrDialogMixin&) = delete;
    CCmnRegRecordFieldsTabOrDialogMixin& operator=(const CCmnRegRecordFieldsTabOrDialogMixin&) = delete;

    // One editor per field id in order (the kinds asked as primary, relation, detail
    // system, user; an id that names no field is skipped); a field in the
    // column-break set starts a new column. Appends each editor's widgets record to
    // the out list for the grid builder. The widgets get the parent.
    void CreateFieldEditors(int flags, CCmnReg* reg, const QList<int>& fieldIds, const QSet<int>& columnBreaks,
                            QList<CCmnRegFieldEditCtrls*>& out, QWidget* parent = nullptr);
    // Each editor in order: primary and relation fields and read-only editors show
    // the register's rendition; the others move the record's value (a save writes
    // it to the record, an invalid value removing it). False at the first refusal;
    // the fields before it are already written.
    bool DataExchange(CCmnDataExchange& context, int recNo, CCmnRegRecord* record);
    // Every editor shows the register's rendition of the record's field.
    void ShowValues(int recNo, const CCmnRegRecord* record);

    bool IsEditable() const { return m_fEditable; }
    const QList<CCmnRegRecordFieldEditor*>& Editors() const { return m_editors; }

private:
    void ShowRendition(CCmnRegRecordFieldEditor* editor, int recNo);

    bool m_fEditable;
    CCmnReg* m_reg = nullptr;
    QList<CCmnRegRecordFieldEditor*> m_editors;
};
