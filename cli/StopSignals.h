#pragma once

// SIGINT, SIGTERM and SIGHUP end the tool between two lines of its output, never inside one:
// a script reading the output takes a cut line ("2147" of "2147483649") for a result. The signal
// only marks that the tool is to stop; the places that write and read look at the mark and end
// the process, by the same signal, once no line is left half written. The shell then reports
// 128 + the signal's number, as for any program the signal ended.

// Takes the three signals from here on; one that the tool was started with ignored stays ignored
// (a batch started in the background with "nohup" or "&").
void CatchStopSignals();

// The signal that came and is still to be answered, 0 for none.
int PendingStopSignal();

// Ends the process by signal, as if it had never been caught.
[[noreturn]] void EndByStopSignal(int signal);
