#include "engine/ExprErr.h"

#include "engine/EngineTexts.h"

thread_local std::string g_strExprError;

void AppendExprFailureMessage(const ExprFailure& failure, std::string& out) {
    const std::string_view words = FailureWords(failure.kind);
    if (failure.kind != FailureKind::UnknownIdentifier) {
        out += words;
        return;
    }
    // The name goes where the words hold its place.
    const std::size_t name = words.find(kNamePlace);
    out += words.substr(0, name);
    out += failure.detail;
    out += words.substr(name + kNamePlace.size());
}

std::string ExprFailureMessage(const ExprFailure& failure) {
    std::string message;
    AppendExprFailureMessage(failure, message);
    return message;
}

ExprErr::ExprErr(FailureKind kind) : ExprErr(ExprFailure{kind, {}}) {}

ExprErr::ExprErr(const ExprFailure& failure) {
    // Assigned in place, so the text's room is reused from one error to the next.
    g_strExprError.clear();
    AppendExprFailureMessage(failure, g_strExprError);
}
