#pragma once

#include "engine/CalcValue.h"
#include "engine/CharClass.h"
#include "engine/ExprErr.h"

#include <cstddef>
#include <cstring>
#include <deque>
#include <memory_resource>

// Evaluates every bracketed text of an expression once, innermost first, without recursion:
// while the brackets are matched in one pass, each pair is evaluated as soon as its ')' is met,
// and the pairs inside it, already evaluated, are read as finished values. So nesting depth
// costs heap memory only, and every byte of the text is scanned a bounded number of times. A
// run of '(' side by side is held as one entry, and "(X)" takes over X's record, so a text
// nested a million deep needs a few entries. Entries and records are kept in blocks (a deque),
// so memory grows with the text and nothing is copied to grow.
//
// Since a bracketed text evaluates to the same value or error wherever it stands, reading a
// pair's stored outcome when the enclosing text reaches it gives the same values and errors, in
// the same order, as evaluating its text afresh at that moment. After a failed pair nothing
// later in the same enclosing text can be reached, so those pairs are not evaluated at all; and
// the enclosing text fails too, with its own earlier error or with the failed pair's.
//
// This is the way for deeply nested texts; shallow ones are evaluated inline, where the parser
// meets them (TCalcExpr::EvaluatePair).
template <typename T> class BracketPlan {
public:
    struct Bracket {
        const char* open = nullptr;  // the '('
        const char* close = nullptr; // its matching ')'
        CalcValue<T> value;
        ExprFailure failure; // when the text inside failed
    };

    // The records live in `memory`, so that a short text needs no allocation of its own.
    explicit BracketPlan(std::pmr::memory_resource* memory) : m_brackets(memory) {}

    // evaluate(begin, end, firstChild, value) evaluates the text [begin, end) whose own pairs
    // are the records from firstChild on and returns its failure, if any.
    template <typename EvaluateText>
    void Build(const char* begin, const char* end, EvaluateText evaluate) {
        std::pmr::deque<Open> opens(m_brackets.get_allocator());
        opens.emplace_back(nullptr, 0, State::Live); // the whole text is the outermost
        BracketFinder brackets(end);
        for (const char* p = brackets.Next(begin); p != end; p = brackets.Next(p + 1)) {
            if (*p == '(') {
                Open& outer = opens.back();
                const State state = outer.state == State::Live ? State::Live : State::Skipped;
                // A '(' right behind another of the same state joins its run: nothing has
                // been closed between them, so they share their first child too.
                if (outer.position != nullptr && p == outer.position + outer.run &&
                    outer.state == state && outer.run < kLongestRun) {
                    ++outer.run;
                } else {
                    opens.emplace_back(p, m_count, state);
                }
            } else if (*p == ')' && opens.size() > 1) {
                Open& run = opens.back();
                const Open inner(run.position + run.run - 1, run.firstChild, run.state);
                if (run.run > 1) {
                    --run.run;
                } else {
                    opens.pop_back();
                }
                if (inner.state != State::Skipped && Close(inner, p, evaluate)) {
                    Doom(opens);
                }
            }
        }
    }

    // The record of the pair opened at `open`, if it is the record at `index`: a '(' without a
    // matching ')' has no record, and only such a '(' fails this test.
    Bracket* Find(std::size_t index, const char* open) {
        if (index < m_count && m_brackets[index].open == open) {
            return &m_brackets[index];
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kChildBits = 40;
    static constexpr std::size_t kLongestRun = (std::size_t{1} << (62 - kChildBits)) - 1;

    enum class State : unsigned char {
        Live,    // pairs inside are evaluated
        Doomed,  // a pair inside failed, so nothing after it inside this one is ever reached
        Skipped, // inside a doomed or skipped pair: never reached
    };
    // One '(' still open, or a run of them side by side, "(((", which deep nesting is made of:
    // the innermost of a run is the one a ')' closes.
    struct Open {
        Open(const char* at, std::size_t first, State initial)
            : position(at), firstChild(first), run(1), state(initial) {}

        const char* position;                // the first '(' of the run
        std::size_t firstChild : kChildBits; // kept small: one for each run
        std::size_t run : 62 - kChildBits;
        State state : 2;
    };

    // A pair inside the innermost open '(' failed: nothing after it inside that one is reached.
    static void Doom(std::pmr::deque<Open>& opens) {
        Open& run = opens.back();
        if (run.state != State::Live) {
            return;
        }
        if (run.run == 1) {
            run.state = State::Doomed;
            return;
        }
        // only the innermost of the run is doomed
        --run.run;
        Open doomed(run.position + run.run, run.firstChild, State::Doomed);
        opens.push_back(doomed);
    }

    // The next '(' or ')' from a position on, or the end: a few bytes are looked at one by one,
    // as brackets often stand close together, and longer stretches are searched with memchr.
    class BracketFinder {
    public:
        explicit BracketFinder(const char* end) : m_end(end) {}

        const char* Next(const char* from) {
            const char* const far = m_end - from > kNearby ? from + kNearby : m_end;
            for (const char* p = from; p != far; ++p) {
                if (char_class::Is(*p, char_class::kBracket)) {
                    return p;
                }
            }
            m_nextOpen = Search(m_nextOpen, far, '(');
            m_nextClose = Search(m_nextClose, far, ')');
            return m_nextOpen < m_nextClose ? m_nextOpen : m_nextClose;
        }

    private:
        static constexpr std::ptrdiff_t kNearby = 16;

        // A position found before is kept while it still lies ahead: it is the first from there.
        const char* Search(const char* found, const char* from, char bracket) const {
            if (found != nullptr && found >= from) {
                return found;
            }
            const void* const hit =
                std::memchr(from, bracket, static_cast<std::size_t>(m_end - from));
            return hit != nullptr ? static_cast<const char*>(hit) : m_end;
        }

        const char* m_end;
        const char* m_nextOpen = nullptr; // none searched for yet
        const char* m_nextClose = nullptr;
    };

    // Evaluates the pair and records it in place of the records inside it; true when it failed.
    template <typename EvaluateText>
    bool Close(const Open& inner, const char* close, EvaluateText& evaluate) {
        const std::size_t children = m_count - inner.firstChild;
        if (children == 1 && m_brackets.back().open == inner.position + 1 &&
            m_brackets.back().close + 1 == close) {
            // "(X)" for a pair X has X's value or error, so X's record becomes this pair's;
            // this is what keeps deep nesting cheap.
            Bracket& only = m_brackets.back();
            only.open = inner.position;
            only.close = close;
            return only.failure.Failed();
        }
        Bracket bracket;
        bracket.open = inner.position;
        bracket.close = close;
        bracket.failure = evaluate(inner.position + 1, close, inner.firstChild, bracket.value);
        // The records of the pairs inside have been read; this pair's record replaces them.
        if (children == 1) {
            m_brackets.back() = bracket;
        } else {
            m_brackets.resize(inner.firstChild);
            m_brackets.push_back(bracket);
            m_count = inner.firstChild + 1;
        }
        return bracket.failure.Failed();
    }

    std::pmr::deque<Bracket> m_brackets;
    std::size_t m_count = 0; // m_brackets.size(), which a deque works out at some cost
};
