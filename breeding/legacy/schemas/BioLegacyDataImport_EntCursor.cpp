/*
 * Steps through a register's present records: the register's map gives the next present record
 * number from the stored position, the register gives that record's entity, and the entity's
 * cluster is marked recently used.
 */
#include "BioLegacyDataImport_EntCursor.h"

#include "BioLegacyDataImport_EntPtr.h"
#include "BioLegacyDataImport_RegCursor.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"

CBioLegacyDataImport_Ent* CBioLegacyDataImport_EntCursor::First(CBioLegacyDataImport_Reg* reg)
{
    if (reg)
        m_reg = reg;
    m_position = 0;
    return Next();
}

CBioLegacyDataImport_Ent* CBioLegacyDataImport_EntCursor::Next()
{
    if (!m_reg || m_position >= CBioLegacyDataImport_RegCursor::NoRecord)
        return nullptr;
    const int recNo = m_reg->Map().NextPresent(m_position);
    if (recNo < 0 || recNo >= CBioLegacyDataImport_RegCursor::NoRecord)
        return nullptr;
    // Resuming one past the record found keeps a record from being returned twice.
    m_position = recNo + 1;
    m_current = m_reg->GetEnt(recNo);
    BioLegacyTouchEnt(m_current);
    return m_current;
}
