#pragma once

#include "cli/ResultLines.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Input lines gathered for evaluation. A large batch is spread over several threads, each
// evaluating a contiguous share; the output keeps the order of the input.
class LineBatch {
public:
    explicit LineBatch(EvalSettings settings);

    void Add(std::string_view line);
    bool Full() const;
    bool Empty() const { return m_lineEnds.empty(); }

    // Evaluates the lines held, appends their output lines to `out` and empties the batch.
    // True when every line evaluated.
    bool Run(std::string& out);

private:
    std::string_view Line(std::size_t index) const;
    bool RunShare(std::size_t first, std::size_t last, std::string& out) const;

    EvalSettings m_settings;
    std::string m_strText;               // the lines one after another
    std::vector<std::size_t> m_lineEnds; // where each line ends in m_strText
    unsigned m_nThreads;
};
