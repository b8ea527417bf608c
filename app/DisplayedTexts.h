// The engine's texts as a window shows them: the error messages, the prompt and the labels of
// the other formats in the user's language, from the installed catalogues. The engine and
// quorvel-eval keep their own words in every language; the results and the other-formats
// values are never translated.
#pragma once

#include "engine/Calculation.h"

#include <QString>

// The result box's text: the result as the engine wrote it, or its message translated.
QString DisplayedResultText(const Calculation& calculation);

// What the result box shows for an empty expression.
QString DisplayedPrompt();

// The other-formats lines of a successful calculation, each label translated and its value as
// the engine wrote it; lines end with LF. Empty when the calculation did not evaluate.
QString DisplayedOtherFormats(const Calculation& calculation);
