/*
 * Defines the component settings base's constructor and destructor, both defaulted, out of line.
 */
#include "common/forms/CmnComponentSettings.h"

CCmnComponentSettings::CCmnComponentSettings() = default;

CCmnComponentSettings::~CCmnComponentSettings() = default;
