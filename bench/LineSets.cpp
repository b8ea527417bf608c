// Writes the sets of expression lines that bench/batch-speed.sh times.
//
//   line_sets mixed   [count] [seed]  lines that bc reads exactly as quorvel-eval does
//   line_sets quorvel [count] [seed]  lines in the calculator's own notation
//   line_sets twins   [count] [seed]  failing mixed lines, each followed by a twin that succeeds
//   line_sets reals   [count] [seed]  mixed lines with a real in a quarter of the literals
//   line_sets short   [count] [seed]  lines of ten tokens: five literals and four operators
//   line_sets deep    [count] [seed]  lines that open a run of 65 to 300 brackets
//   line_sets powers  [count] [seed]  powers of reals: bases near one with large exponents,
//                                     a.bb^n, reals to real exponents, compound interest
//
// Every line of the first four sets is 40 to 60 bytes long and holds 3 to 8 pairs of brackets;
// in every set one line in ten fails.
//
// The mixed set keeps to what both programs read alike: integers and reals with one or two
// decimals, + - * / %, a minus sign only at the start of a bracket. bc (scale 0) cuts a quotient
// to an integer and a product of two reals to the decimals of one of them, so the lines divide
// only integers that divide exactly and never multiply two reals; the values stay far below the
// range where a double would lose a digit of the six that the calculator shows. Its failing
// lines divide by zero inside a bracket, which both report. A failing line's twin is the same
// text with the 0 of that division written as 1, so it has the same length and shape.
//
// Only lines are kept whose result bc writes as quorvel-eval does but for bc's ".5" (0.5) and
// "5" (5.0, a real whole quotient): bc keeps the decimals of its operands (1.25+1.75 is 3.00),
// which the calculator trims.
//
// The reals set has the shape of the mixed set with reals wherever bc reads them alike: any
// literal that may have decimals does with 80% odds and a few others are whole reals (12.0),
// so that a quarter of the literals are reals, against one in a hundred in the mixed set.
//
// The quorvel set has the shape of the mixed set with a third of its integers written in
// hexadecimal, in both forms; its failing lines miss a ')', name something unknown or divide
// by zero. Each of its lines is checked with the engine to fail or succeed as intended.

#include "engine/Calculation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kShortest = 40;
constexpr std::size_t kLongest = 60;
constexpr int kFewestPairs = 3;
constexpr int kMostPairs = 8;
constexpr std::int64_t kLargestHundredths = 1'000'000'000; // a value of 10^7
constexpr char kFailingDivisor = '#';                      // 0 in the line, 1 in its twin

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}
    // 0 to n - 1; the modulo keeps the sets the same with every standard library.
    int Below(int n) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    std::mt19937_64 m_engine;
};

// `total` pairs spread over `parts` places at random.
std::vector<int> Spread(Random& random, int total, int parts) {
    std::vector<int> shares(static_cast<std::size_t>(parts), 0);
    for (int i = 0; i < total; ++i) {
        ++shares[static_cast<std::size_t>(random.Below(parts))];
    }
    return shares;
}

std::string Decimal(Random& random) {
    const int digits = random.Below(10) < 3 ? 1 : random.Below(10) < 7 ? 2 : 3;
    std::string text(1, static_cast<char>('1' + random.Below(9)));
    for (int i = 1; i < digits; ++i) {
        text += static_cast<char>('0' + random.Below(10));
    }
    return text;
}

// A part of a mixed line with its exact value in hundredths, as bc computes it.
struct Piece {
    std::string text;
    std::int64_t hundredths = 0;
    bool real = false;
    int scale = 0; // the decimals bc keeps
};

// In the reals set, the share of the literals that may have decimals which do, and of the
// others that are whole reals (12.0).
constexpr int kRealPercent = 80;
constexpr int kWholeRealPercent = 15;

class MixedLine {
public:
    MixedLine(Random& random, bool failing, bool manyReals = false)
        : m_random(random), m_failing(failing), m_manyReals(manyReals) {}

    // bc's text of the value of the last line made.
    std::string BcText() const { return m_bcText; }

