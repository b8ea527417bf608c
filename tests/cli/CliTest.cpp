/*
 * Runs the command-line evaluator with arguments, standard input, environment, core count or
 * memory limit of each test's choosing, and compares the bytes it prints and its exit status with
 * exact expectations. Most checks are table rows: a row struct feeds a parameterized fixture, its
 * stream operator names the row in failure output, and a lambda turns the same name into the test
 * name. The expected statuses follow one scheme: 0 when every expression evaluates, 1 when at
 * least one fails or is empty, 2 for wrong usage. Larger tests build input and expected output
 * side by side in one loop, so a lost, doubled or reordered line shows as a difference. The last
 * test starts the program itself over two pipes, because it must see an answer while the input is
 * still open.
 */
#include "tests/cli/EvalRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/RepeatText.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using ::testing::HasSubstr;

// What an empty expression gives in place of a result. It must stay defined above the tables that
// use it, since kCliCases reads it while static objects are initialized in the order of their
// definition.
const std::string kPrompt = "Please enter an expression, such as: 3.14*(1+3)";

struct CliCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int exitCode;
    std::string out;
};

// GoogleTest finds this operator through the row's namespace and prints the name; without it a
// failure would dump the raw bytes of the struct.
std::ostream& operator<<(std::ostream& stream, const CliCase& row) {
    return stream << row.name;
}

class EvalCliTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(EvalCliTest, PrintsOneLinePerExpression) {
    const CliCase& row = GetParam();
    const EvalRun run = RunEval(row.arguments, row.input);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.exitCode, row.exitCode);
    // Messages about failing expressions belong to standard output, in their place among the
    // results, so standard error stays empty even in rows that expect status 1.
    EXPECT_EQ(run.err, "");
}

// Rows with a NUL pass an explicit length to std::string, as the constructor from a plain literal
// would stop at the NUL: "2+3\0+junk\n4\n" is 12 bytes and gives 5, then 4. The literal "\0"
// stands apart from "5\n" because "\05" would be read as a single octal escape. In the Character
// rows each byte of the value gives one character, with a dot for an unprintable one: 65 gives
// 'A', 10 gives '.', -1 in 32 bits gives four dots, and 0 gives nothing.
const CliCase kCliCases[] = {
    {"ArgumentsInOrder", {"3.14*(1+3)", "7/2", "0x1F"}, "", 0, "12.56\n3.5\n31\n"},
    {"DefaultWidthIs64", {"2147483647+1"}, "", 0, "2147483648\n"},
    {"Width32", {"--bits", "32", "2147483647+1"}, "", 0, "-2147483648\n"},
    {"Width32WithEquals", {"--bits=32", "2147483647+1"}, "", 0, "-2147483648\n"},
    {"Width64Named", {"2147483647+1", "--bits", "64"}, "", 0, "2147483648\n"},
    {"FailureGivesItsMessageAndStatusOne",
     {"1", "1/0", "2"},
     "",
     1,
     "1\nDivide By Zero Error\n2\n"},
    {"EmptyArgumentGivesThePrompt", {""}, "", 1, kPrompt + "\n"},
    {"ArgumentThatLooksLikeAnOption", {"--", "--5"}, "", 0, "5\n"},
    {"SingleDashIsAnExpression", {"-5"}, "", 0, "-5\n"},
    {"ChineseMessage", {"(1"}, "", 1, "缺少')'\n"},
    {"ModuloMessageKeepsItsBlank", {"1%0"}, "", 1, "Modulo By Zero Error \n"},
    {"FormatsFollowAResult",
     {"--formats", "10"},
     "",
     0,
     "10\nDecimal\t: 10\nHex\t: 0xA\nOctal\t: 12\nBinary\t: 1010\nCharacter\t: '.'\n"},
    {"FormatsIn32Bits",
     {"--bits", "32", "--formats", "-1"},
     "",
     0,
     "-1\nDecimal\t: -1\nHex\t: 0xFFFFFFFF\nOctal\t: 37777777777\n"
     "Binary\t: 11111111 11111111 11111111 11111111\nCharacter\t: '....'\n"},
    {"FormatsOfAReal",
     {"--formats", "65.9"},
     "",
     0,
     "65.9\nDecimal\t: 65\nHex\t: 0x41\nOctal\t: 101\nBinary\t: 1000001\nCharacter\t: 'A'\n"},
    {"NoFormatsAfterAFailure",
     {"--formats", "q", ""},
     "",
     1,
     "Unknown Identifier: q\n" + kPrompt + "\n"},
    {"NaNToThePowerZeroIsOneInEveryFormat",
     {"--formats", "((10.0^400)-(10.0^400))^0"},
     "",
     0,
     "1.0\nDecimal\t: 1\nHex\t: 0x1\nOctal\t: 1\nBinary\t: 1\nCharacter\t: '.'\n"},
    {"StdinLines", {}, "1+1\n2*3\n", 0, "2\n6\n"},
    {"StdinEmptyLineGivesThePrompt", {}, "1\n\n2\n", 1, "1\n" + kPrompt + "\n2\n"},
    {"StdinLastLineWithoutLineFeed", {}, "1\n7*6", 0, "1\n42\n"},
    {"StdinNothing", {}, "", 0, ""},
    {"StdinCarriageReturnLineFeed", {}, "1+1\r\n2\r\n", 0, "2\n2\n"},
    {"StdinCarriageReturnAtTheEnd", {}, "5*5\r", 0, "25\n"},
    {"StdinCarriageReturnInsideIsAToken", {}, "1\r+1\n", 1, "Expression Error\n"},
    {"StdinBlankLine", {}, " \t\n", 1, "Expression Error\n"},
    {"StdinWidth32", {"--bits", "32"}, "0xFFFFFFFF\n", 0, "-1\n"},
    {"StdinFormats",
     {"--formats"},
     "0\n1/0\n",
     1,
     "0\nDecimal\t: 0\nHex\t: 0x0\nOctal\t: 0\nBinary\t: \nCharacter\t: ''\n"
     "Divide By Zero Error\n"},
    {"NulEndsTheExpressionNotTheLine", {}, std::string("2+3\0+junk\n4\n", 12), 0, "5\n4\n"},
    {"NulFirstIsAnEmptyExpression",
     {},
     std::string("\0"
                 "5\n",
                 3),
     1,
     kPrompt + "\n"},
    {"InvalidUtf8", {}, "\xFF\xFE\n\xC3(\n1\n", 1, "Expression Error\nExpression Error\n1\n"},
    {"HighBytesInsideBrackets", {}, "(\xE4\xB8\xAD)\n", 1, "Expression Error\n"},
};

