/*
 * Two tables of cases check how a language catalogue is picked. ChooseCatalogue turns the user's
 * languages and the catalogues at hand into one catalogue name, and MessagesLocaleIsC tells from
 * three locale settings whether they amount to no language. Each row is a struct that reaches a
 * single test body through a parameterised fixture, and the body makes one call and one
 * comparison. The two functions are tested apart: no result of one is fed to the other.
 */
#include "services/CatalogueChoice.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The catalogues the program carries.
const std::vector<std::string> kShipped = {"de",    "en", "es",    "fr",   "ja",
                                           "pt_BR", "ru", "zh_CN", "zh_TW"};

// Rows fill the fields by position, and two neighbours have the same type, so swapping the lists
// in a row still compiles.
struct ChoiceCase {
    const char* name;
    // The order is the user's preference: with {"it", "ja", "de"} and the shipped list, "it" has
    // no catalogue and "ja" has one, so "ja" wins before "de" counts.
    std::vector<std::string> languages; // as QLocale::system().uiLanguages() gives them
    std::vector<std::string> available;
    // Spelled as in available, not as the language was asked for: "RU" expects "ru", "zh-HK"
    // expects "zh_TW".
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChooseCatalogueTable : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseCatalogueTable, Chooses) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(c.expected, ChooseCatalogue(c.languages, c.available));
}

// No name generator is given, so the tests are numbered from 0 in table order and a row put in the
// middle renumbers those after it. The printed case name is what identifies a failing row.
INSTANTIATE_TEST_SUITE_P(
    Table, ChooseCatalogueTable,
    testing::Values(
        // No language at all: English, not the program's own texts, which are partly Chinese.
        ChoiceCase{"NothingSet", {}, kShipped, "en"}, ChoiceCase{"CLocale", {"C"}, kShipped, "en"},
        ChoiceCase{"PosixLocale", {"POSIX"}, kShipped, "en"},
        ChoiceCase{"CWithCodeset", {"C.UTF-8"}, kShipped, "en"},
        ChoiceCase{"NoLanguageWithoutEnglish", {"C"}, {"de"}, ""},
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
            "AngolaIsBrazilianAsItsLauncher", {"pt-AO", "pt"}, {"en", "pt_PT", "pt_BR"}, "pt_BR"},
        ChoiceCase{"NorwegianIsBokmal", {"no_NO.UTF-8"}, {"en", "nb", "nn"}, "nb"},
        ChoiceCase{"NynorskStaysNynorsk", {"nn-NO", "nn"}, {"en", "nb", "nn"}, "nn"},
        ChoiceCase{"FirstLanguageWithCatalogueWins", {"it", "ja", "de"}, kShipped, "ja"},
        ChoiceCase{"CSkippedInAList", {"C", "es"}, kShipped, "es"},
        ChoiceCase{"AmericanEnglish", {"en-US", "en-Latn-US", "en"}, kShipped, "en"},
        ChoiceCase{"OtherLanguageGetsEnglish", {"it-IT", "it-Latn-IT", "it"}, kShipped, "en"},
        ChoiceCase{"NoEnglishToFallBackOn", {"it"}, {"de"}, ""},
        ChoiceCase{"AddedCatalogue", {"eo"}, {"de", "en", "eo"}, "eo"}));

// The C library's order of the locale variables, and what counts as no language.
struct MessagesLocaleCase {
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Outranks the other two: "de_DE.UTF-8" here with "C" in both others expects false.
    const char* lcAll;
    // Outranks lang only.
    const char* lcMessages;
    // Decides when neither of the above gives a value; "C.UTF-8" counts as "C" despite its
    // codeset.
    const char* lang;
    bool isC;
};

void PrintTo(const MessagesLocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class MessagesLocaleTable : public testing::TestWithParam<MessagesLocaleCase> {};

// The settings go in as arguments, so the process's environment is neither changed nor in need of
// restoring.
TEST_P(MessagesLocaleTable, Decides) {
    const MessagesLocaleCase& c = GetParam();
    EXPECT_EQ(c.isC, MessagesLocaleIsC(c.lcAll, c.lcMessages, c.lang));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessagesLocaleTable,
    testing::Values(MessagesLocaleCase{"NothingSet", nullptr, nullptr, nullptr, true},
                    MessagesLocaleCase{"AllEmpty", "", "", "", true},
                    MessagesLocaleCase{"LangC", nullptr, nullptr, "C", true},
                    MessagesLocaleCase{"LangCUtf8", nullptr, nullptr, "C.UTF-8", true},
                    MessagesLocaleCase{"LangPosix", nullptr, nullptr, "POSIX", true},
                    MessagesLocaleCase{"LangGerman", nullptr, nullptr, "de_DE.UTF-8", false},
                    MessagesLocaleCase{"LcAllCOverGerman", "C", "de_DE.UTF-8", "de_DE.UTF-8", true},
                    MessagesLocaleCase{"LcMessagesCOverGerman", nullptr, "C", "de_DE.UTF-8", true},
                    MessagesLocaleCase{"LcAllGermanOverC", "de_DE.UTF-8", "C", "C", false},
                    MessagesLocaleCase{"EmptyLcAllSkipped", "", "ja_JP.UTF-8", "C", false},
                    MessagesLocaleCase{"LangCWithGermanMessages", nullptr, "de_DE.UTF-8", "C",
                                       false}),
    [](const testing::TestParamInfo<MessagesLocaleCase>& info) { return info.param.name; });

} // namespace
