#pragma once

#include <QDialog>

#include "common/widgets/CmnOpeningFit.h"
#include "common/widgets/CmnSlotBlockingMixin.h"
#include "common/widgets/CmnWindowPlacement.h"

// The window flags every dialog of the program is constructed with: a title bar
// and a system menu, no context-help button. 0 until start-up sets it.
extern Qt::WindowFlags CmnDefaultDialogFlags;

// QDialog with the kit's slot-blocking counter and a window placement that is
// applied when the owner hands one over and saved when the dialog is destroyed.
// Right before it is first shown it takes the size it wants (OpeningSize), no larger
// than the screen it opens on less its frame, and is placed by its placement (see
// CCmnOpeningFit). A click on a link inside a what's-this text opens the help page it
// names. Its modal loop goes through CmnExecDialog, so that another runner can drive it.
class CCmnDialog : public QDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCmnDialog() override;

    // Copies the placement and applies it at once; called once, in or right after
    // the constructor. A dialog placed before it was shown is placed again, with the
    // size its finished layout gives it, when it is first shown; one that no one
    // placed then goes on the centre of the window it belongs to; one that its own
    // code moved stays there, inside its screen.
    void SetWindowPlacement(const CCmnWindowPlacement& placement);
    const CCmnWindowPlacement& WindowPlacement() const { return m_fit.Placement(); }

    // Runs the modal loop through the dialog runner; the runner's own call of
    // exec() is the toolkit's loop.
    int exec() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The size the dialog wants to open at, given the room the screen it opens on
    // leaves inside the window's frame; the dialog is then given that size, within the
    // room. Asked right before the dialog is first shown, when its widgets are laid out
    // in the font they are shown in, and again should it arrive on a screen with other
    // fonts before the user has it: it must not change the dialog. By default a size
    // given before, else the size its layout asks for, wrapped texts counted.
    virtual QSize OpeningSize(const QSize& room);
    // Whether no one gave the dialog a size before it was first shown (false before).
    bool IsLayoutSized() const { return m_fit.IsLayoutSized(); }
    // True while the runner runs the dialog: an override of exec() then only
    // passes the call on.
    bool IsModalRunning() const { return m_fModalRunning; }

private:
    CCmnOpeningFit m_fit;
    bool m_fModalRunning = false;
};
