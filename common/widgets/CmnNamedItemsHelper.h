#pragma once

#include <QHash>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QWidget>

#include <memory>

#include "common/widgets/CmnGetStringDialog.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnNamedItemsList.h"

// The eight button captions of a named-items list control.
struct CCmnNamedItemsButtonTexts
{
    CCmnNamedItemsButtonTexts();

    QString tag;
    QString untag;
    QString add;
    QString remove; // the Delete caption
    QString edit;
    QString rename;
    QString up;
    QString down;
};

// The words with which every title, prompt, question and message of a named-items
// list is built: what an entry is called ("Folder Mapping"), its plural, what its
// name is called ("Name") and the button captions. An empty item word makes the
// texts speak of the name alone. Names typed by the user are escaped in the texts
// that are shown as rich text.
class CCmnNamedItemsTerminology
{
public:
    virtual ~CCmnNamedItemsTerminology();

    void SetTerms(const QString& itemWord, const QString& pluralWord, const QString& nameWord,
                  const CCmnNamedItemsButtonTexts& captions);

    QString AddTitle() const;
    QString EditTitle() const;
    QString RenameTitle() const;
    QString DeleteTitle() const;
    QString BaseOnCurrentQuestion(const QString& currentName) const;
    // With fLabel the name label; else a sentence asking for the new name.
    QString NewNamePrompt(bool fLabel) const;
    QString NameLabel() const;
    QString RenamePrompt(const QString& currentName) const;
    QString DeleteQuestion(const QString& name) const;
    QString AlreadyExistsMessage(const QString& name) const;

    const QString& ItemWord() const { return m_itemWord; }
    const QString& PluralWord() const { return m_pluralWord; }
    const QString& NameWord() const { return m_nameWord; }
    const CCmnNamedItemsButtonTexts& Captions() const { return m_captions; }

    // Optional text for a second confirmation before a delete (the user-field list
    // warns that the field's data goes from every record); empty: asked once.
    const QString& DeleteWarning() const { return m_deleteWarning; }
    void SetDeleteWarning(const QString& warning) { m_deleteWarning = warning; }

private:
    QString Titled(const QString& caption) const;
    bool HasItemWord() const { return !m_itemWord.isEmpty(); }

    QString m_itemWord;
    QString m_itemWordLower;
    QString m_pluralWord;
    QString m_pluralWordLower;
    QString m_nameWord;
    QString m_nameWordLower;
    CCmnNamedItemsButtonTexts m_captions;
    QString m_deleteWarning;
};

// Flag bits of the helpers (the same word as the list control's flags).
enum ECmnNamedItemsFlags
{
    CmnNamedItems_InsertAfterCurrent = 0x2, // unsorted lists: new items go after the current one
    CmnNamedItems_OfferBaseOnCurrent = 0x4, // offer to base a new item on the current one
    CmnNamedItems_PromptIsLabel = 0x8,      // the new-name prompt is the name label
};

// Refuses a name that another entry of the list already has (case-sensitive).
// Its own name (the entry being renamed or edited) and an empty text pass.
template <typename T>
class TCmnNamedItemsValidator : public CCmnValidator
{
public:
    TCmnNamedItemsValidator(const CCmnNamedItemsTerminology* terms, const TCmnNamedItemsSortedList<T>* sorted,
                            const TCmnNamedItemsUnsortedList<T>* unsorted, const QString& ownName)
        : m_terms(terms)
        , m_sorted(sorted)
        , m_unsorted(unsorted)
        , m_ownName(ownName)
    {
    }

    QString Validate(const QVariant& value, QString*) override
    {
        const QString text = value.toString();
        if (text.isEmpty() || text == m_ownName)
            return QString();
        const bool fTaken = m_sorted ? m_sorted->IndexOfName(text) >= 0
                                     : (m_unsorted && m_unsorted->IndexOfName(text) >= 0);
        return fTaken ? m_terms->AlreadyExistsMessage(text) : QString();
    }

private:
    const CCmnNamedItemsTerminology* m_terms;
    const TCmnNamedItemsSortedList<T>* m_sorted;
    const TCmnNamedItemsUnsortedList<T>* m_unsorted;
    QString m_ownName;
};

// Refuses the names the program keeps for itself, in any letter case: the hash is
// keyed by the upper-case name and holds the reason (may be empty); "?" + key
// holds a hint for that name.
class CCmnNamedItemsInternalNamesToAvoidValidator : public CCmnValidator
{
public:
    CCmnNamedItemsInternalNamesToAvoidValidator(const CCmnNamedItemsTerminology* terms,
                                                const QHash<QString, QString>& internalNames);
    QString Validate(const QVariant& value, QString* hint) override;

private:
    const CCmnNamedItemsTerminology* m_terms;
    QHash<QString, QString> m_internalNames;
};

