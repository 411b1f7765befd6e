#pragma once

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QStyle>
#include <QVector>

#include <cmath>

#include "common/widgets/CmnFrame.h"
#include "common/widgets/CmnItemList.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnScreen.h"

// The kit's item pickers: a push button that shows the current item of a list (a
// colour or a picture) as an icon and a name and, when pressed, drops a popup
// grid of the list's items. Written once as templates over the item type; the
// colour instances are in CmnColorButton.h, the picture instances in
// CmnPixmapButton.h. Templates cannot declare signals, so each instance class
// declares its signals and slots and forwards to the template's operations.

// The text beside a cell of the popup: two blanks, the name, three blanks.
inline QString CmnItemPopupLabelText(const QString& name)
{
    return QStringLiteral("  ") + name + QStringLiteral("   ");
}

// Where a popup of the size goes below a button: at the button's bottom-left pixel
// (global), moved back inside the area (the available area of the screen that holds
// that pixel) where it would run past one of its edges.
QPoint CmnItemPopupPosition(const QPoint& bottomLeft, const QSize& popupSize, const QRect& area);

// The "More" cell of a popup whose list collects custom items: a frame with three
// dots that emits clicked() on a mouse release and on the release of Space,
// Return or Enter, and passes the arrow keys on to the popup.
class CCmnItemPopupCustomSelector : public CCmnFrame
{
    Q_OBJECT
public:
    explicit CCmnItemPopupCustomSelector(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// One cell of the popup grid.
template <typename T>
class TCmnItemPopupItemSelector : public CCmnFrame
{
public:
    TCmnItemPopupItemSelector(QWidget* parent, TCmnItemList<T>* list)
        : CCmnFrame(parent)
        , m_list(list)
    {
    }

    void SetItem(const T& item, const QString& name)
    {
        m_item = item;
        m_name = name;
        setToolTip(name);
    }
    const T& Item() const { return m_item; }
    const QString& Name() const { return m_name; }
    bool IsCurrent() const { return m_fCurrent; }
    void SetCurrent(bool fCurrent) { m_fCurrent = fCurrent; }
    TCmnItemList<T>* List() const { return m_list; }

protected:
    virtual void EmitClicked() = 0;
    virtual void EmitSelected() = 0;

    void mousePressEvent(QMouseEvent*) override
    {
        setFocus(Qt::OtherFocusReason);
        update();
    }
    void mouseMoveEvent(QMouseEvent*) override
    {
        setFocus(Qt::OtherFocusReason);
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        m_fCurrent = true;
        EmitSelected();
    }

private:
    TCmnItemList<T>* m_list;
    T m_item = T();
    QString m_name;
    bool m_fCurrent = false;
};

// The popup grid: one cell and one name label per item, an optional first cell for
// "no item", an "Other" cell for a current item outside the list and, for a list
// that collects custom items, the "More" cell. Cells are pooled between openings.
template <typename T>
class TCmnItemPopup : public CCmnFrame
{
public:
    using Selector = TCmnItemPopupItemSelector<T>;

    TCmnItemPopup(TCmnItemList<T>* list, const QString& defaultText, QWidget* parent)
        : CCmnFrame(parent, Qt::Popup)
        , m_list(list)
        , m_defaultText(defaultText)
    {
        setFrameStyle(QFrame::StyledPanel);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
    }

    // Fills the grid for the current item (see the class comment).
    void Populate(const T& current, QStyle* style)
    {
        m_current = current;
        if (!IsValidItem(m_current) && m_defaultText.isEmpty())
            m_current = m_list->defaultItem;

        const int named = m_list->namedItems.size();
        const int custom = m_list->customItems.size();
        int n = named + custom;
        const bool fOther = IsValidItem(m_current) && !m_list->Contains(m_current);
        if (fOther)
            ++n;
        const bool fDefault = !m_defaultText.isEmpty();
        if (fDefault)
            ++n;

        int columns = m_list->columns;
        if (columns < 1)
        {
            const int k = n + (m_list->fixed ? 0 : 1);
            columns = qMax(1, int(std::ceil(std::sqrt(float(k))) * 0.5));
        }
        m_nColumns = columns;

        const int side = style->pixelMetric(QStyle::PM_SmallIconSize) + 4;
        while (m_selectors.size() < n)
        {
            Selector* selector = CreateItemSelector(m_list);
            selector->setFixedSize(side, side);
            m_selectors.append(selector);
            m_labels.append(new CCmnLabel(this));
        }

        bool fCurrentMarked = false;
        for (int i = 0; i < n; ++i)
        {
            T item = T();
            QString name;
            if (i == 0 && fDefault)
                name = m_defaultText;
            else
            {
                const int j = fDefault ? i - 1 : i;
                if (j < named)
                {
                    item = m_list->namedItems.at(j).item;
                    name = m_list->namedItems.at(j).name;
                }
                else if (j < named + custom)
                {
                    item = m_list->customItems.at(j - named);
                    name = CmnCustomItemName(j - named);
                }
                else
                {
                    item = m_current;
                    name = OtherName();
                }
            }
            Selector* selector = m_selectors.at(i);
            selector->SetItem(item, name);
            m_labels.at(i)->setText(CmnItemPopupLabelText(name));
            const bool fCurrent = !fCurrentMarked && item == m_current;
            selector->SetCurrent(fCurrent);
            fCurrentMarked = fCurrentMarked || fCurrent;
            selector->update();
        }

        if (!m_list->fixed && !m_customSelector)
        {
            m_customSelector = CreateCustomSelector();
            m_customSelector->setFixedSize(side, side);
            if (auto* frame = qobject_cast<QFrame*>(m_customSelector))
                frame->setFrameRect(QRect(2, 2, side - 4, side - 4));
            m_customLabel = new CCmnLabel(CmnItemPopupLabelText(MoreName()), this);
        }

        delete m_grid;
        m_grid = new QGridLayout(this);
        m_grid->setContentsMargins(1, 1, 1, 1);
        m_grid->setSpacing(0);
        m_cells.clear();
        for (int i = m_selectors.size() - 1; i >= n; --i)
        {
            m_selectors.at(i)->hide();
            m_labels.at(i)->hide();
        }
        int row = 0;
        int column = 0;
        auto place = [&](QWidget* cell, QWidget* label) {
            m_grid->addWidget(cell, row, column);
            m_grid->addWidget(label, row, column + 1);
            m_cells[row][column] = cell;
            m_cells[row][column + 1] = label;
            cell->show();
            label->show();
            column += 2;
            if (column / 2 == columns)
            {
                ++row;
                column = 0;
            }
        };
        for (int i = 0; i < n; ++i)
            place(m_selectors.at(i), m_labels.at(i));
        if (m_customSelector)
            place(m_customSelector, m_customLabel);
        updateGeometry();
    }

    const T& Current() const { return m_current; }
    void SetCurrent(const T& item) { m_current = item; }
    TCmnItemList<T>* List() const { return m_list; }
    const QString& DefaultText() const { return m_defaultText; }
    int Columns() const { return m_nColumns; }
    // The widget at a grid cell, null when none.
    QWidget* CellAt(int row, int column) const
    {
        const auto r = m_cells.constFind(row);
        return r == m_cells.constEnd() ? nullptr : r->value(column, nullptr);
    }
    int RowCount() const { return m_cells.isEmpty() ? 0 : m_cells.lastKey() + 1; }
    QGridLayout* GridLayout() const { return m_grid; }
    QWidget* CustomSelector() const { return m_customSelector; }
    QLabel* CustomLabel() const { return m_customLabel; }
    const QVector<Selector*>& Selectors() const { return m_selectors; }
    const QVector<QLabel*>& Labels() const { return m_labels; }

protected:
    virtual bool IsValidItem(const T& item) const = 0;
    virtual Selector* CreateItemSelector(TCmnItemList<T>* list) = 0;
    virtual QWidget* CreateCustomSelector() = 0;
    virtual void EmitSelected() = 0;
    virtual void EmitHid() = 0;

    static QString OtherName() { return QCoreApplication::translate("CmnItemPopup", "Other"); }
    static QString MoreName() { return QCoreApplication::translate("CmnItemPopup", "More"); }

    // A cell reported its choice: every other cell loses its mark, the item
    // becomes current and is reported, and the popup hides.
    void ItemSelectedFrom(QObject* sender)
    {
        auto* chosen = dynamic_cast<Selector*>(sender);
        for (const auto& row : m_cells)
        {
            for (QWidget* cell : row)
            {
                auto* selector = dynamic_cast<Selector*>(cell);
                if (selector && selector != chosen)
                {
                    selector->SetCurrent(false);
                    selector->update();
                }
            }
        }
        if (chosen)
        {
            m_current = chosen->Item();
            EmitSelected();
        }
        hide();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!QRect(0, 0, width(), height()).contains(event->pos()))
            hide();
    }

    void showEvent(QShowEvent* event) override
    {
        CCmnFrame::showEvent(event);
        QWidget* target = nullptr;
        const int columnCount = m_grid ? m_grid->columnCount() : 0;
        for (int column = 0; column < columnCount && !target; column += 2)
        {
            for (auto row = m_cells.constBegin(); row != m_cells.constEnd(); ++row)
            {
                auto* selector = dynamic_cast<Selector*>(row->value(column, nullptr));
                if (selector && selector->IsCurrent())
                {
                    target = selector;
                    break;
                }
            }
        }
        if (!target)
            target = CellAt(0, 0);
        if (!target)
            target = this;
        target->setFocus(Qt::OtherFocusReason);
    }

    void hideEvent(QHideEvent* event) override
    {
        setFocus(Qt::OtherFocusReason);
        EmitHid();
        CCmnFrame::hideEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int columnCount = m_grid ? m_grid->columnCount() : 0;
        int row = 0;
        int column = 0;
        bool fFound = false;
        for (auto r = m_cells.constBegin(); r != m_cells.constEnd() && !fFound; ++r)
        {
            for (int c = 0; c < columnCount; c += 2)
            {
                QWidget* cell = r->value(c, nullptr);
                if (cell && cell->hasFocus())
                {
                    row = r.key();
                    column = c;
                    fFound = true;
                    break;
                }
            }
        }
        const int lastRow = RowCount() - 1;
        switch (event->key())
        {
        case Qt::Key_Escape:
            hide();
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* selector = dynamic_cast<Selector*>(CellAt(row, column)))
            {
                m_current = selector->Item();
                EmitSelected();
                hide();
            }
            return;
        case Qt::Key_Left:
            if (column >= 2)
                column -= 2;
            else if (row > 0)
            {
                --row;
                column = columnCount - 2;
            }
            break;
        case Qt::Key_Up:
            if (row > 0)
                --row;
            else
                column = 0;
            break;
        case Qt::Key_Right:
            if (column < columnCount - 2 && CellAt(row, column + 2))
                column += 2;
            else if (row < lastRow)
            {
                ++row;
                column = 0;
            }
            break;
        case Qt::Key_Down:
            if (row < lastRow)
            {
                if (CellAt(row + 1, column))
                    ++row;
                else
                {
                    for (int c = 0; c < columnCount - 2; c += 2)
                    {
                        if (!CellAt(row + 1, c + 2))
                        {
                            ++row;
                            column = c;
                            break;
                        }
                    }
                }
            }
            break;
        default:
            event->ignore();
            return;
        }
        if (QWidget* cell = CellAt(row, column))
            cell->setFocus(Qt::OtherFocusReason);
    }

private:
    TCmnItemList<T>* m_list;
    QString m_defaultText;
    QWidget* m_customSelector = nullptr;
    QLabel* m_customLabel = nullptr;
    QMap<int, QMap<int, QWidget*>> m_cells;
    QVector<Selector*> m_selectors;
    QVector<QLabel*> m_labels;
    QGridLayout* m_grid = nullptr;
    T m_current = T();
    int m_nColumns = 1;
};

