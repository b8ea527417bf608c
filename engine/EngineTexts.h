// The engine's own words: its messages, its prompt and the labels of the other formats, each
// written once, in EngineTexts.cpp. quorvel-eval prints them as they stand; the window looks
// each up in the user's catalogue under its context, by what it stands for, never by reading
// a text back.
#pragma once

#include "engine/ExprErr.h"
#include "engine/OtherFormats.h"

#include <string_view>

inline constexpr const char* kMessageContext = "Calculation";  // the messages and the prompt
inline constexpr const char* kFormatsContext = "OtherFormats"; // the labels

// Where the unknown name goes in its message.
inline constexpr std::string_view kNamePlace = "%1";

// The words of a failure of that kind (empty for none); the unknown identifier's hold
// kNamePlace.
const char* FailureWords(FailureKind kind);

// What the result box shows for an empty expression.
const char* PromptWords();

const char* FormatLabelWords(FormatLabel label);
