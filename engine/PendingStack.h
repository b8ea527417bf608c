#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

// The memory of a stack of plain records whose top the user keeps in a pointer of its own (a
// register, in a hot loop) and which grows by known steps: before each step the user asks for
// the room it may need. The first kInline records are held in the object itself, so that one
// on the machine stack needs no allocation for a shallow text; deeper, the records move to the
// heap, which then grows by doubling. Nothing is initialised before the user writes it.
template <typename Entry, std::size_t kInline> class PendingStack {
    static_assert(std::is_trivially_copyable_v<Entry> && std::is_trivially_destructible_v<Entry>);

public:
    PendingStack() : m_bottom(m_inline), m_limit(m_inline + kInline) {}
    PendingStack(const PendingStack&) = delete;
    PendingStack& operator=(const PendingStack&) = delete;

    // Where the first record goes.
    Entry* Bottom() const { return m_bottom; }

    // Room for `room` more records above `top` (one past the last record): the top to go on
    // from, which has moved when the records had to.
    Entry* Reserve(Entry* top, std::size_t room) {
        if (static_cast<std::size_t>(m_limit - top) >= room) [[likely]] {
            return top;
        }
        return Grow(top, room);
    }

private:
    [[gnu::noinline]] Entry* Grow(Entry* top, std::size_t room) {
        const std::size_t size = static_cast<std::size_t>(top - m_bottom);
        const std::size_t capacity = static_cast<std::size_t>(m_limit - m_bottom);
        std::vector<Entry> larger(capacity * 2 >= size + room ? capacity * 2 : size + room);
        std::memcpy(static_cast<void*>(larger.data()), m_bottom, size * sizeof(Entry));
        m_heap.swap(larger);
        m_bottom = m_heap.data();
        m_limit = m_bottom + m_heap.size();
        return m_bottom + size;
    }

    Entry* m_bottom;
    Entry* m_limit;
    std::vector<Entry> m_heap;
    union {
        Entry m_inline[kInline]; // left uninitialised: a record is written when pushed
    };
};
