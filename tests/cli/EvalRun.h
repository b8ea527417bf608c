#pragma once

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

// The same, with the address space of the process limited to `bytes`.
EvalRun RunEvalWithMemoryLimit(const std::vector<std::string>& arguments, const std::string& input,
                               unsigned long long bytes);

// The same, with the process allowed to run on `cores` of the cores this one may use.
EvalRun RunEvalOnCores(const std::vector<std::string>& arguments, const std::string& input,
                       unsigned cores);
