#include "engine/ExprErr.h"

thread_local std::string g_strExprError;

void WriteExprFailureMessage(const ExprFailure& failure, std::string& out) {
    out.clear();
    AppendExprFailureMessage(failure, out);
}

void AppendExprFailureMessage(const ExprFailure& failure, std::string& out) {
    const std::string_view format = failure.message != nullptr ? failure.message : kExpressionError;
    const std::size_t conversion = format.find('%');
    if (conversion == std::string_view::npos) {
        out += format;
        return;
    }
    out += format.substr(0, conversion);
    out += failure.detail;
    out += format.substr(conversion + 2);
}

std::string ExprFailureMessage(const ExprFailure& failure) {
    std::string message;
    WriteExprFailureMessage(failure, message);
    return message;
}

ExprErr::ExprErr(const char* message) : ExprErr(ExprFailure{true, message, {}}) {}

ExprErr::ExprErr(const ExprFailure& failure) {
    // Assigned in place, so the text's room is reused from one error to the next.
    WriteExprFailureMessage(failure, g_strExprError);
}
