#include "services/ScanReal.h"

#include <locale.h>
#include <stdlib.h>

#include <cstddef>
#include <string>

namespace {

// The "C" locale for one scan, whatever the program's own: the full stop is the separator.
class ClassicLocale {
public:
#if defined(_WIN32)
    ClassicLocale() : m_locale(_create_locale(LC_ALL, "C")) {}
    ~ClassicLocale() {
        if (m_locale != nullptr) {
            _free_locale(m_locale);
        }
    }
    double Scan(const char* text, char** end) const {
        return _strtod_l(text, end, m_locale);
    }
#else
    ClassicLocale() : m_locale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {}
    ~ClassicLocale() {
        if (m_locale != nullptr) {
            freelocale(m_locale);
        }
    }
    double Scan(const char* text, char** end) const {
        return strtod_l(text, end, m_locale);
    }
#endif
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

// The length of the white space and decimal number at the start of text, 0 when there is none.
std::size_t DecimalNumberLength(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) {
        return 0;
    }
    if (text[at] == '+' || text[at] == '-') {
        ++at;
    }
    const std::size_t integerBegin = at;
    at = SkipDigits(text, at);
    bool digits = at > integerBegin;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionBegin = at + 1;
        const std::size_t fractionEnd = SkipDigits(text, fractionBegin);
        digits = digits || fractionEnd > fractionBegin;
        at = fractionEnd;
    }
    if (!digits) {
        return 0;
    }
    // An exponent counts only with digits of its own: "1e" and "1e+" read 1.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent) {
            at = exponentEnd;
        }
    }
    return at;
}

} // namespace

bool ScanLeadingReal(std::string_view text, double& value) {
    // Only the decimal number goes to strtod, which would read inf, nan and hexadecimal as well;
    // it rounds the digits correctly. A NUL ends the number like any other byte.
    const std::size_t length = DecimalNumberLength(text);
    if (length == 0) {
        return false;
    }
    const std::string terminated(text.substr(0, length));
    const ClassicLocale locale;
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
