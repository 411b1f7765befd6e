/*
 * Keeps the field settings — the field order, the user fields, both system-field lists and the
 * manual layouts with their auto flags — and reads and writes them as a tagged, versioned stream
 * record. Save always writes version 1; Load accepts 0 and 1, makes layouts automatic for 0, and
 * reads lists while data lasts, marking the stream status instead of stopping. Each mutator sets
 * dirty bits so the derived orders and layouts are rebuilt at the next query. MergeSystemFields
 * brings the system-field lists in line with a program default set.
 */
#include "common/register/CmnRegFieldsSettings.h"

#include <QDataStream>

#include "common/text/CmnStream.h"

namespace
{
const qint8 SettingsTag = 56;
// Version 1 adds the layout flags and manual layouts after the system fields.
const qint8 SettingsVersion = 1;
const qint8 UserFieldsBlockTag = 53;
const qint8 UserFieldsBlockVersion = 0;

// A list whose data ended before its count: what was there is kept, and the stream
// says the record was cut short.
void MarkIfCut(QDataStream& stream, qint32 read, qint32 count)
{
    // QDataStream ignores setStatus once the status is no longer Ok, so the first problem marked
    // is the one reported.
    if (read < count)
        stream.setStatus(QDataStream::ReadPastEnd);
}

template <typename Field>
QList<int> IdsInContext(const QList<Field>& list, int context)
{
    // Ids of the fields used in the context, in list order.
    QList<int> ids;
    for (const Field& field : list) {
        if (field.contexts.UsedIn(context))
            ids.append(field.nId);
    }
    return ids;
}

// Reads a system-field list preceded by its tag and version. Anything else marks the
// stream corrupt and leaves the list as it was.
template <typename Field>
void ReadSystemList(QDataStream& stream, QList<Field>& list, void (*load)(QDataStream&, QList<Field>&))
{
    qint8 tag = 0;
    stream >> tag;
    qint8 version = -1;
    // The version is read only after a matching tag, so a wrong tag consumes one byte.
    if (tag == Field::ListTag)
        stream >> version;
    if (tag != Field::ListTag || version != 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    load(stream, list);
}
} // namespace

CCmnRegFieldsSettings::CCmnRegFieldsSettings() = default;

void CCmnRegFieldsSettings::Save(QDataStream& stream) const
{
    // Record order: tag, version, count, field ids, the user-field block, detail system fields,
    // relation system fields, then each auto flag followed by its manual layout. Load reads in
    // this same order.
    stream << SettingsTag << SettingsVersion << qint32(m_fieldOrder.size());
    for (int id : m_fieldOrder)
        stream << qint32(id);
    stream << UserFieldsBlockTag << UserFieldsBlockVersion << m_userFields;
    CmnRegSaveDetailSystemFields(stream, m_detailSystemFields);
    CmnRegSaveRelationSystemFields(stream, m_relationSystemFields);
    stream << m_autoSelectLayout << qint32(m_manualSelectLayout.size());
    for (const CCmnRegSelectLayoutItem& item : m_manualSelectLayout)
        stream << qint32(item.nFieldId) << item.bNewColumn;
    stream << m_autoDetailsLayout << qint32(m_manualDetailsLayout.size());
    for (const CCmnRegDetailsLayoutItem& item : m_manualDetailsLayout)
        stream << qint32(item.nFieldId) << item.bNewColumn << item.strTabName;
}

bool CCmnRegFieldsSettings::Load(QDataStream& stream)
{
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    // A wrong tag returns false before any member changes.
    if (tag != SettingsTag)
        return false;
    stream >> version;
    // An unknown version also leaves members untouched, but the tag and version are already
    // consumed.
    if (version != 0 && version != 1)
        return false;

    // Lists are read while the stream supplies data; their counts only limit.
    qint32 count = 0;
    stream >> count;
    // From here on, members are overwritten even if later parts fail.
    m_fieldOrder.clear();
    qint32 i = 0;
    // Stopping at the stream's end means a large count from a damaged file only reads what is
    // there.
    for (; i < count && !stream.atEnd(); ++i) {
        qint32 id = 0;
        stream >> id;
        m_fieldOrder.append(id);
    }
    MarkIfCut(stream, i, count);

    qint8 blockTag = 0;
    qint8 blockVersion = -1;
    stream >> blockTag;
    if (blockTag == UserFieldsBlockTag)
        stream >> blockVersion;
    if (blockTag != UserFieldsBlockTag || blockVersion != UserFieldsBlockVersion) {
        // A bad block resets the user fields, and reading goes on; the corrupt status makes
        // FromByteArray fail.
        m_userFields.Reset(CCmnRegUserField());
        stream.setStatus(QDataStream::ReadCorruptData);
    } else {
        stream >> m_userFields;
    }

    ReadSystemList<CCmnRegDetailSystemField>(stream, m_detailSystemFields, CmnRegLoadDetailSystemFields);
    ReadSystemList<CCmnRegRelationSystemField>(stream, m_relationSystemFields, CmnRegLoadRelationSystemFields);

    // Cleared before reading, so version 0 ends with empty manual layouts.
    m_effectiveAutoSelectLayout.clear();
    m_effectiveAutoDetailsLayout.clear();
    m_manualSelectLayout.clear();
    m_manualDetailsLayout.clear();
    if (version >= 1) {
        stream >> m_autoSelectLayout >> count;
        for (i = 0; i < count && !stream.atEnd(); ++i) {
            qint32 id = 0;
            bool newColumn = false;
            stream >> id >> newColumn;
            m_manualSelectLayout.append(CCmnRegSelectLayoutItem{id, newColumn});
        }
        MarkIfCut(stream, i, count);
        stream >> m_autoDetailsLayout >> count;
        for (i = 0; i < count && !stream.atEnd(); ++i) {
            qint32 id = 0;
            bool newColumn = false;
            QString tabName;
            stream >> id >> newColumn >> tabName;
            // Tab names are trimmed, so a blank name counts as no new tab in the layout code.
            m_manualDetailsLayout.append(CCmnRegDetailsLayoutItem{id, newColumn, tabName.trimmed()});
        }
        MarkIfCut(stream, i, count);
    } else {
        // Version 0 had no layouts, so both windows use automatic ones.
        m_autoSelectLayout = true;
        m_autoDetailsLayout = true;
    }
    // Every derived order and layout is rebuilt at the next query.
    m_dirty = DirtyAll;
    return true;
}

QByteArray CCmnRegFieldsSettings::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    Save(stream);
    return bytes;
}

