#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <functional>

#include "common/widgets/CmnWindowPlacement.h"

class QEvent;
class QShowEvent;
class QWidget;

// The step every dialog and wizard of the program takes right before it is first
// shown, when its widgets are laid out in the font they are shown in: it asks the
// window for the size it wants, within the room the screen it opens on leaves inside
// its frame, and gives it that size, no larger than the room, at the place its
// placement gives (the click, a remembered place or the centre of the window it
// belongs to). A window its own code moved before it was shown keeps that place,
// inside its screen.
// The window's own show and event handlers hand their events on. Should the window
// arrive on a screen whose fonts make it want another size before the user has it, it
// is sized and placed again; a screen change that changes nothing it wants (a place the
// window manager passes through as it frames the window) leaves it where it is.
class CCmnOpeningFit
{
public:
    // The size the window wants, given the room its screen leaves.
    using CSizeQuery = std::function<QSize(const QSize& room)>;

    CCmnOpeningFit(QWidget* window, CSizeQuery openingSize);
    // A window that wants the size its layout asks for (LayoutSize).
    explicit CCmnOpeningFit(QWidget* window);

    // Copies the placement and applies it at once (before the window is shown, its size
    // and place are given again when it is first shown).
    void SetPlacement(const CCmnWindowPlacement& placement);
    const CCmnWindowPlacement& Placement() const { return m_placement; }

    // From the window's showEvent, before the toolkit's.
    void OnShow(const QShowEvent* event);
    // From the window's event().
    void OnEvent(const QEvent* event);

    // Whether the window's size is its layout's to give: no one gave it a size before
    // it was first shown. False until then.
    bool IsLayoutSized() const { return m_fLayoutSized; }
    // Whether it was sized and placed for its first showing.
    bool IsFitted() const { return m_fFitted; }

    // The size a window's layout asks for, the lines of its wrapped texts counted at the
    // width it gets: that width within the room. Its placement bounds the size.
    static QSize LayoutSize(QWidget* window, const QSize& room);
    // A shown window whose contents now ask for more than it has (another tab, another
    // kind of settings, another page) grows to what they ask for (wanted, given the
    // room; unset: its layout's size, with room for the scroll bars of what still does
    // not fit), as far as its screen allows, about the middle its frame had before
    // (before: the frame then; invalid, the frame now) and inside its screen; it never
    // shrinks under the user.
    static void GrowToLayout(QWidget* window, const QRect& before = QRect(), const CSizeQuery& wanted = CSizeQuery());
    // The size of a window whose contents take fewer lines when wider (heightAt gives
    // the height at a width): the first width, within the room, widened in eighths of
    // what the room has to spare, no further than it must, until the height fits.
    static QSize WidenUntilItFits(int firstWidth, const QSize& room, const std::function<int(int)>& heightAt);

private:
    void Fit();
    void Refit();
    // Notes the frame the window system gave the window and places it again by it,
    // once, as soon as it is known.
    void TakeFrame();
    // Asks for the size the window wants in the room its area leaves inside its frame,
    // and gives it that size at its place.
    void Resize();
    // Gives the window the size it wants, at its place.
    void Place();

    QWidget* m_window;
    CSizeQuery m_openingSize;
    CCmnWindowPlacement m_placement;
    bool m_fPlaceOnShow = false;
    bool m_fShownOnce = false;
    bool m_fFitted = false;
    // Placed by its placement (not where its own code or a remembered geometry put it).
    bool m_fPlaced = false;
    bool m_fLayoutSized = false;
    bool m_fActivated = false;
    bool m_fFrameTaken = false;
    bool m_fFrameAsked = false;
    bool m_fRefitPending = false;
    // The frame it was last placed by.
    QMargins m_placedFrame;
    // The screen's area and room it was fitted in, and the size it then wanted.
    QRect m_area;
    QSize m_room;
    QSize m_wanted;
};
