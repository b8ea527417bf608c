#pragma once

#include <string>
#include <string_view>

// The message of the last expression error; the calculation reads it after catching ExprErr.
// Each thread has its own, so that evaluations on several threads never mix their messages.
extern thread_local std::string g_strExprError;

inline constexpr const char* kExpressionError = "Expression Error";

// An error found and not raised yet. Its message (null for "Expression Error") holds at most one
// conversion, %s or %c, where the detail goes: the identifier of "Unknown Identifier: %s", the
// bracket of the missing-bracket message. The message is a constant and the detail is borrowed
// (from the expression), so a failure has nothing to destroy and raising it costs no clean-up
// on the way; the detail must live until the failure is raised.
struct ExprFailure {
    bool failed = false;
    const char* message = nullptr;
    std::string_view detail;
};

// The text a failure leaves in g_strExprError, written into `out`; every message of the
// engine is made here.
void WriteExprFailureMessage(const ExprFailure& failure, std::string& out);
// The same text appended to `out`.
void AppendExprFailureMessage(const ExprFailure& failure, std::string& out);
std::string ExprFailureMessage(const ExprFailure& failure);

// Thrown by value for every expression error. It carries no data: constructing it leaves the
// message in g_strExprError ("Expression Error" when given none).
struct ExprErr {
    explicit ExprErr(const char* message = nullptr);
    explicit ExprErr(const ExprFailure& failure);
};
