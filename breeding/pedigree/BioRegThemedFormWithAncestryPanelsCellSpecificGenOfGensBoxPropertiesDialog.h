#pragma once

#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"

// The ancestor cells of one generation g while n generations are shown: their text
// (the box-text markup) on the page "Text", with the font scaling, text colour and
// alignment, and their frame on the page "Layout". The most specific of the cell
// layout element's three levels; its rows fall back to the n level, the font
// scaling to the generation's own factor and the padding to the form's padding
// scaled to n. The caller sets n and g before exec; the title names them
// ("... - G1/4 Specific", generations counted from 1).
class CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog
    : public CCmnThemedFormBoxPropertiesTabDialog
{
    Q_OBJECT
public:
    CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog(
        CCmnTheme& workingTheme, const CCmnTheme& defaultsTheme, const QString& cellLayoutEltName,
        const QString& cellDataEltName, const CCmnThemedFormBoxNames& boxNames,
        const CCmnThemedFormAutoParams* pAutoParams, QWidget* parent);

    void SetGenerationsShown(int n) { m_nGens = n; }
    void SetGeneration(int g) { m_nGen = g; }
    int GenerationsShown() const { return m_nGens; }
    int Generation() const { return m_nGen; }
    const QString& CellDataEltName() const { return m_cellDataEltName; }

    int exec() override;

protected:
    void BuildRows() override;
    CCmnThemedFormBoxGenericLayout& EditedLayout() override;

private:
    int Gens() const;
    // A generation that n generations shown do not have is edited on a scratch
    // copy: no chart of n generations would show it, and the nearest real one
    // must not take its place.
    bool IsShownGeneration() const;

    int m_nGens = -1;
    int m_nGen = -1;
    QString m_cellDataEltName;
    CCmnThemedFormBoxGenericLayout m_scratch;
};
