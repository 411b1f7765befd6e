#pragma once

#include <QFontComboBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QFontComboBox with the kit's slot-blocking counter. Escape takes back the face
// name the toolkit suggests after the typed letters before it closes the window,
// as in the kit's other drop-downs (CCmnComboBox).
class CCmnFontComboBox : public QFontComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnFontComboBox(QWidget* parent = nullptr)
        : QFontComboBox(parent)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
