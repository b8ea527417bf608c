// Opens the session bus connection on a thread of its own from the very start. The first widget
// that reports to assistive technology makes the toolkit connect to the session bus, and that
// call waits for the connection: on a desktop for the bus's reply, where no bus runs for a start
// of its launcher that fails. Started before the application object, the connection is ready (or
// known to be missing) by the time the first window is built, and a launcher's start costs the
// least while the process is still small; where the launcher is not even installed, it is not
// started at all. Without a bus library it does nothing.
#pragma once

#include <thread>

class BusWarmUp {
public:
    // Starts the connection; call it on the main thread, before the application object exists.
    BusWarmUp();
    ~BusWarmUp();
    BusWarmUp(const BusWarmUp&) = delete;
    BusWarmUp& operator=(const BusWarmUp&) = delete;

private:
    std::thread m_thread;
};
