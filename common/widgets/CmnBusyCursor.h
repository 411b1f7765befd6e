#pragma once

// The wait cursor of long operations. One process-wide busy count shows the wait
// cursor while any operation runs; a suspension count gives the user the normal
// cursor back while a modal window waits for input in the middle of one. Calls
// always come in pairs.

// +1 when an operation starts, -1 at each of its exits.
void CmnChangeBusyCount(int delta);
// Around every modal window opened while something may be busy.
void CmnSuspendBusyCursor();
void CmnResumeBusyCursor();

int CmnBusyCount();
int CmnBusySuspensionCount();

// Raises the busy count for its lifetime.
class CCmnBusyScope
{
public:
    CCmnBusyScope() { CmnChangeBusyCount(1); }
    ~CCmnBusyScope() { CmnChangeBusyCount(-1); }
    CCmnBusyScope(const CCmnBusyScope&) = delete;
    CCmnBusyScope& operator=(const CCmnBusyScope&) = delete;
};

// Suspends the busy cursor for its lifetime, also when the modal run ends early.
class CCmnBusyCursorSuspension
{
public:
    CCmnBusyCursorSuspension() { CmnSuspendBusyCursor(); }
    ~CCmnBusyCursorSuspension() { CmnResumeBusyCursor(); }
    CCmnBusyCursorSuspension(const CCmnBusyCursorSuspension&) = delete;
    CCmnBusyCursorSuspension& operator=(const CCmnBusyCursorSuspension&) = delete;
};
