/*
 * Declares the control for editing a list of named items and the templates that tie it to a list
 * type L and its helper H. The template keeps its own copy of the list in m_list, and its widget
 * rows mirror that list index for index. Each handler first copies the widget's current row into
 * m_list, then lets the helper change m_list. It then rewrites only the affected rows inside a
 * slot blocker, so that the row changes it makes do not re-enter the handlers, and finally
 * refreshes the buttons. SetItems and DataExchange are the only ways a list enters or leaves the
 * control.
 */
#pragma once

#include <QListWidget>
#include <QWidget>

#include "common/widgets/CmnCtrl.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnNamedItemsHelper.h"

class CCmnPushButton;
class QLayout;

// The control through which the user edits a named-items list: a list of names
// (the tagged one followed by "*") beside a column of buttons. The templates
// below join it with the helper of the list kind and hold the copy of the list
// that the user edits; the owner loads its list with SetItems and reads List()
// back when its page saves.
class CCmnNamedItemsListCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // Bits combined in the flags given to the constructors. The sorted template always clears
    // Flag_UpDown, and the unsorted one always sets it.
    enum EFlags
    {
        Flag_InsertAfterCurrent = 0x2,
        Flag_OfferBaseOnCurrent = 0x4,
        Flag_PromptIsLabel = 0x8,
        Flag_Add = 0x10,
        Flag_Delete = 0x20,
        Flag_Rename = 0x40,
        Flag_Edit = 0x80,
        Flag_UpDown = 0x100,
        Flag_Tag = 0x200,
        Flag_TwoColumns = 0x400,
    };

    // A negative maximum means no maximum.
    CCmnNamedItemsListCtrl(QObject* host, int flags, int maxItems, const CCmnNamedItemsButtonTexts& captions,
                           QLayout* extraLayout = nullptr);

    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) override;

    virtual void OnAdd() = 0;
    virtual void OnDelete() = 0;
    virtual void OnRename() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnCurrentRowChanged() = 0;
    virtual void OnItemDoubleClicked(int row) = 0;
    virtual void OnMoveUp();
    virtual void OnMoveDown();
    virtual void OnToggleTag();
    // Hooks for owners.
    virtual void OnItemsSet();
    virtual void OnItemAdded(int index);
    virtual bool IsTagged(int row);
    virtual bool CanAdd();

    void UpdateButtons();
    QString RowText(const QString& name, bool fTagged) const;
    void AppendRow(const QString& name, bool fTagged);
    void InsertRow(int index, const QString& name, bool fTagged);
    void SetRow(int index, const QString& name, bool fTagged);
    // Removes the row and returns its name (empty for a bad index).
    QString TakeRow(int index);

    int Flags() const { return m_nCtrlFlags; }
    int MaxItems() const { return m_nMaxItems; }
    CCmnListWidget* ListWidget() const { return m_listWidget; }
    CCmnPushButton* AddButton() const { return m_addButton; }
    CCmnPushButton* DeleteButton() const { return m_deleteButton; }
    CCmnPushButton* EditButton() const { return m_editButton; }
    CCmnPushButton* RenameButton() const { return m_renameButton; }
    CCmnPushButton* UpButton() const { return m_upButton; }
    CCmnPushButton* DownButton() const { return m_downButton; }
    CCmnPushButton* TagButton() const { return m_tagButton; }

public slots:
    void Slot_clicked_Add();
    void Slot_clicked_Delete();
    void Slot_clicked_Rename();
    void Slot_clicked_Update();
    void Slot_clicked_MoveUp();
    void Slot_clicked_MoveDown();
    void Slot_currentRowChanged(int nRow);
    void Slot_itemDoubleClicked(QListWidgetItem* pItem);
    void Slot_clicked_ToggleTag();