// The row name becomes part of the test name, so it must be unique within its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, EvalCliTest, ::testing::ValuesIn(kCliCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
};

std::ostream& operator<<(std::ostream& stream, const UsageCase& row) {
    return stream << row.name;
}

class EvalUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(EvalUsageTest, ExitsWithTwoAndUsageOnStandardError) {
    // The input holds a valid expression, so a tool that passed over the bad option and went on to
    // read its input would print 1 and fail the check for empty output.
    const EvalRun run = RunEval(GetParam().arguments, "1\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("Usage: quorvel-eval [--bits 32|64] [--formats]"));
}

// Status 2 sets wrong usage apart from status 1, which a failing expression gives. The widths
// cover a value outside the choice, a missing one and an empty one.
const UsageCase kUsageCases[] = {
    {"UnknownOption", {"--frobnicate", "1"}},
    {"WidthOutOfChoice", {"--bits", "16", "1"}},
    {"WidthMissing", {"--bits"}},
    {"WidthEmptyAfterEquals", {"--bits=", "1"}},
};

INSTANTIATE_TEST_SUITE_P(Cli, EvalUsageTest, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Scripts compare quorvel-eval's bytes, so whatever language the environment asks for it gives
// its own words, numbers and separators; the windows alone are translated.
struct LanguageCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment; // unset when the value is null
};

std::ostream& operator<<(std::ostream& stream, const LanguageCase& row) {
    return stream << row.name;
}

#if defined(_WIN32)
void SetVariable(const char* name, const char* value) {
    _putenv_s(name, value);
}
void UnsetVariable(const char* name) {
    // On Windows an empty value removes the variable, so this is a true unset and not a variable
    // set to nothing.
    _putenv_s(name, "");
}
#else
void SetVariable(const char* name, const char* value) {
    // The last argument, 1, overwrites a value that is already there; with 0 the old one would
    // stay.
    setenv(name, value, 1);
}
void UnsetVariable(const char* name) {
    unsetenv(name);
}
#endif

// Changes the language variables of the test process itself, so each test has to put them back or
// later tests would run under its language.
class EvalLanguageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        // Everything is cleared before the row applies its own values, or a setting from the
        // developer's shell could win: LC_ALL, for one, overrides both LC_MESSAGES and LANG. A row
        // may name only these four variables, because no others are kept and restored.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The old value has to be kept before the variable is unset, as afterwards there is
            // nothing left to read.
            Keep(name);
            UnsetVariable(name);
        }
        for (const auto& [name, value] : GetParam().environment) {
            SetVariable(name, value);
        }
    }
    // Runs after a failed test too. A variable that did not exist before is unset again and not
    // left behind as an empty one.
    void TearDown() override {
        for (const auto& [name, value] : m_kept) {
            if (value.has_value()) {
                SetVariable(name.c_str(), value->c_str());
            } else {
                UnsetVariable(name.c_str());
            }
        }
    }

