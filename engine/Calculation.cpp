#include "engine/Calculation.h"

#include "engine/ExprErr.h"
#include "engine/ResultText.h"
#include "engine/TCalcExpr.h"

#include <new>

namespace {

template <typename T>
bool Evaluate(std::string_view expression, CalcValue<T>& value, std::string& text) {
    try {
        TCalcExpr<T> evaluator;
        evaluator.Evaluate(expression, value);
        text = FormatResultText(value);
        return true;
    } catch (const ExprErr&) {
        text = g_strExprError;
    } catch (const std::bad_alloc&) {
        // A text far larger than memory: say so instead of ending the program.
        text = kNotEnoughMemory;
    }
    value = CalcValue<T>();
    return false;
}

// A failure is taken as the evaluator recorded it, without the throw of Calculate.
template <typename T> bool AppendEvaluated(std::string_view expression, std::string& out) {
    try {
        CalcValue<T> value;
        TCalcExpr<T> evaluator;
        const ExprFailure failure = evaluator.EvaluateRecorded(expression, value);
        if (failure.failed) {
            AppendExprFailureMessage(failure, out);
            return false;
        }
        AppendResultText(value, out);
        return true;
    } catch (const std::bad_alloc&) {
        out += kNotEnoughMemory;
    }
    return false;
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
        calculation.text = kExpressionPrompt;
        return calculation;
    }
    calculation.ok = bits32 ? Evaluate(expression, calculation.value32, calculation.text)
                            : Evaluate(expression, calculation.value64, calculation.text);
    return calculation;
}

bool AppendCalculationText(std::string_view expression, bool bits32, std::string& out) {
    if (IsEmptyText(expression)) {
        out += kExpressionPrompt;
        return false;
    }
    return bits32 ? AppendEvaluated<std::int32_t>(expression, out)
                  : AppendEvaluated<std::int64_t>(expression, out);
}