protected:
    // The parent of the control's dialogs and questions.
    QWidget* DialogParent() const;
    // The widget's current row, -1 when it is not a row.
    int CurrentRow() const;
    void SelectRow(int row);

    // The button texts. The template constructor also hands them to the helper's SetTerms.
    CCmnNamedItemsButtonTexts m_captions;

private:
    int m_nCtrlFlags;
    int m_nMaxItems;
    CCmnListWidget* m_listWidget = nullptr;
    CCmnPushButton* m_addButton = nullptr;
    CCmnPushButton* m_deleteButton = nullptr;
    CCmnPushButton* m_editButton = nullptr;
    CCmnPushButton* m_renameButton = nullptr;
    CCmnPushButton* m_upButton = nullptr;
    CCmnPushButton* m_downButton = nullptr;
    CCmnPushButton* m_tagButton = nullptr;
};

// The parts shared by the sorted and the unsorted control over the list type L
// and its helper H.
template <typename T, typename L, typename H>
class TCmnNamedItemsListCtrlBase : public CCmnNamedItemsListCtrl, public H
{
public:
    // ctrlFlags go to the control and helperFlags to the helper's m_nFlags; the list starts out as
    // the reset of a default T.
    TCmnNamedItemsListCtrlBase(QObject* host, const QString& itemWord, const QString& pluralWord,
                               const QString& nameWord, int ctrlFlags, int helperFlags, int maxItems,
                               const CCmnNamedItemsButtonTexts& captions, QLayout* extraLayout)
        : CCmnNamedItemsListCtrl(host, ctrlFlags, maxItems, captions, extraLayout)
    {
        this->SetTerms(itemWord, pluralWord, nameWord, captions);
        this->m_nFlags = helperFlags;
        m_list.Reset(T());
    }

    // Loads a list into the control; the first item becomes current when none is.
    void SetItems(const L& list)
    {
        m_list = list;
        // For example, a three-item list loaded with current index -1 gets 0; an empty list keeps
        // its invalid index.
        if (!m_list.IsEmpty() && !m_list.IsValidIndex(m_list.CurrentIndex()))
            m_list.SetCurrentIndex(0);
        // Called before the rows are rebuilt, so the hook sees the new list but the old rows.
        OnItemsSet();
        {
            // Without the blocker, clear() and SelectRow would reach OnCurrentRowChanged, whose
            // SyncCurrent would overwrite the list's current index while the rows are half built.
            CCmnSlotBlocker blocker(this);
            ListWidget()->clear();
            for (int i = 0; i < m_list.Count(); ++i)
                AppendRow(m_list.IndexToName(i), i == m_list.TaggedIndex());
            if (m_list.IsValidIndex(m_list.CurrentIndex()))
                SelectRow(m_list.CurrentIndex());
        }
        UpdateButtons();
    }
    const L& List() const { return m_list; }
    L& List() { return m_list; }

    // Load hands the list to the control (SetItems); save copies the control's
    // list, its current and tagged items included, back. Never refuses.
    bool DataExchange(CCmnDataExchange& context, L& list)
    {
        if (context.IsLoad())
            SetItems(list);
        else
            list = m_list;
        return true;
    }

    void OnAdd() override
    {
        // SyncCurrent runs first so that the helper adds relative to the row the user sees.
        // AddItem returns the new item's index, or a negative number when nothing was added.
        if (SlotsBlocked() || !CanAdd())
            return;
        SyncCurrent();
        const int index = this->AddItem(m_list, DialogParent());
        if (index >= 0)
        {
            CCmnSlotBlocker blocker(this);
            OnItemAdded(index);
            // A newly added row is never tagged.
            InsertRow(index, m_list.IndexToName(index), false);
            SelectRow(m_list.CurrentIndex());
        }
        UpdateButtons();
    }