    // The line with the failing divisor still marked, or nothing when the try went astray.
    std::optional<std::string> Make() {
        const int pairs = kFewestPairs + m_random.Below(kMostPairs - kFewestPairs + 1);
        const Piece line = Expression(pairs, false, false, 0);
        if (!m_valid || m_failing != m_placed) {
            return std::nullopt;
        }
        m_bcText = BcText(line);
        return line.text;
    }

private:
    Piece Expression(int pairs, bool needInteger, bool bracketStart, int depth) {
        const int terms = 1 + m_random.Below(3);
        const std::vector<int> shares = Spread(m_random, pairs, terms);
        Piece sum = Term(shares[0], needInteger, depth);
        if (bracketStart && m_random.OneIn(5)) {
            sum.text.insert(0, "-");
            sum.hundredths = -sum.hundredths;
        }
        for (int i = 1; i < terms; ++i) {
            const Piece term = Term(shares[static_cast<std::size_t>(i)], needInteger, depth);
            const bool plus = m_random.OneIn(2);
            const char* const blank = m_random.OneIn(8) ? " " : "";
            sum.text += blank;
            sum.text += plus ? '+' : '-';
            sum.text += blank;
            sum.text += term.text;
            sum.hundredths += plus ? term.hundredths : -term.hundredths;
            sum.real = sum.real || term.real;
            sum.scale = std::max(sum.scale, term.scale);
            Check(sum.hundredths);
        }
        return sum;
    }

    // Factors joined by * / %: those that divide keep every factor an integer; otherwise one
    // factor at most is a real.
    Piece Term(int pairs, bool needInteger, int depth) {
        const int factors = 1 + m_random.Below(3);
        std::vector<char> operators;
        bool divides = false;
        for (int i = 1; i < factors; ++i) {
            // the reals set divides less, as only integers divide
            const int pick = m_random.Below(m_failing && depth > 0 ? 4 : m_manyReals ? 20 : 10);
            const char op = pick < 2 ? '/' : pick < 3 ? '%' : '*';
            operators.push_back(op);
            divides = divides || op != '*';
        }
        // The divisors are single literals or one pair around a difference, so the pairs go
        // to the factors that are multiplied.
        std::vector<int> shares(static_cast<std::size_t>(factors), 0);
        std::vector<std::size_t> takers{0};
        for (std::size_t i = 1; i < static_cast<std::size_t>(factors); ++i) {
            if (operators[i - 1] == '*') {
                takers.push_back(i);
            }
        }
        for (int i = 0; i < pairs; ++i) {
            ++shares[takers[static_cast<std::size_t>(
                m_random.Below(static_cast<int>(takers.size())))]];
        }
        int realFactor = needInteger || divides || m_random.OneIn(2) ? -1 : m_random.Below(factors);
        if (m_manyReals && !needInteger && !divides) {
            // the factor that holds the most brackets, so that the reals reach into them
            realFactor =
                static_cast<int>(std::max_element(shares.begin(), shares.end()) - shares.begin());
        }
        const auto integerOnly = [&](int i) { return realFactor != i; };

        Piece product = Factor(shares[0], integerOnly(0), depth);
        for (std::size_t i = 1; i < static_cast<std::size_t>(factors); ++i) {
            const char op = operators[i - 1];
            if (op == '*') {
                const Piece factor = Factor(shares[i], integerOnly(static_cast<int>(i)), depth);
                product.text += '*';
                product.text += factor.text;
                // one of the two is an integer, so the product is exact in hundredths
                product.hundredths = Multiply(product.hundredths, factor.hundredths);
                product.real = product.real || factor.real;
                product.scale = std::max(product.scale, factor.scale);
                continue;
            }
            product.text += op;
            const std::int64_t left = product.hundredths / 100;
            if (op == '/' && m_failing && !m_placed && depth > 0) {
                m_placed = true;
                product.text += kFailingDivisor; // the twin divides by 1
                continue;
            }
            std::int64_t divisor = 1 + m_random.Below(40);
            if (op == '/') {
                while (left % divisor != 0) {
                    --divisor;
                }
            }
            product.text += Divisor(divisor);
            product.hundredths = (op == '/' ? left / divisor : left % divisor) * 100;
            if (op == '/') {
                product.scale = 0; // bc divides to its scale, 0
            }
        }
        return product;
    }

