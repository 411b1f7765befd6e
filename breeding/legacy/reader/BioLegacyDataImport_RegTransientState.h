#pragma once

class CBioLegacyDataImport_Reg;
class CBioLegacyDataImport_StreamReader;

// The small record at the end of a register; the plain one holds nothing.
class CBioLegacyDataImport_RegTransientState
{
public:
    explicit CBioLegacyDataImport_RegTransientState(CBioLegacyDataImport_Reg* reg) : m_reg(reg) {}
    virtual ~CBioLegacyDataImport_RegTransientState() = default;

    // Tag 0xA4, version 0, an empty checksum scope and its stored checksum, which must
    // therefore be 0.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    CBioLegacyDataImport_Reg* m_reg = nullptr;
};