    void OnDelete() override
    {
        if (SlotsBlocked())
            return;
        SyncCurrent();
        // A negative index means nothing was deleted, and the rows are left alone. Otherwise the
        // row with the helper's index is dropped, and the list's current index, if any, becomes
        // the selection.
        const int index = this->DeleteItem(m_list, DialogParent());
        if (index >= 0)
        {
            CCmnSlotBlocker blocker(this);
            TakeRow(index);
            if (m_list.IsValidIndex(m_list.CurrentIndex()))
                SelectRow(m_list.CurrentIndex());
        }
        UpdateButtons();
    }

    void OnRename() override
    {
        if (SlotsBlocked())
            return;
        RenameOrEdit(false);
    }

    void OnUpdate() override
    {
        if (SlotsBlocked())
            return;
        RenameOrEdit(true);
    }

    void OnItemDoubleClicked(int row) override
    {
        // Double-clicking does nothing unless renaming or editing is allowed. When both flags are
        // set, Flag_Edit decides, so the item is edited.
        if (SlotsBlocked() || !(Flags() & (Flag_Rename | Flag_Edit)))
            return;
        // A negative row, as from an unknown item, falls back to the current row.
        if (row < 0)
            row = CurrentRow();
        {
            CCmnSlotBlocker blocker(this);
            SelectRow(row);
        }
        SyncCurrent();
        RenameOrEdit((Flags() & Flag_Edit) != 0);
    }

    void OnCurrentRowChanged() override
    {
        if (SlotsBlocked())
            return;
        SyncCurrent();
        UpdateButtons();
    }

    // Rows take their star from TaggedIndex. For example, with item 2 tagged and item 4 current,
    // row 2 loses its star and row 4 gains it. Toggling the tagged item itself leaves no item
    // tagged.
    void OnToggleTag() override
    {
        if (SlotsBlocked())
            return;
        SyncCurrent();
        {
            CCmnSlotBlocker blocker(this);
            const int row = m_list.CurrentIndex();
            const int tagged = m_list.TaggedIndex();
            if (m_list.IsValidIndex(row))
            {
                if (row == tagged)
                {
                    m_list.SetTaggedIndex(-1);
                    SetRow(row, m_list.IndexToName(row), false);
                }
                else
                {
                    if (m_list.IsValidIndex(tagged))
                        SetRow(tagged, m_list.IndexToName(tagged), false);
                    m_list.SetTaggedIndex(row);
                    SetRow(row, m_list.IndexToName(row), true);
                }
            }
        }
        // Hands keyboard focus back to the list after the toggle.
        ListWidget()->setFocus(Qt::OtherFocusReason);
        UpdateButtons();
    }

    // Row -1 never counts as tagged, even when no item is tagged and TaggedIndex is -1.
    bool IsTagged(int row) override { return row >= 0 && row == m_list.TaggedIndex(); }

protected:
    // Sorted controls move the row; unsorted ones rewrite it in place.
    virtual bool MovesRenamedRows() const = 0;

    // The widget's row decides which item is current; a row outside the list's range stores -1.
    void SyncCurrent()
    {
        const int row = CurrentRow();
        m_list.SetCurrentIndex(m_list.IsValidIndex(row) ? row : -1);
    }

    void RenameOrEdit(bool fEdit)
    {
        SyncCurrent();
        // Read before the helper runs, since a rename in a sorted list can move the item to
        // another index.
        const bool fTagged = IsTagged(m_list.CurrentIndex());
        int oldIndex = -1;
        int newIndex = -1;
        const bool fDone = fEdit ? this->EditItem(m_list, DialogParent(), &oldIndex, &newIndex)
                                 : this->RenameItem(m_list, DialogParent(), &oldIndex, &newIndex);
        if (fDone)
        {
            CCmnSlotBlocker blocker(this);
            // For example, renaming item 4 so that it sorts to 1 takes row 4 out and inserts the
            // new name at row 1. An unsorted list keeps the index and only rewrites the row's
            // text.
            if (MovesRenamedRows())
            {
                TakeRow(oldIndex);
                InsertRow(newIndex, m_list.IndexToName(newIndex), fTagged);
            }
            else
                SetRow(newIndex, m_list.IndexToName(newIndex), fTagged);
            SelectRow(m_list.CurrentIndex());
        }
        UpdateButtons();
    }

