#include "services/HistoryBrowser.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One step of a person at the expression box: a key, or an edit that leaves the box holding
// text.
enum class Step { Up, Down, Edit };

struct BrowseCase {
    const char* name;
    std::vector<std::string> history; // newest first
    std::string typed;                // what the box holds before the first step
    std::vector<std::pair<Step, std::string>> steps;
    std::string shown; // what the box holds after the last step
};

void PrintTo(const BrowseCase& c, std::ostream* os) {
    *os << c.name;
}

class HistoryBrowserTable : public testing::TestWithParam<BrowseCase> {};

TEST_P(HistoryBrowserTable, RecallsAsAShellDoes) {
    const BrowseCase& c = GetParam();
    HistoryList history;
    for (const std::string& entry : c.history) {
        history.AddHistory(entry, true);
    }
    HistoryBrowser browser;
    std::string box = c.typed;
    for (const auto& [step, text] : c.steps) {
        std::optional<std::string> shown;
        switch (step) {
        case Step::Up:
            shown = browser.Older(history, box);
            break;
        case Step::Down:
            shown = browser.Newer(history);
            break;
        case Step::Edit:
            box = text;
            browser.Reset();
            break;
        }
        if (shown) {
            box = *shown;
        }
    }
    EXPECT_EQ(c.shown, box);
}

const std::vector<std::string> kAbc{"a", "b", "c"};

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryBrowserTable,
    testing::Values(
        BrowseCase{"UpShowsTheNewest", kAbc, "", {{Step::Up, ""}}, "a"},
        BrowseCase{"UpUpShowsTheSecond", kAbc, "", {{Step::Up, ""}, {Step::Up, ""}}, "b"},
        BrowseCase{"UpUpDownShowsTheNewest",
                   kAbc,
                   "",
                   {{Step::Up, ""}, {Step::Up, ""}, {Step::Down, ""}},
                   "a"},
        BrowseCase{"UpPastTheOldestStaysThere",
                   kAbc,
                   "",
                   {{Step::Up, ""}, {Step::Up, ""}, {Step::Up, ""}, {Step::Up, ""}},
                   "c"},
        BrowseCase{"DownBeforeAnyUpChangesNothing", kAbc, "5*5", {{Step::Down, ""}}, "5*5"},
        BrowseCase{"DownPastTheNewestBringsBackTheTypedText",
                   kAbc,
                   "5*5",
                   {{Step::Up, ""}, {Step::Down, ""}},
                   "5*5"},
        BrowseCase{"TypedTextComesBackOnlyOnce",
                   kAbc,
                   "5*5",
                   {{Step::Up, ""}, {Step::Down, ""}, {Step::Down, ""}},
                   "5*5"},
        // After browsing down to b and editing it, Up starts at the newest entry again and
        // Down past it gives the edited text, not a stale neighbour.
        BrowseCase{"EditStartsOverAtTheNewest",
                   kAbc,
                   "",
                   {{Step::Up, ""}, {Step::Up, ""}, {Step::Edit, "b+1"}, {Step::Up, ""}},
                   "a"},
        BrowseCase{
            "EditedTextComesBackAfterBrowsing",
            kAbc,
            "",
            {{Step::Up, ""}, {Step::Up, ""}, {Step::Edit, "b+1"}, {Step::Up, ""}, {Step::Down, ""}},
            "b+1"},
        BrowseCase{
            "EmptyHistoryKeepsTheText", {}, "1+1", {{Step::Up, ""}, {Step::Down, ""}}, "1+1"}),
    [](const testing::TestParamInfo<BrowseCase>& info) { return std::string(info.param.name); });

} // namespace
