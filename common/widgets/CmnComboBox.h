#pragma once

#include <QComboBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QComboBox with the kit's slot-blocking counter. When the user types into an
// editable box, the toolkit writes the rest of the first matching item in after the
// typed text, selected; Escape takes that suggestion back first, and closes the
// window only when pressed again, instead of dropping everything typed in the window.
class CCmnComboBox : public QComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnComboBox(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
