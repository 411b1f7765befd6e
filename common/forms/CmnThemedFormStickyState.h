#pragma once

#include "common/forms/CmnComponentStickyState.h"

// The remembered view state that a themed form shows.
class CCmnThemedFormStickyState : public CCmnComponentStickyState
{
    Q_OBJECT

public:
    CCmnThemedFormStickyState();
    ~CCmnThemedFormStickyState() override;
};
