#pragma once

#include <QtGlobal>

class CBioLegacyDataImport_RegMap;

// Walks the record numbers present in a register's map in ascending order; every walk
// ends with NoRecord, which it keeps answering. The map is not owned.
class CBioLegacyDataImport_RegCursor
{
public:
    enum : qint32
    {
        NoRecord = 0x100000
    };

    CBioLegacyDataImport_RegCursor() = default;
    explicit CBioLegacyDataImport_RegCursor(const CBioLegacyDataImport_RegMap* map) : m_map(map) {}

    // Restarts at the first record, with the given map when there is one.
    qint32 First(const CBioLegacyDataImport_RegMap* map = nullptr);
    qint32 Next();

    bool operator==(const CBioLegacyDataImport_RegCursor& other) const
    {
        return m_position == other.m_position && m_map == other.m_map;
    }
    bool operator!=(const CBioLegacyDataImport_RegCursor& other) const { return !(*this == other); }

private:
    qint32 m_position = 0;
    const CBioLegacyDataImport_RegMap* m_map = nullptr;
};
