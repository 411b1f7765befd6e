#pragma once

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QDialogButtonBox with the kit's slot-blocking counter. F1 presses its Help button
// (a shortcut of its own, since the mnemonics given to the buttons later would replace
// one set on the button); nothing happens while the button is disabled.
class CCmnDialogButtonBox : public QDialogButtonBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDialogButtonBox(QWidget* parent = nullptr)
        : QDialogButtonBox(parent)
    {
    }
    CCmnDialogButtonBox(QDialogButtonBox::StandardButtons buttons, Qt::Orientation orientation,
                        QWidget* parent = nullptr)
        : QDialogButtonBox(buttons, orientation, parent)
    {
        if (QPushButton* help = button(QDialogButtonBox::Help))
            PressOnHelpKey(help);
    }
    // Adds the Help button to a box made without it, F1 pressing it as well.
    QPushButton* AddHelpButton()
    {
        QPushButton* help = addButton(QDialogButtonBox::Help);
        PressOnHelpKey(help);
        return help;
    }

private:
    void PressOnHelpKey(QPushButton* help)
    {
        connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, help, &QPushButton::click);
    }
};
