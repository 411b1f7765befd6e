#pragma once

#include <QTableView>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QTableView with the kit's slot-blocking counter. Its owner may ask for size
// hints measured over every row (for column widths) or every column (for row
// heights) instead of the visible part only.
class CCmnTableView : public QTableView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTableView(QWidget* parent = nullptr);

    void SetMeasureAllRows(bool fOn) { m_fMeasureAllRows = fOn; }
    void SetMeasureAllColumns(bool fOn) { m_fMeasureAllColumns = fOn; }

    int sizeHintForColumn(int column) const override;
    int sizeHintForRow(int row) const override;

    // Whole rows (or single items), one at a time; fixed-size vertical header.
    void SetRowSelection();
    void SetItemSelection();

private:
    bool m_fMeasureAllRows = false;
    bool m_fMeasureAllColumns = false;
};
