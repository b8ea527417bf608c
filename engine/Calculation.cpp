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

} // namespace

Calculation Calculate(std::string_view expression, bool bits32) {
    Calculation calculation;
    calculation.bits32 = bits32;
    expression = expression.substr(0, expression.find('\0'));
    if (expression.empty()) {
        calculation.text = kExpressionPrompt;
        return calculation;
    }
    calculation.ok = bits32 ? Evaluate(expression, calculation.value32, calculation.text)
                            : Evaluate(expression, calculation.value64, calculation.text);
    return calculation;
}
