// Loads the system's font configuration on a thread of its own while the main thread connects
// to the window system. Parsing the configuration and reading the font caches is the slow part
// of the first text a window measures, and the toolkit takes over the configuration loaded here
// instead of loading one of its own. Where there is no font configuration (no fontconfig), it
// does nothing.
#pragma once

#include <thread>

class FontWarmUp {
public:
    // Starts the loading; call it before the application object exists.
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for the loading to end; call it before the first window is built, so that the
    // toolkit finds the configuration loaded instead of loading it a second time alongside.
    void Join();

private:
    std::thread m_thread;
};
