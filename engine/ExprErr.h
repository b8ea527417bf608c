#pragma once

#include <string>

// The message of the last expression error; the calculation reads it after catching ExprErr.
// Each thread has its own, so that evaluations on several threads never mix their messages.
extern thread_local std::string g_strExprError;

// Thrown by value for every expression error. It carries no data: constructing it leaves the
// message in g_strExprError ("Expression Error" when given none).
struct ExprErr {
    explicit ExprErr(const char* message = nullptr);
    explicit ExprErr(std::string message);
};
