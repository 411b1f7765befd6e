#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"

// The look of the ancestor cells while a given number n of generations is shown:
// the middle of the cell layout element's three levels. Its rows fall back to the
// cell defaults; the box gap (between the cells) to the form's gap scaled to n.
// The caller sets n before exec; the title names it ("... - 4G Specific").
class CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT
public:
    CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog(
        CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& cellLayoutEltName,
        const QString& cellDataEltName, const CCmnThemedFormBoxNames& boxNames,
        const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);

    // The number of generations shown whose cells the dialog edits, 1..6.
    void SetGenerationsShown(int n) { m_nGens = n; }
    int GenerationsShown() const { return m_nGens; }
    const QString& CellDataEltName() const { return m_cellDataEltName; }

    int exec() override;

protected:
    void BuildRows() override;
    CCmnThemedFormBoxGenericLayout& EditedLayout() override;

private:
    int Gens() const;

    int m_nGens = -1;
    QString m_cellDataEltName;
    CCmnThemedFormBoxGenericLayout m_scratch;
};
