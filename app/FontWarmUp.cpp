#include "FontWarmUp.h"

#include <QFontMetrics>
#include <QString>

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

void FontWarmUp::LoadFont(const QFont& font) {
    Join();
    // The first measurement builds the font list and finds the family's fallbacks; both are
    // kept for the whole process, so the main thread's first measurement finds them ready.
    m_thread = std::thread([font] {
        const QFontMetrics metrics(font);
        static_cast<void>(metrics.horizontalAdvance(QStringLiteral("Quorvel 0123456789")));
    });
}
