#pragma once

#include "common/forms/CmnThemedFormBoxGrab.h"

// The grab of the box an ancestry panel fills: no padding and no border unless its
// element asks, colours and text from its element or "CMN-DEFAULT".
class CBioRegAncestryPanelBoxGrab : public CCmnThemedFormBoxGrab
{
public:
    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;
};
