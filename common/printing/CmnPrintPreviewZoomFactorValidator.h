#pragma once

#include <QDoubleValidator>

class CCmnComboBox;
class QLineEdit;
class QWidget;

// Validates a zoom percentage as typed into a zoom box: a number with an optional
// trailing "%", and no longer than a zoom can sensibly be, so that the box refuses
// runaway typing at once instead of waiting for the user to finish.
class CCmnPrintPreviewZoomFactorValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    CCmnPrintPreviewZoomFactorValidator(double bottom, double top, int decimals, QObject* parent = nullptr)
        : QDoubleValidator(bottom, top, decimals, parent)
    {
    }

    State validate(QString& text, int& pos) const override;
};

// An editable zoom box with the preset percentages 12.5% to 800%. Every keystroke
// stays, shown and read as the box writes its percentages (no grouping, "." as the
// point); typed texts are never completed to a preset, nor added to the list.
CCmnComboBox* CmnMakeZoomFactorComboBox(QWidget* parent);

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
