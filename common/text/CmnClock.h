#pragma once

#include <QDate>
#include <QDateTime>

// The one source of the current date and time. Everything that asks for "today"
// (dates, stamps, two-digit-year windows) goes through it, so that a fixed clock
// can stand in for the system clock.
class CCmnClock
{
public:
    virtual ~CCmnClock();
    virtual QDateTime CurrentDateTime() const;

    static const CCmnClock& Instance();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void Install(const CCmnClock* clock);
};

QDateTime CmnNow();
QDate CmnToday();
