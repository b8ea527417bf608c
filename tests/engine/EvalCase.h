#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// What one evaluation gave: an integer, a real (compared bit for bit, so -0.0 and the sign of a
// NaN count) or an error message.
struct Outcome {
    enum class Kind { Integer, Real, Error } kind = Kind::Error;
    std::int64_t integer = 0;
    std::uint64_t realBits = 0;
    std::string message;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome Int(std::int64_t value);
Outcome Real(double value);
Outcome RealBits(std::uint64_t bits);
Outcome Error(std::string message);

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

// Evaluates with the evaluator of the width, as the calculation does.
Outcome Evaluate32(std::string_view text);
Outcome Evaluate64(std::string_view text);

// Evaluates with a class derived from the evaluator, which is called slot by slot (the recursive
// descent), where the evaluator of the calculation goes in one pass.
Outcome EvaluateBySlots32(std::string_view text);
Outcome EvaluateBySlots64(std::string_view text);

// Evaluates with IndependentEvaluator, which shares no code with the engine, at any depth.
Outcome Reference32(std::string_view text);
Outcome Reference64(std::string_view text);

enum class Width { Bits32, Bits64, Both };

struct EvalCase {
    const char* name;
    std::string text;
    Width width;
    Outcome expected;
};

std::ostream& operator<<(std::ostream& stream, const EvalCase& evalCase);

inline std::string CaseName(const ::testing::TestParamInfo<EvalCase>& info) {
    return info.param.name;
}

// Rows run in the widths they name, through the engine and through the reference; tables of
// rows are instantiated beside their topic.
class EvaluateTest : public ::testing::TestWithParam<EvalCase> {};

inline const std::string kMissingBracket = "缺少')'";
inline constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;
inline constexpr std::int64_t kMin32 = -2147483648LL;
inline constexpr std::int64_t kMin64 = INT64_MIN;
