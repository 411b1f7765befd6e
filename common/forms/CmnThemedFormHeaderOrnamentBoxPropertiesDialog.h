#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The settings of a header ornament box (a logo in the header row): its photo, text
// and frame. What its element leaves unset comes from "CMN-HEADER" when the form
// uses the header section, then from "CMN-DEFAULT".
// Pages "Photo", "Text" and "Layout"; the caller sets the window title.
class CCmnThemedFormHeaderOrnamentBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CCmnThemedFormHeaderOrnamentBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName,
          const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
          const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);


protected:
    void BuildRows() override;
};
