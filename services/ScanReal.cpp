#include "services/ScanReal.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

namespace {

// The "C" locale for one scan, whatever the program's own: the full stop is the separator.
class CLocale {
public:
#if defined(_WIN32)
    CLocale() : m_locale(_create_locale(LC_ALL, "C")) {}
    ~CLocale() {
        if (m_locale != nullptr) {
            _free_locale(m_locale);
        }
    }
    double Scan(const char* text, char** end) const {
        return _strtod_l(text, end, m_locale);
    }
#else
    CLocale() : m_locale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {}
    ~CLocale() {
        if (m_locale != nullptr) {
            freelocale(m_locale);
        }
    }
    double Scan(const char* text, char** end) const {
        return strtod_l(text, end, m_locale);
    }
#endif
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

    bool Made() const {
        return m_locale != nullptr;
    }

private:
#if defined(_WIN32)
    _locale_t m_locale;
#else
    locale_t m_locale;
#endif
};

} // namespace

bool ScanLeadingReal(std::string_view text, double& value) {
    // strtod reads up to a NUL: the view may go on behind its end, or hold one itself.
    const std::string terminated(text.substr(0, text.find('\0')));
    const CLocale locale;
    if (!locale.Made()) {
        return false;
    }
    char* end = nullptr;
    const double read = locale.Scan(terminated.c_str(), &end);
    if (end == terminated.c_str()) {
        return false;
    }
    value = read;
    return true;
}
