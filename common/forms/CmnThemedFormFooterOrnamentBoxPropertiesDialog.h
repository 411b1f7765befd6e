#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The settings of a footer ornament box (a signature in the footer row): its photo,
// text and frame. What its element leaves unset comes from "CMN-FOOTER" when the
// form uses the footer section, then from "CMN-DEFAULT".
// Pages "Photo", "Text" and "Layout"; the caller sets the window title.
class CCmnThemedFormFooterOrnamentBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CCmnThemedFormFooterOrnamentBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName,
          const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
          const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);


protected:
    void BuildRows() override;
};
