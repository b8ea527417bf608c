// Prints, for each family of the power's test pairs, a hash of the bits of its powers: the
// outputs of two platforms or builds are the same exactly when every power is.

#include "numeric/Power.h"

#include "tests/numeric/PowerPairs.h"

#include <bit>
#include <cstdint>
#include <cstdio>

int main() {
    for (const PowerFamily& family : PowerFamilies()) {
        std::uint64_t hash = 14695981039346656037u; // FNV-1a
        for (const PowerPair& pair : family.make(family.count)) {
            const auto bits =
                std::bit_cast<std::uint64_t>(numeric::Power(pair.base, pair.exponent));
            for (int byte = 0; byte < 8; ++byte) {
                hash = (hash ^ ((bits >> (8 * byte)) & 0xFF)) * 1099511628211u;
            }
        }
        std::printf("%s %d %016llx\n", family.name.c_str(), family.count,
                    static_cast<unsigned long long>(hash));
    }
    return 0;
}
