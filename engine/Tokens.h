#pragma once

// The token codes of the scanner, and which tokens are the operators of each level of the
// grammar (TCalcExpr.h). Every part of the engine that asks whether a token is an operator of
// a level asks these predicates. A one-byte token's code is the byte itself, so they answer
// for a byte as well.

inline constexpr int TOKEN_NONE = -1; // no token held
inline constexpr int TOKEN_END = 0;
inline constexpr int TOKEN_INTEGER = 256;
inline constexpr int TOKEN_REAL = 257;
inline constexpr int TOKEN_XOR = 258;
inline constexpr int TOKEN_SHL = 259;
inline constexpr int TOKEN_SHR = 260;

// The loosest level: & | ^ (the power) xor.
constexpr bool IsLowOperator(int token) {
    return token == '&' || token == '|' || token == '^' || token == TOKEN_XOR;
}

// + - << >>
constexpr bool IsSumOperator(int token) {
    return token == '+' || token == '-' || token == TOKEN_SHL || token == TOKEN_SHR;
}

// * / %
constexpr bool IsProductOperator(int token) {
    return token == '*' || token == '/' || token == '%';
}

constexpr bool IsBinaryOperator(int token) {
    return IsLowOperator(token) || IsSumOperator(token) || IsProductOperator(token);
}

// The prefixes before an operand: + - ~
constexpr bool IsPrefixOperator(int token) {
    return token == '+' || token == '-' || token == '~';
}
