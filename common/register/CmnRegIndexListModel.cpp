#include "common/register/CmnRegIndexListModel.h"

#include "common/register/CmnReg.h"
#include "common/register/CmnRegIndex.h"
#include "common/text/CmnTextBound.h"

CCmnRegIndexListModel::CCmnRegIndexListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

CCmnRegIndexListModel::~CCmnRegIndexListModel()
{
    if (m_index)
        m_index->DetachModel(this);
}

int CCmnRegIndexListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_index)
        return 0;
    return m_index->Count();
}

QVariant CCmnRegIndexListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !m_index || !index.isValid() || index.row() < 0 || index.row() >= m_index->Count())
        return QVariant();
    // A row shows one line of the name: a very long one is handed on cut, since the
    // view would shape all of it at every paint only to elide it.
    return CmnShownText(m_index->EntryAt(index.row()).key.text);
}

QVariant CCmnRegIndexListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && m_index)
        return QStringLiteral("FRED");
    return QVariant();
}

Qt::ItemFlags CCmnRegIndexListModel::flags(const QModelIndex& index) const
{
    // The root of the list is no item: views expect no flags there.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void CCmnRegIndexListModel::SetIndex(CCmnRegIndex* index)
{
    if (index == m_index)
        return;
    if (m_index) {
        m_index->DetachModel(this);
        const int count = m_index->Count();
        if (count > 0) {
            beginRemoveRows(QModelIndex(), 0, count - 1);
            m_index = nullptr;
            endRemoveRows();
        }
        m_index = nullptr;
    }
    // The new rows appear with their announcement, so that the row count agrees with
    // every notification a view receives.
    const int count = index ? index->Count() : 0;
    beginResetModel();
    if (count == 0)
        m_index = index;
    endResetModel();
    if (index) {
        index->AttachModel(this);
        if (count > 0) {
            beginInsertRows(QModelIndex(), 0, count - 1);
            m_index = index;
            endInsertRows();
        }
    }
}

void CCmnRegIndexListModel::ClearIndex()
{
    // Detached as well: an index must not go on notifying a model that shows nothing.
    if (m_index)
        m_index->DetachModel(this);
    beginResetModel();
    m_index = nullptr;
    endResetModel();
}

void CCmnRegIndexListModel::IndexDestroyed()
{
    beginResetModel();
    m_index = nullptr;
    endResetModel();
}

int CCmnRegIndexListModel::RecNoAt(int row) const
{
    if (!m_index || row < 0 || row >= m_index->Count())
        return 0;
    return m_index->EntryAt(row).nRecNo;
}

int CCmnRegIndexListModel::RowOfRecord(const CCmnReg* reg, int recNo) const
{
    if (!reg || recNo < 1 || !m_index)
        return -1;
    const CCmnRegRecord* record = reg->GetRecord(recNo);
    if (!record)
        return -1;
    return m_index->RowOfEntry(m_index->EntryOf(record->Name(), recNo));
}

int CCmnRegIndexListModel::RowOfPrefix(const QString& typed) const
{
    if (typed.isEmpty() || !m_index)
        return -1;
    return m_index->PrefixRow(m_index->EntryOf(typed, -1));
}
