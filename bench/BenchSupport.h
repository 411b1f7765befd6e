#pragma once

#include <QElapsedTimer>

// Milliseconds since the timer was started or restarted.
inline double BenchMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}
