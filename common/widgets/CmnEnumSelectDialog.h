#pragma once

#include <QList>
#include <QString>

#include "common/widgets/CmnDialogEx.h"

class CCmnCheckBox;
class CCmnLabel;
class CCmnListWidget;
class QAbstractButton;
class QButtonGroup;
class QListWidgetItem;
class QMouseEvent;

// Lets the user pick one of a few values, each shown with a text. The caller sets
// the members between construction and exec, and reads the value and the check
// box state after exec returned 1.
class CCmnEnumSelectDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    struct CItem
    {
        QString text;
        int value;
    };

    explicit CCmnEnumSelectDialog(QWidget* parent = nullptr);

    int exec() override;
    void AddContentsBeforeButtons(QBoxLayout* outer) override;
    void AddContentsAfterButtons(QBoxLayout* outer) override;
    bool DataExchange(CCmnDataExchange& context) override;

    virtual void OnCurrentItemChanged(int index, int value);
    virtual void CreateChoiceWidgets() = 0;
    virtual void AddChoiceWidgets(QBoxLayout* layout) = 0;

    // The index of the first item with the value, -1 when there is none.
    int IndexOfValue(int value) const;

    // Rich text above the choices; a text with a link opens it in the browser.
    QString m_topText;
    QList<CItem> m_items;
    // In: the value to preselect; out: the chosen value.
    int m_nValue = 0;
    // Rich text below the choices.
    QString m_bottomText;
    // When not empty, a check box with this text stands below the buttons.
    QString m_checkBoxText;
    bool m_fCheckBoxValue = false;

protected:
    CCmnLabel* m_topLabel = nullptr;
    CCmnLabel* m_bottomLabel = nullptr;
    CCmnCheckBox* m_checkBox = nullptr;
};

// The choices in a list; a double click chooses and closes.
class CCmnEnumListSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT
public:
    explicit CCmnEnumListSelectDialog(QWidget* parent = nullptr);

    void CreateChoiceWidgets() override;
    void AddChoiceWidgets(QBoxLayout* layout) override;
    bool DataExchange(CCmnDataExchange& context) override;
    CCmnListWidget* ListWidget() const { return m_listWidget; }

public slots:
    void Slot_currentRowChanged_ListWidget(int nCurrentRow);
    void Slot_itemDoubleClicked_ListWidget(QListWidgetItem* pItem);

private:
    CCmnListWidget* m_listWidget;
};

// The choices as radio buttons in one or more columns, filled column by column;
// a double click chooses and closes.
class CCmnEnumRadioSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT
public:
    explicit CCmnEnumRadioSelectDialog(QWidget* parent = nullptr);

    void CreateChoiceWidgets() override;
    void AddChoiceWidgets(QBoxLayout* layout) override;
    bool DataExchange(CCmnDataExchange& context) override;
    const QList<QAbstractButton*>& Buttons() const { return m_buttons; }

    int m_nColumns = 1;

public slots:
    void Slot_Radio_DoubleClicked(QMouseEvent* pEvent);

private:
    QList<QAbstractButton*> m_buttons;
    QButtonGroup* m_buttonGroup;
};
