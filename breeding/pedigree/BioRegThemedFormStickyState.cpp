/*
 * Neither sticky-state level holds any values. The panel level only extends the key prefix and
 * hands off to the breeding level.
 */
#include "breeding/pedigree/BioRegThemedFormStickyState.h"

CBioRegThemedFormStickyState::CBioRegThemedFormStickyState() = default;
CBioRegThemedFormStickyState::~CBioRegThemedFormStickyState() = default;

void CBioRegThemedFormStickyState::Exchange(bool /*fGet*/, const QString& /*prefix*/)
{
    // Nothing is kept at this level yet.
}

CBioRegThemedFormWithAncestryPanelsStickyState::CBioRegThemedFormWithAncestryPanelsStickyState() = default;
CBioRegThemedFormWithAncestryPanelsStickyState::~CBioRegThemedFormWithAncestryPanelsStickyState() = default;

void CBioRegThemedFormWithAncestryPanelsStickyState::Exchange(bool fGet, const QString& prefix)
{
    // For example, prefix "Form" reaches the parent Exchange as "Form_b", which at present ignores
    // both arguments.
    CBioRegThemedFormStickyState::Exchange(fGet, prefix + QStringLiteral("_b"));
}
