#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QCoreApplication;
class QMouseEvent;
class QWindow;

// Keeps the second click of a double-click out of a window that appeared under the
// pointer after the first. A click on a button, a chart box, a list row, a question's
// answer or the photo area may open a window there, one of the program's or the
// toolkit's file or colour chooser, and the second click of a double-click then lands
// in it, where it selects a word or a file, presses a button the user never saw, or
// takes the focus to the control under the pointer, so that what the user types next
// goes there.
//
// One rule for every window of the program: a press or double-click that reaches a
// window other than the one the last left press went to, within the double-click
// interval of that press and no farther from it than a double-click may be, is dropped
// with its release. The window of the first click takes every click as before (a
// double-click on a list row still opens the row), and no click waits: a single click
// acts at once.
class CCmnSecondClickGuard : public QObject
{
    Q_OBJECT
public:
    // Installs the guard on the application once, for every window it has or gets;
    // a second call does nothing.
    static void Install(QCoreApplication* application);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CCmnSecondClickGuard(QObject* parent);

    // Whether a press or double-click that reached the window finishes the
    // double-click the last left press began, in another window.
    bool IsSecondClick(const QWindow* window, const QMouseEvent& event) const;
    bool IsWithinInterval(const QMouseEvent& event) const;
    // Whether the event's time says that the double-click is over.
    bool IsPastInterval(const QMouseEvent& event) const;
    void Watch(QWindow* window, const QMouseEvent& press);
    void EndWatch();

    // A left press began a double-click that may still come: the watch lasts until
    // an event's time says the interval is over.
    bool m_fWatching = false;
    // A press was dropped: its release is dropped too.
    bool m_fDropping = false;
    // The window the press went to; null once that window has gone.
    QPointer<QWindow> m_pressWindow;
    ulong m_pressTime = 0;
    QPoint m_pressPos;
};
