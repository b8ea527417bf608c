#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Starting other programs without a shell: arguments[0] is looked up on PATH and every
// argument reaches the program as it is. Every child is reaped by a waiting thread of its own,
// so none is left a zombie and none is waited for longer than the caller wants.

struct ChildOutcome {
    int startError = 0;    // errno of a failed start, 0 when the program started
    bool finished = false; // it ended within the time given
    int exitCode = -1;     // its exit code when it finished normally, -1 when killed
};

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
