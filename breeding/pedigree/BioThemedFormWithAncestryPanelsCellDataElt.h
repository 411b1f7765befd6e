#pragma once

#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellData.h"
#include "common/forms/themes/CmnThemeElt.h"

// The theme element that holds the ancestor cells' texts (a name ending in
// "-CELLDATA").
class CBioThemedFormWithAncestryPanelsCellDataElt
    : public TCmnThemeElt<CBioThemedFormWithAncestryPanelsCellDataElt, CBioThemedFormWithAncestryPanelsCellData>
{
public:
    using TCmnThemeElt::TCmnThemeElt;
};
