/*
 * Keeps two process-wide counters and shows one application override wait cursor only when the
 * busy count crosses zero while nothing suspends it, so nested operations share a single cursor.
 */
#include "common/widgets/CmnBusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace
{
int g_nBusyCount = 0;
int g_nSuspensionCount = 0;
}

void CmnChangeBusyCount(int delta)
{
    const int before = g_nBusyCount;
    g_nBusyCount += delta;
    // While suspended the count still moves. CmnResumeBusyCursor sets the wait cursor again only
    // if the count is nonzero by then.
    if (g_nSuspensionCount != 0)
        return;
    if (before == 0 && g_nBusyCount != 0)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (before != 0 && g_nBusyCount == 0)
        QGuiApplication::restoreOverrideCursor();
}

void CmnSuspendBusyCursor()
{
    if (g_nSuspensionCount++ == 0 && g_nBusyCount != 0)
        QGuiApplication::restoreOverrideCursor();
}

void CmnResumeBusyCursor()
{
    if (g_nSuspensionCount-- == 1 && g_nBusyCount != 0)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int CmnBusyCount()
{
    return g_nBusyCount;
}

int CmnBusySuspensionCount()
{
    return g_nSuspensionCount;
}