bool CCmnRegFieldsSettings::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    // Succeeds only when the header is accepted and no cut or corrupt mark was set; members may
    // already have changed on failure.
    return Load(stream) && stream.status() == QDataStream::Ok;
}

void CCmnRegFieldsSettings::Clear()
{
    m_fieldOrder.clear();
    m_knownIds.clear();
    m_userFields.ClearItems();
    m_detailSystemFields.clear();
    m_relationSystemFields.clear();
    m_dirty = DirtyAll;
    // An empty settings object uses automatic layouts.
    m_autoSelectLayout = true;
    m_autoDetailsLayout = true;
    m_manualSelectLayout.clear();
    m_effectiveAutoSelectLayout.clear();
    m_manualDetailsLayout.clear();
    m_effectiveAutoDetailsLayout.clear();
}

void CCmnRegFieldsSettings::SetUserFields(const CCmnRegUserFieldList& userFields)
{
    m_userFields = userFields;
    // New user fields can change the order and every layout, so everything is marked.
    m_dirty = DirtyAll;
}

void CCmnRegFieldsSettings::SetFieldOrder(const QList<int>& order)
{
    m_fieldOrder = order;
    m_dirty = DirtyAll;
}

void CCmnRegFieldsSettings::AddDetailSystemField(const CCmnRegDetailSystemField& field)
{
    m_detailSystemFields.append(field);
    m_dirty = DirtyAll;
}

void CCmnRegFieldsSettings::AddRelationSystemField(const CCmnRegRelationSystemField& field)
{
    m_relationSystemFields.append(field);
    m_dirty = DirtyAll;
}

void CCmnRegFieldsSettings::UpdateDetailSystemField(const CCmnRegDetailSystemField& field)
{
    const int i = CmnRegSystemFieldIndex(m_detailSystemFields, field.nId);
    // An id not in the list is ignored.
    if (i < 0)
        return;
    m_detailSystemFields[i] = field;
    // The id set is unchanged, so only the automatic layouts are marked.
    m_dirty |= DirtyAutoSelect | DirtyAutoDetails;
}

void CCmnRegFieldsSettings::UpdateRelationSystemField(const CCmnRegRelationSystemField& field)
{
    const int i = CmnRegSystemFieldIndex(m_relationSystemFields, field.nId);
    if (i < 0)
        return;
    m_relationSystemFields[i] = field;
    m_dirty |= DirtyAutoSelect | DirtyAutoDetails;
}

