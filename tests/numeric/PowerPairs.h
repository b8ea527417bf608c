#pragma once

// The pairs the power is checked on: a few families, each from its own seed, made with nothing
// but additions, products and quotients, so that every platform makes the same pairs.

#include <cstdint>
#include <string>
#include <vector>

struct PowerPair {
    double base;
    double exponent;
};

struct PowerFamily {
    std::string name;
    int count;
    std::vector<PowerPair> (*make)(int count);
};

// The families: bases near one with large exponents, two-decimal bases with whole exponents,
// real bases and exponents, subnormal and huge results, negative bases, results exactly halfway
// between two doubles. 10^6 pairs in all.
std::vector<PowerFamily> PowerFamilies();
