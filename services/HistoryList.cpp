#include "services/HistoryList.h"

#include "services/FileStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// The first CR or LF at or after pos, or the text's size. A history file of a million short
// lines has a line break every few bytes, so this looks at eight bytes in one step rather than
// calling a search for every byte or every line.
std::size_t NextLineBreak(std::string_view text, std::size_t pos) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHighs = 0x8080808080808080u;
        while (pos + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + pos, sizeof(word));
            const std::uint64_t cr = word ^ (kOnes * '\r');
            const std::uint64_t lf = word ^ (kOnes * '\n');
            // The lowest byte flagged in each is the first one equal to it; a borrow can flag
            // bytes only above that one.
            const std::uint64_t found = (((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs;
            if (found != 0) {
                return pos + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            }
            pos += 8;
        }
    }
    while (pos < text.size() && !IsLineBreak(text[pos])) {
        ++pos;
    }
    return pos;
}

// A line's first seven bytes (byte i at bits 8i) and its length in the top byte: lines that
// differ here differ. text holds the line at its start, so whole words can be read from it.
std::uint64_t Fingerprint(std::string_view text, std::size_t start, std::size_t length) {
    const std::size_t kept = std::min<std::size_t>(length, 7);
    std::uint64_t bytes = 0;
    if (std::endian::native == std::endian::little && start + 8 <= text.size()) {
        std::memcpy(&bytes, text.data() + start, sizeof(bytes));
        bytes &= (std::uint64_t{1} << (8 * kept)) - 1;
    } else {
        for (std::size_t i = 0; i < kept; ++i) {
            bytes |= std::uint64_t{static_cast<unsigned char>(text[start + i])} << (8 * i);
        }
    }
    return bytes | static_cast<std::uint64_t>(length) << 56;
}

} // namespace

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
    AddLines(text);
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

void HistoryList::AddLines(std::string_view text) {
    // The lines are taken through AddHistory's rules on views into the text, and only what is
    // left at the end is copied. Only the first 16 entries are ever searched (with 17 the last
    // is dropped before the search), and once there are 17 they only change places, so a
    // filter of their fingerprints tells at once for most lines that it is none of them.
    std::array<std::string_view, kMaxHistoryEntries> lines;
    std::array<std::uint64_t, kMaxHistoryEntries> fingerprints;
    std::array<std::uint64_t, 4> searched{}; // a bit for each searched entry's fingerprint
    const auto filterBit = [](std::uint64_t fingerprint) {
        return static_cast<unsigned>((fingerprint * 0x9E3779B97F4A7C15u) >> 56);
    };
    std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        lines[i] = m_entries[i];
        fingerprints[i] = Fingerprint(lines[i], 0, lines[i].size());
        if (i < kMaxHistoryEntries - 1) {
            const unsigned bit = filterBit(fingerprints[i]);
            searched[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    std::size_t begin = 0;
    while (begin < text.size()) {
        while (begin < text.size() && IsLineBreak(text[begin])) {
            ++begin;
        }
        if (begin == text.size()) {
            break;
        }
        const std::size_t end = NextLineBreak(text, begin);
        const std::string_view line = text.substr(begin, end - begin);
        if (count == kMaxHistoryEntries) {
            --count;
        }
        const std::uint64_t fingerprint = Fingerprint(text, begin, line.size());
        const unsigned bit = filterBit(fingerprint);
        begin = end;
        if ((searched[bit / 64] >> (bit % 64) & 1) != 0) {
            std::size_t i = 0;
            while (i < count && (fingerprints[i] != fingerprint || lines[i] != line)) {
                ++i;
            }
            if (i < count) {
                std::swap(lines[0], lines[i]);
                std::swap(fingerprints[0], fingerprints[i]);
                continue;
            }
        }
        if (count < kMaxHistoryEntries - 1) {
            searched[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
        lines[count] = line;
        fingerprints[count] = fingerprint;
        ++count;
    }
    // The views may point into the entries themselves, so the new ones are made first.
    std::vector<std::string> entries(lines.begin(), lines.begin() + count);
    m_entries = std::move(entries);
}
