#pragma once

#include <QList>

class CBioLegacyDataImport_Reg;
class CBioLegacyDataImport_StreamReader;

// The registers of one older file in kind order (0 contacts, 1 animals, ...); the
// registers belong to the derived document.
class CBioLegacyDataImport_RegDoc
{
public:
    CBioLegacyDataImport_RegDoc() = default;
    CBioLegacyDataImport_RegDoc(const CBioLegacyDataImport_RegDoc&) = delete;
    CBioLegacyDataImport_RegDoc& operator=(const CBioLegacyDataImport_RegDoc&) = delete;
    virtual ~CBioLegacyDataImport_RegDoc() = default;

    // Appends the register; answers its kind, its position in the list.
    int AddReg(CBioLegacyDataImport_Reg* reg);
    // The register of the kind, null for a kind the document did not attach.
    CBioLegacyDataImport_Reg* GetReg(int kind) const;
    CBioLegacyDataImport_Reg* RegAt(int index) const;
    int RegCount() const { return m_regs.size(); }
    // Resets every register.
    void UnloadAll();
    // Chunk 0xFD0C: tag, version up to 6, property blocks, edition data, then every
    // attached register in kind order and a few trailing items.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    QList<CBioLegacyDataImport_Reg*> m_regs;
    // How many property blocks a version-0 chunk holds, set before loading.
    qint32 m_defaultPropertyBlockCount = 4;
};
