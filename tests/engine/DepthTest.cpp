#include "tests/engine/EvalCase.h"

#include "tests/support/RepeatText.h"

#include <functional>

#include <pthread.h>

namespace {

// Runs `work` on a thread whose stack holds a few hundred frames at most, so any recursion
// through the nesting would overflow it.
// (mingw's POSIX threads set the size of a Windows thread's stack too.)
void RunOnSmallStack(std::function<void()> work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

constexpr std::size_t kDepth = 200000;

std::string Nested(std::string_view inside, std::size_t depth = kDepth) {
    return Repeat("(", depth) + std::string(inside) + Repeat(")", depth);
}

class DeepTest : public EvaluateTest {};

// The engine, called directly and slot by slot, and the independent evaluator alike: none
// recurses through the nesting.
TEST_P(DeepTest, EvaluatesOnASmallStack) {
    const EvalCase& row = GetParam();
    Outcome narrow;
    Outcome wide;
    Outcome narrowReference;
    Outcome wideReference;
    Outcome narrowBySlots;
    Outcome wideBySlots;
    RunOnSmallStack([&] {
        narrow = Evaluate32(row.text);
        wide = Evaluate64(row.text);
        narrowBySlots = EvaluateBySlots32(row.text);
        wideBySlots = EvaluateBySlots64(row.text);
        narrowReference = Reference32(row.text);
        wideReference = Reference64(row.text);
    });
    EXPECT_EQ(narrow, row.expected) << "32-bit width";
    EXPECT_EQ(wide, row.expected) << "64-bit width";
    EXPECT_EQ(narrowBySlots, row.expected) << "32-bit width, slot by slot";
    EXPECT_EQ(wideBySlots, row.expected) << "64-bit width, slot by slot";
    EXPECT_EQ(narrowReference, row.expected) << "32-bit reference";
    EXPECT_EQ(wideReference, row.expected) << "64-bit reference";
}

const EvalCase kDeepCases[] = {
    {"NestedBrackets", Nested("1"), Width::Both, Int(1)},
    {"NestedSums", Repeat("(1+", kDepth) + "1" + Repeat(")", kDepth), Width::Both,
     Int(static_cast<std::int64_t>(kDepth) + 1)},
    {"NestedMillionLevels", Nested("7", 1000000), Width::Both, Int(7)},
    {"MinusChain", Repeat("-", kDepth + 1) + "1", Width::Both, Int(-1)},
    {"ComplementChain", Repeat("~", kDepth) + "5", Width::Both, Int(5)},
    {"MixedChainOnReal", Repeat("-~", kDepth) + "2.5", Width::Both,
     Int(2 + static_cast<std::int64_t>(kDepth))},
    {"MinusBeforeEveryBracket", Repeat("-(", kDepth) + "3" + Repeat(")", kDepth), Width::Both,
     Int(3)},
    {"PrefixInsideEveryBracket", Repeat("(~", kDepth) + "0" + Repeat(")", kDepth), Width::Both,
     Int(0)},
    {"MissingBracketAtTheTop", Repeat("(", kDepth) + "1" + Repeat(")", kDepth - 1), Width::Both,
     Error(kMissingBracket)},
    {"ErrorAtTheBottom", Nested("1/0"), Width::Both, Error("Divide By Zero Error")},
    {"IdentifierAtTheBottom", Nested("q"), Width::Both, Error("Unknown Identifier: q")},
    {"SyntaxErrorAtTheBottom", Nested("1 2"), Width::Both, Error("Expression Error")},
    // The order of the errors holds at any depth.
    {"DivisionBeforeASyntaxErrorAtTheBottom", Nested("1/0 2"), Width::Both,
     Error("Divide By Zero Error")},
    {"ScannerErrorBehindADivisorAtTheBottom", Nested("1/0 q"), Width::Both,
     Error("Unknown Identifier: q")},
    {"MissingBracketAroundAFailureAtTheBottom",
     Repeat("(", kDepth) + "1/0" + Repeat(")", kDepth - 1), Width::Both, Error(kMissingBracket)},
    {"MissingBracketAroundAFailureBehindARun",
     "(" + Repeat("(", kDepth) + "1" + Repeat(")", kDepth) + "+q", Width::Both,
     Error(kMissingBracket)},
    {"ManyFailingSiblings", Repeat("(1/0)+", kDepth) + "1", Width::Both,
     Error("Divide By Zero Error")},
    // Up to 64 levels a pair is evaluated where it stands, recursing through every level of
    // the grammar; one level more and the plan takes over.
    {"DeepestInlineNesting", Repeat("1&1+1*-(", 64) + "1" + Repeat(")", 64), Width::Both, Int(1)},
    {"ShallowestPlannedNesting", Repeat("1&1+1*-(", 65) + "1" + Repeat(")", 65), Width::Both,
     Int(0)},
    // Between the inline limit and the deepest rows, the plan must still take over: recursing
    // this deep would overflow the small stack.
    {"NestedThousandLevels", Nested("2+3", 1000), Width::Both, Int(5)},
    {"NestedHundredThousandLevels", Nested("4", 100000), Width::Both, Int(4)},
    {"SumsNestedThousandLevels", Repeat("1+(", 1000) + "1" + Repeat(")", 1000), Width::Both,
     Int(1001)},
    {"ManyFlatPairs", Repeat("(1)+", kDepth) + "1", Width::Both,
     Int(static_cast<std::int64_t>(kDepth) + 1)},
    // The plan keeps a run of '(' side by side as one entry, and a failure inside splits it.
    {"RunWithAPairBehindEachLevel", Repeat("(", kDepth) + "1" + Repeat(")+(2)", kDepth),
     Width::Both, Int(1 + 2 * static_cast<std::int64_t>(kDepth))},
    {"FailureAtTheBottomOfARunWithPairsBehindEachLevel",
     Repeat("(", kDepth) + "1/0" + Repeat(")+(1%0)", kDepth), Width::Both,
     Error("Divide By Zero Error")},
    {"RunAfterAFailedPairIsNeverReached", "(1/0)+" + Nested("q"), Width::Both,
     Error("Divide By Zero Error")},
    {"RunLongerThanOneEntryHolds", Nested("3", 4200000), Width::Both, Int(3)},
    // Most levels of a deep run are a pair, one operator and a literal: taken in one step.
    {"LiteralBehindEveryLevel", Repeat("(", kDepth) + "1" + Repeat("+2)", kDepth), Width::Both,
     Int(1 + 2 * static_cast<std::int64_t>(kDepth))},
    {"RealBehindEveryLevel", Repeat("(", kDepth) + "1" + Repeat("-0.5)", kDepth), Width::Both,
     Real(1.0 - 0.5 * static_cast<double>(kDepth))},
    {"BlanksAroundEveryOperator", Repeat("(", kDepth) + "1" + Repeat(" - 1 )", kDepth), Width::Both,
     Int(1 - static_cast<std::int64_t>(kDepth))},
    {"WordOperatorBehindEveryLevel", Repeat("(", kDepth) + "1" + Repeat(" xor 3)", kDepth),
     Width::Both, Int(1)},
    // A second operator behind the literal binds tighter, so the step does not apply.
    {"ProductBehindEveryLevel", Repeat("(", kDepth) + "1" + Repeat("+2*3)", kDepth), Width::Both,
     Int(1 + 6 * static_cast<std::int64_t>(kDepth))},
    {"PrefixBeforeEveryPair", Repeat("(-", kDepth) + "1" + Repeat("+1)", kDepth), Width::Both,
     Int(1)},
    {"DivisionByZeroBehindALevel", Repeat("(", kDepth) + "2)/0)" + Repeat("+1)", kDepth - 2),
     Width::Both, Error("Divide By Zero Error")},
    {"ModuloByZeroBehindALevel", Repeat("(", kDepth) + "2)%0)" + Repeat("+1)", kDepth - 2),
     Width::Both, Error("Modulo By Zero Error ")},
    {"FailedPairBeforeALiteral", Repeat("(", kDepth) + "q)" + Repeat("+1)", kDepth - 1),
     Width::Both, Error("Unknown Identifier: q")},
    {"NameBehindALevel", Repeat("(", kDepth) + "1)+w)" + Repeat("+1)", kDepth - 2), Width::Both,
     Error("Unknown Identifier: w")},
};

INSTANTIATE_TEST_SUITE_P(Depth, DeepTest, ::testing::ValuesIn(kDeepCases), CaseName);

} // namespace
