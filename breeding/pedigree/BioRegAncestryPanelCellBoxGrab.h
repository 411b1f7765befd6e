#pragma once

#include "breeding/pedigree/BioRegThemedFormBoxGrab.h"

// The grab of one ancestor cell: its text is the cell data element's entry for its
// generation of the generations shown, and its look is resolved through the cell
// layout levels (see BioCellResolvers.h).
class CBioRegAncestryPanelCellBoxGrab : public CBioRegThemedFormIndividualBoxGrab
{
public:
    CBioRegAncestryPanelCellBoxGrab(int fieldContext, bool fUsesRecordPhoto, int generationsShown, int generation);

    void LoadData(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& dataEltName,
                  const CCmnThemedFormBoxNames& names, const CCmnThemedFormAutoParams* pAutoParams) override;
    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;

    int generationsShown = 1;
    int generation = 0;
};
