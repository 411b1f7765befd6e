/*
 * Reads the top of a Kestrova or Lothmere data file: the signature and version, the edition name
 * that sets the edition flags, and the fields that depend on version and edition, most of them
 * read and dropped. It then hands the rest to the register document loader. The edition flags must
 * be filled before BioLegacyBuildEditionSchemas runs and before the registers are attached,
 * because both choose entity kinds from those flags.
 */
#include "BioLegacyDataImport_KvDoc.h"

#include "BioLegacyDataImport_FieldCompareData.h"
#include "BioLegacyDataImport_StreamReader.h"
#include "BioLegacyEditionFlags.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_AcctEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_AnimalEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_ApptEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_ContactEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_JabRecEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_MatingEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_ShowingEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_TrialMatingEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_VetRecEnt.h"

bool CBioLegacyDataImport_KvDocHeader::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // Starts from the defaults, so a load that fails partway keeps the fields read so far and
    // defaults for the rest.
    Reset();
    quint16 version;
    quint8 first, second;
    quint32 number;
    if (!reader.ReadU16(version) || version != 0 || !reader.ReadU8(first))
        return false;
    m_firstFlag = first != 0;
    if (!reader.ReadU32(number))
        return false;
    m_number = qint32(number);
    if (!reader.ReadU8(second))
        return false;
    m_secondFlag = second != 0;
    return reader.ReadString(m_bytes);
}

void BioLegacyBuildEditionSchemas()
{
    // Schemas are built in a fixed order. The Kestrova kinds depend on APP_KV, while animals,
    // appointments and showings each depend on their own flag.
    const bool kestrova = BioLegacyEditionFlag(QStringLiteral("APP_KV"));
    CBioLegacyDataImport_ContactEnt::BuildSchema();
    if (BioLegacyEditionFlag(QStringLiteral("HAS_ANIMALS")))
        CBioLegacyDataImport_AnimalEnt::BuildSchema();
    if (kestrova)
    {
        CBioLegacyDataImport_MatingEnt::BuildSchema();
        CBioLegacyDataImport_VetRecEnt::BuildSchema();
        CBioLegacyDataImport_JabRecEnt::BuildSchema();
        CBioLegacyDataImport_TrialMatingEnt::BuildSchema();
    }
    if (BioLegacyEditionFlag(QStringLiteral("HAS_APPTS")))
        CBioLegacyDataImport_ApptEnt::BuildSchema();
    if (kestrova)
    {
        CBioLegacyDataImport_AcctEnt::BuildSchema();
        if (BioLegacyEditionFlag(QStringLiteral("HAS_SHOWINGS")))
            CBioLegacyDataImport_ShowingEnt::BuildSchema();
    }
}

QString CBioLegacyDataImport_KvDoc::LoadFile(QIODevice* device)
{
    CBioLegacyDataImport_StreamReader reader(device);
    // Every parse failure comes out as the same message, with nothing about where reading stopped.
    if (!Load(reader))
        return QStringLiteral("invalid/unrecognized file format");
    return QString();
}

bool CBioLegacyDataImport_KvDoc::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 signature, version;
    // Versions 0 to 12 are read, and anything newer is refused.
    if (!reader.ReadU16(signature) || signature != 0xFD13 || !reader.ReadU16(version) || version > 12)
        return false;
    // The reader gets format level 1 for versions 2 and later, and 0 for versions 0 and 1.
    reader.FormatLevel = version > 1 ? 1 : 0;
    if (!reader.ReadString(m_editionName))
        return false;
    // The edition name must be one that BioLegacyFillEditionFlags accepts; otherwise the file is
    // refused before any schema is built.
    if (!BioLegacyFillEditionFlags(m_editionName))
        return false;
    const bool kestrova = BioLegacyEditionFlag(QStringLiteral("APP_KV"));
    m_defaultPropertyBlockCount = kestrova ? 9 : 0;

    BioLegacyBuildEditionSchemas();
    // Registers 0 to lastKind get a schema: two for Lothmere, and eight or nine for Kestrova
    // depending on HAS_SHOWINGS. The rest of the ten registers stay unattached.
    const int lastKind = kestrova ? (BioLegacyEditionFlag(QStringLiteral("HAS_SHOWINGS")) ? 8 : 7) : 1;
    for (int kind = 0; kind <= lastKind; ++kind)
        m_registers[kind].AttachToDoc(this, BioLegacyEntSchemaOfKind(kind));

    quint32 u32;
    quint8 u8;
    // The fields from here to the user highlights are read only to move past them, and their
    // values are dropped.
    if (version != 0 && !reader.ReadU32(u32))
        return false;
    if (kestrova && !m_header.Load(reader))
        return false;
    if (kestrova && version > 1 && (!reader.ReadU8(u8) || !reader.ReadU8(u8)))
        return false;
    if (version > 2)
    {
        QByteArray text;
        if (!reader.ReadString(text))
            return false;
        if (version > 3)
        {
            if (!reader.ReadU8(u8))
                return false;
            if (u8 != 0)
            {
                BioLegacyStringPairList pairs;
                if (!reader.ReadStringPairList(pairs))
                    return false;
            }
        }
    }
    // User highlights exist only in editions with this flag and in version 12 files; a negative
    // count skips none.
    if (BioLegacyEditionFlag(QStringLiteral("HAS_KVRECTANCUSERHIGHLIGHT")) && version > 11)
    {
        qint32 count;
        if (!reader.ReadInt(count))
            return false;
        for (qint32 i = 0; i < count; ++i)
            if (!SkipUserHighlight(reader))
                return false;
    }
    // The registers and their records follow.
    return CBioLegacyDataImport_RegDoc::Load(reader);
}
