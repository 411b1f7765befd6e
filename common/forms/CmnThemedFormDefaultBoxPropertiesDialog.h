#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"

// "Form Defaults": the element "CMN-DEFAULT", from which every box of the form takes
// what its own element leaves unset, and the gap between the boxes. Its font is not
// here: the side panel's base font edits it.
class CCmnThemedFormDefaultBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT
public:
    CCmnThemedFormDefaultBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
          const CCmnThemedFormBoxNames& boxNames, const CCmnThemedFormAutoParams* pAutoParams,
          QWidget* parent);


protected:
    void BuildRows() override;
};
