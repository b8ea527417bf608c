#pragma once

#include "engine/BracketPlan.h"
#include "engine/CalcValue.h"
#include "engine/ExprScanner.h"

#include <cstddef>

// One text as TCalcExpr reads it: its tokens (ExprScanner), and where the evaluation stands in
// it. TCalcExpr's operations take it as their scanner.
//
// Brackets are read in one of two ways. Inline, the evaluator descends into a pair where it
// meets its '(' and the pair's ')' ends the inner text; this counts the pairs open around the
// cursor. With a plan (deep texts), every pair has been evaluated beforehand, and this reads
// their outcomes in order.
template <typename T> class EvaluatedText : public ExprScanner<T> {
public:
    EvaluatedText(const char* begin, const char* end) : ExprScanner<T>(begin, end) {}
    explicit EvaluatedText(const char* text) : ExprScanner<T>(text) {}

    // The bracketed texts inside this text, already evaluated: the records of `plan` from
    // `firstChild` on belong to the brackets directly inside this text, in their order.
    EvaluatedText(const char* begin, const char* end, BracketPlan<T>& plan, std::size_t firstChild)
        : ExprScanner<T>(begin, end), m_plan(&plan), m_nextChild(firstChild) {}

    // Inline reading: a pair opens at its '(' and closes at the ')' that ends its text.
    void OpenBracket() { ++m_depth; }
    void CloseBracket() { --m_depth; }
    // Inside an inline pair, where a ')' ends the text.
    bool InBracket() const { return m_depth > 0; }

    bool UsesPlan() const { return m_plan != nullptr; }

    // Reading with a plan, right behind the '(' at `open`: moves behind its matching ')' and
    // yields the value of the text between them, or takes the pair's error as this text's (the
    // value then stands in as 1). False when that '(' has no ')'.
    bool ReadPlanned(const char* open, CalcValue<T>& value) {
        value.SetInteger(1);
        const auto* const bracket = m_plan->Find(m_nextChild, open);
        if (bracket == nullptr) {
            return false;
        }
        if (bracket->failure.Failed()) {
            this->Fail(bracket->failure);
            return true;
        }
        ++m_nextChild;
        this->SkipTo(bracket->close + 1);
        value = bracket->value;
        return true;
    }

private:
    BracketPlan<T>* m_plan = nullptr;
    std::size_t m_nextChild = 0;
    std::size_t m_depth = 0; // inline pairs open around the cursor
};
