#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"

// "Footer Settings": the element "CMN-FOOTER", from which the footer ornaments take
// what their own elements leave unset, before "CMN-DEFAULT".
class CCmnThemedFormFooterBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT
public:
    CCmnThemedFormFooterBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
          const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams,
          QWidget* parent);


protected:
    void BuildRows() override;
};
