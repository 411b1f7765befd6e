#pragma once

#include <QAbstractListModel>

class CCmnReg;
class CCmnRegIndex;

// Presents one name index to a view as a one-column list of names. The index tells
// it of every row it inserts or removes; the owner attaches it with SetIndex and
// detaches it the same way.
class CCmnRegIndexListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CCmnRegIndexListModel(QObject* parent = nullptr);
    // Detaches from the index, so that the index never notifies a destroyed model.
    ~CCmnRegIndexListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The entry's name for the display role (a very long one cut to what a row can
    // show, see CmnShownText); nothing for other roles or rows.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The fixed text "FRED" for the display role while there is an index.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Selectable and enabled for every row.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CCmnRegIndex* Index() const { return m_index; }
    // Shows another index (or none): the old rows are announced as removed, the model
    // reset, and the new rows announced as inserted.
    void SetIndex(CCmnRegIndex* index);
    // Shows nothing: detaches from the index and resets.
    void ClearIndex();

    // The record number of a row; 0 for a row outside the index or without an index.
    int RecNoAt(int row) const;
    // The row of the record's entry (made from its current name), -1 when there is no
    // register, no index, no such record or recNo is below 1.
    int RowOfRecord(const CCmnReg* reg, int recNo) const;
    // The row found for a typed prefix, -1 for an empty text or without an index.
    int RowOfPrefix(const QString& typed) const;

    // Relays through which an index drives the model's notifications.
    void RelayBeginInsertRows(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void RelayEndInsertRows() { endInsertRows(); }
    void RelayBeginRemoveRows(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
    void RelayEndRemoveRows() { endRemoveRows(); }
    void RelayBeginResetModel() { beginResetModel(); }
    void RelayEndResetModel() { endResetModel(); }

    // Called by an index that is being destroyed: show nothing.
    void IndexDestroyed();

private:
    CCmnRegIndex* m_index = nullptr;
};
