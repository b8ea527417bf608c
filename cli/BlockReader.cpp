#include "cli/BlockReader.h"

#include "cli/StreamIo.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBlockBytes = 1024 * 1024;
constexpr std::size_t kReadBytes = 256 * 1024;

} // namespace

void InputBlock::Reserve(std::size_t bytes) {
    if (bytes <= capacity) {
        return;
    }
    // Half as much again: a line of many megabytes grows the block in steps that keep the
    // memory held during the copy within 2.5 times the line.
    const std::size_t grown = std::max(bytes, capacity + capacity / 2);
    auto larger = std::make_unique_for_overwrite<char[]>(grown);
    if (size > 0) {
        std::memcpy(larger.get(), data.get(), size);
    }
    data = std::move(larger);
    capacity = grown;
}

void InputBlock::Append(std::string_view text) {
    Reserve(size + text.size());
    if (!text.empty()) {
        std::memcpy(data.get() + size, text.data(), text.size());
    }
    size += text.size();
}

void BlockReader::Fill(InputBlock& block, std::size_t wanted) {
    bool readOnce = false;
    while (!m_atEnd && block.size < wanted && (!readOnce || InputReady())) {
        block.Reserve(block.size + kReadBytes);
        const std::ptrdiff_t count =
            ReadInput(block.data.get() + block.size, block.capacity - block.size, m_readError);
        readOnce = true;
        if (count <= 0) {
            m_atEnd = true;
            return;
        }
        block.size += static_cast<std::size_t>(count);
    }
}

void BlockReader::DropToLineEnd(InputBlock& block, std::size_t from) {
    char* const begin = block.data.get();
    const void* const feed = std::memchr(begin + from, '\n', block.size - from);
    if (feed == nullptr) {
        block.size = from;
        return;
    }
    const std::size_t kept =
        block.size - static_cast<std::size_t>(static_cast<const char*>(feed) - begin);
    std::memmove(begin + from, feed, kept);
    block.size = from + kept;
    m_dropping = false;
}

bool BlockReader::Next(InputBlock& block) {
    block.size = 0;
    // Room for the whole block at once: grown read by read, it would be moved (and its new
    // pages faulted in) several times over.
    block.Reserve(std::max(m_carry.size(), kBlockBytes) + kReadBytes);
    block.Append(m_carry);
    m_carry.clear();
    std::size_t searched = 0; // no line feed lies before this
    std::size_t wanted = kBlockBytes;
    for (;;) {
        const std::size_t filled = block.size;
        Fill(block, wanted);
        if (m_dropping) {
            DropToLineEnd(block, filled);
        }
        const char* const begin = block.data.get();
        const char* lastFeed = nullptr;
        for (const char* p = begin + block.size; p != begin + searched;) {
            if (*--p == '\n') {
                lastFeed = p;
                break;
            }
        }
        if (lastFeed != nullptr) {
            const std::size_t kept = static_cast<std::size_t>(lastFeed - begin) + 1;
            m_carry.assign(begin + kept, block.size - kept);
            block.size = kept;
            return true;
        }
        if (m_atEnd) {
            return block.size > 0; // the last line, without a line feed
        }
        // A line longer than a block: read on until it ends. The expression ends at its first
        // zero byte, so nothing behind one is kept: /dev/zero as the input, or a zero byte in
        // front of gigabytes of junk, must not take all the memory there is.
        if (!m_dropping) {
            if (const void* const zero =
                    std::memchr(begin + searched, '\0', block.size - searched)) {
                block.size = static_cast<std::size_t>(static_cast<const char*>(zero) - begin) + 1;
                m_dropping = true;
            }
        }
        searched = block.size;
        wanted = block.size + kBlockBytes;
    }
}
