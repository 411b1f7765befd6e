#pragma once

// The block counter carried by every wrapped widget, control, dialog and page of
// the kit. Code raises it around programmatic changes of widgets, and the owner's
// slots return at once while it is above 0, so that filling a widget does not run
// the reactions meant for the user's own changes.
class CCmnSlotBlockingMixin
{
public:
    void BlockSlots() { ++m_nSlotBlockCount; }
    void UnblockSlots() { --m_nSlotBlockCount; }
    bool SlotsBlocked() const { return m_nSlotBlockCount > 0; }
    int SlotBlockCount() const { return m_nSlotBlockCount; }

private:
    int m_nSlotBlockCount = 0;
};

// Raises a block counter for the lifetime of the guard.
class CCmnSlotBlocker
{
public:
    explicit CCmnSlotBlocker(CCmnSlotBlockingMixin* mixin)
        : m_mixin(mixin)
    {
        if (m_mixin)
            m_mixin->BlockSlots();
    }
    ~CCmnSlotBlocker()
    {
        if (m_mixin)
            m_mixin->UnblockSlots();
    }
    CCmnSlotBlocker(const CCmnSlotBlocker&) = delete;
    CCmnSlotBlocker& operator=(const CCmnSlotBlocker&) = delete;

private:
    CCmnSlotBlockingMixin* m_mixin;
};
