/*
 * Keeps a field's default-usage set as two 64-bit masks and saves or loads it as a small tagged
 * record. A catalogue separately collects the groups and contexts the configuration dialog offers.
 */
#include "common/register/CmnRegFieldContexts.h"

#include <QDataStream>

namespace
{
const qint8 ContextsTag = 40;
const qint8 ContextsVersion = 1;
} // namespace

bool CCmnRegFieldContexts::Has(int contextId) const
{
    // Ids outside 0..127 read as unset. For example, id 70 is bit 6 of the second word.
    if (contextId < 0 || contextId > 127)
        return false;
    const quint64 word = contextId < 64 ? nFirstMask : nSecondMask;
    return (word >> (contextId % 64)) & 1u;
}

void CCmnRegFieldContexts::Set(int contextId, bool on)
{
    if (contextId < 0 || contextId > 127)
        return;
    quint64& word = contextId < 64 ? nFirstMask : nSecondMask;
    // The one is shifted as a 64-bit value, so bits 32 to 63 do not overflow an int.
    const quint64 bit = quint64(1) << (contextId % 64);
    word = on ? (word | bit) : (word & ~bit);
}

bool CCmnRegFieldContexts::UsedIn(int context) const
{
    // A context of 0 or below counts as used by every field, whatever the masks hold.
    if (context < 1)
        return true;
    const quint64 word = context < 64 ? nFirstMask : nSecondMask;
    return (word >> (context % 64)) & 1u;
}

void CCmnRegFieldContexts::Save(QDataStream& stream) const
{
    stream << ContextsTag << ContextsVersion << nFirstMask << nSecondMask;
}

bool CCmnRegFieldContexts::Load(QDataStream& stream)
{
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != ContextsTag)
        return false;
    stream >> version;
    if (version != 0 && version != 1)
        return false;
    // The words are read into locals and assigned only once the version is accepted; version 0
    // leaves the second word 0.
    quint64 first = 0;
    quint64 second = 0;
    stream >> first;
    if (version >= 1)
        stream >> second;
    nFirstMask = first;
    nSecondMask = second;
    return true;
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldContexts& contexts)
{
    contexts.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegFieldContexts& contexts)
{
    if (!contexts.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

int CCmnRegFieldContextCatalogue::AddGroup(const CCmnRegFieldContextGroup& group)
{
    m_groups.append(group);
    // The returned index is the value CCmnRegFieldContext::nGroup refers to.
    return m_groups.size() - 1;
}

void CCmnRegFieldContextCatalogue::AddContext(const CCmnRegFieldContext& context)
{
    m_contexts.append(context);
}
