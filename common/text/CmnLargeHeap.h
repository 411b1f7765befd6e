#pragma once

#include <QtGlobal>

// Building a large register in memory (opening a file of a hundred thousand animals
// and more) writes tens of megabytes of memory the process did not have before. The
// kernel hands memory out a page of 4 KiB at a time, and on a virtual machine each
// of those first writes costs about as much as reading the record that fills it.
// While a scope of this class lives, the heap of the thread that made it grows in
// large steps, and each step is offered to the kernel as huge-page memory, so that
// a first write costs one fault per 2 MiB instead of one per 4 KiB.
//
// The kernel may have to make a huge page by moving other memory aside, which takes
// longer than the small pages it replaces: no more is offered than it holds free.
// Only what the heap gains while the scope lives is affected; the memory stays the
// program's ordinary heap (freed and reused as before). Where the system offers no
// huge pages, or the allocator is not the GNU one, the scope does nothing.
class CCmnLargeHeapScope
{
public:
    // records: how many records are about to be built; a small register is left as
    // it is.
    explicit CCmnLargeHeapScope(qint64 records);
    ~CCmnLargeHeapScope();
    CCmnLargeHeapScope(const CCmnLargeHeapScope&) = delete;
    CCmnLargeHeapScope& operator=(const CCmnLargeHeapScope&) = delete;

    // Offers what the heap gained since the last call; cheap enough to call every few
    // thousand records.
    void Poll();

    bool IsActive() const { return m_active; }

    // Below this many records a scope does nothing.
    static const qint64 MinRecords = 20000;

private:
    bool m_active = false;
    quintptr m_offeredEnd = 0;
    quintptr m_offerLimit = 0;
};
