#pragma once

#include "engine/CalcValue.h"
#include "engine/ExprErr.h"

#include <cstdint>
#include <string_view>

// TCalcExpr's evaluation with its own operations, in one pass over the text and without
// recursion: one loop reads an operand and the token behind it, and applies the pending
// operators that bind at least as tightly as that token before it goes on. The operators
// waiting in the innermost bracketed text have one place for each level of the grammar; what
// waits around a run of '(' side by side is kept in one record for the whole run, on a stack
// whose memory grows with the nesting only.
//
// It gives what the recursive descent gives for every text, the first error included: the token
// behind an operand is read before any operator that the operand completes is applied, so an
// error in that token comes first, and a division by zero comes before a syntax error behind
// it. An outermost '(' without its ')' makes the error of the whole text from there on.
template <typename T> class OnePassEvaluator {
public:
    // The text holds no NUL. `value` receives the value when nothing failed.
    static ExprFailure Evaluate(std::string_view text, CalcValue<T>& value);
};

extern template class OnePassEvaluator<std::int32_t>;
extern template class OnePassEvaluator<std::int64_t>;
