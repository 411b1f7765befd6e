/*
 * Reads the plain transient-state record: tag 0xA4 and version 0, then an empty checksum scope
 * whose computed checksum must match the stored one.
 */
#include "BioLegacyDataImport_RegTransientState.h"

#include "BioLegacyDataImport_StreamReader.h"

bool CBioLegacyDataImport_RegTransientState::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 tag, version;
    if (!reader.ReadU8(tag) || tag != 0xA4 || !reader.ReadU8(version) || version != 0)
        return false;
    if (!reader.BeginCrcScope())
        return false;
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    return reader.ReadU16(stored) && stored == computed;
}
