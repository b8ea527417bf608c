#include "engine/Calculation.h"

#include "engine/EngineTexts.h"
#include "engine/ResultText.h"
#include "engine/TCalcExpr.h"

#include <cstring>
#include <new>

namespace {

// The failure, if any, that the evaluation of `expression` records in `value`, without the
// throw of TCalcExpr::Evaluate: the unwinder would double a failing line's cost.
template <typename T> ExprFailure Evaluate(std::string_view expression, CalcValue<T>& value) {
    try {
        return TCalcExpr<T>().EvaluateRecorded(expression, value);
    } catch (const std::bad_alloc&) {
        // A text far larger than memory: say so instead of ending the program.
        return ExprFailure{FailureKind::NotEnoughMemory, {}};
    }
}

template <typename T>
bool Calculate(std::string_view expression, CalcValue<T>& value, Calculation& calculation) {
    const ExprFailure failure = Evaluate(expression, value);
    if (!failure.Failed()) {
        calculation.text = FormatResultText(value);
        return true;
    }
    AppendExprFailureMessage(failure, calculation.text);
    calculation.failure = failure.kind;
    calculation.failureDetail = failure.detail;
    value = CalcValue<T>();
    return false;
}

template <typename T> bool AppendEvaluated(std::string_view expression, std::string& out) {
    CalcValue<T> value;
    const ExprFailure failure = Evaluate(expression, value);
    if (failure.Failed()) {
        AppendExprFailureMessage(failure, out);
        return false;
    }
    AppendResultText(value, out);
    return true;
}

// Empty up to its first NUL; the evaluator itself ends the text there.
bool IsEmptyText(std::string_view expression) {
    return expression.empty() || expression.front() == '\0';
}

// One loop for all the lines of a batch, with the evaluation inlined: a call or two per line
// less than going through AppendCalculationText for each.
template <typename T> bool AppendEvaluatedLines(std::string_view lines, std::string& out) {
    bool allEvaluated = true;
    while (!lines.empty()) {
        const void* const feed = std::memchr(lines.data(), '\n', lines.size());
        const std::size_t length =
            feed != nullptr
                ? static_cast<std::size_t>(static_cast<const char*>(feed) - lines.data())
                : lines.size();
        std::string_view line = lines.substr(0, length);
        lines.remove_prefix(feed != nullptr ? length + 1 : length);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (IsEmptyText(line)) {
            out += PromptWords();
            allEvaluated = false;
        } else if (!AppendEvaluated<T>(line, out)) {
            allEvaluated = false;
        }
        out += '\n';
    }
    return allEvaluated;
}

} // namespace

Calculation Calculate(std::string_view expression, bool bits32) {
    Calculation calculation;
    calculation.bits32 = bits32;
    if (IsEmptyText(expression)) {
        calculation.text = PromptWords();
        return calculation;
    }
    calculation.ok = bits32 ? Calculate(expression, calculation.value32, calculation)
                            : Calculate(expression, calculation.value64, calculation);
    return calculation;
}

bool AppendCalculationText(std::string_view expression, bool bits32, std::string& out) {
    if (IsEmptyText(expression)) {
        out += PromptWords();
        return false;
    }
    return bits32 ? AppendEvaluated<std::int32_t>(expression, out)
                  : AppendEvaluated<std::int64_t>(expression, out);
}

bool AppendCalculationLines(std::string_view lines, bool bits32, std::string& out) {
    return bits32 ? AppendEvaluatedLines<std::int32_t>(lines, out)
                  : AppendEvaluatedLines<std::int64_t>(lines, out);
}
