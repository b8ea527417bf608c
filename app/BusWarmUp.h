// Opens the session bus connection on a thread of its own from the very start. The first widget
// that reports to assistive technology makes the toolkit connect to the session bus, and that
// call waits for the connection: on a desktop for the bus's reply, where no bus runs for the bus
// library to give up. Started before the application object, the connection is ready (or known
// to be missing) by the time the first window is built. Without a bus library it does nothing.
#pragma once

#include <thread>

class BusWarmUp {
public:
    // The name the toolkit gives its shared session connection: opened under this name, the
    // connection is the one the toolkit's own first request finds.
    static constexpr char kConnectionName[] = "qt_default_session_bus";

    // Starts the connection; call it on the main thread, before the application object exists.
    BusWarmUp();
    ~BusWarmUp();
    BusWarmUp(const BusWarmUp&) = delete;
    BusWarmUp& operator=(const BusWarmUp&) = delete;

private:
    std::thread m_thread;
};
