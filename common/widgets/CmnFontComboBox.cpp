/*
 * Lets Escape first take back an inline completion, and passes the key on only when none was
 * taken.
 */
#include "common/widgets/CmnFontComboBox.h"

#include <QKeyEvent>

#include "common/widgets/CmnLineEdit.h"

void CCmnFontComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && CmnTakeBackInlineCompletion(lineEdit()))
    {
        event->accept();
        return;
    }
    QFontComboBox::keyPressEvent(event);
}
