#pragma once

#include "engine/CalcValue.h"
#include "engine/ExprErr.h"

#include <cstdint>
#include <string>
#include <string_view>

struct Calculation {
    bool ok = false;  // the expression evaluated
    std::string text; // what the result box shows: result text, error message, or the prompt
    // Why it did not evaluate, with the unknown name or the missing bracket; None for a
    // result and for an empty expression, which gives the prompt.
    FailureKind failure = FailureKind::None;
    std::string failureDetail;
    bool bits32 = false; // which of the two values is meaningful
    CalcValue<std::int32_t> value32;
    CalcValue<std::int64_t> value64;
};

// Evaluates in 32-bit width when bits32, else 64-bit. An empty expression gives the prompt (ok
// false). The expression ends at its first NUL, as the text of an edit box does.
Calculation Calculate(std::string_view expression, bool bits32);

// Appends the text Calculate gives to `out`, without keeping the value: what a batch of many
// expressions needs. True when the expression evaluated.
bool AppendCalculationText(std::string_view expression, bool bits32, std::string& out);

// Evaluates each line of `lines` in turn and appends its text, as AppendCalculationText gives
// it, and a LF to `out`. Lines end at a LF (the last may lack one), and a CR right before the
// LF is no part of the line. True when every line evaluated.
bool AppendCalculationLines(std::string_view lines, bool bits32, std::string& out);
