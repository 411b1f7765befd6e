#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The settings of the chart's title box: its text ("Pedigree Of" and the subject's
// name by default) and how it is set, and its frame. What its element leaves unset
// comes from "CMN-HEADER", then "CMN-DEFAULT"; an inherited text size is drawn at
// 160 %. Pages "Text" and "Layout"; the caller sets the window title.
class CBioRegPedigreeTitleBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CBioRegPedigreeTitleBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName,
          const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
          const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);

protected:
    void BuildRows() override;
};