// Relation fields take the default configuration but keep their own contexts. Detail fields keep
// the user's configuration unless its stored type differs from the default's: Text to Choice keeps
// it (both String), while Integer to Number takes the default. Fields missing from the defaults
// are removed, and new defaults are appended. Returns *this for chaining.
CCmnRegFieldsSettings& CCmnRegFieldsSettings::MergeSystemFields(const CCmnRegFieldsSettings& defaults)
{
    // Relation fields always take the program's configuration.
    for (int i = 0; i < m_relationSystemFields.size();) {
        const int d = CmnRegSystemFieldIndex(defaults.m_relationSystemFields, m_relationSystemFields.at(i).nId);
        if (d < 0) {
            m_relationSystemFields.removeAt(i);
            continue;
        }
        m_relationSystemFields[i].conf = defaults.m_relationSystemFields.at(d).conf;
        ++i;
    }
    for (const CCmnRegRelationSystemField& field : defaults.m_relationSystemFields) {
        if (CmnRegSystemFieldIndex(m_relationSystemFields, field.nId) < 0)
            m_relationSystemFields.append(field);
    }

    // Detail fields keep the user's configuration while their values stay storable.
    for (int i = 0; i < m_detailSystemFields.size();) {
        const int d = CmnRegSystemFieldIndex(defaults.m_detailSystemFields, m_detailSystemFields.at(i).nId);
        if (d < 0) {
            m_detailSystemFields.removeAt(i);
            continue;
        }
        const CCmnRegFieldConf& defaultConf = defaults.m_detailSystemFields.at(d).conf;
        if (CmnRegStoredDataType(m_detailSystemFields.at(i).conf.nType) != CmnRegStoredDataType(defaultConf.nType))
            m_detailSystemFields[i].conf = defaultConf;
        ++i;
    }
    for (const CCmnRegDetailSystemField& field : defaults.m_detailSystemFields) {
        if (CmnRegSystemFieldIndex(m_detailSystemFields, field.nId) < 0)
            m_detailSystemFields.append(field);
    }
    m_dirty = DirtyAll;
    return *this;
}

QList<int> CCmnRegFieldsSettings::RelationSystemFieldIds(int context) const
{
    return IdsInContext(m_relationSystemFields, context);
}

QList<int> CCmnRegFieldsSettings::DetailSystemFieldIdsInContext(int context) const
{
    return IdsInContext(m_detailSystemFields, context);
}

// User field ids used in the context, in the list's item order.
QList<int> CCmnRegFieldsSettings::UserFieldIds(int context) const
{
    QList<int> ids;
    for (const auto& item : m_userFields.Items()) {
        if (item.second.contexts.UsedIn(context))
            ids.append(item.second.nId);
    }
    return ids;
}

QString CCmnRegFieldsSettings::UserFieldName(int id) const
{
    const int i = CmnRegUserFieldsIndexOfId(m_userFields, id);
    // An unknown id gives an empty name.
    return i < 0 ? QString() : m_userFields.IndexToName(i);
}

// Searches detail, then user, then relation fields; an id found in more than one list resolves to
// the first.
const CCmnRegFieldConf* CCmnRegFieldsSettings::FindAnyFieldConf(int id) const
{
    int i = CmnRegSystemFieldIndex(m_detailSystemFields, id);
    if (i >= 0)
        return &m_detailSystemFields.at(i).conf;
    i = CmnRegUserFieldsIndexOfId(m_userFields, id);
    if (i >= 0)
        return &m_userFields.ValueAt(i).conf;
    i = CmnRegSystemFieldIndex(m_relationSystemFields, id);
    if (i >= 0)
        return &m_relationSystemFields.at(i).conf;
    return nullptr;
}

void CCmnRegFieldsSettings::SetManualSelectLayout(const QList<CCmnRegSelectLayoutItem>& layout)
{
    m_manualSelectLayout = layout;
    // Only the manual Select layout is marked; it is brought in line with the key fields at the
    // next query.
    m_dirty |= DirtyManualSelect;
}

void CCmnRegFieldsSettings::SetManualDetailsLayout(const QList<CCmnRegDetailsLayoutItem>& layout)
{
    m_manualDetailsLayout = layout;
    m_dirty |= DirtyManualDetails;
}

bool CCmnRegFieldsSettings::operator==(const CCmnRegFieldsSettings& other) const
{
    // Stored lists and flags are compared first, so a mismatch there needs no refresh.
    if (m_userFields != other.m_userFields || m_detailSystemFields != other.m_detailSystemFields
        || m_relationSystemFields != other.m_relationSystemFields || m_autoSelectLayout != other.m_autoSelectLayout
        || m_autoDetailsLayout != other.m_autoDetailsLayout)
        return false;
    // The orders and layouts are compared as the windows would show them, refreshed;
    // copies are refreshed so that comparing leaves both sides as they were.
    const CCmnRegFieldsSettings a(*this);
    // Refreshing drops and adds entries, so manual layouts that differ only in stale or missing
    // fields compare equal.
    const CCmnRegFieldsSettings b(other);
    return a.FieldOrder(0) == b.FieldOrder(0) && a.EffectiveSelectLayout() == b.EffectiveSelectLayout()
        && a.EffectiveDetailsLayout() == b.EffectiveDetailsLayout();
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldsSettings& settings)
{
    settings.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegFieldsSettings& settings)
{
    // A header that Load refuses is marked as corrupt data, since the operator can only report
    // through the stream.
    if (!settings.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
