#pragma once

#include <QtGlobal>

class CBioLegacyDataImport_Ent;
class CBioLegacyDataImport_Reg;

// Walks the parsed entities of a register's present records in ascending order, each
// parsed on demand and its cluster moved to the recently used end. The register and the
// current entity are borrowed.
class CBioLegacyDataImport_EntCursor
{
public:
    explicit CBioLegacyDataImport_EntCursor(CBioLegacyDataImport_Reg* reg = nullptr) : m_reg(reg) {}
    // Position and register; the copy starts without a current entity.
    CBioLegacyDataImport_EntCursor(const CBioLegacyDataImport_EntCursor& other)
        : m_position(other.m_position), m_reg(other.m_reg)
    {
    }
    // Position and register; the current entity stays as it was.
    CBioLegacyDataImport_EntCursor& operator=(const CBioLegacyDataImport_EntCursor& other)
    {
        m_position = other.m_position;
        m_reg = other.m_reg;
        return *this;
    }

    // Restarts at the first record, with the given register when there is one.
    CBioLegacyDataImport_Ent* First(CBioLegacyDataImport_Reg* reg = nullptr);
    // The next record's entity; null at the end or without a register.
    CBioLegacyDataImport_Ent* Next();
    CBioLegacyDataImport_Ent* Current() const { return m_current; }
    void Clear() { m_current = nullptr; }

private:
    qint32 m_position = 0;
    CBioLegacyDataImport_Ent* m_current = nullptr;
    CBioLegacyDataImport_Reg* m_reg = nullptr;
};
