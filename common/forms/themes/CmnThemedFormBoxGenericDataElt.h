#pragma once

#include "common/forms/themes/CmnThemeElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericData.h"

// The data element of a box (a name ending in "-DATA"): its default picture and text.
class CCmnThemedFormBoxGenericDataElt
    : public TCmnThemeElt<CCmnThemedFormBoxGenericDataElt, CCmnThemedFormBoxGenericData>
{
public:
    using TCmnThemeElt::TCmnThemeElt;
};
