#include "app/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef QUORVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp() {
#ifdef QUORVEL_HAVE_FONTCONFIG
    // Parsing the configuration and reading the font caches is the slow part of the first text
    // measurement; the toolkit takes the loaded configuration over.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() {
    Join();
}

void FontWarmUp::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void FontWarmUp::LoadFontList() {
    Join();
    // The list is built once for the process, under the toolkit's font lock; the main thread's
    // first text waits for it there instead of building it itself.
    m_thread = std::thread([] { static_cast<void>(QFontDatabase::families()); });
}
