#pragma once

#include "engine/CalcRules.h"
#include "engine/CalcValue.h"
#include "engine/ExprErr.h"
#include "engine/Tokens.h"

#include <bit>
#include <cmath>
#include <cstdint>

// What each binary operator makes of two calculation values; the result replaces the left
// value. The zero checks of '/' and '%' are the caller's: Divide and Modulo need a divisor
// that is not zero.
namespace value_arithmetic {

template <typename T> double AsReal(const CalcValue<T>& value) {
    return value.IsReal() ? value.dValue : static_cast<double>(value.nValue);
}

template <typename T> T AsInteger(const CalcValue<T>& value) {
    return value.IsReal() ? ToInteger<T>(value.dValue) : value.nValue;
}

// Zero for the checks of '/' and '%': the integer 0, +0.0 or -0.0, never NaN.
template <typename T> bool IsZero(const CalcValue<T>& value) {
    return value.IsReal() ? value.dValue == 0.0 : value.nValue == 0;
}

template <typename T> bool BothIntegers(const CalcValue<T>& left, const CalcValue<T>& right) {
    return left.IsInteger() && right.IsInteger();
}

// Integers combine as integers, anything with a real as reals.
template <typename T, typename IntegerOperation, typename RealOperation>
void Combine(CalcValue<T>& left, const CalcValue<T>& right, IntegerOperation integerOperation,
             RealOperation realOperation) {
    if (BothIntegers(left, right)) {
        left.SetInteger(integerOperation(left.nValue, right.nValue));
    } else {
        left.SetReal(calc::RealOperation(AsReal(left), AsReal(right), realOperation));
    }
}

// The bitwise operators and the shifts turn reals into integers.
template <typename T, typename IntegerOperation>
void CombineBits(CalcValue<T>& left, const CalcValue<T>& right, IntegerOperation integerOperation) {
    left.SetInteger(integerOperation(AsInteger(left), AsInteger(right)));
}

template <typename T> void Add(CalcValue<T>& left, const CalcValue<T>& right) {
    Combine(left, right, calc::Add<T>, [](double a, double b) { return a + b; });
}

template <typename T> void Subtract(CalcValue<T>& left, const CalcValue<T>& right) {
    Combine(left, right, calc::Subtract<T>, [](double a, double b) { return a - b; });
}

// a - b as a + (-b), which IEEE 754 defines alike and which integers modulo 2 to the width
// share: one path for both operators instead of a test between them that the mix of '+' and '-'
// in a text keeps unforeseeable. A NaN operand is still passed on as written, before the sign
// of the right one is turned. Combine's rule is written out here, not called: its two NaN tests
// and the lambdas made the reals set 7% slower in the batch.
template <typename T>
void AddOrSubtract(bool subtract, CalcValue<T>& left, const CalcValue<T>& right) {
    if (BothIntegers(left, right)) {
        const T addend = subtract ? calc::Negate(right.nValue) : right.nValue;
        left.SetInteger(calc::Add(left.nValue, addend));
        return;
    }
    const double a = AsReal(left);
    const double b = AsReal(right);
    if (std::isnan(a) || std::isnan(b)) {
        left.SetReal(std::isnan(a) ? a : b);
        return;
    }
    // the sign bit turned by bits: a test here would be a branch as unforeseeable as the one
    // between the operators
    const double addend = std::bit_cast<double>(std::bit_cast<std::uint64_t>(b) ^
                                                (static_cast<std::uint64_t>(subtract) << 63));
    const double sum = a + addend;
    left.SetReal(std::isnan(sum) ? calc::DefaultNaN() : sum);
}

template <typename T> void Multiply(CalcValue<T>& left, const CalcValue<T>& right) {
    Combine(left, right, calc::Multiply<T>, [](double a, double b) { return a * b; });
}

// Two integers give their exact integer quotient when it is whole (wrapping, so the most
// negative integer divided by -1 stays itself); every other quotient is the real one.
template <typename T> void Divide(CalcValue<T>& left, const CalcValue<T>& right) {
    if (BothIntegers(left, right)) {
        const T dividend = left.nValue;
        const T divisor = right.nValue;
        if (divisor == -1) {
            left.SetInteger(calc::Negate(dividend));
            return;
        }
        if (dividend % divisor == 0) {
            left.SetInteger(static_cast<T>(dividend / divisor));
            return;
        }
    }
    left.SetReal(
        calc::RealOperation(AsReal(left), AsReal(right), [](double a, double b) { return a / b; }));
}

// The remainder of truncating division; -1 is taken apart because the most negative integer
// % -1 overflows in C++.
template <typename T> void Modulo(CalcValue<T>& left, const CalcValue<T>& right) {
    Combine(
        left, right, [](T a, T b) { return b == -1 ? T{0} : static_cast<T>(a % b); },
        [](double a, double b) { return std::fmod(a, b); });
}

template <typename T> void Power(CalcValue<T>& left, const CalcValue<T>& right) {
    if (BothIntegers(left, right)) {
        left.SetInteger(calc::IntPower<T>(left.nValue, right.nValue));
    } else {
        left.SetReal(calc::RealPower(AsReal(left), AsReal(right)));
    }
}

template <typename T> void And(CalcValue<T>& left, const CalcValue<T>& right) {
    CombineBits(left, right, [](T a, T b) { return static_cast<T>(a & b); });
}

template <typename T> void Or(CalcValue<T>& left, const CalcValue<T>& right) {
    CombineBits(left, right, [](T a, T b) { return static_cast<T>(a | b); });
}

template <typename T> void Xor(CalcValue<T>& left, const CalcValue<T>& right) {
    CombineBits(left, right, [](T a, T b) { return static_cast<T>(a ^ b); });
}

template <typename T> void ShiftLeft(CalcValue<T>& left, const CalcValue<T>& right) {
    CombineBits(left, right, calc::ShiftLeft<T>);
}

template <typename T> void ShiftRight(CalcValue<T>& left, const CalcValue<T>& right) {
    CombineBits(left, right, calc::ShiftRight<T>);
}

// What the binary operator `op` (its token) makes of its operands, in `left`; or, when it cannot,
// the kind of its error: the only arithmetic errors are the zero divisors of '/' and '%'.
// Inlined, so that where `op` is known only its own case is left.
template <typename T>
[[gnu::always_inline]] inline FailureKind Apply(int op, CalcValue<T>& left,
                                                const CalcValue<T>& right) {
    switch (op) {
    case '&':
        And(left, right);
        break;
    case '|':
        Or(left, right);
        break;
    case '^':
        Power(left, right);
        break;
    case TOKEN_XOR:
        Xor(left, right);
        break;
    case '+':
        Add(left, right);
        break;
    case '-':
        Subtract(left, right);
        break;
    case TOKEN_SHL:
        ShiftLeft(left, right);
        break;
    case TOKEN_SHR:
        ShiftRight(left, right);
        break;
    case '*':
        Multiply(left, right);
        break;
    case '/':
        if (IsZero(right)) {
            return FailureKind::DivideByZero;
        }
        Divide(left, right);
        break;
    case '%':
        if (IsZero(right)) {
            return FailureKind::ModuloByZero;
        }
        Modulo(left, right);
        break;
    default:
        break;
    }
    return FailureKind::None;
}

} // namespace value_arithmetic
