/*
 * Reads the animal register's transient state after the base record and discards all of it. It
 * checks the framing tag and version and, in editions with inbreeding figures, a checksum over the
 * skipped block.
 */
#include "BioLegacyDataImport_AnimalRegTransientState.h"

#include "breeding/legacy/reader/BioLegacyDataImport_BitVector.h"
#include "breeding/legacy/reader/BioLegacyDataImport_StreamReader.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"

bool CBioLegacyDataImport_AnimalRegTransientState::Load(CBioLegacyDataImport_StreamReader& reader)
{
    if (!CBioLegacyDataImport_RegTransientState::Load(reader))
        return false;
    quint8 tag, version;
    // Only tag 0xA5 with version 0 is accepted, and any other byte fails the whole load.
    if (!reader.ReadU8(tag) || tag != 0xA5 || !reader.ReadU8(version) || version != 0)
        return false;
    // Editions without HAS_ANIMALS_COI end the state here, so no checksum scope or stored checksum
    // follows.
    if (!BioLegacyEditionFlag(QStringLiteral("HAS_ANIMALS_COI")))
        return true;
    if (!reader.BeginCrcScope())
        return false;
    if (!reader.SkipRecordList() || !reader.SkipRecordList())
        return false;
    if (BioLegacyEditionFlag(QStringLiteral("HAS_ANIMAL_INBREEDINGLOCK")))
    {
        CBioLegacyDataImport_BOOLArray locks;
        if (!locks.Load(reader))
            return false;
    }
    // EndCrcScope must come after every read inside the scope and before the stored checksum is
    // read, because that checksum lies outside the scope.
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    return reader.ReadU16(stored) && stored == computed && !reader.Failed();
}
