#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The calculator's rules written out a second time, apart from the engine, to check it and to
// time it against: the grammar, both integer widths (T is std::int32_t or std::int64_t), the
// arithmetic, the messages and the result texts, sharing none of the engine's code. The engine's
// tests, its fuzz target and the benchmarks all measure against this one.
//
// It reads a text once, left to right, with one explicit stack of what is still pending (a
// binary operator with its left operand, a prefix operator, a run of open brackets), so any
// depth of nesting costs heap memory only, never the machine stack; one object evaluates any
// number of texts and keeps its stack's room from one to the next.
// A value of the evaluation: an integer of the width or a real.
template <typename T> struct IndependentValue {
    union {
        T integer = 0;
        double number;
    };
    bool real = false;
};

template <typename T> class IndependentEvaluator {
public:
    struct Outcome {
        enum class Kind { Integer, Real, Failure } kind = Kind::Failure;
        T integer = 0;
        double real = 0.0;
        std::string text; // the result text or the message
    };

    // The evaluator's outcome for a text, which ends at its first NUL; an empty one fails as a
    // syntax error, like any text without an operand.
    Outcome Evaluate(std::string_view text);

    // What quorvel-eval prints for a text, without the line end, appended to `out`: as above,
    // but the prompt for an empty text. True when the text evaluated.
    bool Append(std::string_view text, std::string& out);

    // The same for the text up to its NUL, written at `out`, which has room for RoomFor(the
    // text's length) bytes. Returns the end of what was written. This is the batch's way: no
    // copy of the line, the output straight into its buffer.
    char* Write(const char* text, char* out, bool& evaluated);
    static constexpr std::size_t RoomFor(std::size_t length) { return length + kLongestFixedText; }

    using Value = IndependentValue<T>;

private:
    // A message and a real's text are at most this long; an unknown name adds its own length.
    static constexpr std::size_t kLongestFixedText = 400;

    enum class Failure { None, Syntax, UnknownName, MissingBracket, DivideByZero, ModuloByZero };
    struct Result {
        Failure failure = Failure::None;
        std::string_view name; // the unknown identifier
        Value value;
    };
    // What is pending on the stack: a binary operator with its left operand, a prefix operator,
    // a run of '(' side by side, or, at the bottom, the whole text.
    struct Pending {
        Value left;
        std::int16_t op;
        std::uint8_t level;  // how tightly a binary operator binds: 1 to 3; 0 for the others
        std::uint32_t opens; // how many '(' of a run
    };

    Result Run(const char* text);
    static char* WriteResult(const Result& result, char* out);
    Result Fail(Failure failure, std::string_view name, const char* outermostOpen) const;
    // The stack is m_pending's room, its top entry at `top`; Push makes more room when it is
    // full.
    void Push(Pending*& top, int op, int level, const Value& left);
    // Applies the binary operators on top of the stack that bind at least as tightly as
    // `level` to `value`; the failure of a zero divisor, if any.
    static Failure Reduce(int level, Pending*& top, Value& value);
    static void ApplyPrefixes(Pending*& top, Value& value);

    std::vector<Pending> m_pending = std::vector<Pending>(64);
};

extern template class IndependentEvaluator<std::int32_t>;
extern template class IndependentEvaluator<std::int64_t>;
