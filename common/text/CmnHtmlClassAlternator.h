#pragma once

#include "common/text/CmnHtml.h"

#include <QString>

// Hands out two "class" attribute lists in turn, for striped table rows: the
// first list, then the second, then the first again.
//
// A shared alternator is its own owner: every copy of it (and every alternator
// that TakeCurrent returns from it) advances the one common turn of the original.
// Such copies must not outlive the original.
class CCmnHtmlClassAlternator
{
public:
    CCmnHtmlClassAlternator(const QString& firstClass, const QString& secondClass, bool shared);

    // The list of the current turn; then the turn passes to the other list.
    const CmnHtmlAttributes& Next();
    // The list of the current turn, without passing it on.
    const CmnHtmlAttributes& Current() const;
    // Like a post-increment. With an owner: an alternator working on that same
    // owner, nothing advanced. Without: an alternator that always hands out the
    // current list, and this one advances.
    CCmnHtmlClassAlternator TakeCurrent();

private:
    CCmnHtmlClassAlternator() = default;
    const CCmnHtmlClassAlternator* Resolved() const { return m_owner ? m_owner : this; }

    bool m_turn = true;
    CmnHtmlAttributes m_first;
    CmnHtmlAttributes m_second;
    CCmnHtmlClassAlternator* m_owner = nullptr;
};
