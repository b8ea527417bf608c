#include "services/ProfileFile.h"

#include "services/FileStore.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// strcasecmp would follow the program's locale (a Turkish one folds I to a dotless i).
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

enum class LineKind { Other, Section, Key };

struct ProfileLine {
    std::size_t begin = 0;  // offset of the line in the file
    std::size_t length = 0; // without its line end
    std::size_t end = 0;    // offset behind its line end
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed
    bool blank = true;
};

ProfileLine ClassifyLine(std::string_view content, std::size_t begin, std::size_t length,
                         std::size_t end) {
    ProfileLine line;
    line.begin = begin;
    line.length = length;
    line.end = end;
    const std::string_view text = TrimBlanks(content.substr(begin, length));
    line.blank = text.empty();
    if (line.blank) {
        return line;
    }
    const std::size_t close = text.rfind(']');
    if (text.front() == '[' && close != std::string_view::npos) {
        line.kind = LineKind::Section;
        line.name = TrimBlanks(text.substr(1, close - 1));
        return line;
    }
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
        line.kind = LineKind::Key;
        line.name = TrimBlanks(text.substr(0, equals));
        line.value = TrimBlanks(text.substr(equals + 1));
    }
    return line;
}

// Every LF, CR LF or lone CR ends a line; a last line without a line end counts too.
std::vector<ProfileLine> SplitProfile(std::string_view content) {
    std::vector<ProfileLine> lines;
    // Editors on Windows put a UTF-8 byte-order mark in front; it belongs to no line.
    std::size_t begin = content.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < content.size()) {
        const std::size_t stop = content.find_first_of("\r\n", begin);
        if (stop == std::string_view::npos) {
            lines.push_back(ClassifyLine(content, begin, content.size() - begin, content.size()));
            break;
        }
        std::size_t end = stop + 1;
        if (content[stop] == '\r' && end < content.size() && content[end] == '\n') {
            ++end;
        }
        lines.push_back(ClassifyLine(content, begin, stop - begin, end));
        begin = end;
    }
    return lines;
}

// Lines [first, last) of the first section called name: first is its header.
struct SectionSpan {
    std::size_t first = 0;
    std::size_t last = 0;
};

std::optional<SectionSpan> FindSection(const std::vector<ProfileLine>& lines,
                                       std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::Section && SameName(lines[i].name, name)) {
            std::size_t last = i + 1;
            while (last < lines.size() && lines[last].kind != LineKind::Section) {
                ++last;
            }
            return SectionSpan{i, last};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<ProfileLine>& lines, SectionSpan section,
                                   std::string_view key) {
    for (std::size_t i = section.first + 1; i < section.last; ++i) {
        if (lines[i].kind == LineKind::Key && SameName(lines[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string_view DropSurroundingQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// What a C text buffer of kProfileValueSize bytes would hold.
std::string AsBufferText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    return std::string(text.substr(0, kProfileValueSize - 1));
}

bool IsWritableText(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool EndsWithLineEnd(std::string_view content) {
    return !content.empty() && (content.back() == '\n' || content.back() == '\r');
}

// The file with key set to value; nothing when it holds that value already.
std::optional<std::string> EditProfile(std::string_view content, std::string_view section,
                                       std::string_view key, std::string_view value) {
    const std::string keyLine = std::string(key) + "=" + std::string(value) + "\r\n";
    const std::vector<ProfileLine> lines = SplitProfile(content);
    const std::optional<SectionSpan> span = FindSection(lines, section);
    std::string edited;
    if (!span) {
        edited.assign(content);
        if (!content.empty() && !EndsWithLineEnd(content)) {
            edited += "\r\n";
        }
        edited += "[" + std::string(section) + "]\r\n" + keyLine;
        return edited;
    }
    if (const std::optional<std::size_t> found = FindKey(lines, *span, key)) {
        const ProfileLine& line = lines[*found];
        if (line.value == value) {
            return std::nullopt;
        }
        edited.assign(content.substr(0, line.begin));
        edited += keyLine;
        edited += content.substr(line.end);
        return edited;
    }
    // A new key goes behind the section's last non-blank line, so blank lines that part it
    // from the next section stay where they are.
    std::size_t after = span->first;
    for (std::size_t i = span->first + 1; i < span->last; ++i) {
        if (!lines[i].blank) {
            after = i;
        }
    }
    const ProfileLine& anchor = lines[after];
    edited.assign(content.substr(0, anchor.end));
    if (anchor.end == anchor.begin + anchor.length) {
        edited += "\r\n"; // the anchor was the last line and had no line end
    }
    edited += keyLine;
    edited += content.substr(anchor.end);
    return edited;
}

} // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& path) {
    std::string content;
    if (ReadFileBounded(path, kMaxProfileFileBytes, content) != ReadOutcome::Read) {
        return AsBufferText(defaultValue);
    }
    const std::vector<ProfileLine> lines = SplitProfile(content);
    const std::optional<SectionSpan> span = FindSection(lines, TrimBlanks(section));
    if (!span) {
        return AsBufferText(defaultValue);
    }
    const std::optional<std::size_t> found = FindKey(lines, *span, TrimBlanks(key));
    if (!found) {
        return AsBufferText(defaultValue);
    }
    return AsBufferText(DropSurroundingQuotes(lines[*found].value));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    // A key with '=' or starting with '[' would read back as another key or as a section.
    if (section.empty() || key.empty() || key.find('=') != std::string_view::npos ||
        key.front() == '[' || !IsWritableText(section) || !IsWritableText(key) ||
        !IsWritableText(value)) {
        return false;
    }
    std::string content;
    const ReadOutcome outcome = ReadFileBounded(path, kMaxProfileFileBytes, content);
    if (outcome != ReadOutcome::Read && outcome != ReadOutcome::Missing) {
        return false;
    }
    const std::optional<std::string> edited = EditProfile(content, section, key, value);
    if (!edited) {
        return true; // already so: leave the file alone
    }
    // A file past the bound would read as missing from then on, every option with it.
    if (edited->size() > kMaxProfileFileBytes) {
        return false;
    }
    return ReplaceFileAtomically(path, *edited);
}
