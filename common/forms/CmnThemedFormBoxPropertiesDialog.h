#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesDialogOrTabMixin.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesDialog.h"

// A one-page box-properties dialog that edits one layout element of a themed form's
// theme (a working copy the caller owns). A subclass gives its rows in BuildRows;
// exec adds them, runs the dialog and, when it was accepted, writes the rows back
// into the element; a cancelled dialog writes nothing.
class CCmnThemedFormBoxPropertiesDialog : public CCmnFormBoxPropertiesDialog,
                                          public CCmnThemedFormBoxPropertiesDialogOrTabMixin
{
    Q_OBJECT
public:
    CCmnThemedFormBoxPropertiesDialog(CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& eltName,
                                      const CCmnThemedFormBoxNames& boxNames,
                                      const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);

    int exec() override;

protected:
    // Adds the dialog's rows to the panel; called once, by the first exec.
    virtual void BuildRows() = 0;

private:
    bool m_fRowsBuilt = false;
};
