/*
 * Constructor and destructor out of line; the state adds nothing to its base.
 */
#include "common/forms/CmnRegThemedFormStickyState.h"

CCmnRegThemedFormStickyState::CCmnRegThemedFormStickyState() = default;

CCmnRegThemedFormStickyState::~CCmnRegThemedFormStickyState() = default;
