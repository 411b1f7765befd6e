#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

#include "common/widgets/CmnMetricLength.h"

class CCmnDoubleSpinBox;
class CCmnSpinBox;
class CCmnToolButton;
class QDoubleSpinBox;
class QSplitter;
class QWidget;

// Spin boxes as the program's dialogs use them; each is new and owned by the
// caller until it is put into a layout or given a parent.

// Plain integers in the range, step 1.
CCmnSpinBox* CmnMakeSpinBox(int minimum, int maximum);
// Shows percentages for an owner that stores fractions: the fractions (1.0 =
// 100 %) x 100 as step, minimum and maximum, suffix "%".
CCmnDoubleSpinBox* CmnMakePercentSpinBox(int decimals, QWidget* parent, double step, double minimum,
                                         double maximum);
// Sizes in em, suffix "em".
CCmnDoubleSpinBox* CmnMakeEmSpinBox(int decimals, double minimum, double maximum, double step);
// A length in the unit, suffix its short name. A minimum below 0 takes the unit's
// defaults: millimetres 0..1000 step 2.5 with 1 decimal, centimetres 0..100 step
// 0.25 with 2, inches (and any other unit) 0..50 step 0.1 with 3.
void CmnSetUpLengthSpinBox(QDoubleSpinBox* spin, ECmnMeasurementUnit unit, int decimals, double minimum,
                           double maximum, double step);

// Splitter states in the application settings (callers use their window's key
// plus "/splitterstate"). A state never stored leaves the splitter as it is, and so
// do a state that is not whole or is of the other orientation, and one that would
// close every pane (a splitter never laid out has such a state, and it is not
// stored). A state stored with another number of panes gives the panes there are
// their stored sizes, and a pane added since the size it asks for.
void CmnSaveSplitterState(QSplitter* splitter, const QString& key);
void CmnRestoreSplitterState(QSplitter* splitter, const QString& key);

// base + "-24.png" at 24 x 24 and base + "-32.png" at 32 x 32 (resource paths of
// the form ":/cmn/toolbuttons/" + name).
QIcon CmnToolButtonIcon(const QString& base);
// With autoRepeat, repeats every 200 ms after a 200 ms delay.
CCmnToolButton* CmnMakeToolButton(const QString& iconBase, const QSize& iconSize, const QString& toolTip,
                                  bool fCheckable, bool fAutoRepeat, QWidget* parent);
