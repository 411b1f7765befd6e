#pragma once

#include <QString>
#include <QVariant>

#include "common/register/CmnRegFieldConf.h"
#include "common/widgets/CmnRegFieldEditCtrls.h"

class CCmnDataExchange;
class CCmnRegFieldConf;
class CCmnRegFieldMetadata;
class CCmnRegFieldRendition;
class CCmnRegMetadata;
class QWidget;

// The edit controls of one field of a record window, made from the field's
// configuration: the widgets chosen by type and options, the transfer of a stored
// value into them and back with validation, and the display of a read-only value.
//
// A value the user did not touch is stored back exactly as it was loaded: a Choice
// value (also one no longer among the field's values, which is shown as it is), a
// number whose text was left as shown (so that showing fewer decimals never rounds
// the stored number), and a spin box's number, also an empty one or one beyond the
// field's limits; the limits are checked on what the user enters.

// CCmnRegFieldConf::CreateEditCtrls, DataExchange and ShowRendition are defined
// here, with the widgets they make; the register library that declares them does
// not link the widget toolkit.

// The range a spin box of the field gets: a limit applies when its option bit is set
// or the minimum is below the maximum; a side without a limit is open, so that a
// field without limits is not held at 0.
void CmnRegFieldIntegerRange(const CCmnRegFieldConf& conf, int& minimum, int& maximum);
void CmnRegFieldNumberRange(const CCmnRegFieldConf& conf, double& minimum, double& maximum);
// Fractions (1.0 = 100 %).
void CmnRegFieldPercentageRange(const CCmnRegFieldConf& conf, double& minimum, double& maximum);
// The widest range a field of the type holds, as its spin box without limits reaches
// (a Percentage's as fractions): a number typed past it is refused with its end,
// also where the field has no limits of its own.
void CmnRegFieldTypeRange(int type, double& minimum, double& maximum);
