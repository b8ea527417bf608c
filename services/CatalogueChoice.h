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
// (Chinese by its script: Traditional for Taiwan, Hong Kong and Macao; Portuguese by its
// spelling: Portugal's for Portugal and the African countries, East Timor and Macao, Brazil's
// for the rest; plain Norwegian, "no", is Bokmål). "en" when the languages
// name only others; empty when they name none at all ("C", "POSIX" or nothing), which keeps the
// texts as the program writes them.
std::string ChooseCatalogue(const std::vector<std::string>& languages,
                            const std::vector<std::string>& available);
