// libFuzzer target: arbitrary bytes as an expression, in both widths.
//  - no crash and no sanitizer report;
//  - a failure always leaves a non-empty message, a success a non-empty result text and the
//    five other-formats lines;
//  - the same text and value as IndependentEvaluator, which shares no code with the engine,
//    at every depth;
//  - for texts shallow enough to recurse on, the same outcome as the engine's own operations
//    evaluating copied bracket texts afresh (its inline and planned bracket paths).

#include "engine/Calculation.h"
#include "engine/ExprErr.h"
#include "engine/OtherFormats.h"
#include "engine/ResultText.h"
#include "independent/IndependentEvaluator.h"
#include "tests/engine/NestedCopyCalcExpr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The deepest nesting of brackets and prefix operators, which the copying evaluator recurses on.
std::size_t Depth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (const char c : text) {
        if (c == '(' || c == '-' || c == '+' || c == '~') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ')' && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

template <typename T>
void CheckAgainstCopies(std::string_view text, const CalcValue<T>& value, const Calculation& got) {
    const std::string copy(text.substr(0, text.find('\0')));
    CalcValue<T> expected;
    std::string expectedText;
    bool expectedOk = true;
    try {
        NestedCopyCalcExpr<T>().EvaluateCopy(copy.c_str(), expected);
        expectedText = FormatResultText(expected);
    } catch (const ExprErr&) {
        expectedOk = false;
        expectedText = g_strExprError;
    }
    Check(got.ok == expectedOk);
    Check(got.text == expectedText);
    if (expectedOk) {
        Check(value.type == expected.type);
        Check(value.IsReal() ? std::memcmp(&value.dValue, &expected.dValue, sizeof(double)) == 0
                             : value.nValue == expected.nValue);
    }
}

template <typename T>
void CheckAgainstIndependent(std::string_view text, const CalcValue<T>& value,
                             const Calculation& got) {
    using Kind = typename IndependentEvaluator<T>::Outcome::Kind;
    IndependentEvaluator<T> independent;
    std::string expectedText;
    const bool expectedOk = independent.Append(text, expectedText);
    Check(got.text == expectedText);
    Check(got.ok == expectedOk);
    const auto expected = independent.Evaluate(text);
    if (got.ok) {
        Check(value.IsReal() == (expected.kind == Kind::Real));
        Check(value.IsReal() ? std::memcmp(&value.dValue, &expected.real, sizeof(double)) == 0
                             : value.nValue == expected.integer);
    }
}

template <typename T> void CheckValue(const CalcValue<T>& value) {
    Check(value.IsInteger() || value.IsReal());
    const std::string formats = OtherFormatsText(value);
    Check(std::count(formats.begin(), formats.end(), '\n') == 4);
    Check(formats.starts_with("Decimal\t: ") && formats.ends_with("'"));
}

void CheckWidth(std::string_view text, bool bits32) {
    const Calculation got = Calculate(text, bits32);
    Check(!got.text.empty());
    if (got.ok) {
        if (bits32) {
            CheckValue(got.value32);
        } else {
            CheckValue(got.value64);
        }
    }
    if (bits32) {
        CheckAgainstIndependent(text, got.value32, got);
    } else {
        CheckAgainstIndependent(text, got.value64, got);
    }
    if (!text.empty() && text.front() != '\0' && Depth(text) <= 200) {
        if (bits32) {
            CheckAgainstCopies(text, got.value32, got);
        } else {
            CheckAgainstCopies(text, got.value64, got);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckWidth(text, true);
    CheckWidth(text, false);
    return 0;
}
