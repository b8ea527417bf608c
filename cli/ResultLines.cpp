#include "cli/ResultLines.h"

#include "engine/Calculation.h"
#include "engine/OtherFormats.h"

bool AppendResultLines(std::string_view expression, const EvalSettings& settings,
                       std::string& out) {
    const Calculation calculation = Calculate(expression, settings.bits32);
    out += calculation.text;
    out += '\n';
    if (calculation.ok && settings.formats) {
        out += OtherFormatsText(calculation, "\n");
        out += '\n';
    }
    return calculation.ok;
}
