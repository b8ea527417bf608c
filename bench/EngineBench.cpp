// Speed of the engine on long and deep texts and on the short expressions of a batch.

#include "engine/Calculation.h"
#include "engine/TCalcExpr.h"

#include <benchmark/benchmark.h>

#include "tests/support/RepeatText.h"
#include <string>

namespace {

// Shared timing loop: the caller builds the text once, before the loop, so only Calculate and the
// lifetime of its result are timed. DoNotOptimize keeps the compiler from discarding a result
// nobody reads.
void RunCalculation(benchmark::State& state, const std::string& text, bool bits32 = false) {
    for (auto _ : state) {
        Calculation calculation = Calculate(text, bits32);
        benchmark::DoNotOptimize(calculation);
    }
    // Total bytes over all iterations, from which the library reports throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// 1+1+...+1 of the given size in bytes.
void FlatSum(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    // The closing 11 takes the place of a last pair, so an even size is met exactly: 1048576 gives
    // 524287 pairs and two digits. The size must be at least 2, or the unsigned subtraction wraps.
    RunCalculation(state, Repeat("1+", bytes / 2 - 1) + "11");
}
BENCHMARK(FlatSum)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void NestedBrackets(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    // A depth of 100000 makes a text of 200001 bytes.
    RunCalculation(state, Repeat("(", depth) + "1" + Repeat(")", depth));
}
BENCHMARK(NestedBrackets)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void NestedFailure(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    // The division by zero sits innermost, so it is reached with all the brackets still open.
    RunCalculation(state, Repeat("(", depth) + "1/0" + Repeat(")", depth));
}
BENCHMARK(NestedFailure)->Arg(100000)->Unit(benchmark::kMillisecond);

void PrefixChain(benchmark::State& state) {
    // The argument counts pairs, so 100000 puts 200000 prefix operators before the operand.
    RunCalculation(state, Repeat("-~", static_cast<std::size_t>(state.range(0))) + "2.5");
}
BENCHMARK(PrefixChain)->Arg(100000)->Unit(benchmark::kMillisecond);

void FlatBracketPairs(benchmark::State& state) {
    // Many brackets but no depth: each pair closes before the next opens. 250000 pairs make
    // 1000001 bytes.
    RunCalculation(state, Repeat("(1)*", static_cast<std::size_t>(state.range(0))) + "1");
}
BENCHMARK(FlatBracketPairs)->Arg(250000)->Unit(benchmark::kMillisecond);

void ShortInteger(benchmark::State& state) {
    RunCalculation(state, "583+(262-484)*389+(500-444)*781*(457+606)");
}
BENCHMARK(ShortInteger);

void ShortIntegerNoBrackets(benchmark::State& state) {
    RunCalculation(state, "924-32*555+962*222*30-17*4+1");
}
BENCHMARK(ShortIntegerNoBrackets);

void ShortReal(benchmark::State& state) {
    RunCalculation(state, "3.14*(1+3)/7");
}
BENCHMARK(ShortReal);

void ShortError(benchmark::State& state) {
    RunCalculation(state, "1+2*(3/0)");
}
BENCHMARK(ShortError);

// A class derived from the evaluator, without overrides: it is called slot by slot, through the
// recursive descent, as a class that changes operations is.
template <typename T> class SlotBySlotCalcExpr : public TCalcExpr<T> {};

// Counterpart of RunCalculation for 64-bit integers only. Each iteration builds a fresh evaluator
// and value, so their construction is part of the time.
void RunSlotBySlot(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        CalcValue<std::int64_t> value;
        const ExprFailure failure =
            SlotBySlotCalcExpr<std::int64_t>().EvaluateRecorded(text, value);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(failure);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void SlotBySlotFlatSum(benchmark::State& state) {
    // The same text as FlatSum at 1 << 20, so the two times can be compared directly.
    RunSlotBySlot(state, Repeat("1+", (1 << 20) / 2 - 1) + "11");
}
BENCHMARK(SlotBySlotFlatSum)->Unit(benchmark::kMillisecond);

void SlotBySlotNestedBrackets(benchmark::State& state) {
    // Matches NestedBrackets at depth 100000.
    RunSlotBySlot(state, Repeat("(", 100000) + "1" + Repeat(")", 100000));
}
BENCHMARK(SlotBySlotNestedBrackets)->Unit(benchmark::kMillisecond);

void SlotBySlotShortInteger(benchmark::State& state) {
    // Same expression as ShortInteger; keep the two alike when changing either.
    RunSlotBySlot(state, "583+(262-484)*389+(500-444)*781*(457+606)");
}
BENCHMARK(SlotBySlotShortInteger);

void SlotBySlotShortReal(benchmark::State& state) {
    RunSlotBySlot(state, "3.14*(1+3)/7");
}
BENCHMARK(SlotBySlotShortReal);

} // namespace

BENCHMARK_MAIN();