    // A literal, or a pair around a difference that gives it.
    std::string Divisor(std::int64_t value) {
        if (m_random.OneIn(4)) {
            const std::int64_t minuend = value + 1 + m_random.Below(60);
            return "(" + std::to_string(minuend) + "-" + std::to_string(minuend - value) + ")";
        }
        return std::to_string(value);
    }

    Piece Factor(int pairs, bool needInteger, int depth) {
        if (pairs > 0) {
            Piece inner = Expression(pairs - 1, needInteger, true, depth + 1);
            inner.text = "(" + inner.text + ")";
            return inner;
        }
        Piece literal;
        literal.text = Decimal(m_random);
        literal.hundredths = std::strtoll(literal.text.c_str(), nullptr, 10) * 100;
        if (!needInteger &&
            (m_manyReals ? m_random.Below(100) < kRealPercent : m_random.OneIn(3))) {
            const int fraction = m_random.Below(100);
            const bool oneDecimal = fraction % 10 == 0 || m_random.OneIn(2);
            literal.text += '.';
            literal.text += oneDecimal
                                ? std::to_string(fraction / 10)
                                : std::string(fraction < 10 ? "0" : "") + std::to_string(fraction);
            literal.hundredths += oneDecimal ? fraction / 10 * 10 : fraction;
            literal.real = true;
            literal.scale = oneDecimal ? 1 : 2;
        } else if (m_manyReals && m_random.Below(100) < kWholeRealPercent) {
            // a whole real keeps every product and quotient exact in bc as an integer does
            literal.text += ".0";
            literal.real = true;
            literal.scale = 1;
        }
        return literal;
    }

    std::int64_t Multiply(std::int64_t a, std::int64_t b) {
        const __int128 product = static_cast<__int128>(a) * b / 100;
        if (product > kLargestHundredths || product < -kLargestHundredths) {
            m_valid = false;
            return 0;
        }
        return static_cast<std::int64_t>(product);
    }

    void Check(std::int64_t hundredths) {
        if (hundredths > kLargestHundredths || hundredths < -kLargestHundredths) {
            m_valid = false;
        }
    }

    // How bc writes the value: the decimals of its scale, no 0 before the point, and 0 for zero.
    static std::string BcText(const Piece& piece) {
        const std::int64_t magnitude = piece.hundredths < 0 ? -piece.hundredths : piece.hundredths;
        if (magnitude == 0) {
            return "0";
        }
        std::string text = piece.hundredths < 0 ? "-" : "";
        if (magnitude >= 100 || piece.scale == 0) {
            text += std::to_string(magnitude / 100);
        }
        if (piece.scale > 0) {
            const std::int64_t decimals = magnitude % 100;
            text += '.';
            text += static_cast<char>('0' + decimals / 10);
            if (piece.scale == 2) {
                text += static_cast<char>('0' + decimals % 10);
            }
        }
        return text;
    }

    Random& m_random;
    bool m_failing;
    bool m_manyReals;
    bool m_placed = false;
    bool m_valid = true;
    std::string m_bcText;
};

bool Fits(const std::string& line) {
    std::size_t pairs = 0;
    for (const char c : line) {
        pairs += c == '(' ? 1 : 0;
    }
    return line.size() >= kShortest && line.size() <= kLongest && pairs >= kFewestPairs &&
           pairs <= kMostPairs;
}

std::string WithDivisor(std::string line, char divisor) {
    line[line.find(kFailingDivisor)] = divisor;
    return line;
}

// bc's text as quorvel-eval writes the same value: 0 before a leading point, and ".0" behind a
// whole number where quorvel-eval's result is a real.
bool ReadsAlike(std::string bc, const std::string& quorvel) {
    if (bc.starts_with('.') || bc.starts_with("-.")) {
        bc.insert(bc.find('.'), "0");
    }
    return quorvel == bc || (bc.find('.') == std::string::npos && quorvel == bc + ".0");
}

