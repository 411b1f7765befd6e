#include "common/widgets/CmnListWidget.h"

#include <QTimer>

void CCmnListWidget::SetAsksForEveryRow()
{
    m_fAsksForEveryRow = true;
    updateGeometry();
}

QSize CCmnListWidget::sizeHint() const
{
    QSize hint = QListWidget::sizeHint();
    if (!m_fAsksForEveryRow)
        return hint;
    int rows = 0;
    for (int row = 0; row < count(); ++row)
        rows += sizeHintForRow(row) + 2 * spacing();
    const QMargins margins = viewportMargins();
    hint.setHeight(qMax(hint.height(), rows + 2 * frameWidth() + margins.top() + margins.bottom()));
    return hint;
}

void CCmnListWidget::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListWidget::rowsInserted(parent, start, end);
    if (m_fAsksForEveryRow)
        updateGeometry();
}

void CCmnListWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
    // Asked once the rows are gone.
    if (m_fAsksForEveryRow)
        QTimer::singleShot(0, this, [this] { updateGeometry(); });
}
