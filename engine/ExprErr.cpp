#include "engine/ExprErr.h"

#include <utility>

thread_local std::string g_strExprError;

ExprErr::ExprErr(const char* message) {
    g_strExprError = message != nullptr ? message : "Expression Error";
}

ExprErr::ExprErr(std::string message) {
    g_strExprError = std::move(message);
}