// The operations on a named-items list that ask the user: the owner supplies the
// words, the flags and, where it needs one, its own dialog.
template <typename T>
class TCmnNamedItemsHelperBase : public CCmnNamedItemsTerminology
{
public:
    // May supply a new item's name without a dialog (for example from a folder
    // chooser); false by default.
    virtual bool ProvideNewName(QString& name, T* value, QWidget* parent)
    {
        Q_UNUSED(name)
        Q_UNUSED(value)
        Q_UNUSED(parent)
        return false;
    }
    // The dialog that asks for a new or edited item; an owner with richer items
    // returns a subclass that edits the value in place.
    virtual CCmnGetStringDialog* CreateDialog(T* value, QWidget* parent)
    {
        Q_UNUSED(value)
        return new CCmnGetStringDialog(parent);
    }
    virtual void PrepareDialog(CCmnGetStringDialog* dialog, const QString& name, const QString& prompt, bool fNew)
    {
        Q_UNUSED(fNew)
        dialog->m_value = name;
        dialog->m_prompt = prompt;
    }

    // The name for a new item, empty when cancelled. A name the program keeps for
    // itself is refused here as well as on rename and edit: a new item must not
    // take it either.
    QString AskNewItemName(T* value, CCmnValidator* duplicates, QWidget* parent)
    {
        const QString prompt = NewNamePrompt((m_nFlags & CmnNamedItems_PromptIsLabel) != 0);
        QString name;
        if (ProvideNewName(name, value, parent))
            return name;
        CCmnNamedItemsInternalNamesToAvoidValidator internal(this, m_internalNames);
        const QString proposed = AddTitle();
        do
        {
            std::unique_ptr<CCmnGetStringDialog> dialog(CreateDialog(value, parent));
            dialog->setWindowTitle(AddTitle());
            PrepareDialog(dialog.get(), proposed, prompt, true);
            dialog->m_validators << duplicates << &internal;
            if (dialog->exec() != QDialog::Accepted)
                return QString();
            name = dialog->m_value;
        } while (name.isEmpty());
        return name;
    }

    // The new name for the current item, empty when cancelled or unchanged.
    QString AskRenameName(const QString& currentName, CCmnValidator* duplicates, QWidget* parent)
    {
        CCmnNamedItemsInternalNamesToAvoidValidator internal(this, m_internalNames);
        for (;;)
        {
            CCmnGetStringDialog dialog(parent);
            dialog.setWindowTitle(RenameTitle());
            dialog.m_prompt = RenamePrompt(currentName);
            dialog.m_value = currentName;
            dialog.m_validators << duplicates << &internal;
            if (dialog.exec() != QDialog::Accepted)
                return QString();
            if (dialog.m_value == currentName)
                return QString();
            if (!dialog.m_value.isEmpty())
                return dialog.m_value;
        }
    }

    // The edited name of the current item, empty when cancelled; the dialog may
    // change the value in place.
    QString AskEditItem(T* value, const QString& currentName, CCmnValidator* duplicates, QWidget* parent)
    {
        CCmnNamedItemsInternalNamesToAvoidValidator internal(this, m_internalNames);
        QString name;
        do
        {
            std::unique_ptr<CCmnGetStringDialog> dialog(CreateDialog(value, parent));
            dialog->setWindowTitle(EditTitle());
            PrepareDialog(dialog.get(), currentName, NameLabel(), false);
            dialog->m_validators << duplicates << &internal;
            if (dialog->exec() != QDialog::Accepted)
                return QString();
            name = dialog->m_value;
        } while (name.isEmpty());
        return name;
    }

    int m_nFlags = 0;
    QHash<QString, QString> m_internalNames;

protected:
    // The base value of a new item; asks whether to start from the current item.
    T BaseValueForNew(const TCmnNamedItemsListBase<T>& list, QWidget* parent)
    {
        T base = list.DefaultItem();
        if ((m_nFlags & CmnNamedItems_OfferBaseOnCurrent) && list.IsValidIndex(list.CurrentIndex()))
        {
            if (CmnMessageBoxYesNo(QMessageBox::Question, false, parent, AddTitle(),
                                   BaseOnCurrentQuestion(list.IndexToName(list.CurrentIndex())))
                == QMessageBox::Yes)
                base = list.ValueAt(list.CurrentIndex());
        }
        return base;
    }

    // Asks once, and a second time with the delete warning when there is one.
    bool ConfirmDelete(const QString& name, QWidget* parent)
    {
        const QString question = DeleteQuestion(name);
        if (CmnMessageBoxYesNo(QMessageBox::Question, true, parent, DeleteTitle(), question) != QMessageBox::Yes)
            return false;
        const QString& warning = this->DeleteWarning();
        if (warning.isEmpty())
            return true;
        const QString text = QStringLiteral("<p>WARNING!</p><p>%1</p><p>%2</p>").arg(warning, question);
        return CmnMessageBoxYesNo(QMessageBox::Warning, true, parent, DeleteTitle(), text) == QMessageBox::Yes;
    }
};

