#include "services/CatalogueChoice.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The catalogues the program carries.
const std::vector<std::string> kShipped = {"de",    "en", "es",    "fr",   "ja",
                                           "pt_BR", "ru", "zh_CN", "zh_TW"};

struct ChoiceCase {
    const char* name;
    std::vector<std::string> languages; // as QLocale::system().uiLanguages() gives them
    std::vector<std::string> available;
    std::string expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChooseCatalogueTable : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseCatalogueTable, Chooses) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(c.expected, ChooseCatalogue(c.languages, c.available));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChooseCatalogueTable,
    testing::Values(
        // No language at all: the program's own texts, not even English.
        ChoiceCase{"NothingSet", {}, kShipped, ""}, ChoiceCase{"CLocale", {"C"}, kShipped, ""},
        ChoiceCase{"PosixLocale", {"POSIX"}, kShipped, ""},
        ChoiceCase{"CWithCodeset", {"C.UTF-8"}, kShipped, ""},
        ChoiceCase{"German", {"de-DE", "de-Latn-DE", "de"}, kShipped, "de"},
        ChoiceCase{"SwissGermanTakesGerman", {"de-CH", "de-Latn-CH", "de"}, kShipped, "de"},
        ChoiceCase{"LocaleNameWithCodeset", {"fr_FR.UTF-8"}, kShipped, "fr"},
        ChoiceCase{"UpperCaseLanguage", {"RU"}, kShipped, "ru"},
        ChoiceCase{"SimplifiedChinese", {"zh-CN", "zh-Hans-CN", "zh"}, kShipped, "zh_CN"},
        ChoiceCase{"SingaporeIsSimplified", {"zh-SG", "zh-Hans-SG"}, kShipped, "zh_CN"},
        ChoiceCase{"ChineseAloneIsSimplified", {"zh"}, kShipped, "zh_CN"},
        ChoiceCase{"TaiwanIsTraditional", {"zh-TW", "zh-Hant-TW"}, kShipped, "zh_TW"},
        ChoiceCase{"HongKongIsTraditional", {"zh-HK", "zh-Hant-HK"}, kShipped, "zh_TW"},
        ChoiceCase{"ScriptDecidesChinese", {"zh-Hant"}, kShipped, "zh_TW"},
        ChoiceCase{"BrazilianPortuguese", {"pt-BR", "pt-Latn-BR", "pt"}, kShipped, "pt_BR"},
        // Another country's catalogue of the language beats English.
        ChoiceCase{"PortugalTakesBrazil", {"pt-PT", "pt-Latn-PT"}, kShipped, "pt_BR"},
        ChoiceCase{"CountryCatalogueFirst", {"pt-PT"}, {"pt_BR", "pt_PT", "en"}, "pt_PT"},
        // Both Portuguese catalogues, listed Portugal first: the country decides, not the order.
        ChoiceCase{"PortugueseAloneIsBrazilian", {"pt"}, {"en", "pt_PT", "pt_BR"}, "pt_BR"},
        ChoiceCase{
            "AngolaIsEuropean", {"pt-AO", "pt-Latn-AO", "pt"}, {"en", "pt_BR", "pt_PT"}, "pt_PT"},
        ChoiceCase{"NorwegianIsBokmal", {"no_NO.UTF-8"}, {"en", "nb", "nn"}, "nb"},
        ChoiceCase{"NynorskStaysNynorsk", {"nn-NO", "nn"}, {"en", "nb", "nn"}, "nn"},
        ChoiceCase{"FirstLanguageWithCatalogueWins", {"it", "ja", "de"}, kShipped, "ja"},
        ChoiceCase{"CSkippedInAList", {"C", "es"}, kShipped, "es"},
        ChoiceCase{"AmericanEnglish", {"en-US", "en-Latn-US", "en"}, kShipped, "en"},
        ChoiceCase{"OtherLanguageGetsEnglish", {"it-IT", "it-Latn-IT", "it"}, kShipped, "en"},
        ChoiceCase{"NoEnglishToFallBackOn", {"it"}, {"de"}, ""},
        ChoiceCase{"AddedCatalogue", {"eo"}, {"de", "en", "eo"}, "eo"}));

} // namespace
