// Times the engine on a set of expression lines, against the independent evaluator on the same
// lines, in interleaved rounds; every line's text must be the same from both.
//
//   line_bench [--rounds N] SET          engine and independent evaluator, ns per line
//   line_bench [--rounds N] --twins SET  failing lines against their succeeding twins (the set
//                                        as line_sets twins writes it: failing, twin, ...)
//
// The engine is timed as quorvel-eval uses it: AppendCalculationText, which evaluates and
// writes the result text or the message.

#include "engine/Calculation.h"
#include "independent/IndependentEvaluator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string EngineText(std::string_view line) {
    std::string text;
    AppendCalculationText(line, false, text);
    return text;
}

std::string IndependentText(IndependentEvaluator<std::int64_t>& independent,
                            std::string_view line) {
    std::string text;
    independent.Append(line, text);
    return text;
}

// Nanoseconds per line of one pass over the lines.
double TimePerLine(const std::vector<std::string_view>& lines,
                   const std::function<std::size_t(std::string_view)>& work) {
    std::size_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string_view line : lines) {
        sink += work(line);
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    if (sink == 0) {
        std::fputs("", stderr); // keeps the work from being thrown away
    }
    return elapsed.count() / static_cast<double>(lines.size());
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Runs the two kinds of work in turn, round after round, and prints their medians.
void Compare(const char* firstName, const std::vector<std::string_view>& firstLines,
             const std::function<std::size_t(std::string_view)>& first, const char* secondName,
             const std::vector<std::string_view>& secondLines,
             const std::function<std::size_t(std::string_view)>& second, int rounds) {
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int round = 0; round < rounds; ++round) {
        firstTimes.push_back(TimePerLine(firstLines, first));
        secondTimes.push_back(TimePerLine(secondLines, second));
    }
    const double a = Median(firstTimes);
    const double b = Median(secondTimes);
    std::printf("%-24s %8.1f ns per line (fastest round %.1f)\n", firstName, a,
                *std::min_element(firstTimes.begin(), firstTimes.end()));
    std::printf("%-24s %8.1f ns per line (fastest round %.1f)\n", secondName, b,
                *std::min_element(secondTimes.begin(), secondTimes.end()));
    std::printf("%-24s %8.2f\n", "ratio", a / b);
}

std::vector<std::string> ReadLines(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "line_bench: cannot read %s\n", path);
        std::exit(2);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    bool twins = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--twins") {
            twins = true;
        } else {
            path = argv[i];
        }
    }
    if (path == nullptr) {
        std::fputs("usage: line_bench [--rounds N] [--twins] SET\n", stderr);
        return 2;
    }
    const std::vector<std::string> stored = ReadLines(path);
    std::vector<std::string_view> lines(stored.begin(), stored.end());
    if (lines.empty()) {
        std::fputs("line_bench: the set is empty\n", stderr);
        return 2;
    }

    IndependentEvaluator<std::int64_t> independent;
    std::size_t differing = 0;
    for (const std::string_view line : lines) {
        const std::string engine = EngineText(line);
        const std::string stick = IndependentText(independent, line);
        if (engine != stick && ++differing <= 5) {
            std::fprintf(stderr, "differs: %.*s\n  engine:      %s\n  independent: %s\n",
                         static_cast<int>(line.size()), line.data(), engine.c_str(), stick.c_str());
        }
    }
    if (differing != 0) {
        std::fprintf(stderr, "line_bench: %zu lines differ\n", differing);
        return 1;
    }

    const auto engine = [](std::string_view line) { return EngineText(line).size(); };
    if (twins) {
        std::vector<std::string_view> failing;
        std::vector<std::string_view> succeeding;
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
            failing.push_back(lines[i]);
            succeeding.push_back(lines[i + 1]);
        }
        std::printf("pairs: %zu\n", failing.size());
        Compare("engine, failing line", failing, engine, "engine, its twin", succeeding, engine,
                rounds);
        return 0;
    }
    std::size_t bytes = 0;
    for (const std::string_view line : lines) {
        bytes += line.size();
    }
    std::printf("lines: %zu, %.1f bytes on average\n", lines.size(),
                static_cast<double>(bytes) / static_cast<double>(lines.size()));
    Compare(
        "engine", lines, engine, "independent evaluator", lines,
        [&](std::string_view line) { return IndependentText(independent, line).size(); }, rounds);
    return 0;
}
