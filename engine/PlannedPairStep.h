#pragma once

#include "engine/BracketPlan.h"
#include "engine/CalcValue.h"
#include "engine/ExprErr.h"

#include <cstddef>

// A planned pair whose text is a pair already evaluated, one of + - * / % and a literal,
// "(X)+2": most levels of a deep run are. With the evaluator's own operations its outcome is
// the operator's on the two values, so it is worked out from the record of X, without reading
// X's brackets again or descending through every level of the grammar. Kept apart from the
// evaluator, so that the code of its shallow paths stays as it is.
template <typename T> class PlannedPairStep {
public:
    // The text [from, to) of a pair whose own pairs are the records of `plan` from firstChild
    // on. False for a text of any other shape, or when X failed: such a text is evaluated the
    // usual way. `from` may be `to`, the pair's ')', which can be read.
    static bool Evaluate(BracketPlan<T>& plan, const char* from, const char* to,
                         std::size_t firstChild, CalcValue<T>& value, ExprFailure& failure);
};
