#pragma once

#include "common/forms/CmnThemedFormBoxGrab.h"

// The grab of a footer ornament: its properties fall back to "CMN-FOOTER" (when the
// form uses the footer section), then "CMN-DEFAULT".
class CCmnThemedFormFooterOrnamentBoxGrab : public CCmnThemedFormBoxGrab
{
public:
    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;
};
