#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Reads the number typed into a view's zoom or page box when its editing finishes
// (Return, or the keyboard leaving it): whole, as every box reads numbers, and refused
// with a message naming the box where it is no number or past a limit. The text stays.
class CCmnTypedViewNumber
{
public:
    // Whether a typed number is to be read now: not while the window is hidden or
    // inactive (the text stays for Return), nor while one is being refused.
    bool Reads(const QWidget* window) const;
    // A number within minimum..maximum, else the refusal (false).
    bool Read(QWidget* window, const QString& text, QLineEdit* edit, const QString& label, bool fWhole,
              double minimum, double maximum, double* number);
    // A zoom of 1% to 1000%, typed with or without its percent sign.
    bool ReadZoom(QWidget* window, QLineEdit* edit, const QString& label, double* percent);

private:
    // Set while a typed number is being refused, so that the focus the message takes
    // does not refuse it again.
    bool m_fRefusing = false;
    // Set from a refusal until the events of that moment are handled.
    bool m_fRefused = false;
};
