#pragma once

#include <QString>

#include "breeding/pedigree/BioRegThemedFormStickyState.h"

class CBioReg;

// Which animal the pedigree chart shows (the subject), remembered per data file in the
// hidden preference settings rather than in the file. Shared between the document's
// remembered view and the chart, which moves the subject as the user moves from
// animal to animal.
//
// Subject: -1 none remembered (the chart takes the first animal by name), 0 no
// subject, 1 or more the record number of the animal shown.
//
// The chart's views receive it as a component state and narrow it with qobject_cast.
class CBioRegPedigreeStickyState : public CBioRegThemedFormWithAncestryPanelsStickyState
{
    Q_OBJECT

public:
    CBioRegPedigreeStickyState() = default;

    // Copies the subject only; the object keeps its own identity.
    CBioRegPedigreeStickyState& operator=(const CBioRegPedigreeStickyState& other)
    {
        nSubjectRecNo = other.nSubjectRecNo;
        return *this;
    }
    bool operator==(const CBioRegPedigreeStickyState& other) const { return nSubjectRecNo == other.nSubjectRecNo; }
    bool operator!=(const CBioRegPedigreeStickyState& other) const { return !(*this == other); }

    void Reset() { nSubjectRecNo = -1; }
    void ResetToFirst() { nSubjectRecNo = 1; }

    // fGet: reads the subject from the hidden preference settings under prefix +
    // "_subjectrecno" (-1 when absent); otherwise stores it there. The more general
    // levels of the chart's remembered state use prefix + "_b" and keep nothing yet.
    void Exchange(bool fGet, const QString& prefix);

    // Makes the subject a record of the register or 0: none remembered (-1) becomes
    // the first animal by name (0 for an empty register), a number no longer in use 0.
    void ValidateSubject(const CBioReg& reg);

    int nSubjectRecNo = -1;
};
