// The register's answers about any field by its id, whatever its kind: names, help
// keys, ids by name, renditions and export values. The kinds are asked in a fixed
// order (primary, relation, detail system, user), so an id that two lists hold is
// answered by the earlier kind.
#include "common/register/CmnReg.h"

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnString.h"

#include <algorithm>

namespace
{
// The column every export starts from: the given kind, plain number style, -1 as the third setting
// and the application's default date entry pattern. The record-number field, ExportColumnInfos and
// ExportValues all build their columns from it.
CCmnExportTableColumn DefaultColumn(int kind)
{
    return CCmnExportTableColumn(kind, CCmnExportTableColumn::NumberStyle_Plain, -1, CmnDefaultDateEntryPattern());
}
} // namespace

// ---- Membership ----------------------------------------------------------------

bool CCmnReg::IsPrimaryField(int fieldId) const
{
    // A linear scan of the configurations in the order they were added. An id added twice still
    // counts once here.
    for (const auto& pair : m_primaryFieldConfs) {
        if (pair.first == fieldId)
            return true;
    }
    return false;
}

bool CCmnReg::IsRelationSystemField(int fieldId) const
{
    // A negative index means the id is not among the relation system fields of the current
    // settings.
    return CmnRegSystemFieldIndex(m_fieldsSettings.RelationSystemFields(), fieldId) >= 0;
}

// The pointer points into m_fieldsSettings, so a caller should not keep it past SetFieldsSettings.
// Null tells every caller that the id is not a detail system field.
const CCmnRegFieldConf* CCmnReg::DetailSystemFieldConf(int fieldId) const
{
    const CCmnRegDetailSystemFields& fields = m_fieldsSettings.DetailSystemFields();
    const int i = CmnRegSystemFieldIndex(fields, fieldId);
    return i < 0 ? nullptr : &fields.at(i).conf;
}

// The same look-up for user fields. ValueAt(i) is the entry at position i of the user-field list,
// and null means no user field has this id.
const CCmnRegFieldConf* CCmnReg::UserFieldConf(int fieldId) const
{
    const CCmnRegUserFieldList& fields = m_fieldsSettings.UserFields();
    const int i = CmnRegUserFieldsIndexOfId(fields, fieldId);
    return i < 0 ? nullptr : &fields.ValueAt(i).conf;
}

// ---- Names and ids ---------------------------------------------------------------

QString CCmnReg::FieldName(int fieldId, bool defaultTerms) const
{
    // An id that two kinds hold takes the name of the earlier kind. Any id that no earlier kind
    // claims falls through to the user fields, so an unknown id ends up there too.
    if (IsPrimaryField(fieldId))
        return PrimaryFieldName(fieldId, defaultTerms);
    if (IsRelationSystemField(fieldId))
        return RelationFieldName(fieldId, defaultTerms);
    if (DetailSystemFieldConf(fieldId))
        return DetailFieldName(fieldId, defaultTerms);
    return UserFieldName(fieldId);
}

QString CCmnReg::FieldHelpKey(int fieldId) const
{
    // Unknown ids end at UserFieldKey, so they share the user fields' help key.
    if (IsPrimaryField(fieldId))
        return PrimaryFieldKey(fieldId);
    if (IsRelationSystemField(fieldId))
        return RelationFieldKey(fieldId);
    if (DetailSystemFieldConf(fieldId))
        return DetailFieldKey(fieldId);
    return UserFieldKey(fieldId);
}

QString CCmnReg::UserFieldKey(int) const
{
    // The id is ignored, so every user field has the same help key.
    return QStringLiteral("UserField");
}

int CCmnReg::FieldIdByName(const QString& name, bool defaultTerms) const
{
    // 0 means "not found" at every step. A kind that answered 0 for a real field would let the
    // next kind answer instead.
    int id = PrimaryFieldIdByName(name, defaultTerms);
    if (!id)
        id = RelationFieldIdByName(name, defaultTerms);
    if (!id)
        id = DetailFieldIdByName(name, defaultTerms);
    if (!id)
        id = UserFieldIdByName(name);
    return id;
}

QString CCmnReg::UserFieldName(int fieldId) const
{
    return m_fieldsSettings.UserFieldName(fieldId);
}

