// quorvel-eval: the calculator's engine and result texts for scripts and batches.

#include "cli/BatchPipeline.h"
#include "cli/OutputBuffer.h"
#include "cli/ResultLines.h"
#include "cli/StopSignals.h"
#include "cli/StreamIo.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must name the product version"
#endif

namespace {

constexpr std::string_view kUsage =
    "Usage: quorvel-eval [--bits 32|64] [--formats] [EXPRESSION ...]\n"
    "Evaluates each EXPRESSION, or each line of standard input when none is given, and\n"
    "prints one line for each: the result, the error message, or for an empty expression\n"
    "the prompt.\n"
    "\n"
    "  --bits 32|64  width of the integers (default 64)\n"
    "  --formats     follow each result by its five other formats\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "  --            take every later argument as an expression (one may begin with --)\n"
    "\n"
    "Exit status: 0 when every expression evaluated, 1 when one failed or was empty,\n"
    "2 for a usage error, 3 when writing the output or reading the input failed,\n"
    "4 when memory ran out.\n";

struct Options {
    bool bits32 = false;
    bool formats = false;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> expressions;
    std::string error; // a usage error, when not empty
};

Options ParseArguments(int argc, char** argv) {
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || !argument.starts_with("--")) {
            options.expressions.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--formats") {
            options.formats = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--bits" || argument.starts_with("--bits=")) {
            std::string_view width;
            if (argument.size() > 6) {
                width = argument.substr(7);
            } else if (i + 1 < argc) {
                width = argv[++i];
            }
            if (width == "32" || width == "64") {
                options.bits32 = width == "32";
            } else {
                options.error = "--bits takes 32 or 64";
            }
        } else {
            options.error = "unknown option " + std::string(argument);
        }
    }
    return options;
}

// A failed write or read stops the tool at once and has an exit status of its own, so that a
// script can tell a lost output from an expression that failed.
constexpr int kExitStreamError = 3;

int ReportStreamError(std::string_view what, int error) {
    WriteError("quorvel-eval: " + std::string(what) + " error: " + std::strerror(error) + "\n");
    return kExitStreamError;
}

int WriteAndExit(std::string_view text) {
    const int error = WriteOutput(text);
    return error == 0 ? 0 : ReportStreamError("write", error);
}

int Run(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    if (!options.error.empty()) {
        WriteError("quorvel-eval: " + options.error + "\n");
        WriteError(kUsage);
        return 2;
    }
    if (options.help) {
        return WriteAndExit(kUsage);
    }
    if (options.version) {
        return WriteAndExit("quorvel-eval " QUORVEL_VERSION "\n");
    }

    const EvalSettings settings{options.bits32, options.formats};
    const bool eachLineAtOnce = OutputIsTerminal();
    OutputBuffer output(eachLineAtOnce);
    bool allEvaluated = true;
    int readError = 0;
    if (!options.expressions.empty()) {
        for (const std::string_view expression : options.expressions) {
            if (output.Failed()) {
                break;
            }
            allEvaluated =
                AppendResultLines(expression, settings, output.Pending()) && allEvaluated;
            output.Commit();
        }
    } else {
        // Input typed or fed line by line is answered before each read that would wait.
        BatchPipeline pipeline(settings, output);
        allEvaluated = pipeline.Run();
        readError = pipeline.ReadError();
        // The lines read before a read error are still answered; the error is what is reported.
        if (output.Failed()) {
            readError = 0;
        }
    }
    output.Flush();
    if (readError != 0) {
        return ReportStreamError("read", readError);
    }
    if (output.Failed()) {
        return ReportStreamError("write", output.WriteError());
    }
    return allEvaluated ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    UseBinaryStreams();
    CatchStopSignals();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // An input line larger than memory; an expression too large to evaluate is reported on
        // its own line instead.
        // A status of its own, so that a script tells it from an expression that failed.
        constexpr int kExitOutOfMemory = 4;
        WriteError("quorvel-eval: not enough memory\n");
        return kExitOutOfMemory;
    }
}
