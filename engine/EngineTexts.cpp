#include "engine/EngineTexts.h"

// The catalogue tools read ENGINE_TEXT as QT_TRANSLATE_NOOP (lupdate's -tr-function-alias),
// so the words below are the source texts of the catalogues; the engine itself takes the text.
#define ENGINE_TEXT(context, text) text

const char* FailureWords(FailureKind kind) {
    switch (kind) {
    case FailureKind::None:
        break;
    case FailureKind::Syntax:
        return ENGINE_TEXT("Calculation", "Expression Error");
    case FailureKind::UnknownIdentifier:
        return ENGINE_TEXT("Calculation", "Unknown Identifier: %1");
    case FailureKind::MissingBracket:
        // The one bracket of the grammar; the message has always been in Chinese.
        return ENGINE_TEXT("Calculation", "缺少')'");
    case FailureKind::DivideByZero:
        return ENGINE_TEXT("Calculation", "Divide By Zero Error");
    case FailureKind::ModuloByZero:
        return ENGINE_TEXT("Calculation", "Modulo By Zero Error "); // with its blank
    case FailureKind::NotEnoughMemory:
        return ENGINE_TEXT("Calculation", "Not Enough Memory");
    }
    return "";
}

const char* PromptWords() {
    return ENGINE_TEXT("Calculation", "Please enter an expression, such as: 3.14*(1+3)");
}

const char* FormatLabelWords(FormatLabel label) {
    switch (label) {
    case FormatLabel::Decimal:
        return ENGINE_TEXT("OtherFormats", "Decimal");
    case FormatLabel::Hex:
        return ENGINE_TEXT("OtherFormats", "Hex");
    case FormatLabel::Octal:
        return ENGINE_TEXT("OtherFormats", "Octal");
    case FormatLabel::Binary:
        return ENGINE_TEXT("OtherFormats", "Binary");
    case FormatLabel::Character:
        return ENGINE_TEXT("OtherFormats", "Character");
    }
    return "";
}
