// Which of the program's catalogues speaks the desktop's language. Toolkit-free: the window
// layer hands in the languages as the toolkit reads them from the environment and loads what
// this chooses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The catalogue the texts fall back to for a language that has none of its own.
inline constexpr std::string_view kFallbackCatalogue = "en";

// languages: the user's languages, most wanted first, as BCP 47 tags or locale names ("de-DE",
// "zh-Hant-TW", "pt_BR", "C"). available: the names of the catalogues there are ("de", "pt_BR",
// "zh_CN"). The name of the catalogue for the first language that has one: the language with
// its country, else the language alone, else another country's catalogue of the language
// (Chinese by its script: Traditional for Taiwan, Hong Kong and Macao; Portuguese outside
// Portugal is Brazil's; plain Norwegian, "no", is Bokmål). "en" when the languages name only others
// or none at all ("C", "POSIX" or nothing): the program's own texts are partly Chinese, which a
// session without a language should not show. Empty only when there is no "en".
std::string ChooseCatalogue(const std::vector<std::string>& languages,
                            const std::vector<std::string>& available);

// Whether the locale the messages follow (LC_ALL, else LC_MESSAGES, else LANG, the first that is
// set and not empty, as the C library reads them) names no language: "C", "POSIX", "C.UTF-8",
// or nothing at all. gettext then ignores LANGUAGE. Null for a variable that is not set.
bool MessagesLocaleIsC(const char* lcAll, const char* lcMessages, const char* lang);
