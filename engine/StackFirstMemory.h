#pragma once

#include <cstddef>
#include <functional>
#include <memory_resource>
#include <new>

// Hands out memory from a buffer of its own while that lasts, and from the heap after it.
// Unlike a monotonic buffer it gives heap blocks back as soon as they are released, so a
// vector that keeps growing holds one block at a time.
template <std::size_t kBytes> class StackFirstMemory : public std::pmr::memory_resource {
private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        const std::size_t start = (m_used + alignment - 1) / alignment * alignment;
        if (alignment <= alignof(std::max_align_t) && start <= kBytes && bytes <= kBytes - start) {
            m_used = start + bytes;
            return m_buffer + start;
        }
        return ::operator new(bytes, std::align_val_t(alignment));
    }

    void do_deallocate(void* block, std::size_t, std::size_t alignment) override {
        const std::less<const void*> before;
        if (!before(block, m_buffer) && before(block, m_buffer + kBytes)) {
            return; // the buffer is given back as a whole
        }
        ::operator delete(block, std::align_val_t(alignment));
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    alignas(std::max_align_t) std::byte m_buffer[kBytes];
    std::size_t m_used = 0;
};
