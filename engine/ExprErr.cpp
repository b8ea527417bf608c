#include "engine/ExprErr.h"

#include <utility>

thread_local std::string g_strExprError;

std::string ExprFailureMessage(const ExprFailure& failure) {
    std::string message = failure.message != nullptr ? failure.message : kExpressionError;
    message += failure.detail;
    return message;
}

ExprErr::ExprErr(const char* message) {
    g_strExprError = message != nullptr ? message : kExpressionError;
}

ExprErr::ExprErr(std::string message) {
    g_strExprError = std::move(message);
}

ExprErr::ExprErr(const ExprFailure& failure) {
    g_strExprError = failure.message != nullptr ? failure.message : kExpressionError;
    g_strExprError += failure.detail;
}
