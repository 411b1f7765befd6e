#include "common/text/CmnParallel.h"

int CmnParallelThreads()
{
    // The cores are shared with the rest of the desktop; more than eight pieces of
    // one sort gain nothing.
    const unsigned cores = std::thread::hardware_concurrency();
    return int(qBound(1u, cores, 8u));
}