    L m_list;
};

template <typename T>
class TCmnNamedItemsSortedListCtrl
    : public TCmnNamedItemsListCtrlBase<T, TCmnNamedItemsSortedList<T>, TCmnNamedItemsSortedListHelper<T>>
{
    using Base = TCmnNamedItemsListCtrlBase<T, TCmnNamedItemsSortedList<T>, TCmnNamedItemsSortedListHelper<T>>;

public:
    // Moving items up and down has no meaning in a sorted list, so Flag_UpDown is cleared for both
    // the control and the helper.
    TCmnNamedItemsSortedListCtrl(QObject* host, const QString& itemWord, const QString& pluralWord,
                                 const QString& nameWord, int flags, int maxItems = -1,
                                 const CCmnNamedItemsButtonTexts& captions = CCmnNamedItemsButtonTexts(),
                                 QLayout* extraLayout = nullptr)
        : Base(host, itemWord, pluralWord, nameWord, flags & ~CCmnNamedItemsListCtrl::Flag_UpDown,
               flags & ~CCmnNamedItemsListCtrl::Flag_UpDown, maxItems, captions, extraLayout)
    {
    }

protected:
    bool MovesRenamedRows() const override { return true; }
};

template <typename T>
class TCmnNamedItemsUnsortedListCtrl
    : public TCmnNamedItemsListCtrlBase<T, TCmnNamedItemsUnsortedList<T>, TCmnNamedItemsUnsortedListHelper<T>>
{
    using Base = TCmnNamedItemsListCtrlBase<T, TCmnNamedItemsUnsortedList<T>, TCmnNamedItemsUnsortedListHelper<T>>;

public:
    // Up and down are always offered. The helper alone also gets Flag_InsertAfterCurrent, so new
    // items are placed after the current one.
    TCmnNamedItemsUnsortedListCtrl(QObject* host, const QString& itemWord, const QString& pluralWord,
                                   const QString& nameWord, int flags, int maxItems = -1,
                                   const CCmnNamedItemsButtonTexts& captions = CCmnNamedItemsButtonTexts(),
                                   QLayout* extraLayout = nullptr)
        : Base(host, itemWord, pluralWord, nameWord, flags | CCmnNamedItemsListCtrl::Flag_UpDown,
               flags | CCmnNamedItemsListCtrl::Flag_UpDown | CCmnNamedItemsListCtrl::Flag_InsertAfterCurrent,
               maxItems, captions, extraLayout)
    {
    }

    void OnMoveUp() override { Move(true); }
    void OnMoveDown() override { Move(false); }

protected:
    bool MovesRenamedRows() const override { return false; }

private:
    // Without a valid current row, the list's current index is cleared and nothing moves. For
    // example, moving row 3 up when the list's MoveUp(3) succeeds takes row 3 out and inserts it
    // at row 2. The selection then follows the list's current index.
    void Move(bool fUp)
    {
        if (this->SlotsBlocked())
            return;
        const int row = this->CurrentRow();
        if (!this->m_list.IsValidIndex(row))
        {
            this->m_list.SetCurrentIndex(-1);
            return;
        }
        this->m_list.SetCurrentIndex(row);
        const bool fMoved = fUp ? this->m_list.MoveUp(row) : this->m_list.MoveDown(row);
        if (fMoved)
        {
            CCmnSlotBlocker blocker(this);
            const QString name = this->TakeRow(row);
            const int target = fUp ? row - 1 : row + 1;
            // The star is read from the list after the move, since the tagged index may have moved
            // along with the item.
            this->InsertRow(target, name, this->IsTagged(target));
            this->SelectRow(this->m_list.CurrentIndex());
        }
        this->UpdateButtons();
    }
};
