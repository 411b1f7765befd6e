#pragma once

#include "common/forms/CmnRegThemedFormBoxGrab.h"

class CBioReg;

// The grab of a box of the breeding layer's forms: it shows fields of an animal (or of
// a would-be offspring) of the register. The field context picks the fields that "*"
// and "!" field lists show (0 = none); with the record-photo flag the picture is the
// animal's photo instead of the data element's.
class CBioRegThemedFormBoxGrab : public CCmnRegThemedFormBoxGrab
{
public:
    explicit CBioRegThemedFormBoxGrab(int fieldContext = 0, bool fUsesRecordPhoto = false);
    virtual ~CBioRegThemedFormBoxGrab();

    // Shows the record (0 = none); returns whether the box shows text. The base shows
    // nothing; the individual grab shows one animal.
    virtual bool SetRecord(const CBioReg& reg, int recNo);

    int fieldContext = 0;
    bool fUsesRecordPhoto = false;

protected:
    // Before every record: a new template has its field references collected again.
    void PrepareFieldReferences(const CBioReg& reg);
    // Renders the animal's referenced fields (and takes its photo when asked to).
    bool ShowAnimal(const CBioReg& reg, int recNo);
};

// The grab of a box that shows one animal.
class CBioRegThemedFormIndividualBoxGrab : public CBioRegThemedFormBoxGrab
{
public:
    using CBioRegThemedFormBoxGrab::CBioRegThemedFormBoxGrab;

    bool SetRecord(const CBioReg& reg, int recNo) override { return ShowAnimal(reg, recNo); }
};

// The grab of a box that shows a would-be offspring of a sire and a dam: the fields of
// an animal with those parents, as the register would render them.
class CBioRegPairingThemedFormBoxGrab : public CBioRegThemedFormBoxGrab
{
public:
    using CBioRegThemedFormBoxGrab::CBioRegThemedFormBoxGrab;
    using CBioRegThemedFormBoxGrab::SetRecord;

    // Shows the offspring of the pair (0 for a parent not given); returns whether the
    // box shows text, that is whether there is a parent. The register is left as it
    // was: the offspring stays in it only while its fields are rendered, and nobody is
    // told of it.
    bool SetRecord(CBioReg& reg, int sireRecNo, int damRecNo);
};
