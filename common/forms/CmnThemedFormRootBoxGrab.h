#pragma once

#include "common/forms/CmnThemedFormBoxGrab.h"

// The grab of a themed form's root (background) box. Padding and border come from the
// element alone (none when unset); the colours, fill and text fall back to
// "CMN-DEFAULT".
class CCmnThemedFormRootBoxGrab : public CCmnThemedFormBoxGrab
{
public:
    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;
};
