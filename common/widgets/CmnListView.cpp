/*
 * Implements type-ahead for the kit's list view and a helper that fixes any item view's width to
 * its rows. keyPressEvent builds m_typedPrefix from printable keys and shortens it on Backspace or
 * Delete; each change calls SearchTypedPrefix, which makes the first matching row under the root
 * current. The prefix is changed only by these keys, never by time or focus.
 */
#include "common/widgets/CmnListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

CCmnListView::CCmnListView(QWidget* parent)
    : QListView(parent)
{
}

void CCmnListView::keyPressEvent(QKeyEvent* event)
{
    if (!m_fTypeAhead)
    {
        QListView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape)
    {
        event->ignore(); // let the dialog close
        return;
    }
    // Shortcut chords keep the view's normal handling and leave the prefix untouched.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    {
        QListView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
    {
        // The key is eaten even on an empty prefix, so Delete never reaches the base view.
        if (!m_typedPrefix.isEmpty())
        {
            m_typedPrefix.chop(1);
            SearchTypedPrefix();
        }
        event->accept();
        return;
    }
    const QString text = event->text();
    // Arrows, Home, Return and the like carry empty or unprintable text and fall through to normal
    // navigation.
    if (!text.isEmpty() && text.at(0).isPrint())
    {
        m_typedPrefix += text;
        SearchTypedPrefix();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void CCmnListView::SearchTypedPrefix()
{
    QAbstractItemModel* itemModel = model();
    // Only column 0 of the root's children is searched.
    if (!itemModel || itemModel->rowCount(rootIndex()) <= 0)
        return;
    const QModelIndex start = itemModel->index(0, 0, rootIndex());
    if (m_typedPrefix.isEmpty())
    {
        // Deleting the last character goes back to the first row.
        setCurrentIndex(start);
        return;
    }
    // Case-insensitive as MatchCaseSensitive is absent, and wrapping from row 0 covers every row.
    // Example: rows Apple, Banana, Blueberry; typing "bl" selects Blueberry; a following "x"
    // beeps, leaves the current row and stays in the prefix until Backspace.
    const QModelIndexList hits =
        itemModel->match(start, Qt::DisplayRole, m_typedPrefix, 1, Qt::MatchStartsWith | Qt::MatchWrap);
    if (hits.isEmpty())
        QApplication::beep();
    else
        setCurrentIndex(hits.first());
}

void CmnFitViewWidthToItems(QAbstractItemView* view)
{
    if (!view || !view->model() || !view->itemDelegate())
        return;
    QAbstractItemModel* model = view->model();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.decorationSize = view->iconSize().isValid()
                                ? view->iconSize()
                                : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                        view->style()->pixelMetric(QStyle::PM_SmallIconSize));
    int widest = 0;
    const int rows = model->rowCount(view->rootIndex());
    for (int row = 0; row < rows; ++row)
        widest = qMax(widest, view->itemDelegate()->sizeHint(option, model->index(row, 0, view->rootIndex())).width());
    const int frame = view->frameWidth();
    // Example: widest row 120, scroll-bar extent 16, frame 1 gives 120 + 32 + 2 = 154 pixels.
    view->setFixedWidth(widest + 2 * view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frame);
}
