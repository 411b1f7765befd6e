/*
 * Keeps a document's registers in a list whose index is each register's kind, and reads the
 * document chunk: it passes over the header items and leaves each register's part to that
 * register's Load, in kind order.
 */
#include "BioLegacyDataImport_RegDoc.h"

#include "BioLegacyDataImport_Blob.h"
#include "BioLegacyDataImport_Reg.h"
#include "BioLegacyDataImport_StreamReader.h"
#include "BioLegacyEditionFlags.h"

int CBioLegacyDataImport_RegDoc::AddReg(CBioLegacyDataImport_Reg* reg)
{
    m_regs.append(reg);
    // The new register's index, so registers attached one after another get kinds 0, 1, 2 and so
    // on.
    return m_regs.size() - 1;
}

CBioLegacyDataImport_Reg* CBioLegacyDataImport_RegDoc::GetReg(int kind) const
{
    return kind >= 0 && kind < m_regs.size() ? m_regs.at(kind) : nullptr;
}

CBioLegacyDataImport_Reg* CBioLegacyDataImport_RegDoc::RegAt(int index) const
{
    return GetReg(index);
}

void CBioLegacyDataImport_RegDoc::UnloadAll()
{
    for (CBioLegacyDataImport_Reg* reg : m_regs)
        reg->Reset();
}

bool CBioLegacyDataImport_RegDoc::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 tag, version;
    quint8 u8;
    // A different tag or a version above 6 rejects the chunk before anything else is read.
    if (!reader.ReadU16(tag) || tag != 0xFD0C || !reader.ReadU16(version) || version > 6)
        return false;
    // Versions 0 to 5 always carry property blocks; version 6 says in one byte whether they
    // follow.
    bool properties = version < 6;
    if (version >= 6)
    {
        if (!reader.ReadU8(u8))
            return false;
        properties = u8 != 0;
    }
    if (properties)
    {
        // Version 0 stores no count, so the document's preset count (4 unless set otherwise) is
        // used.
        int count = m_defaultPropertyBlockCount;
        if (version != 0)
        {
            quint16 stored;
            if (!reader.ReadU16(stored))
                return false;
            count = stored;
        }
        for (int i = 0; i < count; ++i)
            if (!reader.SkipPropertyBlock())
                return false;
    }
    if (BioLegacyEditionFlag(QStringLiteral("HAS_KORVANE_DATA")) && version >= 5)
    {
        quint8 a;
        CBioLegacyDataImport_ByteBuffer first, second;
        // These values are read only to pass over them; the second buffer follows only when the
        // first byte is 0.
        if (!reader.ReadU8(a) || !reader.ReadU8(u8) || !first.Load(reader) || (a == 0 && !second.Load(reader)))
            return false;
    }
    for (CBioLegacyDataImport_Reg* reg : m_regs)
        if (!reg->Load(reader))
            return false;
    if (BioLegacyEditionFlag(QStringLiteral("HAS_AUTOCOMPLETION")))
    {
        QList<QByteArray> words;
        if (!reader.ReadStringList(words))
            return false;
    }
    // Trailing items depend on the version: a uint32 from version 3 and a string-pair list from
    // version 4, all discarded.
    quint32 u32;
    if (version >= 3 && !reader.ReadU32(u32))
        return false;
    if (version >= 4)
    {
        BioLegacyStringPairList pairs;
        if (!reader.ReadStringPairList(pairs))
            return false;
    }
    return !reader.Failed();
}
