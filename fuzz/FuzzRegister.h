#pragma once

class CBioReg;

// What every import must leave behind, whatever the file: checks of a register that
// stop the run when they fail (FUZZ_CHECK).

// Every sire and dam link names an animal of the register; walking up from any animal
// never meets it again; and the list of all animals has an entry per animal, in the
// order the register gives when it builds the list anew.
void FuzzCheckRegisterSound(CBioReg& reg);
