#pragma once

#include <QtGlobal>

#include <thread>
#include <vector>

// Work on large registers spread over the processor's cores: key building and
// sorting for a hundred thousand names and more. Each piece of work gets a part of
// the items that no other piece touches; the calling thread does the first part.

class QByteArray;

// The number of threads to use at most: the processors this process may run on (its
// affinity mask, a container's processor quota), at most eight.
int CmnParallelThreads();
// The processors this process may run on now, at least 1: those of its affinity mask
// (or of the machine, where the system does not say), fewer where the control group
// it runs in has a processor quota.
int CmnProcessorsAllowed();
// A control group's processor quota, "quota period" in microseconds (the text of
// cpu.max, or cpu.cfs_quota_us and cpu.cfs_period_us joined by a blank), in whole
// processors rounded up; 0 for no limit ("max", -1) or a text that is not a quota.
int CmnCpuQuotaProcessors(const QByteArray& quotaAndPeriod);

// Calls work(begin, end) for parts of [0, count) that together cover it, each of at
// least minPart items (one part, on the calling thread, for a small count). Returns
// when every part is done. A thread that cannot be started does its part on the
// calling thread.
template <typename Work>
void CmnParallelFor(int count, int minPart, Work work)
{
    const int parts = qBound(1, count / qMax(1, minPart), CmnParallelThreads());
    if (parts <= 1) {
        work(0, count);
        return;
    }
    auto bound = [count, parts](int part) { return int(qint64(count) * part / parts); };
    std::vector<std::thread> threads;
    threads.reserve(size_t(parts - 1));
    for (int part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(work, bound(part), bound(part + 1));
        } catch (...) {
            work(bound(part), bound(part + 1));
        }
    }
    work(0, bound(1));
    for (std::thread& thread : threads)
        thread.join();
}
