#pragma once

#include "common/forms/themes/CmnThemeElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayout.h"

// The layout element of a box (a name ending in "-LAYOUT"): one layout set.
class CCmnThemedFormBoxGenericLayoutElt
    : public TCmnThemeElt<CCmnThemedFormBoxGenericLayoutElt, CCmnThemedFormBoxGenericLayout>
{
public:
    using TCmnThemeElt::TCmnThemeElt;
};
