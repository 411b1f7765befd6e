#pragma once

#include <QListView>

#include "common/widgets/CmnSlotBlockingMixin.h"

class QAbstractItemView;

// QListView with the kit's slot-blocking counter and, when its owner turns it on,
// type-ahead: typed characters build a prefix that selects the first row starting
// with it (not case-sensitive), Backspace shortens it.
class CCmnListView : public QListView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnListView(QWidget* parent = nullptr);

    void SetTypeAhead(bool fOn) { m_fTypeAhead = fOn; }
    bool IsTypeAhead() const { return m_fTypeAhead; }
    const QString& TypedPrefix() const { return m_typedPrefix; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    void SearchTypedPrefix();

    bool m_fTypeAhead = false;
    QString m_typedPrefix;
};

// Fixes the view's width to its widest row of column 0, plus room for a vertical
// scroll bar and the frame on both sides.
void CmnFitViewWidthToItems(QAbstractItemView* view);
