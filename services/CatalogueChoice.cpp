/*
 * Turns the desktop's language names into the name of one catalogue. Each wanted language is split
 * into language, script and region in a fixed spelling, then tried against the available names
 * from the most exact match to the loosest. The first language that yields a name ends the search,
 * and the fallback is tried only after the whole list has failed. An empty string stands for no
 * match throughout.
 */
#include "services/CatalogueChoice.h"

#include <algorithm>
#include <cctype>

namespace {

struct LanguageTag {
    std::string language; // lower case
    std::string script;   // "Hant", or empty
    std::string region;   // upper case, or empty
};

// "zh-Hant-TW", "pt_BR", "sr_RS@latin", "de_DE.UTF-8": the parts a catalogue is chosen by.
LanguageTag ReadTag(std::string_view tag) {
    // Encoding and modifier are cut off first, so "de_DE.UTF-8" is split as "de_DE". Without
    // either sign the position is npos and substr keeps the whole text.
    tag = tag.substr(0, tag.find_first_of(".@"));
    LanguageTag read;
    bool first = true;
    while (!tag.empty()) {
        const std::size_t end = tag.find_first_of("-_");
        std::string part(tag.substr(0, end));
        tag = end == std::string_view::npos ? std::string_view() : tag.substr(end + 1);
        if (first) {
            std::transform(part.begin(), part.end(), part.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            read.language = part;
            first = false;
        } else if (part.size() == 4 && read.script.empty() && read.region.empty()) {
            part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
            std::transform(part.begin() + 1, part.end(), part.begin() + 1,
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            read.script = part;
        } else if ((part.size() == 2 || part.size() == 3) && read.region.empty()) {
            // Three characters also admit numeric regions: "es-419" gives region "419", which
            // toupper leaves alone. A part that fits no branch, such as "1996" in "de-DE-1996", is
            // skipped.
            std::transform(part.begin(), part.end(), part.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            read.region = part;
        }
    }
    return read;
}

bool IsNoLanguage(const LanguageTag& tag) {
    return tag.language.empty() || tag.language == "c" || tag.language == "posix";
}

bool IsTraditionalChinese(const LanguageTag& tag) {
    // A script given outright outranks the region: "zh-Hans-HK" is not Traditional, though "zh-HK"
    // is.
    if (!tag.script.empty()) {
        return tag.script == "Hant";
    }
    return tag.region == "TW" || tag.region == "HK" || tag.region == "MO";
}

std::string CatalogueFor(LanguageTag tag, const std::vector<std::string>& available) {
    const auto has = [&](const std::string& name) {
        return std::find(available.begin(), available.end(), name) != available.end();
    };
    // "no" is Norwegian without saying which written form; Bokmål is what most write.
    if (tag.language == "no") {
        tag.language = "nb";
    }
    if (!tag.region.empty() && has(tag.language + "_" + tag.region)) {
        return tag.language + "_" + tag.region;
    }
    if (tag.language == "zh") {
        const std::string byScript = IsTraditionalChinese(tag) ? "zh_TW" : "zh_CN";
        if (has(byScript)) {
            return byScript;
        }
    }
    // Portugal's catalogue only for Portugal: the launcher's texts fall back from any other
    // country to "pt", which are Brazil's, and the window speaks as its launcher does.
    if (tag.language == "pt" && has("pt_BR")) {
        return "pt_BR";
    }
    if (has(tag.language)) {
        return tag.language;
    }
    // The underscore keeps a language from matching a longer code that merely starts with the same
    // letters. Among several countries the order of available decides.
    const std::string prefix = tag.language + "_";
    for (const std::string& name : available) {
        if (name.starts_with(prefix)) {
            return name;
        }
    }
    return {};
}

} // namespace

std::string ChooseCatalogue(const std::vector<std::string>& languages,
                            const std::vector<std::string>& available) {
    for (const std::string& language : languages) {
        const LanguageTag tag = ReadTag(language);
        // An entry without a language is passed over rather than ending the search, so a real
        // language behind it still counts.
        if (IsNoLanguage(tag)) {
            continue;
        }
        if (std::string name = CatalogueFor(tag, available); !name.empty()) {
            return name;
        }
    }
    const std::string fallback(kFallbackCatalogue);
    if (std::find(available.begin(), available.end(), fallback) != available.end()) {
        return fallback;
    }
    return {};
}

bool MessagesLocaleIsC(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view locale;
    for (const char* variable : {lcAll, lcMessages, lang}) {
        if (variable != nullptr && *variable != '\0') {
            locale = variable;
            break;
        }
    }
    // With all three unset or empty the view stays empty, which reads as a tag without a language
    // and gives true.
    return IsNoLanguage(ReadTag(locale));
}
