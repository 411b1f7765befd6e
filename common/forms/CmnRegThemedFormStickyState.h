#pragma once

#include "common/forms/CmnThemedFormStickyState.h"

// The remembered view state of a themed form bound to a register.
class CCmnRegThemedFormStickyState : public CCmnThemedFormStickyState
{
    Q_OBJECT

public:
    CCmnRegThemedFormStickyState();
    ~CCmnRegThemedFormStickyState() override;
};
