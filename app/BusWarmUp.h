// Opens the session bus connection on a thread of its own once the application exists. The
// first widget that asks whether assistive technology listens makes the toolkit connect to the
// session bus, and that call waits for the connection: on a desktop for the bus's reply, where
// no bus runs for a start of its launcher that fails. Started early, the connection is ready
// (or known to be missing) by then. Without a bus library it does nothing.
#pragma once

#include <thread>

class BusWarmUp {
public:
    // Starts the connection; call it once the application object exists.
    BusWarmUp();
    ~BusWarmUp();
    BusWarmUp(const BusWarmUp&) = delete;
    BusWarmUp& operator=(const BusWarmUp&) = delete;

private:
    std::thread m_thread;
};
