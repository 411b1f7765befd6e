/*
 * Lets a list widget ask for the height of all its rows: SetAsksForEveryRow turns this on once and
 * ties row changes to updateGeometry, so layouts query sizeHint again.
 */
#include "common/widgets/CmnListWidget.h"

void CCmnListWidget::SetAsksForEveryRow()
{
    if (m_fAsksForEveryRow)
        return;
    m_fAsksForEveryRow = true;
    // Asked once the model has its rows as they are now.
    QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry);
    connect(rows, &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
    updateGeometry();
}

QSize CCmnListWidget::sizeHint() const
{
    QSize hint = QListWidget::sizeHint();
    if (!m_fAsksForEveryRow)
        return hint;
    int rows = 0;
    // Each row adds its height plus spacing twice; the total never drops below the base hint.
    for (int row = 0; row < count(); ++row)
        rows += sizeHintForRow(row) + 2 * spacing();
    const QMargins margins = viewportMargins();
    hint.setHeight(qMax(hint.height(), rows + 2 * frameWidth() + margins.top() + margins.bottom()));
    return hint;
}
