#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The settings of the chart's details box: its text (a table of the subject's
// fields by default) and its frame. What its element leaves unset comes from
// "CMN-HEADER", then "CMN-DEFAULT"; an inherited text size is drawn at 80 % and the
// text sits at the top left unless the box says otherwise. Pages "Text" and
// "Layout"; the caller sets the window title.
class CBioRegPedigreeDetailsBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CBioRegPedigreeDetailsBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName,
          const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
          const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);

protected:
    void BuildRows() override;
};
