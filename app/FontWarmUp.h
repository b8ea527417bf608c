// Loads the fonts on a thread of its own while the main thread does other work: first the
// system's font configuration while the window system starts, then, once the application
// exists, the toolkit's font list and the fallbacks for the dialog font, which every thread
// shares, while the first window creates its controls. Where there is no font configuration to
// load (no fontconfig), the first step does nothing.
#pragma once

#include <QFont>

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for the loading to end; call it before any window measures a text.
    void Join();

    // Measures a text in font on the thread; call it once the application object exists.
    void LoadFont(const QFont& font);

private:
    std::thread m_thread;
};
