/*
 * Supplies the current date and time from whichever clock Install last set, or else from a static
 * clock that reads the system time; CmnNow and CmnToday both go through Instance.
 */
#include "common/text/CmnClock.h"

namespace
{
const CCmnClock* g_installed = nullptr;
}

CCmnClock::~CCmnClock() = default;

QDateTime CCmnClock::CurrentDateTime() const
{
    return QDateTime::currentDateTime();
}

const CCmnClock& CCmnClock::Instance()
{
    static const CCmnClock systemClock;
    return g_installed ? *g_installed : systemClock;
}

void CCmnClock::Install(const CCmnClock* clock)
{
    g_installed = clock;
}

QDateTime CmnNow()
{
    return CCmnClock::Instance().CurrentDateTime();
}

QDate CmnToday()
{
    return CmnNow().date();
}
