#pragma once

#include <string>
#include <string_view>

// The message of the last expression error; the calculation reads it after catching ExprErr.
// Each thread has its own, so that evaluations on several threads never mix their messages.
extern thread_local std::string g_strExprError;

inline constexpr const char* kExpressionError = "Expression Error";

// An error found and not raised yet: its message (null for "Expression Error") followed by a
// detail, the identifier of "Unknown Identifier: ". It borrows the detail from the expression,
// and it has nothing to destroy, so raising it costs no clean-up on the way.
struct ExprFailure {
    bool failed = false;
    const char* message = nullptr;
    std::string_view detail;
};

// The text a failure leaves in g_strExprError.
std::string ExprFailureMessage(const ExprFailure& failure);

// Thrown by value for every expression error. It carries no data: constructing it leaves the
// message in g_strExprError ("Expression Error" when given none).
struct ExprErr {
    explicit ExprErr(const char* message = nullptr);
    explicit ExprErr(std::string message);
    explicit ExprErr(const ExprFailure& failure);
};
