#pragma once

#include "breeding/import/BioImportColsSpec.h"

// The deduced and the custom column specifications of one import and which of them
// is in force. While CustomFromDeduced is set, each fresh deduction also replaces the
// custom one; the import clears it once it has taken a remembered custom
// column specification.
class CBioImportColsSettings
{
public:
    const CBioImportColsSpec& Current() const { return Automatic ? Deduced : Custom; }

    bool Automatic = true;
    bool CustomFromDeduced = true;
    CBioImportColsSpec Deduced;
    CBioImportColsSpec Custom;
};
