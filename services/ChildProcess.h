#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Starting other programs without a shell: arguments[0] is looked up on PATH (see FindProgram)
// and every argument reaches the program as it is. Every child is reaped by a waiting thread of its
// own, so none is left a zombie and none is waited for longer than the caller wants.

struct ChildOutcome {
    int startError = 0;    // errno of a failed start, 0 when the program started
    bool finished = false; // it ended within the time given
    int exitCode = -1;     // its exit code when it finished normally, -1 when killed
};

// The file that starts program: a name with a slash is taken as it is; a plain name is looked
// for in the absolute folders of searchPath (colon-separated), the first executable regular file
// of that name. An empty or relative entry, which the system would take for the current folder,
// is skipped: whoever can leave a program there would have it run. Nothing when none is found.
std::optional<std::string> FindProgram(const std::string& program, std::string_view searchPath);

// Starts the program and waits at most `patience` for it to end.
ChildOutcome RunForAMoment(const std::vector<std::string>& arguments,
                           std::chrono::milliseconds patience);

// Starts the program and does not wait for it.
ChildOutcome StartDetached(const std::vector<std::string>& arguments);

// Runs the program with its standard output read into a text, at most maxBytes of it. Nothing
// when it cannot start, does not end with exit code 0 within `patience` (it is then killed),
// or writes more.
std::optional<std::string> RunForOutput(const std::vector<std::string>& arguments,
                                        std::size_t maxBytes, std::chrono::milliseconds patience);
