#pragma once

class CBioLegacyDataImport_Ent;
class CBioLegacyDataImport_Reg;

// A borrowed pointer to the parsed entity of one record. The entity belongs to the
// register's cache: it stays valid until the register trims its cache, and the handle
// never frees it.
class CBioLegacyDataImport_EntPtr
{
public:
    CBioLegacyDataImport_EntPtr() = default;
    ~CBioLegacyDataImport_EntPtr() { m_ent = nullptr; }

    // The register's entity of the record, parsed on first use; null when the register
    // does not hold the record.
    void Load(CBioLegacyDataImport_Reg& reg, int recNo);
    // As Load, and moves the entity's cluster to the recently used end of the register's
    // list, so that a trim unloads it last.
    CBioLegacyDataImport_Ent* LoadAndTouch(CBioLegacyDataImport_Reg& reg, int recNo);
    CBioLegacyDataImport_Ent* Get() const { return m_ent; }
    CBioLegacyDataImport_Ent* operator->() const { return m_ent; }

private:
    CBioLegacyDataImport_Ent* m_ent = nullptr;
};

// Moves the cluster of the entity to the head of its register's recency list (nothing
// when it is there already or the entity has no cluster).
void BioLegacyTouchEnt(CBioLegacyDataImport_Ent* ent);
