#pragma once

#include <QList>
#include <QString>

#include "common/widgets/CmnPanel.h"

class CCmnListWidget;
class CCmnSettingsExchanger;
class CCmnStackedWidget;
class CCmnWidget;
class QListWidgetItem;
class QVBoxLayout;

// One named element of a stack: it edits its own settings on its own page and
// keeps them in the settings group named after it.
class CCmnStackElt
{
public:
    virtual ~CCmnStackElt();

    virtual CCmnStackElt* Clone() const = 0;
    // Builds the element's widgets into the layout (which will belong to the page)
    // and returns the panel that edits the element.
    virtual CCmnPanel* CreateContents(QVBoxLayout* layout, QWidget* page) = 0;
    virtual bool DataExchange(CCmnDataExchange& context, CCmnPanel* panel) = 0;
    virtual void ExchangeSettings(CCmnSettingsExchanger& exchanger, const CCmnStackElt* defaults) = 0;

    QString m_name;
    // The element's position in the stack; -1 until placed.
    int m_nIndex = -1;
};

// An ordered list of owned elements; optionally the user may reorder them.
class CCmnStack
{
public:
    CCmnStack() = default;
    ~CCmnStack();
    CCmnStack(const CCmnStack&) = delete;
    CCmnStack& operator=(const CCmnStack&) = delete;

    // Takes the element; one without an index gets the current count.
    void Append(CCmnStackElt* elt);
    // Copies the flags and appends a clone of each of the other's elements.
    void Assign(const CCmnStack& other);
    void Clear();
    void SortByIndex();
    static bool cmpStackEltPtr(const CCmnStackElt* a, const CCmnStackElt* b);
    // Each element's "_eltindex" and own settings under a group named after it;
    // an element missing from the defaults is left alone. A load sorts the stack.
    void ExchangeSettings(CCmnSettingsExchanger& exchanger, const QList<CCmnStackElt*>& defaults);

    QList<CCmnStackElt*> m_elements;
    bool m_fReorderable = false;
    // The row that was current at the panel's last exchange.
    int m_nCurrent = -1;
};

// The role under which a name list row keeps its element's index.
constexpr int CmnStackEltIndexRole = Qt::UserRole + 101;

// A list of element names beside the page of the selected element.
class CCmnStackPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CCmnStackPanel(CCmnStack* stack, QBoxLayout* hostLayout, QObject* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;
    bool HasHelp() override;
    void ShowHelp(QWidget* parent) override;
    void SetInitialFocus() override;
    bool HasWhatsThis() const override;

    CCmnListWidget* ListWidget() const { return m_listWidget; }
    CCmnStackedWidget* StackedWidget() const { return m_stackedWidget; }
    const QList<CCmnPanel*>& Panels() const { return m_panels; }

public slots:
    void Slot_currentItemChanged_ListWidget(QListWidgetItem* pCurrentItem, QListWidgetItem* pPreviousItem);
    void Slot_currentChanged_StackedWidget(int nIndex);

private:
    CCmnPanel* PanelAtRow(int row) const;
    // The element index the row stores; -1 for a bad row.
    int EltIndexAtRow(int row) const;
    CCmnStackElt* EltWithIndex(int index) const;

    CCmnStack* m_stack;
    CCmnListWidget* m_listWidget;
    CCmnStackedWidget* m_stackedWidget;
    QList<CCmnWidget*> m_pages;
    QList<CCmnPanel*> m_panels;
};

// A dialog that shows a stack; the caller fills Stack() before running it.
class CCmnStackDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    explicit CCmnStackDialog(const QString& helpPage = QString(), QWidget* parent = nullptr);

    int exec() override;
    CCmnStack& Stack() { return m_stack; }

private:
    CCmnStack m_stack;
    bool m_fPanelCreated = false;
};

// A tab page that shows a stack (not owned).
class CCmnStackTab : public CCmnPanelTab
{
    Q_OBJECT
public:
    explicit CCmnStackTab(CCmnStack* stack, QWidget* parent = nullptr);

    void CreateContents() override;

private:
    CCmnStack* m_stack;
};
