/*
 * Keeps an ordered list of owned, polymorphic auto parameters; copies clone each entry through
 * Clone, and comparison pairs entries by position, then by name.
 */
#include "common/forms/themes/CmnThemedFormAutoParams.h"

// Defined out of line so the abstract base has one home for its virtual destructor.
CCmnThemedFormAutoParam::~CCmnThemedFormAutoParam() = default;

CCmnThemedFormAutoParams::CCmnThemedFormAutoParams(const CCmnThemedFormAutoParams& other)
{
    for (const CCmnThemedFormAutoParam* pEntry : other.m_entries)
        m_entries.append(pEntry->Clone());
}

CCmnThemedFormAutoParams& CCmnThemedFormAutoParams::operator=(const CCmnThemedFormAutoParams& other)
{
    // Without the guard, Clear would delete the other list's entries, which are this list's own,
    // before they are cloned.
    if (this == &other)
        return *this;
    Clear();
    for (const CCmnThemedFormAutoParam* pEntry : other.m_entries)
        m_entries.append(pEntry->Clone());
    return *this;
}

CCmnThemedFormAutoParams::~CCmnThemedFormAutoParams()
{
    Clear();
}

void CCmnThemedFormAutoParams::Clear()
{
    qDeleteAll(m_entries);
    m_entries.clear();
}

void CCmnThemedFormAutoParams::Append(CCmnThemedFormAutoParam* pEntry)
{
    // Null is dropped so Find and operator== can dereference every entry.
    if (pEntry)
        m_entries.append(pEntry);
}

const CCmnThemedFormAutoParam* CCmnThemedFormAutoParams::Find(const QString& name) const
{
    for (const CCmnThemedFormAutoParam* pEntry : m_entries)
    {
        if (pEntry->name == name)
            return pEntry;
    }
    return nullptr;
}

bool CCmnThemedFormAutoParams::operator==(const CCmnThemedFormAutoParams& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    for (int i = 0; i < m_entries.size(); ++i)
    {
        const CCmnThemedFormAutoParam* pMine = m_entries.at(i);
        const CCmnThemedFormAutoParam* pTheirs = other.m_entries.at(i);
        // Example: mine [x,y] against theirs [y,x]; at i=0 Find("x") supplies theirs[1].
        if (pTheirs->name != pMine->name)
            pTheirs = other.Find(pMine->name);
        if (!pTheirs || !pMine->IsEqual(*pTheirs))
            return false;
    }
    return true;
}
