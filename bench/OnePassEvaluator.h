#pragma once

#include "engine/CalcValue.h"
#include "engine/ExprScanner.h"
#include "engine/ValueArithmetic.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A measuring stick for the engine, never called by the program: the same grammar, values and
// messages, worked out in one pass over the tokens with an operand stack and an operator
// stack, without recursion and without exceptions. It reads tokens with the engine's scanner,
// so what it measures is the cost of the evaluator around them.
template <typename T> class OnePassEvaluator {
public:
    // True with the value, or false with the message the calculator shows.
    bool Evaluate(std::string_view text, CalcValue<T>& value, std::string& message) {
        text = text.substr(0, text.find('\0'));
        ExprScanner<T> scanner(text.data(), text.data() + text.size());
        m_operands.clear();
        m_operators.clear();
        m_nDepth = 0;
        if (!Run(scanner)) {
            // A failure inside a pair whose outermost '(' lacks its ')' is the missing bracket.
            const bool unclosed =
                m_nDepth > 0 && scanner.MatchingClose(m_pOutermostOpen + 1, '(', ')') == nullptr;
            static constexpr char kClose = ')';
            message = ExprFailureMessage(unclosed ? ExprScanner<T>::MissingBracket(kClose)
                                                  : scanner.Failure());
            return false;
        }
        value = m_operands.back();
        return true;
    }

private:
    using Value = CalcValue<T>;
    static constexpr int kPrefix = 1 << 16; // marks a prefix operator on the operator stack

    static int Level(int token) {
        switch (token) {
        case '&':
        case '|':
        case '^':
        case TOKEN_XOR:
            return 1;
        case '+':
        case '-':
        case TOKEN_SHL:
        case TOKEN_SHR:
            return 2;
        case '*':
        case '/':
        case '%':
            return 3;
        default:
            return 0; // no binary operator: '(' and the prefixes
        }
    }

    bool Run(ExprScanner<T>& scanner) {
        for (;;) {
            // an operand, after its prefixes and opening brackets
            int token = scanner.Peek();
            while (token == '+' || token == '-' || token == '~' || token == '(') {
                scanner.Advance();
                if (token == '(') {
                    if (m_nDepth++ == 0) {
                        m_pOutermostOpen = scanner.Position() - 1;
                    }
                    m_operators.push_back('(');
                } else {
                    m_operators.push_back(kPrefix | token);
                }
                token = scanner.Peek();
            }
            Value operand;
            if (token == TOKEN_INTEGER) {
                operand.SetInteger(scanner.IntegerLiteral());
            } else if (token == TOKEN_REAL) {
                operand.SetReal(scanner.RealLiteral());
            } else {
                scanner.Fail();
                return false;
            }
            scanner.Advance();
            m_operands.push_back(operand);
            // what follows a complete operand: closing brackets, then an operator or the end
            for (;;) {
                ApplyPrefixes();
                token = scanner.Peek();
                if (scanner.Failed()) {
                    return false;
                }
                const int level = Level(token);
                if (level > 0) {
                    if (!Reduce(scanner, level)) {
                        return false;
                    }
                    scanner.Advance();
                    m_operators.push_back(token);
                    break;
                }
                if (!Reduce(scanner, 1)) {
                    return false;
                }
                if (token == ')' && m_nDepth > 0) {
                    m_operators.pop_back(); // its '('
                    --m_nDepth;
                    scanner.Advance();
                    continue;
                }
                if (token == TOKEN_END && m_nDepth == 0) {
                    return true;
                }
                scanner.Fail();
                return false;
            }
        }
    }

    // The prefixes right before the operand on top, innermost first.
    void ApplyPrefixes() {
        Value& value = m_operands.back();
        while (!m_operators.empty() && (m_operators.back() & kPrefix) != 0) {
            const int op = m_operators.back() & ~kPrefix;
            m_operators.pop_back();
            if (op == '-') {
                if (value.IsReal()) {
                    value.dValue = calc::FlipSign(value.dValue);
                } else {
                    value.nValue = calc::Negate(value.nValue);
                }
            } else if (op == '~') {
                value.SetInteger(calc::Complement(value_arithmetic::AsInteger(value)));
            }
        }
    }

    // Applies the pending operators of this bracket's text that bind at least as tightly.
    bool Reduce(ExprScanner<T>& scanner, int level) {
        namespace arithmetic = value_arithmetic;
        while (!m_operators.empty() && Level(m_operators.back()) >= level) {
            const int op = m_operators.back();
            m_operators.pop_back();
            const Value right = m_operands.back();
            m_operands.pop_back();
            Value& left = m_operands.back();
            switch (op) {
            case '&': arithmetic::And(left, right); break;
            case '|': arithmetic::Or(left, right); break;
            case '^': arithmetic::Power(left, right); break;
            case TOKEN_XOR: arithmetic::Xor(left, right); break;
            case '+': arithmetic::Add(left, right); break;
            case '-': arithmetic::Subtract(left, right); break;
            case TOKEN_SHL: arithmetic::ShiftLeft(left, right); break;
            case TOKEN_SHR: arithmetic::ShiftRight(left, right); break;
            case '*': arithmetic::Multiply(left, right); break;
            case '/':
            case '%':
                if (arithmetic::IsZero(right)) {
                    scanner.Fail(op == '/' ? "Divide By Zero Error" : "Modulo By Zero Error ");
                    return false;
                }
                op == '/' ? arithmetic::Divide(left, right) : arithmetic::Modulo(left, right);
                break;
            }
        }
        return true;
    }

    std::size_t m_nDepth = 0;               // pairs open around the cursor
    const char* m_pOutermostOpen = nullptr; // the '(' of the outermost of them
    std::vector<Value> m_operands;
    std::vector<int> m_operators; // binary operators, '(' and prefixes marked with kPrefix
};
