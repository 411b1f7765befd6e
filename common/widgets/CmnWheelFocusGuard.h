#pragma once

#include <QObject>

class QApplication;
class QWidget;

// The mouse wheel changes a value control (a drop-down, a spin box or date box, a
// slider) only while the control has the keyboard focus, as on the usual desktops.
// Over a control without the focus the wheel scrolls what holds it, such as the
// side panel or a dialog page that scrolls, instead of changing every setting the
// pointer passes on its way.
//
// The toolkit gives these controls the focus when the wheel turns over them, and
// hands a wheel event ignored by a control on to its parents. So the guard takes
// the wheel out of their focus policy as each is polished (Tab and a click still
// focus them), and marks a wheel event that reaches one without the focus as
// ignored, so that the toolkit passes it on. An open drop-down's list is not such
// a control, and scrolls as before.
class CCmnWheelFocusGuard : public QObject
{
    Q_OBJECT
public:
    // Installs the guard on the application once, for every window it has or gets;
    // a second call does nothing.
    static void Install(QApplication* application);

    // Whether the wheel changes the widget's value.
    static bool IsValueControl(const QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CCmnWheelFocusGuard(QObject* parent);

    static void TakeWheelFocus(QWidget* widget);
};
