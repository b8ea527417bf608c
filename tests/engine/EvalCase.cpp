/*
 * Turns each way of evaluating a text into one Outcome, so that a test can compare them with plain
 * ==. The engine reports failure by throwing and leaving its message in a global, the independent
 * evaluator by a kind in its result; two templates level out that difference, and the functions
 * behind them fix the width. The parameterised test runs a row through the engine, the reference
 * and the slot-by-slot class.
 */
#include "tests/engine/EvalCase.h"

#include "engine/ExprErr.h"
#include "engine/TCalcExpr.h"
#include "independent/IndependentEvaluator.h"

#include <bit>

Outcome Int(std::int64_t value) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Integer;
    outcome.integer = value;
    return outcome;
}

// Goes by the bits because == on doubles would take -0.0 for 0.0 and would never match a NaN.
Outcome Real(double value) {
    return RealBits(std::bit_cast<std::uint64_t>(value));
}

Outcome RealBits(std::uint64_t bits) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Real;
    outcome.realBits = bits;
    return outcome;
}

// The kind is not set here: an Outcome starts as an error.
Outcome Error(std::string message) {
    Outcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    switch (outcome.kind) {
    case Outcome::Kind::Integer:
        return stream << "integer " << outcome.integer;
    case Outcome::Kind::Real:
        return stream << "real " << std::bit_cast<double>(outcome.realBits) << " (bits 0x"
                      << std::hex << outcome.realBits << std::dec << ")";
    case Outcome::Kind::Error:
        break;
    }
    return stream << "error \"" << outcome.message << "\"";
}

std::ostream& operator<<(std::ostream& stream, const EvalCase& evalCase) {
    return stream << evalCase.name;
}

namespace {

// Derived, so it is called slot by slot: the recursive descent with its bracket plan, where the
// class itself goes in one pass.
template <typename T> class SlotBySlotCalcExpr : public TCalcExpr<T> {};

template <typename T, typename Evaluator = TCalcExpr<T>> Outcome EvaluateIn(std::string_view text) {
    CalcValue<T> value;
    try {
        Evaluator().Evaluate(text, value);
    } catch (const ExprErr&) {
        // The message is taken from the global, not from what is caught, so it is copied before
        // another evaluation can replace it.
        return Error(g_strExprError);
    }
    if (value.IsInteger()) {
        // A 32-bit value widens with its sign, so one expected number serves both widths.
        return Int(value.nValue);
    }
    if (value.IsReal()) {
        return Real(value.dValue);
    }
    // An evaluator that neither throws nor sets a value gets a message of its own, so that the row
    // fails with the cause visible.
    return Error("evaluation returned without a value");
}

template <typename T> Outcome ReferenceIn(std::string_view text) {
    const auto result = IndependentEvaluator<T>().Evaluate(text);
    switch (result.kind) {
    case IndependentEvaluator<T>::Outcome::Kind::Integer:
        return Int(result.integer);
    case IndependentEvaluator<T>::Outcome::Kind::Real:
        return Real(result.real);
    case IndependentEvaluator<T>::Outcome::Kind::Failure:
        break;
    }
    return Error(result.text);
}

} // namespace

Outcome Reference32(std::string_view text) {
    return ReferenceIn<std::int32_t>(text);
}

Outcome Reference64(std::string_view text) {
    return ReferenceIn<std::int64_t>(text);
}

Outcome Evaluate32(std::string_view text) {
    return EvaluateIn<std::int32_t>(text);
}

Outcome Evaluate64(std::string_view text) {
    return EvaluateIn<std::int64_t>(text);
}

Outcome EvaluateBySlots32(std::string_view text) {
    return EvaluateIn<std::int32_t, SlotBySlotCalcExpr<std::int32_t>>(text);
}

Outcome EvaluateBySlots64(std::string_view text) {
    return EvaluateIn<std::int64_t, SlotBySlotCalcExpr<std::int64_t>>(text);
}

TEST_P(EvaluateTest, GivesTheExpectedOutcome) {
    const EvalCase& row = GetParam();
    // A row marked Both passes this condition and the one below, so it is evaluated six times.
    if (row.width != Width::Bits64) {
        EXPECT_EQ(Evaluate32(row.text), row.expected) << "32-bit width, text: " << row.text;
        EXPECT_EQ(Reference32(row.text), row.expected) << "32-bit reference, text: " << row.text;
        EXPECT_EQ(EvaluateBySlots32(row.text), row.expected)
            << "32-bit, slot by slot, text: " << row.text;
    }
    if (row.width != Width::Bits32) {
        EXPECT_EQ(Evaluate64(row.text), row.expected) << "64-bit width, text: " << row.text;
        EXPECT_EQ(Reference64(row.text), row.expected) << "64-bit reference, text: " << row.text;
        EXPECT_EQ(EvaluateBySlots64(row.text), row.expected)
            << "64-bit, slot by slot, text: " << row.text;
    }
}
