/*
 * Turns one expression into its output lines, appending the result straight to the caller's string
 * when no other formats are wanted.
 */
#include "cli/ResultLines.h"

#include "engine/Calculation.h"
#include "engine/OtherFormats.h"

bool AppendResultLines(std::string_view expression, const EvalSettings& settings,
                       std::string& out) {
    if (!settings.formats) {
        const bool evaluated = AppendCalculationText(expression, settings.bits32, out);
        out += '\n';
        return evaluated;
    }
    const Calculation calculation = Calculate(expression, settings.bits32);
    out += calculation.text;
    out += '\n';
    // A failed expression gets its text line alone, without formats.
    if (calculation.ok) {
        out += OtherFormatsText(calculation, "\n");
        out += '\n';
    }
    return calculation.ok;
}
