#include "cli/OutputBuffer.h"

#include "cli/StreamIo.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

} // namespace

OutputBuffer::OutputBuffer(bool writeEachLine) : m_bWriteEachLine(writeEachLine) {
    m_strPending.reserve(2 * kBlockSize);
}

OutputBuffer::~OutputBuffer() {
    Flush();
}

void OutputBuffer::Commit() {
    if (m_bWriteEachLine || m_strPending.size() >= kBlockSize) {
        Flush();
    }
}

void OutputBuffer::Add(std::string_view text) {
    if (!m_bWriteEachLine && m_strPending.size() + text.size() < kBlockSize) {
        m_strPending += text;
        return;
    }
    Flush();
    if (m_nWriteError == 0) {
        m_nWriteError = WriteOutput(text);
    }
}

void OutputBuffer::Flush() {
    if (m_strPending.empty()) {
        return;
    }
    if (m_nWriteError == 0) {
        m_nWriteError = WriteOutput(m_strPending);
    }
    m_strPending.clear();
}
