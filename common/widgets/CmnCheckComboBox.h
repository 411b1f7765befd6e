#pragma once

#include <QHash>
#include <QMap>
#include <QPair>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVector>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnListView.h"

class CCmnCheckComboBox;

// What one item of a check combo box is.
struct CCmnCheckComboItemInfo
{
    enum EFlags
    {
        Flag_Separator = 1,
        Flag_Enabled = 2,
        Flag_Group = 4,
    };
    QString editText; // what the item contributes to the closed box's text
    QString toolTip;
    int flags = 0;
    QVector<int> members; // group items: the member item indexes, ascending
};

// The read-only edit line of the box: a press opens the popup.
class CCmnCheckComboBoxImplLineEdit : public CCmnLineEdit
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBoxImplLineEdit(QComboBox* combo);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QComboBox* m_combo;
};

// The item model with the per-item information.
class CCmnCheckComboBoxImplModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBoxImplModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const CCmnCheckComboItemInfo& Info(int index) const;
    bool HasInfo(int index) const { return m_info.contains(index); }
    void SetInfo(int index, const CCmnCheckComboItemInfo& info) { m_info.insert(index, info); }
    void SetInfoFlags(int index, int flags);

    QString ItemEditText(int index) const { return Info(index).editText; }
    QString ItemToolTip(int index) const { return Info(index).toolTip; }
    int ItemFlags(int index) const { return Info(index).flags; }

private:
    QMap<int, CCmnCheckComboItemInfo> m_info;
    CCmnCheckComboItemInfo m_default;
};

// The popup list: a release on a check mark ticks the item without closing the
// popup; Space ticks the current item.
class CCmnCheckComboBoxImplView : public CCmnListView
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBoxImplView(QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Paints an item whose text is "-" as a separator line.
class CCmnCheckComboBoxImplViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBoxImplViewDelegate(CCmnCheckComboBox* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CCmnCheckComboBox* m_combo;
};

// A drop-down list whose items carry check marks: the user ticks several items in
// the popup and the closed box shows the ticked items' edit texts joined by ", ".
// Items are ordinary (checkable), separators, or group items that stand for a set
// of ordinary items (shown ticked when exactly their members are ticked). The
// owner adds the items, sets the initial checks and then calls EnableEditText
// once; from then on every check change recomputes the text.
class CCmnCheckComboBox : public CCmnComboBox
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBox(QWidget* parent = nullptr);

    int AddItem(const QString& text, const QString& editText, const QString& toolTip, bool fChecked);
    int AddSeparator();
    int AddGroupItem(const QString& text, const QString& editText, QVector<int> members);
    void SetItemEnabled(int index, bool fEnabled);

    void SetCheckedItems(const QVector<int>& indexes);
    void CheckItems(const QVector<int>& indexes);
    void UncheckItems(const QVector<int>& indexes);
    void EnableEditText();
    void SetItemChecked(int index, bool fChecked);
    bool IsItemChecked(int index) const;
    // Ascending indexes of the ordinary items that are enabled (or any, with
    // includeDisabled) and checked (or any, without checkedOnly).
    QVector<int> CheckedItems(bool fCheckedOnly = true, bool fIncludeDisabled = true) const;
    QVector<int> GroupMembers(int index) const;
    CCmnCheckComboBoxImplModel* ImplModel() const { return m_model; }
    bool IsOrdinaryItem(int index) const;

    void UpdateEditText();
    QSize sizeHint() const override;
    // After the toolkit's hiding the edit line shows the checked items again (a
    // row chosen outside its check mark would leave that row's text there).
    void hidePopup() override;

    QString m_separator = QStringLiteral(", ");

public slots:
    void Slot_clicked_View(const QModelIndex& index);

protected:
    // Called after the check of an ordinary item changed; nothing here.
    virtual void OnItemCheckChanged(int index, bool fChecked);
    // Sets the check state without running OnItemCheckChanged.
    void SetCheckStateDirectly(int index, bool fChecked);

private:
    bool m_fEditTextEnabled = false;
    CCmnCheckComboBoxImplModel* m_model;
    CCmnCheckComboBoxImplView* m_view;
};

// A check combo box that edits a 64-bit flag word: each item stands for one bit
// (a one-bit governed mask) or for one choice within a field of several bits (the
// choices of a field behave as radio buttons). The box reports a changed value
// once, when its popup closes.
class CCmnBitmaskComboBox : public CCmnCheckComboBox
{
    Q_OBJECT
public:
    explicit CCmnBitmaskComboBox(QWidget* parent = nullptr);

    int AddBitmaskItem(const QString& text, const QString& editText, const QString& toolTip, quint64 valueBits,
                       quint64 governedMask);
    // The OR of the value bits of every checked ordinary item.
    quint64 Value();
    // The items that show the value; SetCheckedItems with them shows it.
    QVector<int> ItemsForValue(quint64 value);

    void showPopup() override;
    void hidePopup() override;

signals:
    void SignalValueChanged(qulonglong u64OldValue, qulonglong u64NewValue);

protected:
    void OnItemCheckChanged(int index, bool fChecked) override;

private:
    void RebuildMaps();
    quint64 GovernedMask(int index) const;

    QHash<int, QPair<quint64, quint64>> m_itemMasks;
    quint64 m_valueAtOpening = 0;
    bool m_fPopupOpen = false;
    QHash<quint64, QVector<int>> m_choiceGroups;
    QHash<quint64, int> m_singleBits;
    bool m_fMapsDirty = false;
};
