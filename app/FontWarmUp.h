// Loads the system's font configuration on a thread of its own while the window system starts,
// so the first window's text layout does not wait for it. Where there is no such configuration
// to load (no fontconfig), it does nothing.
#pragma once

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for the loading to end; call it before any window measures a text.
    void Join();

private:
    std::thread m_thread;
};
