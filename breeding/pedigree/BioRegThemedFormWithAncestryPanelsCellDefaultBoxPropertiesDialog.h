#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"

// The look of every ancestor cell, whatever the number of generations shown: the
// lowest of the cell layout element's three levels. Its rows fall back to the form
// defaults ("CMN-DEFAULT"), the border style and text alignment to the built-in
// ones. The font size set here is the base size that each generation scales.
class CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT
public:
    CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog(CCmnTheme& workingTheme,
                                                                      const CCmnTheme& defaultsTheme,
                                                                      const QString& cellLayoutEltName,
                                                                      const QString& cellDataEltName,
                                                                      const CCmnThemedFormBoxNames& boxNames,
                                                                      const CCmnThemedFormAutoParams* pAutoParams,
                                                                      QWidget* parent);

    const QString& CellDataEltName() const { return m_cellDataEltName; }

protected:
    void BuildRows() override;
    CCmnThemedFormBoxGenericLayout& EditedLayout() override;

private:
    QString m_cellDataEltName;
    // Edited in place of the level when the element's name holds something else.
    CCmnThemedFormBoxGenericLayout m_scratch;
};