// A mixed line, the failing divisor still marked in a failing one; one that succeeds gives the
// same text as bc's.
std::string MakeMixed(Random& random, bool failing, bool manyReals = false) {
    for (;;) {
        MixedLine maker(random, failing, manyReals);
        const std::optional<std::string> line = maker.Make();
        if (line && Fits(*line) &&
            (failing || ReadsAlike(maker.BcText(), Calculate(*line, false).text))) {
            return *line;
        }
    }
}

// Writes a third of the integer literals of a line in hexadecimal, in either form.
std::string WithHexLiterals(Random& random, const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t end = i;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
            ++end;
        }
        const bool partOfReal =
            (end < line.size() && line[end] == '.') || (i > 0 && line[i - 1] == '.');
        if (end == i || partOfReal || !random.OneIn(3)) {
            out.append(line, i, std::max(end, i + 1) - i);
            i = std::max(end, i + 1);
            continue;
        }
        char digits[24];
        const unsigned long value = std::strtoul(line.substr(i, end - i).c_str(), nullptr, 10);
        const bool upper = random.OneIn(2);
        std::snprintf(digits, sizeof digits, upper ? "%lX" : "%lx", value);
        if (random.OneIn(2)) {
            out += upper ? "0X" : "0x";
            out += digits;
        } else {
            // the suffix form must begin with a decimal digit
            out += digits[0] > '9' ? "0" : "";
            out += digits;
            out += upper ? 'H' : 'h';
        }
        i = end;
    }
    return out;
}

enum class Failure { None, MissingBracket, UnknownName, DivideByZero };

// Breaks a line that succeeds in one of the three ways, at a place chosen at random.
std::string Break(Random& random, std::string line, Failure failure) {
    std::vector<std::size_t> places;
    const auto collect = [&](auto wanted) {
        places.clear();
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (wanted(i)) {
                places.push_back(i);
            }
        }
        return !places.empty();
    };
    const auto any = [&] {
        return places[static_cast<std::size_t>(random.Below(static_cast<int>(places.size())))];
    };
    switch (failure) {
    case Failure::MissingBracket:
        if (collect([&](std::size_t i) { return line[i] == ')'; })) {
            line.erase(any(), 1);
        }
        break;
    case Failure::UnknownName: {
        static const char* const kNames[] = {"pi", "e", "ans", "x1", "sqrt", "abs", "val"};
        if (collect([&](std::size_t i) {
                return i > 0 && line[i - 1] == '(' && line[i] >= '1' && line[i] <= '9';
            })) {
            line.insert(any(), kNames[random.Below(7)] + std::string("+"));
        }
        break;
    }
    case Failure::DivideByZero:
        if (collect([&](std::size_t i) { return line[i] == ')'; })) {
            line.insert(any(), "/0");
        }
        break;
    case Failure::None:
        break;
    }
    return line;
}

bool FailsAs(const std::string& line, Failure failure) {
    const Calculation calculation = Calculate(line, false);
    switch (failure) {
    case Failure::None:
        return calculation.ok;
    case Failure::MissingBracket:
        return calculation.text == "缺少')'";
    case Failure::UnknownName:
        return calculation.text.starts_with("Unknown Identifier: ");
    case Failure::DivideByZero:
        return calculation.text == "Divide By Zero Error";
    }
    return false;
}

// The shape of the mixed set in the calculator's own notation.
std::string MakeQuorvel(Random& random, Failure failure) {
    for (;;) {
        const std::string line =
            Break(random, WithHexLiterals(random, MakeMixed(random, false)), failure);
        if (Fits(line) && FailsAs(line, failure)) {
            return line;
        }
    }
}

// A real with `whole` digits before the point and `decimals` after it, the first not 0.
std::string Digits(Random& random, int whole, int decimals) {
    std::string text = std::to_string(1 + random.Below(9));
    for (int i = 1; i < whole; ++i) {
        text += static_cast<char>('0' + random.Below(10));
    }
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) {
            text += static_cast<char>('0' + random.Below(10));
        }
    }
    return text;
}

