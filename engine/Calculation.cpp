#include "engine/Calculation.h"

#include "engine/EngineTexts.h"
#include "engine/ResultText.h"
#include "engine/TCalcExpr.h"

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
