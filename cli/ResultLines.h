#pragma once

#include <string>
#include <string_view>

struct EvalSettings {
    bool bits32 = false;
    bool formats = false;
};

// Appends the output lines of one expression to `out`: the result box text, and with formats
// after a success the five other-formats lines, each ended by LF. True when it evaluated.
bool AppendResultLines(std::string_view expression, const EvalSettings& settings, std::string& out);
