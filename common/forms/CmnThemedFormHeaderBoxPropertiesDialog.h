#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"

// "Header Settings": the element "CMN-HEADER", from which the header ornaments take
// what their own elements leave unset, before "CMN-DEFAULT".
class CCmnThemedFormHeaderBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT
public:
    CCmnThemedFormHeaderBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
          const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams,
          QWidget* parent);


protected:
    void BuildRows() override;
};
