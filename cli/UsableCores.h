#pragma once

// How many cores this process may run on: its CPU affinity where the system tells it, so that
// taskset and cpusets are honoured; otherwise what the standard library reports. At least 1.
unsigned UsableCores();