// The button: checked while its popup is open. With flag 4 and a default-item
// text it starts with no item and shows that text.
template <typename T>
class TCmnItemButton : public CCmnPushButton
{
public:
    enum EFlags
    {
        Flag_StartWithDefault = 4,
    };

    TCmnItemButton(TCmnItemList<T>* list, int flags, const QString& defaultText, QWidget* parent)
        : CCmnPushButton(parent)
        , m_list(list)
        , m_nFlags(flags)
        , m_defaultText(defaultText)
    {
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setAutoDefault(false);
        setAutoFillBackground(true);
        setCheckable(true);
        setStyleSheet(QStringLiteral("text-align: left;"));
        if (!m_defaultText.isEmpty() && (flags & Flag_StartWithDefault))
        {
            m_item = T();
            setText(m_defaultText);
        }
        else
        {
            m_item = m_list->defaultItem;
            setText(m_list->ItemName(m_item));
        }
    }

    const T& Item() const { return m_item; }
    TCmnItemList<T>* List() const { return m_list; }
    const QString& DefaultText() const { return m_defaultText; }
    int Flags() const { return m_nFlags; }
    TCmnItemPopup<T>* Popup() const { return m_popup; }

    // Makes the item current (behind the instances' SetColor and SetFilename).
    void SetItem(const T& item)
    {
        if (item == m_item)
            return;
        const bool fValid = IsValidItem(item);
        if (!fValid && m_defaultText.isEmpty())
            return;
        m_item = item;
        if (fValid && !m_list->fixed && !m_list->Contains(item))
            m_list->customItems.append(item);
        if (fValid)
            setText(m_list->ItemName(item));
        else
        {
            m_item = T();
            setText(m_defaultText);
        }
        m_fIconStale = true;
        if (m_popup)
            m_popup->hide();
        update();
        EmitValueChanged(item);
    }

protected:
    virtual void EmitValueChanged(const T& item) = 0;
    virtual bool IsValidItem(const T& item) const = 0;
    virtual QIcon MakeIcon(const T& item) const = 0;

