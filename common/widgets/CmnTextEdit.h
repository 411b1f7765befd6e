/*
 * Gives rich-text editors the slot-blocking base; the second constructor starts the editor with
 * the given text.
 */
#pragma once

#include <QTextEdit>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QTextEdit with the kit's slot-blocking counter.
class CCmnTextEdit : public QTextEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTextEdit(QWidget* parent = nullptr)
        : QTextEdit(parent)
    {
    }
    explicit CCmnTextEdit(const QString& text, QWidget* parent = nullptr)
        : QTextEdit(text, parent)
    {
    }
};