// The item operations on a sorted list. Each returns -1 (or false) when the
// user cancelled or the list refused.
template <typename T>
class TCmnNamedItemsSortedListHelper : public TCmnNamedItemsHelperBase<T>
{
public:
    using List = TCmnNamedItemsSortedList<T>;

    // The position of the new item, which becomes current.
    int AddItem(List& list, QWidget* parent)
    {
        T value = this->BaseValueForNew(list, parent);
        TCmnNamedItemsValidator<T> duplicates(this, &list, nullptr, QString());
        const QString name = this->AskNewItemName(&value, &duplicates, parent);
        if (name.isEmpty())
            return -1;
        const int index = list.Add(name, value);
        if (index >= 0)
            list.SetCurrentIndex(index);
        return index;
    }

    // The position removed, or -1.
    int DeleteItem(List& list, QWidget* parent)
    {
        const int current = list.CurrentIndex();
        if (!list.IsValidIndex(current) || !this->ConfirmDelete(list.IndexToName(current), parent))
            return -1;
        list.RemoveAt(current);
        return current;
    }

    // The old and new position of the renamed current item.
    bool RenameItem(List& list, QWidget* parent, int* oldIndex, int* newIndex)
    {
        const int current = list.CurrentIndex();
        if (!list.IsValidIndex(current))
            return false;
        const QString currentName = list.IndexToName(current);
        TCmnNamedItemsValidator<T> duplicates(this, &list, nullptr, currentName);
        const QString name = this->AskRenameName(currentName, &duplicates, parent);
        if (name.isEmpty())
            return false;
        const int index = list.Rename(current, name);
        if (index < 0)
            return false;
        if (oldIndex)
            *oldIndex = current;
        if (newIndex)
            *newIndex = index;
        return true;
    }

    bool EditItem(List& list, QWidget* parent, int* oldIndex, int* newIndex)
    {
        const int current = list.CurrentIndex();
        if (!list.IsValidIndex(current))
            return false;
        const QString currentName = list.IndexToName(current);
        T edited = list.ValueAt(current);
        TCmnNamedItemsValidator<T> duplicates(this, &list, nullptr, currentName);
        const QString name = this->AskEditItem(&edited, currentName, &duplicates, parent);
        if (name.isEmpty())
            return false;
        const int index = list.Rename(current, name);
        if (index < 0)
            return false;
        list.ValueAt(index) = edited;
        if (oldIndex)
            *oldIndex = current;
        if (newIndex)
            *newIndex = index;
        return true;
    }
};

// The same on an unsorted list: a new item goes after the current one (flag 0x2)
// or at the end; renaming keeps the position.
template <typename T>
class TCmnNamedItemsUnsortedListHelper : public TCmnNamedItemsHelperBase<T>
{
public:
    using List = TCmnNamedItemsUnsortedList<T>;

    int AddItem(List& list, QWidget* parent)
    {
        T value = this->BaseValueForNew(list, parent);
        TCmnNamedItemsValidator<T> duplicates(this, nullptr, &list, QString());
        const QString name = this->AskNewItemName(&value, &duplicates, parent);
        if (name.isEmpty())
            return -1;
        const int current = list.CurrentIndex();
        int position = list.Count();
        if ((this->m_nFlags & CmnNamedItems_InsertAfterCurrent) && !list.IsEmpty() && current != list.Count() - 1)
            position = current + 1;
        if (!list.InsertAt(position, name, value))
            return -1;
        list.SetCurrentIndex(position);
        return position;
    }

    int DeleteItem(List& list, QWidget* parent)
    {
        const int current = list.CurrentIndex();
        if (!list.IsValidIndex(current) || !this->ConfirmDelete(list.IndexToName(current), parent))
            return -1;
        list.RemoveAt(current);
        return current;
    }

    bool RenameItem(List& list, QWidget* parent, int* oldIndex, int* newIndex)
    {
        const int current = list.CurrentIndex();
        if (!list.IsValidIndex(current))
            return false;
        const QString currentName = list.IndexToName(current);
        TCmnNamedItemsValidator<T> duplicates(this, nullptr, &list, currentName);
        const QString name = this->AskRenameName(currentName, &duplicates, parent);
        if (name.isEmpty() || list.Rename(current, name) < 0)
            return false;
        if (oldIndex)
            *oldIndex = current;
        if (newIndex)
            *newIndex = current;
        return true;
    }

    bool EditItem(List& list, QWidget* parent, int* oldIndex, int* newIndex)
    {
        const int current = list.CurrentIndex();
        if (!list.IsValidIndex(current))
            return false;
        const QString currentName = list.IndexToName(current);
        T edited = list.ValueAt(current);
        TCmnNamedItemsValidator<T> duplicates(this, nullptr, &list, currentName);
        const QString name = this->AskEditItem(&edited, currentName, &duplicates, parent);
        if (name.isEmpty() || list.Rename(current, name) < 0)
            return false;
        list.ValueAt(current) = edited;
        if (oldIndex)
            *oldIndex = current;
        if (newIndex)
            *newIndex = current;
        return true;
    }
};
