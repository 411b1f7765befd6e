#pragma once

#include "breeding/import/BioImportColumnLayout.h"

// The deduced and the custom column layouts of one import and which of them
// is in force. While CustomFromDeduced is set, each fresh deduction also replaces the
// custom one; the import clears it once it has taken a remembered custom
// column layout.
class CBioImportColsSettings
{
public:
    const CBioImportColumnLayout& Current() const { return Automatic ? Deduced : Custom; }

    bool Automatic = true;
    bool CustomFromDeduced = true;
    CBioImportColumnLayout Deduced;
    CBioImportColumnLayout Custom;
};
