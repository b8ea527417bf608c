/*
 * Gathers small pieces of output in one string, and after the first write error drops all that
 * follows.
 */
#include "cli/OutputBuffer.h"

#include "cli/StreamIo.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

} // namespace

OutputBuffer::OutputBuffer(bool writeEachLine) : m_writeEachLine(writeEachLine) {
    m_pending.reserve(2 * kBlockSize);
}

OutputBuffer::~OutputBuffer() {
    Flush();
}

void OutputBuffer::Commit() {
    if (m_writeEachLine || m_pending.size() >= kBlockSize) {
        Flush();
    }
}

void OutputBuffer::Add(std::string_view text) {
    if (!m_writeEachLine && m_pending.size() + text.size() < kBlockSize) {
        m_pending += text;
        return;
    }
    // What is pending goes first to keep the order: with 60 KiB held, a 10 KiB text causes two
    // writes.
    Flush();
    if (m_writeError == 0) {
        m_writeError = WriteOutput(text);
    }
}

void OutputBuffer::Flush() {
    if (m_pending.empty()) {
        return;
    }
    if (m_writeError == 0) {
        m_writeError = WriteOutput(m_pending);
    }
    m_pending.clear();
}
