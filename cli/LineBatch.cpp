/*
 * Keeps the lines end to end in one string, with the end offset of each, until Run evaluates them.
 * Run cuts the line indexes into near-equal shares, one for the calling thread and the rest for
 * threads it starts, then joins the outputs by share number, which is input order. The shares only
 * read the batch and each writes its own slots, so no lock is needed.
 */
#include "cli/LineBatch.h"

#include <algorithm>
#include <new>
#include <thread>

namespace {

constexpr std::size_t kFullBytes = 4 * 1024 * 1024;
constexpr std::size_t kFullLines = 1 << 16;
// Below this many lines a batch is not worth starting threads for.
constexpr std::size_t kLinesPerThread = 4096;
constexpr unsigned kMostThreads = 8;

} // namespace

LineBatch::LineBatch(EvalSettings settings)
    : m_settings(settings),
      m_nThreads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)) {}

void LineBatch::Add(std::string_view line) {
    m_strText.append(line);
    m_lineEnds.push_back(m_strText.size());
}

bool LineBatch::Full() const {
    return m_strText.size() >= kFullBytes || m_lineEnds.size() >= kFullLines;
}

std::string_view LineBatch::Line(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : m_lineEnds[index - 1];
    return std::string_view(m_strText).substr(begin, m_lineEnds[index] - begin);
}

bool LineBatch::RunShare(std::size_t first, std::size_t last, std::string& out) const {
    bool allEvaluated = true;
    for (std::size_t i = first; i < last; ++i) {
        // The call stands before the &&, so lines after a failed one are still evaluated.
        allEvaluated = AppendResultLines(Line(i), m_settings, out) && allEvaluated;
    }
    return allEvaluated;
}

bool LineBatch::Run(std::string& out) {
    const std::size_t lines = m_lineEnds.size();
    // 10000 lines give 10000 / 4096 = 2 shares, 0 to 5000 and 5000 to 10000; fewer than 8192 lines
    // stay on the calling thread.
    const std::size_t shares =
        std::min<std::size_t>(m_nThreads, std::max<std::size_t>(1, lines / kLinesPerThread));
    bool allEvaluated = true;
    if (shares <= 1) {
        allEvaluated = RunShare(0, lines, out);
    } else {
        std::vector<std::string> outputs(shares);
        // char and not bool: std::vector<bool> packs its flags into shared words, and threads
        // setting neighbours would race.
        std::vector<char> evaluated(shares, 1);
        std::vector<char> outOfMemory(shares, 0);
        const auto runShare = [&](std::size_t share) {
            // Nothing may leave a thread's function, so memory running out is carried over.
            try {
                evaluated[share] =
                    RunShare(lines * share / shares, lines * (share + 1) / shares, outputs[share]);
            } catch (const std::bad_alloc&) {
                outOfMemory[share] = 1;
            }
        };
        std::vector<std::thread> workers;
        for (std::size_t share = 1; share < shares; ++share) {
            workers.emplace_back(runShare, share);
        }
        runShare(0);
        for (std::thread& worker : workers) {
            worker.join();
        }
        if (std::find(outOfMemory.begin(), outOfMemory.end(), 1) != outOfMemory.end()) {
            throw std::bad_alloc();
        }
        for (std::size_t share = 0; share < shares; ++share) {
            out += outputs[share];
            allEvaluated = allEvaluated && evaluated[share] != 0;
        }
    }
    m_strText.clear();
    m_lineEnds.clear();
    return allEvaluated;
}
