#pragma once

#include <QString>
#include <QVariant>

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

// The widgets of the field. Not editable: a read-only elided label. The register's
// metadata supplies the shared drop-down lists and the field's own entry its
// private list; both may be null. The widgets get the parent when one is given;
// a layout in the result (radio buttons) has none until it is placed.
CCmnRegFieldEditCtrls CmnRegFieldConfCreateEditCtrls(const CCmnRegFieldConf& conf, bool editable,
                                                     const QString& label, const QString& helpKey,
                                                     const CCmnRegMetadata* metadata,
                                                     const CCmnRegFieldMetadata* ownMetadata,
                                                     QWidget* parent = nullptr);

// Moves the stored value (an invalid variant: no value) into the widgets or back.
// On save an invalid result means "no value"; on a refusal the value is unchanged,
// the widget focused and the warning shown through the context, and the result is
// false.
bool CmnRegFieldConfDataExchange(const CCmnRegFieldConf& conf, CCmnDataExchange& context, QVariant& value,
                                 CCmnRegFieldEditCtrls& ctrls);

// Shows a rendered value in the read-only widgets: the plain text in the elided
// label, the HTML (else the plain text) in the HTML label.
void CmnRegFieldConfShowRendition(const CCmnRegFieldRendition& rendition, CCmnRegFieldEditCtrls& ctrls);

// The range a spin box of the field gets: a limit applies when its option bit is set
// or the minimum is below the maximum; a side without a limit is open, so that a
// field without limits is not held at 0.
void CmnRegFieldIntegerRange(const CCmnRegFieldConf& conf, int& minimum, int& maximum);
void CmnRegFieldNumberRange(const CCmnRegFieldConf& conf, double& minimum, double& maximum);
// Fractions (1.0 = 100 %).
void CmnRegFieldPercentageRange(const CCmnRegFieldConf& conf, double& minimum, double& maximum);