int CCmnReg::UserFieldIdByName(const QString& name) const
{
    // Matches on the stored name ignoring case. The first matching entry in list order wins, and
    // its nId is the result.
    for (const auto& item : m_fieldsSettings.UserFields().Items()) {
        if (item.first.compare(name, Qt::CaseInsensitive) == 0)
            return item.second.nId;
    }
    return 0;
}

// ---- Primary fields: the record number ---------------------------------------------

bool CCmnReg::PrimaryFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const
{
    // Only the record-number field is handled here. Any other id returns false, so the caller's
    // chain goes on to the relation fields.
    if (fieldId != -1)
        return false;
    column = DefaultColumn(CmnDataType_Integer);
    return true;
}

bool CCmnReg::PrimaryFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn&,
    CCmnExportTableValue& value) const
{
    if (fieldId != -1)
        return false;
    // The format is ignored and both texts are the plain number: record 42 exports as ("42",
    // "42").
    const QString text = CmnIntToString(recNo);
    value = CCmnExportTableValue(text, text);
    return true;
}

bool CCmnReg::RenderPrimaryField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const
{
    if (fieldId != -1)
        return false;
    // Both key slots take ID, so a template finds the record number as ID or #ID whichever
    // terminology it uses.
    const QString id = QStringLiteral("ID");
    CCmnRegRenditionKeys(id, id, QString()).InsertInto(renditions, CCmnRegFieldRendition(forms, CmnIntToString(recNo)));
    return true;
}

// ---- Relation fields: the subclass's own -----------------------------------------------

bool CCmnReg::RelationFieldExportInfo(int, CCmnExportTableColumn&) const
{
    // False makes the chains in RenderFields, ExportColumnInfos and ExportValues go on to the
    // detail and user fields.
    return false;
}

bool CCmnReg::RelationFieldExportValue(int, int, const CCmnExportTableColumn&, CCmnExportTableValue&) const
{
    return false;
}

bool CCmnReg::RenderRelationField(int, int, int, CCmnRegFieldRenditions&) const
{
    return false;
}

// ---- Renditions -----------------------------------------------------------------

QVariant CCmnReg::StoredFieldValue(int recNo, int fieldId, const CCmnRegFieldConf& conf) const
{
    // A missing record gives an invalid QVariant. Otherwise the value is read as the stored data
    // type that the configured type maps to.
    const CCmnRegRecord* record = GetRecord(recNo);
    return record ? record->Value(fieldId, CmnRegStoredDataType(conf.nType)) : QVariant();
}

bool CCmnReg::RenderDetailField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const
{
    const CCmnRegFieldConf* conf = DetailSystemFieldConf(fieldId);
    if (!conf)
        return false;
    CCmnRegFieldRendition rendition;
    conf->RenderValue(rendition, StoredFieldValue(recNo, fieldId, *conf), forms);
    // The keys are the current-terminology name and the default-terminology name, both
    // upper-cased. The return value is InsertInto's, and whenever it is false RenderFields goes on
    // to try the user fields.
    const CCmnRegRenditionKeys keys(
        DetailFieldName(fieldId, false).toUpper(), DetailFieldName(fieldId, true).toUpper(), QString());
    return keys.InsertInto(renditions, rendition);
}

bool CCmnReg::RenderUserField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const
{
    const CCmnRegFieldConf* conf = UserFieldConf(fieldId);
    if (!conf)
        return false;
    CCmnRegFieldRendition rendition;
    conf->RenderValue(rendition, StoredFieldValue(recNo, fieldId, *conf), forms);
    // User fields have one name in every terminology, so no "#" key.
    return CCmnRegRenditionKeys(UserFieldName(fieldId).toUpper(), QString(), QString()).InsertInto(renditions, rendition);
}

CCmnRegFieldRenditions CCmnReg::RenderFields(int recNo, const QList<int>& fieldIds, int forms) const
{
    CCmnRegFieldRenditions renditions;
    for (int id : fieldIds) {
        // Short-circuit order: the first kind that reports success stops the chain for this id. An
        // id that no kind knows adds nothing.
        if (!RenderPrimaryField(recNo, id, forms, renditions) && !RenderRelationField(recNo, id, forms, renditions)
            && !RenderDetailField(recNo, id, forms, renditions))
            RenderUserField(recNo, id, forms, renditions);
    }
    return renditions;
}

