#pragma once

#include <QDoubleValidator>

class CCmnComboBox;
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
