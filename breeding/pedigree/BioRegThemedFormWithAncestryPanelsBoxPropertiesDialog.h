#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The settings of the ancestry panel box: the box round all generations of
// ancestors, not the cells in it. Pages "Photo", "Text" and "Layout". Its padding
// and border fall back to none, not to "CMN-DEFAULT" (the cells draw the frames);
// colours, fill and text fall back to "CMN-DEFAULT" as elsewhere. The caller sets
// the window title.
class CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme,
                                                           const QString& layoutEltName, const QString& dataEltName,
                                                           const CCmnThemedFormBoxNames& boxNames,
                                                           const CCmnThemedFormAutoParams* pAutoParams,
                                                           QWidget* parent);

protected:
    void BuildRows() override;
};