CCmnRegFieldRendition CCmnReg::RenderField(int recNo, int fieldId, int forms) const
{
    const CCmnRegFieldRenditions renditions = RenderFields(recNo, QList<int>{fieldId}, forms);
    // A field may publish forms of its value beside the value itself, under its keys
    // with a suffix (an animal's name without its title, whose empty text stands for
    // a parent not set): the value is the one under the field's own key, whichever
    // order the table keeps.
    const CCmnRegRenditionKeys own(FieldName(fieldId, false).toUpper(), FieldName(fieldId, true).toUpper(), QString());
    // The current-terminology key is tried before the default one. An empty name is skipped so
    // that it never matches a key.
    for (const QString& key : {own.strKey1, own.strKey2}) {
        const auto it = key.isEmpty() ? renditions.constEnd() : renditions.constFind(key);
        if (it != renditions.constEnd())
            return it.value();
    }
    // A kind that files its value under keys of its own making still shows it, the
    // same one on every run: the table's order changes from run to run, the keys' does not.
    if (renditions.isEmpty())
        return CCmnRegFieldRendition();
    // keys() copies the keys so that min_element can pick the smallest QString. For example,
    // between "ID" and "#ID" it picks "#ID", because '#' sorts before letters.
    const QStringList keys = renditions.keys();
    return renditions.value(*std::min_element(keys.cbegin(), keys.cend()));
}

// ---- Export ------------------------------------------------------------------------

bool CCmnReg::DetailFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const
{
    const CCmnRegFieldConf* conf = DetailSystemFieldConf(fieldId);
    if (!conf)
        return false;
    // Overwrites whatever the caller's column held.
    column = conf->ExportColumn();
    return true;
}

bool CCmnReg::UserFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const
{
    const CCmnRegFieldConf* conf = UserFieldConf(fieldId);
    if (!conf)
        return false;
    column = conf->ExportColumn();
    return true;
}

QList<CCmnExportTableColumn> CCmnReg::ExportColumnInfos(const QList<int>& fieldIds) const
{
    QList<CCmnExportTableColumn> columns;
    columns.reserve(fieldIds.size());
    for (int id : fieldIds) {
        // Each Info call writes the column only when it succeeds. This String column is kept only
        // if a subclass's override returns true without filling it; when every call fails it
        // becomes LeftOut.
        CCmnExportTableColumn column = DefaultColumn(CmnDataType_String);
        if (!PrimaryFieldExportInfo(id, column) && !RelationFieldExportInfo(id, column)
            && !DetailFieldExportInfo(id, column) && !UserFieldExportInfo(id, column))
            column = DefaultColumn(CmnDataType_LeftOut);
        columns.append(column);
    }
    return columns;
}

bool CCmnReg::DetailFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
    CCmnExportTableValue& value) const
{
    const CCmnRegFieldConf* conf = DetailSystemFieldConf(fieldId);
    if (!conf)
        return false;
    // A missing record reaches ValueToExportText as an invalid QVariant, and the format decides
    // the texts.
    value = conf->ValueToExportText(StoredFieldValue(recNo, fieldId, *conf), format);
    return true;
}

bool CCmnReg::UserFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
    CCmnExportTableValue& value) const
{
    const CCmnRegFieldConf* conf = UserFieldConf(fieldId);
    if (!conf)
        return false;
    value = conf->ValueToExportText(StoredFieldValue(recNo, fieldId, *conf), format);
    return true;
}

QList<CCmnExportTableValue> CCmnReg::ExportValues(int recNo, const QList<int>& fieldIds,
    const QList<CCmnExportTableColumn>& columns) const
{
    QList<CCmnExportTableValue> values;
    values.reserve(fieldIds.size());
    for (int i = 0; i < fieldIds.size(); ++i) {
        const int id = fieldIds.at(i);
        // A caller that passes fewer descriptors than ids gets the register's own.
        const CCmnExportTableColumn format = i < columns.size() ? columns.at(i) : DefaultColumn(CmnDataType_String);
        // The value starts default-constructed. An id that no kind answers is appended unchanged,
        // so values stays aligned with fieldIds position for position.
        CCmnExportTableValue value;
        // The same order as the renditions and columns, so the value and its column come from the
        // same kind.
        if (!PrimaryFieldExportValue(recNo, id, format, value) && !RelationFieldExportValue(recNo, id, format, value)
            && !DetailFieldExportValue(recNo, id, format, value))
            UserFieldExportValue(recNo, id, format, value);
        values.append(value);
    }
    return values;
}