private:
    // Copies the value into a string, because the pointer from getenv may no longer be valid once
    // the environment changes. A missing variable is kept as nullopt, which differs from one that
    // is set but empty.
    void Keep(const char* name) {
        const char* value = std::getenv(name);
        m_kept.emplace_back(name,
                            value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_kept;
};

TEST_P(EvalLanguageTest, GivesTheSameBytesAsWithoutALanguage) {
    // The expressions cover different kinds of message, and 1234567 covers the number formats: its
    // Decimal line groups digits with commas, where German custom would use dots. The failures
    // before it make the status 1, yet it is still evaluated.
    const EvalRun run = RunEval({"--formats", "(1", "1/0", "2*nameless", "", "1+", "1234567"});
    EXPECT_EQ(run.exitCode, 1);
    // The leading escapes are the UTF-8 bytes of the message the ChineseMessage row expects; it
    // stays Chinese under a German or Russian setting as well.
    EXPECT_EQ(run.out, "\xE7\xBC\xBA\xE5\xB0\x91')'\n"
                       "Divide By Zero Error\n"
                       "Unknown Identifier: nameless\n" +
                           kPrompt +
                           "\n"
                           "Expression Error\n"
                           "1234567\n"
                           "Decimal\t: 1,234,567\n"
                           "Hex\t: 0x12D687\n"
                           "Octal\t: 4553207\n"
                           "Binary\t: 10010 11010110 10000111\n"
                           "Character\t: '...'\n");
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, EvalLanguageTest,
    ::testing::Values(
        LanguageCase{"Unset", {}}, LanguageCase{"C", {{"LANG", "C"}}},
        LanguageCase{"Posix", {{"LANG", "POSIX"}}},
        LanguageCase{"German", {{"LANG", "de_DE.UTF-8"}}},
        LanguageCase{"SimplifiedChinese", {{"LANG", "zh_CN.UTF-8"}}},
        LanguageCase{"JapaneseMessages", {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}},
        LanguageCase{"RussianForEverything", {{"LC_ALL", "ru_RU.UTF-8"}}},
        LanguageCase{"FrenchThenGerman", {{"LANGUAGE", "fr:de"}, {"LANG", "fr_FR.UTF-8"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EvalCliInfo, HelpGoesToStandardOutput) {
    const EvalRun run = RunEval({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("Usage: quorvel-eval [--bits 32|64] [--formats] [EXPRESSION"));
    EXPECT_EQ(run.err, "");
}

TEST(EvalCliInfo, VersionIsTheProductVersion) {
    const EvalRun run = RunEval({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "quorvel-eval 2.2.2.4\n");
}

TEST(EvalCliLarge, LineOfEightMegabytes) {
    // Each "1+" is two bytes, so 4194304 of them make 8 MiB, and the closing 1 brings the sum to
    // 4194305. The short line after it shows that reading goes on correctly past the long one.
    const std::size_t ones = 4 * 1024 * 1024;
    const EvalRun run = RunEval({}, Repeat("1+", ones) + "1\n2\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::to_string(ones + 1) + "\n2\n");
}

TEST(EvalCliLarge, MillionLevelsOfBrackets) {
    const std::size_t depth = 1000000;
    const std::string nested = Repeat("(", depth) + "6*7" + Repeat(")", depth);
    // The number of minus signs is odd, 1000001, so the result is -3; one sign lost or doubled
    // would give 3. Nesting this deep would exhaust the stack of an evaluator that used a call for
    // each level.
    const EvalRun run = RunEval({}, nested + "\n" + Repeat("-", depth + 1) + "3\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "42\n-3\n");
}

TEST(EvalCliLarge, HugeIdentifierIsReportedWhole) {
    const std::string name = Repeat("x", 1000000);
    const EvalRun run = RunEval({}, "1+" + name + "\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Unknown Identifier: " + name + "\n");
}

TEST(EvalCliLarge, ManyLinesAcrossReadBlocks) {
    // Lines of varied lengths, so that many of them straddle the reader's blocks.
    std::string input;
    std::string expected;
    for (int i = 0; i < 200000; ++i) {
        // Gives 0 to 22 leading blanks in a scattered order: 0, 7, 14, 21, 5 for the first five
        // lines. The product reaches 1583792081 and still fits an int; beyond about 271000 lines
        // it would overflow.
        const int padding = (i * 7919) % 23;
        input += std::string(static_cast<std::size_t>(padding), ' ') + std::to_string(i) + "+1" +
                 (i % 3 == 0 ? "\r\n" : "\n");
        expected += std::to_string(i + 1) + "\n";
    }
    const EvalRun run = RunEval({}, input);
    EXPECT_EQ(run.exitCode, 0);
    // Compared as a bool so that a failure reports two sizes; EXPECT_EQ would try to print both
    // texts of more than a megabyte.
    EXPECT_TRUE(run.out == expected)
        << "output differs (" << run.out.size() << " bytes, " << expected.size() << " expected)";
}

TEST(EvalCliLarge, OneFailureInALargeBatchKeepsItsPlaceAndStatus) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 100000; ++i) {
        // Every other line gives twice its number, so a message that moved by even one line would
        // change the comparison.
        const bool failing = i == 77777;
        input += failing ? "1/0\n" : std::to_string(i) + "*2\n";
        expected += failing ? "Divide By Zero Error\n" : std::to_string(i * 2) + "\n";
    }
    const EvalRun run = RunEval({"--bits", "32"}, input);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out == expected) << "output differs";
}

// A batch of many lines is spread over as many workers as the process has cores: with one
// core, two, or all of them, every line's output keeps its place and one failing or empty
// line anywhere makes the status 1.
struct BatchCase {
    const char* name;
    // Counted from 0, so the last line is kBatchLines - 1. A line that also stands in the empty
    // list counts as failing, because the test looks here first.
    std::vector<std::size_t> failing; // line numbers that divide by zero
    std::vector<std::size_t> empty;   // line numbers left empty
    bool lastLineFeed;
    int exitCode;
};

std::ostream& operator<<(std::ostream& stream, const BatchCase& row) {
    return stream << row.name;
}

// The cores to run on: 1, 2 or 0 for all.
class EvalBatchTest : public ::testing::TestWithParam<std::tuple<BatchCase, unsigned>> {};

constexpr std::size_t kBatchLines = 150000; // more than several read blocks hold

TEST_P(EvalBatchTest, KeepsTheOrderOfTheInputAndTheStatusOfEveryLine) {
    const auto& [row, cores] = GetParam();
    std::string input;
    std::string expected;
    for (std::size_t i = 0; i < kBatchLines; ++i) {
        const auto has = [i](const std::vector<std::size_t>& lines) {
            return std::find(lines.begin(), lines.end(), i) != lines.end();
        };
        if (has(row.failing)) {
            input += "(" + std::to_string(i) + "/0)";
            expected += "Divide By Zero Error\n";
        } else if (has(row.empty)) {
            // Nothing is added to the input here; the line consists of its line ending alone.
            expected += kPrompt + "\n";
        } else {
            // lines of varied lengths and results, some of them ending in CR LF
            input += std::to_string(i) + "*(2+" + std::string(i % 5, ' ') + "1)";
            expected += std::to_string(i * 3) + "\n";
        }
        // The empty line of kBatchCases, 77777, is a multiple of 7 and so ends in CR LF: a
        // carriage return alone must still count as an empty line.
        input += i % 7 == 0 ? "\r\n" : "\n";
    }
    if (!row.lastLineFeed) {
        // One character is the whole line ending here, since 149999 % 7 is 3 and the last line
        // ends in a bare line feed. With another kBatchLines a carriage return could stay behind.
        input.pop_back();
    }
    const EvalRun run = RunEvalOnCores({}, input, cores);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == expected)
        << "output differs (" << run.out.size() << " bytes, " << expected.size() << " expected)";
}

// LastLineFails also leaves out the final line feed, so the failing line is the unfinished one.
// FailuresScattered has two neighbours, 40000 and 40001, besides failures far apart.
const BatchCase kBatchCases[] = {
    {"EveryLineEvaluates", {}, {}, true, 0},
    {"LastLineWithoutLineFeed", {}, {}, false, 0},
    {"FirstLineFails", {0}, {}, true, 1},
    {"LastLineFails", {kBatchLines - 1}, {}, false, 1},
    {"FailuresScattered", {3, 40000, 40001, 99999, 123456}, {}, true, 1},
    {"EmptyLineInTheMiddle", {}, {77777}, true, 1},
};

// Every row runs with each core count, which gives names such as FirstLineFailsOn2Cores; the count
// has to be in the name to keep the names unique.
INSTANTIATE_TEST_SUITE_P(Cli, EvalBatchTest,
                         ::testing::Combine(::testing::ValuesIn(kBatchCases),
                                            ::testing::Values(1u, 2u, 0u)),
                         [](const auto& info) {
                             const unsigned cores = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) +
                                    (cores == 0 ? "OnAllCores"
                                                : "On" + std::to_string(cores) + "Cores");
                         });

// Sanitizers reserve far more address space than any limit that would make the tool run out.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// __has_feature is asked in an #if of its own, because a compiler that lacks it could not parse
// the call even behind a defined() test in the same condition.
#define QUORVEL_ADDRESS_SANITIZER 1
#endif
#endif

#if !defined(_WIN32) // needs POSIX: RLIMIT_AS
TEST(EvalCliLarge, ExpressionLargerThanMemoryGivesALineOfItsOwn) {
#ifdef QUORVEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "address space limits do not work under AddressSanitizer";
#endif
    // Sums nested 20 million deep: a plain run of brackets would be held in a few bytes, but
    // every "(1+" keeps an entry of its own.
    const std::size_t depth = 20 * 1000 * 1000;
    // The line is 80000001 bytes long, well below the limit of 400 MiB (400ull << 20), so it is
    // the cost of each open level that uses up the memory. The short lines around it must still
    // get their answers.
    const std::string nested = Repeat("(1+", depth) + "1" + Repeat(")", depth);
    const EvalRun run = RunEvalWithMemoryLimit({}, "1+1\n" + nested + "\n2*3\n", 400ull << 20);
    EXPECT_EQ(run.out, "2\nNot Enough Memory\n6\n");
    EXPECT_EQ(run.exitCode, 1);
}
#endif

#if !defined(_WIN32) // needs POSIX: pipes and poll
// Someone who feeds one line and waits for its answer (a co-process) must get it before the
// input ends: the output is written whenever the tool is about to wait for input.
TEST(EvalCliInteractive, AnswersALineBeforeTheInputEnds) {
    // In each pair, index 0 is the end to read from and index 1 the end to write to.
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // The child must not keep the writing end of its own input: while any copy is open, the input
    // does not end, and the child would wait forever.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::string program = QUORVEL_EVAL_PATH;
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    // With this copy closed, a child that dies early leaves the pipe without a writer, so poll
    // returns at once instead of waiting out its bound.
    close(fromChild[1]);

    // The writing end stays open after this line, so the answer cannot be set off by the end of
    // the input.
    ASSERT_EQ(write(toChild[1], "6*7\n", 4), 4);
    pollfd readable{fromChild[0], POLLIN, 0};
    // A generous bound only guards against a hang; the answer normally comes at once.
    const int ready = poll(&readable, 1, 20000);
    char answer[16] = {};
    // Read only when poll reported something, as a read from a silent child would block without
    // any bound.
    const ssize_t count = ready == 1 ? read(fromChild[0], answer, sizeof answer - 1) : 0;
    // This ends the child's input and must come before waitpid; otherwise the child would wait for
    // more input while the test waits for the child.
    close(toChild[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(fromChild[0]);
    EXPECT_EQ(ready, 1) << "no answer while the input was still open";
    // A failed read gives -1, which becomes an empty string here and not a huge length.
    EXPECT_EQ(std::string(answer, count > 0 ? static_cast<std::size_t>(count) : 0), "42\n");
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first; a child
    // killed by a signal fails the check.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
#endif

} // namespace
