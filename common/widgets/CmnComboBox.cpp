/*
 * Escape first asks CmnTakeBackInlineCompletion about the edit line; only when that declines does
 * the toolkit handle the key.
 */
#include "common/widgets/CmnComboBox.h"

#include <QKeyEvent>

#include "common/widgets/CmnLineEdit.h"

void CCmnComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && CmnTakeBackInlineCompletion(lineEdit()))
    {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
