/*
 * Gives the abstract theme element its out-of-line virtual destructor.
 */
#include "common/forms/themes/CmnThemeElt.h"

CCmnThemeElt::~CCmnThemeElt() = default;
