#pragma once

#include <QList>
#include <QMenu>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "common/widgets/CmnSlotBlockingMixin.h"

// The kit's popup menu. Besides ordinary entries it can show copies of actions
// that exist elsewhere, under its own wording: choosing a copy triggers the
// source action, so the command runs through its one implementation. A copy
// takes the source's checkable, checked and enabled states once, when added.
class CCmnMenu : public QMenu, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnMenu(QWidget* parent = nullptr);
    explicit CCmnMenu(const QString& title, QWidget* parent = nullptr);
    ~CCmnMenu() override;

    QAction* AddMirroredAction(const QString& text, QAction* source);
    // Gives every entry shown an access letter of its own for this showing of the menu;
    // the entries that other menus or buttons share get their own texts back as it
    // closes.
    void GiveLetters();
    // Runs the menu with its letters given (at the position when one is given, see
    // CmnIsPointGiven), triggers the source of a chosen copy and returns the chosen
    // action, null when the menu was dismissed. A menu run at a position becomes the current
    // popup until it is destroyed, so that the commands chosen in it open their
    // dialogs where the menu was opened.
    QAction* ExecMirrored();
    // The current popup, null when none.
    static CCmnMenu* CurrentPopup();
    // The current popup's position, (-1, -1) when there is no current popup.
    static QPoint CurrentPopupPosition();
    QAction* SourceAction(QAction* copy) const;
    bool IsMirroredAction(QAction* copy) const;
    bool TriggerSource(QAction* copy);

    // The global screen point at which the menu opens; (-1, -1) means none. A point
    // left of or above the primary screen is on a monitor there.
    QPoint m_position{-1, -1};

private:
    void GiveBackSharedTexts();

    QList<QPair<QAction*, QAction*>> m_mirrored;
    // The shared entries given letters for this showing, with their own texts.
    QList<QPair<QPointer<QAction>, QString>> m_sharedTexts;
};
