/*
 * First rewinds to record 0, switching maps when given one. Next asks the map from the saved
 * position, steps one past each answer, and answers NoRecord when there is no map or the answer is
 * out of range.
 */
#include "BioLegacyDataImport_RegCursor.h"

#include "breeding/legacy/reader/BioLegacyDataImport_RegMap.h"

qint32 CBioLegacyDataImport_RegCursor::First(const CBioLegacyDataImport_RegMap* map)
{
    if (map)
        m_map = map;
    m_position = 0;
    return Next();
}

qint32 CBioLegacyDataImport_RegCursor::Next()
{
    if (!m_map || m_position >= NoRecord)
        return NoRecord;
    const int recNo = m_map->NextPresent(m_position);
    if (recNo < 0 || recNo >= NoRecord)
        return NoRecord;
    m_position = recNo + 1;
    return recNo;
}
