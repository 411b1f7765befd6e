#pragma once

#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayout.h"
#include "common/forms/themes/CmnThemeElt.h"

// The theme element that holds the ancestor cells' layouts (a name ending in
// "-CELLLAYOUT").
class CBioThemedFormWithAncestryPanelsCellLayoutElt
    : public TCmnThemeElt<CBioThemedFormWithAncestryPanelsCellLayoutElt, CBioThemedFormWithAncestryPanelsCellLayout>
{
public:
    using TCmnThemeElt::TCmnThemeElt;
};
