#pragma once

#include "engine/CalcValue.h"

#include <cstdint>
#include <string>

// A real in fixed-point notation with six decimals ("%f" as the program has always shown it):
// rounded to 17 significant digits first (a tie away from zero), then half up at the sixth
// decimal; digits past the 17th are zeros. Infinities and NaNs read 1.#INF00, -1.#IND00,
// 1.#QNAN0 and 1.#SNAN0, with a minus sign whenever the sign bit is set.
std::string FormatRealText(double value);

// Drops trailing zeros but keeps one digit after the point: 12.560000 -> 12.56, 2.000000 -> 2.0.
void TrimRealText(std::string& text);

// The result box text of a successful evaluation: the integer in decimal, or the trimmed real.
std::string FormatResultText(const CalcValue<std::int32_t>& value);
std::string FormatResultText(const CalcValue<std::int64_t>& value);

// The same text appended to `out`, for a batch that collects many.
void AppendResultText(const CalcValue<std::int32_t>& value, std::string& out);
void AppendResultText(const CalcValue<std::int64_t>& value, std::string& out);
