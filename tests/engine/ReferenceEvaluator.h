#pragma once

// The calculator's rules written out once more, as plainly as they can be, to check the engine
// against: its own tokenizer, its own arithmetic, plain recursion (one level of the machine
// stack per bracket and per prefix, so keep its inputs shallow), and an exception at the first
// error. It includes nothing of the engine, so a fault in the engine's code cannot hide here; it
// shares only the power, which both must round the same way.

#include "numeric/Power.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// T is std::int32_t or std::int64_t, the integer width.
template <typename T> class ReferenceEvaluator {
public:
    struct Result {
        bool ok = false;
        bool isReal = false;
        T integer = 0;
        double real = 0.0;
        std::string message; // when not ok
    };

    static Result Evaluate(std::string_view text) {
        Result result;
        try {
            const Number number = EvaluateText(text.substr(0, text.find('\0')));
            result.ok = true;
            result.isReal = number.isReal;
            result.integer = number.integer;
            result.real = number.real;
        } catch (const Failure& failure) {
            result.message = failure.message;
        }
        return result;
    }

private:
    using U = std::make_unsigned_t<T>;
    static constexpr int kBits = sizeof(T) * 8;

    struct Failure {
        std::string message;
    };
    struct Number {
        bool isReal = false;
        T integer = 0;
        double real = 0.0;
    };

    [[noreturn]] static void Fail(std::string message = "Expression Error") {
        throw Failure{std::move(message)};
    }

    static Number Integer(T value) { return Number{false, value, 0.0}; }
    static Number Real(double value) { return Number{true, 0, value}; }

    // ---- tokens

    enum : int { kEnd = 0, kInteger = 256, kReal, kXor, kShiftLeft, kShiftRight };

    struct Tokens {
        explicit Tokens(std::string_view expression) : text(expression) {}

        std::string_view text;
        std::size_t at = 0;
        int held = -1; // -1: no token read ahead
        Number literal;

        char Byte(std::size_t i) const { return i < text.size() ? text[i] : '\0'; }
        static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
        static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
        static int HexDigit(char c) {
            if (IsDigit(c)) {
                return c - '0';
            }
            if (c >= 'a' && c <= 'f') {
                return c - 'a' + 10;
            }
            if (c >= 'A' && c <= 'F') {
                return c - 'A' + 10;
            }
            return -1;
        }
        // Digit by digit, wrapping at the width: the literal modulo 2 to the width.
        static T Accumulate(std::string_view digits, unsigned base) {
            U value = 0;
            for (const char c : digits) {
                value = static_cast<U>(value * base + static_cast<unsigned>(HexDigit(c)));
            }
            return static_cast<T>(value);
        }

        int Peek() {
            if (held < 0) {
                held = Read();
            }
            return held;
        }
        void Advance() { held = -1; }

        int Read() {
            while (Byte(at) == ' ' || Byte(at) == '\t') {
                ++at;
            }
            if (at >= text.size()) {
                return kEnd;
            }
            const char c = text[at];
            if (IsDigit(c)) {
                return ReadNumber();
            }
            if (IsLetter(c) || c == '_') {
                const std::size_t start = at;
                while (IsLetter(Byte(at)) || IsDigit(Byte(at)) || Byte(at) == '_') {
                    ++at;
                }
                const std::string_view name = text.substr(start, at - start);
                if (name.size() == 3 && (name[0] == 'x' || name[0] == 'X') &&
                    (name[1] == 'o' || name[1] == 'O') && (name[2] == 'r' || name[2] == 'R')) {
                    return kXor;
                }
                Fail("Unknown Identifier: " + std::string(name));
            }
            ++at;
            if (c == '<' || c == '>') {
                if (Byte(at) != c) {
                    Fail();
                }
                ++at;
                return c == '<' ? kShiftLeft : kShiftRight;
            }
            return static_cast<unsigned char>(c);
        }

        int ReadNumber() {
            const std::size_t start = at;
            if (text[at] == '0' && (Byte(at + 1) == 'x' || Byte(at + 1) == 'X')) {
                at += 2;
                const std::size_t digits = at;
                while (HexDigit(Byte(at)) >= 0) {
                    ++at;
                }
                if (at == digits) {
                    Fail();
                }
                literal = Integer(Accumulate(text.substr(digits, at - digits), 16));
                return kInteger;
            }
            bool letter = false;
            while (HexDigit(Byte(at)) >= 0) {
                letter = letter || !IsDigit(text[at]);
                ++at;
            }
            const std::string_view run = text.substr(start, at - start);
            if (!letter && Byte(at) == '.') {
                ++at;
                if (!IsDigit(Byte(at))) {
                    Fail();
                }
                while (IsDigit(Byte(at))) {
                    ++at;
                }
                // strtod in the C locale reads exactly these digits, to the nearest double.
                const std::string spelled(text.substr(start, at - start));
                literal = Real(std::strtod(spelled.c_str(), nullptr));
                return kReal;
            }
            if (Byte(at) == 'h' || Byte(at) == 'H') {
                ++at;
                literal = Integer(Accumulate(run, 16));
                return kInteger;
            }
            if (letter) {
                Fail();
            }
            literal = Integer(Accumulate(run, 10));
            return kInteger;
        }

        // Behind a '(' just read: the text up to its matching ')', and the cursor behind that.
        std::string_view Bracketed() {
            int depth = 1;
            for (std::size_t i = at; i < text.size(); ++i) {
                if (text[i] == '(') {
                    ++depth;
                } else if (text[i] == ')' && --depth == 0) {
                    const std::string_view inner = text.substr(at, i - at);
                    at = i + 1;
                    return inner;
                }
            }
            Fail("缺少')'");
        }
    };

    // ---- grammar: expression = sum {low sum} end; sum = product {(+ - << >>) product};
    // product = unary {(* / %) unary}; unary = {+ - ~} (integer | real | "(" expression ")")

    static Number EvaluateText(std::string_view text) {
        Tokens tokens(text);
        Number value = Sum(tokens);
        for (;;) {
            const int op = tokens.Peek();
            if (op == kEnd) {
                return value;
            }
            if (op != '&' && op != '|' && op != '^' && op != kXor) {
                Fail();
            }
            tokens.Advance();
            const Number right = Sum(tokens);
            value = op == '^' ? Power(value, right) : Bitwise(op, value, right);
        }
    }

    static Number Sum(Tokens& tokens) {
        Number value = Product(tokens);
        for (;;) {
            const int op = tokens.Peek();
            if (op != '+' && op != '-' && op != kShiftLeft && op != kShiftRight) {
                return value;
            }
            tokens.Advance();
            const Number right = Product(tokens);
            value =
                op == '+' || op == '-' ? Arithmetic(op, value, right) : Bitwise(op, value, right);
        }
    }

    static Number Product(Tokens& tokens) {
        Number value = Unary(tokens);
        for (;;) {
            const int op = tokens.Peek();
            if (op != '*' && op != '/' && op != '%') {
                return value;
            }
            tokens.Advance();
            const Number right = Unary(tokens);
            tokens.Peek(); // an error in the token behind the operand comes before the arithmetic
            if (op != '*' && (right.isReal ? right.real == 0.0 : right.integer == 0)) {
                Fail(op == '/' ? "Divide By Zero Error" : "Modulo By Zero Error ");
            }
            value = op == '/' ? Divide(value, right) : Arithmetic(op, value, right);
        }
    }

    static Number Unary(Tokens& tokens) {
        const int token = tokens.Peek();
        tokens.Advance();
        switch (token) {
        case kInteger:
        case kReal:
            return tokens.literal;
        case '(':
            return EvaluateText(tokens.Bracketed());
        case '+':
            return Unary(tokens);
        case '-': {
            const Number operand = Unary(tokens);
            return operand.isReal ? Real(FlipSign(operand.real))
                                  : Integer(static_cast<T>(U{0} - static_cast<U>(operand.integer)));
        }
        case '~':
            return Integer(static_cast<T>(~static_cast<U>(ToInteger(Unary(tokens)))));
        default:
            Fail();
        }
    }

    // ---- arithmetic

    static double FlipSign(double x) {
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) ^ 0x8000000000000000u);
    }
    static double AsReal(const Number& n) {
        return n.isReal ? n.real : static_cast<double>(n.integer);
    }

    // Truncation toward zero; NaN, infinities and reals out of range give the most negative.
    static T ToInteger(const Number& n) {
        if (!n.isReal) {
            return n.integer;
        }
        const double t = std::trunc(n.real);
        const double limit = std::ldexp(1.0, kBits - 1);
        if (std::isnan(t) || t < -limit || t >= limit) {
            return std::numeric_limits<T>::min();
        }
        return static_cast<T>(t);
    }

    // A NaN operand comes back as it is (the left one first); a NaN made of numbers is the
    // quiet NaN with the sign bit set, whatever the processor makes.
    static double RealResult(double a, double b, double result) {
        if (std::isnan(a)) {
            return a;
        }
        if (std::isnan(b)) {
            return b;
        }
        return std::isnan(result) ? std::bit_cast<double>(std::uint64_t{0xFFF8000000000000})
                                  : result;
    }

    // + - * %: integers wrap (worked in the unsigned type), anything else is real.
    static Number Arithmetic(int op, const Number& a, const Number& b) {
        if (!a.isReal && !b.isReal) {
            const U x = static_cast<U>(a.integer);
            const U y = static_cast<U>(b.integer);
            switch (op) {
            case '+':
                return Integer(static_cast<T>(x + y));
            case '-':
                return Integer(static_cast<T>(x - y));
            case '*':
                return Integer(static_cast<T>(static_cast<std::uint64_t>(x) * y));
            default: // '%', truncating; the most negative % -1 is 0
                return Integer(b.integer == -1 ? T{0} : static_cast<T>(a.integer % b.integer));
            }
        }
        const double x = AsReal(a);
        const double y = AsReal(b);
        const double r = op == '+'   ? x + y
                         : op == '-' ? x - y
                         : op == '*' ? x * y
                                     : std::fmod(x, y);
        return Real(RealResult(x, y, r));
    }

    // Two integers give an integer when the one divides the other exactly.
    static Number Divide(const Number& a, const Number& b) {
        if (!a.isReal && !b.isReal) {
            if (b.integer == -1) {
                return Integer(static_cast<T>(U{0} - static_cast<U>(a.integer)));
            }
            if (a.integer % b.integer == 0) {
                return Integer(static_cast<T>(a.integer / b.integer));
            }
        }
        return Real(RealResult(AsReal(a), AsReal(b), AsReal(a) / AsReal(b)));
    }

    static Number Power(const Number& a, const Number& b) {
        if (a.isReal || b.isReal) {
            const double x = AsReal(a);
            const double y = AsReal(b);
            if (y == 0.0 || x == 1.0) {
                return Real(1.0); // as pow has it, even for a NaN
            }
            return Real(RealResult(x, y, numeric::Power(x, y)));
        }
        const T base = a.integer;
        const T exponent = b.integer;
        if (exponent <= 0) { // pow's value, truncated toward zero
            if (exponent == 0 || base == 1) {
                return Integer(1);
            }
            if (base == -1) {
                return Integer(exponent % 2 == 0 ? 1 : -1);
            }
            return Integer(base == 0 ? std::numeric_limits<T>::min() : T{0});
        }
        // The exact power modulo 2 to the width, by squaring.
        U result = 1;
        U square = static_cast<U>(base);
        for (U rest = static_cast<U>(exponent); rest != 0; rest /= 2) {
            if (rest % 2 == 1) {
                result = static_cast<U>(static_cast<std::uint64_t>(result) * square);
            }
            square = static_cast<U>(static_cast<std::uint64_t>(square) * square);
        }
        return Integer(static_cast<T>(result));
    }

    // & | xor << >>: reals become integers first.
    static Number Bitwise(int op, const Number& a, const Number& b) {
        const T x = ToInteger(a);
        const T y = ToInteger(b);
        const U ux = static_cast<U>(x);
        switch (op) {
        case '&':
            return Integer(static_cast<T>(ux & static_cast<U>(y)));
        case '|':
            return Integer(static_cast<T>(ux | static_cast<U>(y)));
        case kXor:
            return Integer(static_cast<T>(ux ^ static_cast<U>(y)));
        default:
            break;
        }
        // 32 bits: the count modulo 32. 64 bits: the count's low eight bits, 64 and more
        // shifting everything out.
        const unsigned count =
            static_cast<unsigned>(static_cast<U>(y) % (kBits == 32 ? 32u : 256u));
        if (op == kShiftLeft) {
            return Integer(count >= kBits ? T{0} : static_cast<T>(static_cast<U>(ux << count)));
        }
        if (count >= kBits) {
            return Integer(x < 0 ? T{-1} : T{0});
        }
        return Integer(static_cast<T>(x >> count));
    }
};
