/*
 * A main window joining QMainWindow and the slot-blocking mixin; its constructor passes parent and
 * flags straight through.
 */
#pragma once

#include <QMainWindow>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QMainWindow with the kit's slot-blocking counter.
class CCmnMainWindow : public QMainWindow, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QMainWindow(parent, flags)
    {
    }
};
