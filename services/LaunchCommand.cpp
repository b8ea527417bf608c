#include "services/LaunchCommand.h"

namespace {

bool IsWordBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view CutAtPlaceholder(std::string_view command) {
    std::size_t cut = command.find("\"%1\"");
    if (cut == std::string_view::npos) {
        cut = command.find("%1");
    }
    return cut == std::string_view::npos ? command : command.substr(0, cut);
}

} // namespace

std::optional<FallbackCommand> BuildFallbackCommand(std::string_view registeredCommand,
                                                    std::string_view address,
                                                    std::size_t bufferSize) {
    const std::string_view command = CutAtPlaceholder(registeredCommand);
    // Checked before anything is built: command, space, address and terminator.
    if (command.size() + 2 > bufferSize || address.size() > bufferSize - command.size() - 2) {
        return std::nullopt;
    }
    FallbackCommand fallback;
    fallback.commandLine.reserve(command.size() + 1 + address.size());
    fallback.commandLine.append(command).append(" ").append(address);
    fallback.arguments = SplitCommandLine(command);
    fallback.arguments.emplace_back(address);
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
