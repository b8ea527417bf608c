#pragma once

#include <cstddef>
#include <string_view>

// The few calls into the system that the command-line tool makes, on the standard streams.

// Reads what is available, at most `size` bytes; 0 at the end of input, -1 on an error, with
// the error's code in `error`. A stop signal ends the process here.
std::ptrdiff_t ReadInput(char* buffer, std::size_t size, int& error);

// Writes all of `data`, whole lines, to standard output; 0 when it was written, else the error's
// code. A stop signal (see StopSignals.h) ends the process here, after the line being written.
int WriteOutput(std::string_view data);

// Writes to standard error, ignoring failures (there is nowhere left to report them).
void WriteError(std::string_view data);

bool OutputIsTerminal();

// True when a read of standard input would not wait (data or its end is there already).
bool InputReady();

// Bytes pass unchanged: no CR LF translation where the system would do it.
void UseBinaryStreams();
