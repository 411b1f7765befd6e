#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The settings of a themed form's root box: the whole paper, whose photo is the
// background of the form. Its border and padding fall back to none at all, not to
// "CMN-DEFAULT": a frame round the paper is only there when the user sets one.
// Pages "Photo", "Text" and "Layout"; the caller sets the window title.
class CCmnThemedFormRootBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CCmnThemedFormRootBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName,
          const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
          const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);


protected:
    void BuildRows() override;
};
