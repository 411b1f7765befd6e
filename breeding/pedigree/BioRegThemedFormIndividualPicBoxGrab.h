#pragma once

#include "breeding/pedigree/BioRegThemedFormBoxGrab.h"

// The subject photo box of the pedigree chart: the animal's photo with a caption from
// its fields. The box has content only for an animal with a readable photo. Its look
// follows the header ornaments' fall-backs; the photo fills the box unless the element
// says otherwise.
class CBioRegThemedFormIndividualPicBoxGrab : public CBioRegThemedFormIndividualBoxGrab
{
public:
    using CBioRegThemedFormIndividualBoxGrab::CBioRegThemedFormIndividualBoxGrab;

    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;
    bool SetRecord(const CBioReg& reg, int recNo) override;
};
