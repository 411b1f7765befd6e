#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;
class QWindow;

// Keeps the second click of a double-click out of a window that the first click
// opened. A click on the guarded widget (a chart) may open a window under the
// pointer, a question or a record window, and the second click of a double-click
// then lands in it, where it selects a word, presses a button the user never saw or
// takes the focus to the control under the pointer, so that what the user types next
// goes there. A press or double-click in another window within the double-click interval
// of a left press on the widget, and no farther from it than a double-click may
// be, is dropped with its release. The widget's own window takes every click at
// once, as before: a single click is not delayed.
class CCmnSecondClickGuard : public QObject
{
    Q_OBJECT
public:
    // Guards the clicks on the widget for as long as it lives (the guard is its child).
    explicit CCmnSecondClickGuard(QWidget* widget);
    ~CCmnSecondClickGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a press or double-click that reached the window finishes the
    // double-click the last press on the widget began, in another window.
    bool IsSecondClick(const QWindow* window, const QMouseEvent& event) const;
    bool IsWithinInterval(const QMouseEvent& event) const;
    // Whether the event's time says that the double-click is over.
    bool IsPastInterval(const QMouseEvent& event) const;
    void Arm(const QMouseEvent& press);
    void Disarm();

    QWidget* m_widget;
    bool m_fArmed = false;
    // A press was dropped: its release is dropped too.
    bool m_fDropping = false;
    ulong m_pressTime = 0;
    QPoint m_pressPos;
};
