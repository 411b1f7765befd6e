#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The settings of the chart's photo box: the caption under the subject's photo, the
// frame and where the photo goes. The photo itself is the animal's, set in its own
// window, so there is no Photo page. What the element leaves unset comes from
// "CMN-HEADER", then "CMN-DEFAULT"; an inherited text size is drawn at 140 %.
class CBioRegThemedFormIndividualPicBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CBioRegThemedFormIndividualPicBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& layoutEltName,
          const QString& dataEltName, const CCmnThemedFormBoxNames& boxNames,
          const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);

protected:
    void BuildRows() override;
};
