#include "common/text/CmnLargeHeap.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define CMN_LARGE_HEAP 1
#endif

namespace
{
#ifdef CMN_LARGE_HEAP
// The step by which the heap grows while a scope lives, and the allocator's own
// default it returns to afterwards.
const int GrowthStep = 64 * 1024 * 1024;
const int DefaultGrowthPad = 128 * 1024;
const quintptr HugePage = 2 * 1024 * 1024;

quintptr HeapEnd()
{
    return quintptr(sbrk(0));
}

// How much memory the kernel holds free in whole huge pages. A huge page it has to
// make first (by moving other pages aside) can cost more than the small pages it
// saves, so no more is offered than is free, and only half of that: the rest of the
// desktop wants some too.
quintptr HugePageBudget()
{
    FILE* info = std::fopen("/proc/buddyinfo", "re");
    if (!info)
        return 0;
    // "Node 0, zone   Normal   <free blocks of 4 KiB << order, order 0 to 10>"
    quintptr hugePages = 0;
    char line[512];
    while (std::fgets(line, sizeof line, info)) {
        const char* p = std::strstr(line, "zone");
        if (!p)
            continue;
        p += 4;
        while (*p == ' ')
            ++p;
        while (*p && *p != ' ')
            ++p; // the zone's name
        for (int order = 0; order <= 20; ++order) {
            char* end = nullptr;
            const unsigned long long count = std::strtoull(p, &end, 10);
            if (end == p)
                break;
            p = end;
            if (order >= 9 && count < (1ULL << 40))
                hugePages += quintptr(count) << (order - 9);
        }
    }
    std::fclose(info);
    return hugePages / 2 * HugePage;
}

// One scope at a time: the setting it changes is the whole process's.
std::atomic<int> g_activeScopes{0};
#endif
} // namespace

CCmnLargeHeapScope::CCmnLargeHeapScope(qint64 records)
{
#ifdef CMN_LARGE_HEAP
    if (records < MinRecords || g_activeScopes.fetch_add(1) > 0) {
        if (records >= MinRecords)
            --g_activeScopes;
        return;
    }
    if (mallopt(M_TOP_PAD, GrowthStep) != 1) {
        --g_activeScopes;
        return;
    }
    m_active = true;
    // What the heap holds now was written before; only what it gains is offered.
    m_offeredEnd = (HeapEnd() + HugePage - 1) & ~(HugePage - 1);
    m_offerLimit = m_offeredEnd + HugePageBudget();
#else
    Q_UNUSED(records);
#endif
}

CCmnLargeHeapScope::~CCmnLargeHeapScope()
{
#ifdef CMN_LARGE_HEAP
    if (!m_active)
        return;
    Poll();
    mallopt(M_TOP_PAD, DefaultGrowthPad);
    --g_activeScopes;
#endif
}

void CCmnLargeHeapScope::Poll()
{
#ifdef CMN_LARGE_HEAP
    if (!m_active)
        return;
    const quintptr end = qMin(HeapEnd() & ~(HugePage - 1), m_offerLimit);
    if (end <= m_offeredEnd)
        return;
    // A kernel without huge pages refuses; the memory is then ordinary memory.
    madvise(reinterpret_cast<void*>(m_offeredEnd), size_t(end - m_offeredEnd), MADV_HUGEPAGE);
    m_offeredEnd = end;
#endif
}
