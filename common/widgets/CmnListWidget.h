#pragma once

#include <QListWidget>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QListWidget with the kit's slot-blocking counter.
class CCmnListWidget : public QListWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnListWidget(QWidget* parent = nullptr)
        : QListWidget(parent)
    {
    }

    // The list asks for the height of all its rows, so that it shows every one whole
    // where its window has room; where it has not, the list is still as small as the
    // toolkit's own and scrolls. Rows added, taken away or cleared ask again.
    void SetAsksForEveryRow();

    QSize sizeHint() const override;

private:
    bool m_fAsksForEveryRow = false;
};
