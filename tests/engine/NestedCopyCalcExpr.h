#pragma once

#include "engine/CalcRules.h"
#include "engine/ExprErr.h"
#include "engine/TCalcExpr.h"

#include <string>

// The evaluator in its plainest form, to check the engine against: every bracketed text is
// copied out and evaluated afresh by recursion, and every prefix operator recurses. Only
// ParseUnary differs from the engine's, so only brackets and prefixes are put to the test.
// It recurses once per level of nesting: keep its inputs shallow.
template <typename T> class NestedCopyCalcExpr : public TCalcExpr<T> {
public:
    using typename TCalcExpr<T>::Scanner;
    using typename TCalcExpr<T>::Value;

    void EvaluateCopy(const char* text, Value& value) {
        Scanner scanner(text);
        this->ParseExpression(scanner, value);
        ThrowIfFailed(scanner);
        if (value.type == VALUE_NONE) {
            throw ExprErr();
        }
    }

protected:
    void ParseUnary(Scanner& scanner, Value& value) override {
        // unary = ("+" | "-" | "~") unary | integer | real | "(" expression ")"
        const int token = scanner.Peek();
        ThrowIfFailed(scanner);
        scanner.Advance();
        switch (token) {
        case '(': {
            std::string inner;
            scanner.ReadBracketed('(', ')', inner);
            EvaluateCopy(inner.c_str(), value);
            return;
        }
        case '+':
            return ParseUnary(scanner, value);
        case '-':
            ParseUnary(scanner, value);
            if (value.IsReal()) {
                value.dValue = calc::FlipSign(value.dValue);
            } else {
                value.nValue = calc::Negate(value.nValue);
            }
            return;
        case '~':
            ParseUnary(scanner, value);
            if (value.IsReal()) {
                value.SetInteger(ToInteger<T>(value.dValue));
            }
            value.nValue = calc::Complement(value.nValue);
            return;
        case TOKEN_INTEGER:
            value.SetInteger(scanner.IntegerLiteral());
            return;
        case TOKEN_REAL:
            value.SetReal(scanner.RealLiteral());
            return;
        default:
            throw ExprErr();
        }
    }

private:
    // The engine's operations leave their errors in the scanner; this evaluator raises each
    // error where it is met.
    static void ThrowIfFailed(Scanner& scanner) {
        if (scanner.Failed()) {
            throw ExprErr(scanner.Failure());
        }
    }
};
