#pragma once

#include "update/UpdateModule.h"

#include <string>

// Help > Update: runs one update check in its modal dialog and returns when the dialog closes.
// The dialog and the page fetch live in a module of their own (quorvel-update.so), loaded on the
// first use, so that the fetch's libraries are not mapped at every start of the calculator.
// Empty when the dialog ran; when the module cannot be found or loaded, the text to show the
// user, naming every file looked for, in the words lookup gives.
std::string RunUpdateCheck(const TextLookup& lookup = {});
