#include "cli/ResultLines.h"

#include "engine/Calculation.h"
#include "engine/OtherFormats.h"

bool AppendResultLines(std::string_view expression, const EvalSettings& settings,
                       std::string& out) {
    const Calculation calculation = Calculate(expression, settings.bits32);
    out += calculation.text;
    out += '\n';
    if (calculation.ok && settings.formats) {
        const std::string formats = calculation.bits32 ? OtherFormatsText(calculation.value32)
                                                       : OtherFormatsText(calculation.value64);
        std::string_view rest = formats;
        for (std::size_t lineEnd; (lineEnd = rest.find("\r\n")) != std::string_view::npos;
             rest.remove_prefix(lineEnd + 2)) {
            out.append(rest.substr(0, lineEnd));
            out += '\n';
        }
        out.append(rest);
        out += '\n';
    }
    return calculation.ok;
}
