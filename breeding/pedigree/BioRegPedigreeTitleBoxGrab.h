#pragma once

#include "breeding/pedigree/BioRegThemedFormBoxGrab.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"

class CCmnTheme;
class CCmnThemedFormAutoParams;
struct CCmnThemedFormBoxNames;

// The title and details boxes of the pedigree chart are header boxes: every property
// falls back as the header ornaments' do, except that a text size found by fall-back
// is scaled to 160 % for the title and 80 % for the details, and the details text is
// left- and top-aligned unless its own element says otherwise.
CCmnFormBoxPropTextsize BioPedigreeTitleEltTextsize(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                    const QString& eltName, const CCmnThemedFormBoxNames& names,
                                                    const CCmnThemedFormAutoParams* pAutoParams, bool fForceAutomatic);
CCmnFormBoxPropTextsize BioPedigreeDetailsEltTextsize(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                      const QString& eltName, const CCmnThemedFormBoxNames& names,
                                                      const CCmnThemedFormAutoParams* pAutoParams,
                                                      bool fForceAutomatic);
CCmnFormBoxPropTextalign BioPedigreeDetailsEltTextalign(const CCmnTheme& theme, const CCmnTheme& defaults,
                                                        const QString& eltName, const CCmnThemedFormBoxNames& names,
                                                        const CCmnThemedFormAutoParams* pAutoParams,
                                                        bool fForceAutomatic);

// The title box: "Pedigree Of" and the subject's name and fields by default.
class CBioRegPedigreeTitleBoxGrab : public CBioRegThemedFormIndividualBoxGrab
{
public:
    using CBioRegThemedFormIndividualBoxGrab::CBioRegThemedFormIndividualBoxGrab;

    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;
};

// The details box: a table of the subject's fields by default.
class CBioRegPedigreeDetailsBoxGrab : public CBioRegThemedFormIndividualBoxGrab
{
public:
    using CBioRegThemedFormIndividualBoxGrab::CBioRegThemedFormIndividualBoxGrab;

    void ApplyLayout(const CCmnTheme& theme, const CCmnTheme& defaults, const QString& layoutEltName, CCmnForm& form,
                     int boxId, const CCmnThemedFormBoxNames& names,
                     const CCmnThemedFormAutoParams* pAutoParams) override;
};
