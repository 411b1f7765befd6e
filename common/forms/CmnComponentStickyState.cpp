/*
 * Defines the component sticky state base's constructor and destructor, both defaulted, out of
 * line.
 */
#include "common/forms/CmnComponentStickyState.h"

CCmnComponentStickyState::CCmnComponentStickyState() = default;

CCmnComponentStickyState::~CCmnComponentStickyState() = default;
