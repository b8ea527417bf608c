/*
 * Steps an index through a list the caller passes in each time, keeping only the position and the
 * caller's own text between calls.
 */
#include "services/HistoryBrowser.h"

#include <utility>

std::optional<std::string> HistoryBrowser::Older(const HistoryList& history,
                                                 std::string_view current) {
    if (m_position + 1 >= static_cast<int>(history.Size())) {
        return std::nullopt;
    }
    // Only the first step keeps current; on later ones it may be a recalled entry.
    if (m_position < 0) {
        m_typed = current;
    }
    ++m_position;
    return history[static_cast<std::size_t>(m_position)];
}

std::optional<std::string> HistoryBrowser::Newer(const HistoryList& history) {
    if (m_position < 0) {
        return std::nullopt;
    }
    --m_position;
    if (m_position < 0) {
        return std::exchange(m_typed, std::string());
    }
    return history[static_cast<std::size_t>(m_position)];
}

void HistoryBrowser::Reset() {
    m_position = -1;
    m_typed.clear();
}