    void SetPopup(TCmnItemPopup<T>* popup) { m_popup = popup; }

    // The popup opens when the button is checked.
    void OpenPopup(bool fToggled)
    {
        if (!fToggled || !m_popup)
            return;
        m_popup->Populate(m_item, style());
        const QPoint bottomLeft = mapToGlobal(QPoint(0, height() - 1));
        m_popup->move(CmnItemPopupPosition(bottomLeft, m_popup->sizeHint(), CmnAvailableScreenRectAt(bottomLeft)));
        clearFocus();
        repaint();
        m_popup->setFocus(Qt::OtherFocusReason);
        m_popup->show();
    }

    void ClosePopup()
    {
        setChecked(false);
        setFocus(Qt::OtherFocusReason);
    }

    bool event(QEvent* event) override
    {
        // The icon is in place once the button has its style, before any layout asks
        // the button's size: made only at the first paint, it made the button taller
        // after its window had been sized, and a window sized to its contents then
        // showed scroll bars.
        if (event->type() == QEvent::Polish && m_fIconStale)
        {
            setIcon(MakeIcon(m_item));
            m_fIconStale = false;
        }
        return CCmnPushButton::event(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (m_fIconStale)
        {
            setIcon(MakeIcon(m_item));
            m_fIconStale = false;
        }
        CCmnPushButton::paintEvent(event);
    }

private:
    TCmnItemList<T>* m_list;
    int m_nFlags;
    QString m_defaultText;
    T m_item = T();
    bool m_fIconStale = true;
    TCmnItemPopup<T>* m_popup = nullptr;
};
