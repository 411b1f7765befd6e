/*
 * Hands out two class-attribute lists in turn. The turn lives in the object itself or, for a
 * shared one, in the original that m_owner points to, which copies keep pointing at.
 */
#include "common/text/CmnHtmlClassAlternator.h"

CCmnHtmlClassAlternator::CCmnHtmlClassAlternator(const QString& firstClass, const QString& secondClass, bool shared)
    : m_first{{QStringLiteral("class"), firstClass}}
    , m_second{{QStringLiteral("class"), secondClass}}
    , m_owner(shared ? this : nullptr)
{
}

const CmnHtmlAttributes& CCmnHtmlClassAlternator::Next()
{
    CCmnHtmlClassAlternator* target = m_owner ? m_owner : this;
    const bool turn = target->m_turn;
    target->m_turn = !turn;
    return turn ? target->m_first : target->m_second;
}

const CmnHtmlAttributes& CCmnHtmlClassAlternator::Current() const
{
    const CCmnHtmlClassAlternator* target = Resolved();
    return target->m_turn ? target->m_first : target->m_second;
}

CCmnHtmlClassAlternator CCmnHtmlClassAlternator::TakeCurrent()
{
    CCmnHtmlClassAlternator result;
    if (m_owner) {
        result.m_owner = m_owner;
        return result;
    }
    result.m_turn = m_turn;
    // Both lists hold the current one, so the returned alternator gives that list whatever its
    // turn.
    result.m_first = Current();
    result.m_second = Current();
    m_turn = !m_turn;
    return result;
}
