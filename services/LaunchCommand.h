#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text handling of the browser fallback: how a registered "open" command is cut at its
// placeholder, how the address is appended, and how the command is split into arguments. Pure
// functions, no platform.

// The command buffer: the registered command (at most 259 bytes), a space, the address and
// the terminator must fit, or the fallback is not started.
inline constexpr std::size_t kCommandBufferSize = 4096;

struct FallbackCommand {
    // The command before its placeholder, one space, the address and what followed the
    // placeholder, as one line.
    std::string commandLine;
    // The command before the placeholder split into words, then the address as one argument of
    // its own, never split or quoted, then the words behind the placeholder.
    std::vector<std::string> arguments;
};

// Cuts registeredCommand at its placeholder: at the opening quote of the first "%1" (in double
// quotes) when there is one, else at the first %1; the address takes the placeholder's place and
// the arguments behind it stay. Without a placeholder the address is appended. Nothing when the
// line with the terminator would exceed bufferSize.
std::optional<FallbackCommand> BuildFallbackCommand(std::string_view registeredCommand,
                                                    std::string_view address,
                                                    std::size_t bufferSize = kCommandBufferSize);

// Splits a command into words as desktop entries quote them: blanks separate words; within
// double quotes blanks are kept and a backslash makes the next " ` $ or \ literal; "%%" is a
// literal "%".
std::vector<std::string> SplitCommandLine(std::string_view command);

// A desktop entry's Exec value as a registered command: its first %u, %U, %f or %F becomes the
// placeholder %1, the other field codes are dropped, and %% stays for the split to turn into %.
std::string ExecToRegisteredCommand(std::string_view exec);
