#pragma once

#include <optional>

namespace numeric {

// When base^exponent (base positive and finite, exponent finite) is exactly halfway between two
// doubles, no approximation however close can tell which way it rounds: this finds those cases
// with integer arithmetic and gives their rounding (ties to even). Nothing for every other
// power, which the approximations round correctly.
std::optional<double> ExactHalfwayPower(double base, double exponent);

} // namespace numeric
