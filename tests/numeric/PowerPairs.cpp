#include "tests/numeric/PowerPairs.h"

namespace {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // In [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    // In [low, high).
    double Between(double low, double high) { return low + (high - low) * Unit(); }

    int Integer(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t m_state;
};

// 1 + d with |d| below 2^-10 and y = t / d, so that x^y is about e^t: |t| up to 700.
std::vector<PowerPair> NearOne(int count) {
    Random random(1);
    std::vector<PowerPair> pairs;
    for (int i = 0; i < count; ++i) {
        const double d = random.Between(-0x1p-10, 0x1p-10);
        const double x = 1.0 + d;
        pairs.push_back({x, random.Between(-700.0, 700.0) / (x - 1.0)});
    }
    return pairs;
}

// a.bb^n: the powers of amounts and rates.
std::vector<PowerPair> TwoDecimals(int count) {
    Random random(2);
    std::vector<PowerPair> pairs;
    for (int i = 0; i < count; ++i) {
        const double x = static_cast<double>(random.Integer(1, 99999)) / 100.0;
        pairs.push_back({x, static_cast<double>(random.Integer(-150, 150))});
    }
    return pairs;
}

std::vector<PowerPair> RealExponents(int count) {
    Random random(3);
    std::vector<PowerPair> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.push_back({random.Between(0.0, 1000.0), random.Between(-100.0, 100.0)});
    }
    return pairs;
}

// e^t for t from -750 to -700: from just above the smallest normal to below half the smallest
// subnormal, with bases near one (for which log x is about x - 1).
std::vector<PowerPair> Subnormal(int count) {
    Random random(4);
    std::vector<PowerPair> pairs;
    for (int i = 0; i < count; ++i) {
        const double x = 1.0 + random.Between(-0x1p-7, 0x1p-7);
        pairs.push_back({x, random.Between(-750.0, -700.0) / (x - 1.0)});
    }
    return pairs;
}

// e^t for t from 700 to 712: up to the largest double and past it.
std::vector<PowerPair> Huge(int count) {
    Random random(5);
    std::vector<PowerPair> pairs;
    for (int i = 0; i < count; ++i) {
        const double x = 1.0 + random.Between(-0x1p-7, 0x1p-7);
        pairs.push_back({x, random.Between(700.0, 712.0) / (x - 1.0)});
    }
    return pairs;
}

std::vector<PowerPair> NegativeBases(int count) {
    Random random(6);
    std::vector<PowerPair> pairs;
    for (int i = 0; i < count; ++i) {
        pairs.push_back(
            {-random.Between(0.0, 50.0), static_cast<double>(random.Integer(-200, 200))});
    }
    return pairs;
}

// s^2 for an odd s of 27 bits and t^3 = (t^2)^1.5 for an odd t of 18 bits have 53 or 54 bits: a
// 54-bit one lies halfway between two doubles; scaled by powers of two into every range,
// subnormal included. Besides them, squares and roots that are exact.
double TwoTo(int exponent) {
    double power = 1.0;
    for (int k = 0; k < (exponent < 0 ? -exponent : exponent); ++k) {
        power *= exponent < 0 ? 0.5 : 2.0;
    }
    return power;
}

std::vector<PowerPair> Halfway(int count) {
    Random random(7);
    std::vector<PowerPair> pairs;
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: {
            const auto s = static_cast<double>(random.Integer(1 << 26, (1 << 27) - 1) | 1);
            pairs.push_back({s * TwoTo(random.Integer(-560, 490)), 2.0});
            break;
        }
        case 1: {
            const auto t = static_cast<double>(random.Integer(1 << 17, (1 << 18) - 1) | 1);
            const double power = TwoTo(random.Integer(-370, 330));
            pairs.push_back({t * t * power * power, 1.5});
            break;
        }
        case 2: {
            const auto t = static_cast<double>(random.Integer(1, 1 << 26));
            const double power = TwoTo(random.Integer(-520, 490));
            pairs.push_back({t * t * power * power, 0.5});
            break;
        }
        default:
            pairs.push_back(
                {static_cast<double>(random.Integer(3, 99)) * TwoTo(random.Integer(-100, 100)),
                 static_cast<double>(random.Integer(2, 12))});
        }
    }
    return pairs;
}

} // namespace

std::vector<PowerFamily> PowerFamilies() {
    return {
        {"NearOne", 200000, NearOne},
        {"TwoDecimals", 200000, TwoDecimals},
        {"RealExponents", 200000, RealExponents},
        {"Subnormal", 100000, Subnormal},
        {"Huge", 100000, Huge},
        {"NegativeBases", 100000, NegativeBases},
        {"Halfway", 100000, Halfway},
    };
}