// The lines where the digits of ^ depend on how well the power is rounded.
std::string MakePower(Random& random, long index) {
    switch (index % 4) {
    case 0: // near one, large whole exponents: 1.0001^100000
        return "1." + std::string(static_cast<std::size_t>(1 + random.Below(4)), '0') +
               Digits(random, 1 + random.Below(3), 0) + "^" +
               Digits(random, 3 + random.Below(3), 0);
    case 1: // a.bb^n, n from -300 to 300
        return Digits(random, 1 + random.Below(2), 2) + "^" + (random.OneIn(3) ? "-" : "") +
               Digits(random, 1 + random.Below(3), 0);
    case 2: // a real to a real: 12.5^1.75, 0.37^-2.5
        return (random.OneIn(2) ? "0." + Digits(random, 2, 0)
                                : Digits(random, 1 + random.Below(3), 2)) +
               "^" + (random.OneIn(3) ? "-" : "") + Digits(random, 1 + random.Below(2), 3);
    default: // compound interest: (1+0.05)^12*1000
        return "(1+0.0" + Digits(random, 1 + random.Below(3), 0) + ")^" +
               Digits(random, 1 + random.Below(3), 0) + "*" +
               Digits(random, 3 + random.Below(4), 2);
    }
}

// A literal of the short and deep sets: an integer of one to three digits, a real in one of four.
std::string ShortLiteral(Random& random) {
    std::string text = Decimal(random);
    if (random.OneIn(4)) {
        text += '.' + std::to_string(random.Below(100));
    }
    return text;
}

// Ten tokens: five literals and the four operators between them; a failing line divides by 0.
std::string MakeShort(Random& random, bool failing) {
    static constexpr char kOperators[] = {'+', '-', '*', '/', '%'};
    std::string line = ShortLiteral(random);
    const int failingAt = failing ? random.Below(4) : -1;
    for (int i = 0; i < 4; ++i) {
        const char op = kOperators[random.Below(5)];
        line += i == failingAt ? '/' : op;
        line += i == failingAt ? std::string("0") : ShortLiteral(random);
    }
    return line;
}

// A run of 65 to 300 '(' (deeper than the engine evaluates where it meets them), each pair
// closed behind an operator and a literal; a failing line divides by 0 in the innermost pair.
std::string MakeDeep(Random& random, bool failing) {
    static constexpr char kOperators[] = {'+', '-', '*', '+', '-'};
    const int depth = 65 + random.Below(236);
    std::string line(static_cast<std::size_t>(depth), '(');
    line += ShortLiteral(random);
    for (int level = 0; level < depth; ++level) {
        line += level == 0 && failing ? '/' : kOperators[random.Below(5)];
        line += level == 0 && failing ? std::string("0") : ShortLiteral(random);
        line += ')';
    }
    return line;
}

int Usage() {
    std::fputs("usage: line_sets mixed|quorvel|twins|reals|short|deep|powers [count] [seed]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        return Usage();
    }
    const std::string_view set = argv[1];
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100000;
    Random random(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20240611);
    std::string out;
    for (long i = 0; i < count; ++i) {
        const bool failing = i % 10 == 9;
        if (set == "mixed") {
            const std::string line = MakeMixed(random, failing);
            out += failing ? WithDivisor(line, '0') : line;
        } else if (set == "reals") {
            const std::string line = MakeMixed(random, failing, true);
            out += failing ? WithDivisor(line, '0') : line;
        } else if (set == "twins") {
            const std::string line = MakeMixed(random, true);
            out += WithDivisor(line, '0') + "\n" + WithDivisor(line, '1');
        } else if (set == "short") {
            out += MakeShort(random, failing);
        } else if (set == "deep") {
            out += MakeDeep(random, failing);
        } else if (set == "quorvel") {
            const Failure failure = !failing ? Failure::None : static_cast<Failure>(1 + i / 10 % 3);
            out += MakeQuorvel(random, failure);
        } else if (set == "powers") {
            out += MakePower(random, i);
        } else {
            return Usage();
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
