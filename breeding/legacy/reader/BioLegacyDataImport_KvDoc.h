#pragma once

#include <QByteArray>
#include <QString>

#include "BioLegacyDataImport_Reg.h"
#include "BioLegacyDataImport_RegDoc.h"

class QIODevice;

// A small record of the header of Kestrova files, kept and not used.
class CBioLegacyDataImport_KvDocHeader
{
public:
    void Reset() { *this = CBioLegacyDataImport_KvDocHeader(); }
    // Version 0, a flag byte, a uint32, a flag byte and a string.
    bool Load(CBioLegacyDataImport_StreamReader& reader);

    bool m_firstFlag = true;
    qint32 m_number = 1;
    bool m_secondFlag = false;
    QByteArray m_bytes;
};

// One data file of the older programs, Kestrova or Lothmere, read into memory for the
// conversion: its edition, one register per entity kind the edition has (contacts and
// animals in a Lothmere file; up to showings in a Kestrova one) and their records,
// parsed when asked for. Loading fills the edition flags and rebuilds the entity schemas
// of the file's edition for the whole program, so one older file is loaded at a time.
class CBioLegacyDataImport_KvDoc : public CBioLegacyDataImport_RegDoc
{
public:
    enum : int
    {
        Registers = 10
    };

    CBioLegacyDataImport_KvDoc() = default;

    // Reads the opened device (it is neither opened, moved nor closed here); an empty
    // text on success, otherwise "invalid/unrecognized file format".
    QString LoadFile(QIODevice* device);
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;

    const QByteArray& EditionName() const { return m_editionName; }
    const CBioLegacyDataImport_KvDocHeader& Header() const { return m_header; }

private:
    QByteArray m_editionName;
    CBioLegacyDataImport_Reg m_registers[Registers];
    CBioLegacyDataImport_KvDocHeader m_header;
};

// Rebuilds the schemas of the entity kinds that files of the current edition hold.
void BioLegacyBuildEditionSchemas();
