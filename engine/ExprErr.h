#pragma once

#include <string>
#include <string_view>

// The message of the last expression error; the calculation reads it after catching ExprErr.
// Each thread has its own, so that evaluations on several threads never mix their messages.
extern thread_local std::string g_strExprError;

// What stopped an evaluation. The window translates a failure by its kind and detail; the
// engine's own words for each kind are in EngineTexts.h.
enum class FailureKind : unsigned char {
    None,              // nothing failed
    Syntax,            // "Expression Error"
    UnknownIdentifier, // a name other than xor; the detail is the name as typed
    MissingBracket,    // a '(' without its ')'; the detail is the bracket that is missing
    DivideByZero,
    ModuloByZero,
    NotEnoughMemory, // a text too large for memory
};

// An error found and not raised yet. The detail is borrowed (from the expression, or the
// engine's own constant for a bracket), so a failure has nothing to destroy and raising it
// costs no clean-up on the way; the detail must live until the failure is raised.
struct ExprFailure {
    FailureKind kind = FailureKind::None;
    std::string_view detail;

    bool Failed() const { return kind != FailureKind::None; }
};

// The text a failure leaves in g_strExprError and quorvel-eval prints, appended to `out`:
// every message of the engine is made here.
void AppendExprFailureMessage(const ExprFailure& failure, std::string& out);
std::string ExprFailureMessage(const ExprFailure& failure);

// Thrown by value for every expression error. It carries no data: constructing it leaves the
// message in g_strExprError ("Expression Error" for a syntax error).
struct ExprErr {
    explicit ExprErr(FailureKind kind = FailureKind::Syntax);
    explicit ExprErr(const ExprFailure& failure);
};
