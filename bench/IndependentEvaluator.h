#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A measuring stick for quorvel-eval, never called by the program: the calculator's grammar,
// 64-bit values, messages and result texts, written apart from the engine and sharing none of
// its code (its own scanner, arithmetic and formatting). It works in one pass over the tokens
// with an operand stack and an operator stack: no recursion, no exceptions, no virtual calls.
class IndependentEvaluator {
public:
    // Appends what quorvel-eval prints for one line, without the line end: the result, the
    // error message or, for an empty text, the prompt. True when the text evaluated.
    bool Evaluate(std::string_view text, std::string& out);

    struct Value {
        union {
            std::int64_t integer = 0;
            double number;
        };
        bool real = false;
    };

private:
    // Where the scan stands and what the last token carried.
    struct Token {
        int code = 0;
        Value literal;
        std::string_view name; // an unknown identifier
        const char* message = nullptr;
    };

    void Next(Token& token);
    void ReadNumber(Token& token);
    // Applies the pending binary operators of the innermost open pair that bind at least as
    // tightly as `level`; the message of a zero divisor, or null.
    const char* Reduce(int level);
    void ApplyPrefixes();
    void Fail(const char* message, std::string_view name, std::string& out) const;

    std::string m_text; // the text being read, with a NUL behind it
    const char* m_cursor = nullptr;
    const char* m_end = nullptr;
    const char* m_outermostOpen = nullptr; // the '(' of the outermost open pair
    std::size_t m_depth = 0;
    std::vector<Value> m_operands;
    std::vector<int> m_operators;
};
