#pragma once

#include <chrono>
#include <string>
#include <vector>

// One run of the real quorvel-eval binary.
struct EvalRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs quorvel-eval with the arguments, `input` on its standard input (through a file, so
// any size works), and collects both outputs.
EvalRun RunEval(const std::vector<std::string>& arguments, const std::string& input = "");

// The same, with the process allowed to run on `cores` of the cores this one may use.
EvalRun RunEvalOnCores(const std::vector<std::string>& arguments, const std::string& input,
                       unsigned cores);

#if !defined(_WIN32) // resource limits and the standard streams as descriptors need POSIX
// The same, with the address space of the process limited to `bytes`.
EvalRun RunEvalWithMemoryLimit(const std::vector<std::string>& arguments, const std::string& input,
                               unsigned long long bytes);

// The standard streams of a run on descriptors the test made itself: pipes, devices, or none.
struct EvalStreams {
    int input = -1;                // becomes standard input; -1 leaves standard input closed
    int output = -1;               // becomes standard output; -1 leaves standard output closed
    bool ignorePipeSignal = false; // as a shell's trap '' PIPE would leave it
    unsigned long long fileSizeLimit = 0;     // RLIMIT_FSIZE, as a full disk; 0 for none
    unsigned long long addressSpaceLimit = 0; // RLIMIT_AS, as prlimit --as sets it; 0 for none
};

// Runs quorvel-eval on those streams, its standard error collected, and waits for its end. A run
// that has not ended within `patience` is killed and gives the exit code -1.
EvalRun RunEvalOn(const std::vector<std::string>& arguments, const EvalStreams& streams,
                  std::chrono::seconds patience = std::chrono::seconds(60));
#endif
