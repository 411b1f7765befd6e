/*
 * Defaulted out-of-line constructor and destructor of the sticky state.
 */
#include "common/forms/CmnThemedFormStickyState.h"

CCmnThemedFormStickyState::CCmnThemedFormStickyState() = default;

CCmnThemedFormStickyState::~CCmnThemedFormStickyState() = default;
