/*
 * Works out a text such as "(X)+2" from the stored value of X. Evaluate finds the record of the
 * inner pair, has EvaluatedText read the operator and number behind its ')', and computes only
 * when the text ends there. Each return of false comes before value and failure are written; a
 * zero divisor returns true, with the error in failure.
 */
#include "engine/PlannedPairStep.h"

#include "engine/EvaluatedText.h"
#include "engine/Tokens.h"
#include "engine/ValueArithmetic.h"

#include <cstdint>

template <typename T>
bool PlannedPairStep<T>::Evaluate(BracketPlan<T>& plan, const char* from, const char* to,
                                  std::size_t firstChild, CalcValue<T>& value,
                                  ExprFailure& failure) {
    namespace arithmetic = value_arithmetic;
    const auto* const first = *from == '(' ? plan.Find(firstChild, from) : nullptr;
    if (first == nullptr || first->failure.Failed()) {
        return false;
    }
    EvaluatedText<T> rest(first->close + 1, to);
    const int op = rest.Peek();
    CalcValue<T> right;
    // The other operators go the usual way.
    if ((op != '+' && op != '-' && !IsProductOperator(op)) || !rest.TakeNumberOperand(right)) {
        return false;
    }
    // In "(X)+2*3" the 2 belongs to the product, so X+2 must not be formed here.
    if (rest.Peek() != TOKEN_END) {
        return false; // another operator follows, which may bind tighter
    }
    CalcValue<T> left = first->value;
    switch (op) {
    case '+':
        arithmetic::Add(left, right);
        break;
    case '-':
        arithmetic::Subtract(left, right);
        break;
    case '*':
        arithmetic::Multiply(left, right);
        break;
    default: // '/' and '%', whose only errors are their zero divisors
        if (arithmetic::IsZero(right)) {
            rest.Fail(op == '/' ? FailureKind::DivideByZero : FailureKind::ModuloByZero);
        } else if (op == '/') {
            arithmetic::Divide(left, right);
        } else {
            arithmetic::Modulo(left, right);
        }
        break;
    }
    // After a zero divisor this is still X's value, as neither operation ran.
    value = left;
    failure = rest.Failure();
    return true;
}

template class PlannedPairStep<std::int32_t>;
template class PlannedPairStep<std::int64_t>;
