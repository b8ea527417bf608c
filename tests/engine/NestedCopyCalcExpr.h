#pragma once

#include "engine/CalcRules.h"
#include "engine/ExprErr.h"
#include "engine/TCalcExpr.h"

#include <string>

// The engine with brackets and prefixes read the plain way: every bracketed text is copied out
// and evaluated afresh by recursion, and every prefix operator recurses. Its ParseUnary replaces
// the engine's, and as a derived class it is called slot by slot, so checked against the engine
// it shows the engine's inline and planned bracket paths, its prefix chains and its shortcuts
// that take a literal with its operator. It reuses the engine's scanner, operations and
// arithmetic, so a fault in those it shares: IndependentEvaluator is the check for them.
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
            const std::string inner = ReadBracketed(scanner);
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
    // The text from behind a '(' just read up to its matching ')', copied as it stands; the
    // scanner goes on behind that ')'. Raises the missing bracket when there is none.
    static std::string ReadBracketed(Scanner& scanner) {
        static constexpr char kClose = ')';
        const char* const from = scanner.Position();
        const char* const close = scanner.MatchingClose(from, '(', kClose);
        if (close == nullptr) {
            throw ExprErr(Scanner::MissingBracket(kClose));
        }
        scanner.SkipTo(close + 1);
        return std::string(from, close);
    }

    // The engine's operations leave their errors in the scanner; this evaluator raises each
    // error where it is met.
    static void ThrowIfFailed(Scanner& scanner) {
        if (scanner.Failed()) {
            throw ExprErr(scanner.Failure());
        }
    }
};
