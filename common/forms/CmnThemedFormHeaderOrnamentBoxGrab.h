#pragma once

#include "common/forms/CmnThemedFormBoxGrab.h"

// The grab of a header ornament: its properties fall back to "CMN-HEADER" (when the
// form uses the header section), then "CMN-DEFAULT".
class CCmnThemedFormHeaderOrnamentBoxGrab : public CCmnThemedFormBoxGrab
{
public:
    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;
};
