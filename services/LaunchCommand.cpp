#include "services/LaunchCommand.h"

namespace {

bool IsWordBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The command around its placeholder: what stands before it, and what follows it (after the
// closing quote of a quoted one). Without a placeholder everything stands before.
struct PlaceholderCut {
    std::string_view before;
    std::string_view after;
};

PlaceholderCut CutAtPlaceholder(std::string_view command) {
    constexpr std::string_view kQuoted = "\"%1\"";
    constexpr std::string_view kPlain = "%1";
    if (const std::size_t cut = command.find(kQuoted); cut != std::string_view::npos) {
        return {command.substr(0, cut), command.substr(cut + kQuoted.size())};
    }
    if (const std::size_t cut = command.find(kPlain); cut != std::string_view::npos) {
        return {command.substr(0, cut), command.substr(cut + kPlain.size())};
    }
    return {command, {}};
}

} // namespace

std::optional<FallbackCommand> BuildFallbackCommand(std::string_view registeredCommand,
                                                    std::string_view address,
                                                    std::size_t bufferSize) {
    const PlaceholderCut cut = CutAtPlaceholder(registeredCommand);
    // Checked before anything is built: command, space, address, the rest and terminator.
    const std::size_t fixed = cut.before.size() + cut.after.size() + 2;
    if (fixed > bufferSize || address.size() > bufferSize - fixed) {
        return std::nullopt;
    }
    FallbackCommand fallback;
    fallback.commandLine.reserve(fixed + address.size());
    fallback.commandLine.append(cut.before).append(" ").append(address).append(cut.after);
    fallback.arguments = SplitCommandLine(cut.before);
    fallback.arguments.emplace_back(address);
    // The arguments behind the placeholder are the program's too (a desktop entry's
    // "browser --new %u --private" needs its last one as much as its first).
    for (std::string& word : SplitCommandLine(cut.after)) {
        fallback.arguments.push_back(std::move(word));
    }
    return fallback;
}

std::vector<std::string> SplitCommandLine(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (!quoted && IsWordBlank(c)) {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted && c == '\\' && i + 1 < command.size() &&
                   std::string_view("\"`$\\").find(command[i + 1]) != std::string_view::npos) {
            word += command[++i];
        } else if (c == '%' && i + 1 < command.size() && command[i + 1] == '%') {
            word += '%';
            ++i;
        } else {
            word += c;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string ExecToRegisteredCommand(std::string_view exec) {
    std::string command;
    bool placed = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] != '%' || i + 1 == exec.size()) {
            command += exec[i];
            continue;
        }
        const char code = exec[++i];
        if (code == '%') {
            command += "%%";
        } else if (code == 'u' || code == 'U' || code == 'f' || code == 'F') {
            if (!placed) {
                command += "%1";
                placed = true;
            }
        }
        // Every other field code (%i, %c, %k and the deprecated ones) is dropped.
    }
    return command;
}
