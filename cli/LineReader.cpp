/*
 * Hands out a line that lies whole in the buffer as a view of it, without a copy. A line that
 * crosses a refill gathers in m_strPartial and moves to m_strLine, which then backs the view.
 */
#include "cli/LineReader.h"

#include "cli/StreamIo.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kBlockSize = 256 * 1024;

} // namespace

LineReader::LineReader(std::function<void()> beforeWait)
    : m_beforeWait(std::move(beforeWait)), m_buffer(kBlockSize) {}

bool LineReader::Fill() {
    if (m_bAtEnd) {
        return false;
    }
    if (!InputReady()) {
        m_beforeWait();
    }
    // The read overwrites the buffer from its start, so Next must first have used up or saved all
    // it held.
    const std::ptrdiff_t count = ReadInput(m_buffer.data(), m_buffer.size(), m_nReadError);
    // A read error ends the input like a normal end; only m_nReadError tells them apart.
    if (count <= 0) {
        m_bAtEnd = true;
        return false;
    }
    m_nStart = 0;
    m_nEnd = static_cast<std::size_t>(count);
    return true;
}

bool LineReader::Next(std::string_view& line) {
    for (;;) {
        if (m_nStart < m_nEnd) {
            const char* const begin = m_buffer.data() + m_nStart;
            const auto* const newline =
                static_cast<const char*>(std::memchr(begin, '\n', m_nEnd - m_nStart));
            if (newline != nullptr) {
                const std::string_view piece(begin, static_cast<std::size_t>(newline - begin));
                m_nStart += piece.size() + 1;
                if (m_strPartial.empty()) {
                    line = WithoutCarriageReturn(piece);
                } else {
                    // With "1+2" and a CR ending one block and the LF opening the next, the piece
                    // is empty and the CR sits in m_strPartial, so it is taken off only after
                    // joining.
                    m_strPartial.append(piece);
                    m_strLine = std::move(m_strPartial);
                    // A moved-from string has unspecified contents, and the next call relies on
                    // this one being empty.
                    m_strPartial.clear();
                    line = WithoutCarriageReturn(m_strLine);
                }
                return true;
            }
            m_strPartial.append(begin, m_nEnd - m_nStart);
            m_nStart = m_nEnd;
        }
        if (!Fill()) {
            // Input that ended with a line feed leaves nothing here, so no extra empty line is
            // reported.
            if (m_strPartial.empty()) {
                return false;
            }
            // The last line had no line feed.
            m_strLine = std::move(m_strPartial);
            m_strPartial.clear();
            line = WithoutCarriageReturn(m_strLine);
            return true;
        }
    }
}
