#pragma once

namespace numeric {

// base^exponent correctly rounded to the nearest double (ties to even), with the standard pow's
// answers for zeros, infinities, NaNs and negative bases. The same bits on every processor and
// compiler: only rounded additions and products, no fused multiply-add, no library logarithm.
double Power(double base, double exponent);

} // namespace numeric
