#include "services/HistoryList.h"

#include "services/FileStore.h"

#include <algorithm>

void HistoryList::AddHistory(std::string_view text, bool append) {
    if (text.empty()) {
        return; // an empty entry would not survive the file
    }
    if (m_entries.size() >= kMaxHistoryEntries) {
        m_entries.pop_back();
    }
    const auto found = std::find(m_entries.begin(), m_entries.end(), text);
    if (found != m_entries.end()) {
        std::iter_swap(m_entries.begin(), found);
        return;
    }
    if (append) {
        m_entries.emplace_back(text);
    } else {
        m_entries.emplace(m_entries.begin(), text);
    }
}

void HistoryList::LoadHistory(const std::string& path) {
    std::string content;
    const ReadOutcome outcome = ReadFileBounded(path, kMaxHistoryFileBytes, content);
    if (outcome == ReadOutcome::Failed) {
        m_keepFile = true;
    }
    if (outcome != ReadOutcome::Read && outcome != ReadOutcome::TooLarge) {
        return;
    }
    std::string_view text(content);
    text = text.substr(0, text.find('\0'));
    if (outcome == ReadOutcome::TooLarge && text.size() == content.size()) {
        // The bound cut the file inside a line (or just behind one): drop that piece, which is
        // not an expression the user calculated.
        const std::size_t lastBreak = text.find_last_of("\r\n");
        text = lastBreak == std::string_view::npos ? std::string_view() : text.substr(0, lastBreak);
    }
    std::size_t begin = 0;
    while (begin < text.size()) {
        begin = text.find_first_not_of("\r\n", begin);
        if (begin == std::string_view::npos) {
            break;
        }
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        AddHistory(text.substr(begin, end - begin), true);
        begin = end;
    }
}

bool HistoryList::SaveHistory(const std::string& path) const {
    if (m_keepFile) {
        return false;
    }
    std::string content;
    for (const std::string& entry : m_entries) {
        // A line break inside an entry would turn it into two when the file is read back, so
        // the entry ends at its first one; what is left of nothing is no line at all.
        const std::string_view line =
            std::string_view(entry).substr(0, entry.find_first_of("\r\n"));
        if (line.empty()) {
            continue;
        }
        content += line;
        content += "\r\n";
    }
    return ReplaceFileAtomically(path, content);
}

bool HistoryList::RemoveHistory(std::size_t index) {
    if (index >= m_entries.size()) {
        return false;
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

int HistoryList::FindHistoryMatch(std::string_view text) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (std::string_view(m_entries[i]).starts_with(text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::string& HistoryList::operator[](std::size_t index) const {
    static const std::string kNone;
    return index < m_entries.size() ? m_entries[index] : kNone;
}
