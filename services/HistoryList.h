#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The calculated expressions, most recent first, no two equal, at most kMaxHistoryEntries,
// and their file: each entry's bytes followed by CR LF, entry 0 first, no header.
class HistoryList {
public:
    // Before each insertion a longer list loses its last entry, so it holds one more.
    static constexpr std::size_t kMaxHistoryEntries = 17;

    // A history.ini larger than this is read only up to it, and the line it cuts is dropped.
    // The expression box takes texts of any length; 17 entries of a million characters each
    // stay far below the bound, and a history of longer ones loses its oldest entries whole at
    // the next start, never a part of one.
    static constexpr std::size_t kMaxHistoryFileBytes = 64 * 1024 * 1024;

    // Puts text at the front (append false) or the end (append true). A text already present
    // changes places with entry 0 instead. With kMaxHistoryEntries entries the last is dropped
    // first, even when text turns out to be present. An empty text is ignored.
    void AddHistory(std::string_view text, bool append);

    // Adds, in file order and each at the end, the lines of the file at path: every run of CR
    // and LF bytes separates lines, empty lines vanish, a NUL byte ends the content. A missing
    // or unreadable file adds nothing; one that exists but could not be read (no permission, an
    // I/O error, no plain file) is then never replaced by this list, so the history in it is not
    // lost to the entries of this run.
    void LoadHistory(const std::string& path);

    // Replaces the file at path atomically with the entries, each cut at its first CR or LF (one
    // left empty is not written); false when it was left as it was, also when an earlier
    // LoadHistory could not read the file that was there.
    bool SaveHistory(const std::string& path) const;

    // Removes the entry at index; false when there is none.
    bool RemoveHistory(std::size_t index);
    // Removes every entry.
    void ClearHistory() { m_entries.clear(); }

    // The index of the first entry that begins with text (byte for byte), or -1.
    int FindHistoryMatch(std::string_view text) const;

    std::size_t Size() const { return m_entries.size(); }
    // The entry at index; an empty text past the end.
    const std::string& operator[](std::size_t index) const;
    const std::vector<std::string>& Entries() const { return m_entries; }

private:
    // AddHistory with append true for each line of text, as LoadHistory splits them.
    void AddLines(std::string_view text);

    std::vector<std::string> m_entries;
    bool m_keepFile = false; // the file existed and was not read: it must not be replaced
};
