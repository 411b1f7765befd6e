/*
 * Returns true only when the Photo page and its panel exist and the panel reports a picture just
 * set.
 */
#include "common/forms/CmnThemedFormBoxGenericPropertiesTabsMixin.h"

#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"

bool CCmnThemedFormBoxGenericPropertiesTabsMixin::PictureJustSet() const
{
    return m_photoTab && m_photoTab->Panel() && m_photoTab->Panel()->PictureJustSet();
}
