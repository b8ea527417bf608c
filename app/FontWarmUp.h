// Loads the fonts on a thread of its own while the main thread does other work: first the
// system's font configuration while the window system starts, then, once the application
// exists, the toolkit's list of installed fonts, which every thread shares. Each thread opens
// the font files it draws with for itself, so the thread stops at the list: the main thread
// can take its fonts as soon as the list is there. Where there is no font configuration to load
// (no fontconfig), the first step does nothing.
#pragma once

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for the loading to end.
    void Join();

    // Builds the toolkit's font list on the thread; call it once the application object exists.
    void LoadFontList();

private:
    std::thread m_thread;
};
