// The correctly rounded power against the C library's pow, on the kinds of operands the
// calculator's ^ meets. Pin it to one core: taskset -c 5 build/bin/power_bench

#include "numeric/Power.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Operands {
    double base;
    double exponent;
};

// Reals from 0 to 100 to real exponents from -20 to 20, bases near one to large exponents and
// two-decimal bases to whole ones, in equal parts.
std::vector<Operands> MakeOperands() {
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Operands> operands;
    for (int i = 0; i < 4096; ++i) {
        switch (i % 3) {
        case 0:
            operands.push_back({100.0 * unit(engine), 40.0 * unit(engine) - 20.0});
            break;
        case 1:
            operands.push_back({1.0 + 0.001 * unit(engine), std::floor(1e5 * unit(engine))});
            break;
        default:
            operands.push_back(
                {std::floor(1e4 * unit(engine)) / 100.0, std::floor(100.0 * unit(engine))});
        }
    }
    return operands;
}

template <double (*Function)(double, double)> void BM_Power(benchmark::State& state) {
    const std::vector<Operands> operands = MakeOperands();
    std::size_t next = 0;
    for (auto _ : state) {
        const Operands& pair = operands[next];
        next = (next + 1) % operands.size();
        benchmark::DoNotOptimize(Function(pair.base, pair.exponent));
    }
}

double LibraryPow(double base, double exponent) {
    return std::pow(base, exponent);
}

BENCHMARK(BM_Power<numeric::Power>)->Name("CorrectlyRounded");
BENCHMARK(BM_Power<LibraryPow>)->Name("LibraryPow");

} // namespace

BENCHMARK_MAIN();
