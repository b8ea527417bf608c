/*
 * Checks two pure functions by table, with no window or network. DecideUpdate turns a fetch
 * result, the page text and the program's own version into what the dialog shows; PlaceYesNo
 * computes where its two buttons go. Each table row becomes a named test that compares the whole
 * result with the expected one.
 */
#include "update/UpdateDecision.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The complete decisions the table expects, texts included, so a changed wording fails here too.
// This is the only one that shows the Yes button.
const UpdateDecision kNewVersion{UpdateState::NewVersion,
                                 "There is a new version, would you like to check it out now?",
                                 "No", true, "Yes"};
const UpdateDecision kUpToDate{UpdateState::UpToDate,
                               "The current program is the latest version, no update!", "OK", false,
                               ""};
const UpdateDecision kConnectionFailed{
    UpdateState::ConnectionFailed,
    "Connection timed out! Please check your network connection and try again.", "OK", false, ""};
const UpdateDecision kCloseSilently{UpdateState::CloseSilently, "", "", false, ""};

const double kOwn = 2.224; // version 2.2.2.4

// One call and its answer. In the table, fetchResult 0 comes with a page to read, 1 means no
// usable page and -1 an unreachable server.
struct DecisionCase {
    const char* name;
    int fetchResult;
    std::string page;
    double ownVersion;
    UpdateDecision expected;
};

// Compares field by field, so a failure names the field that differs.
void ExpectSame(const UpdateDecision& expected, const UpdateDecision& actual) {
    EXPECT_EQ(expected.state, actual.state);
    EXPECT_EQ(expected.message, actual.message);
    EXPECT_EQ(expected.closeButton, actual.closeButton);
    EXPECT_EQ(expected.showYes, actual.showYes);
    EXPECT_EQ(expected.yesButton, actual.yesButton);
}

class DecideUpdateFor : public testing::TestWithParam<DecisionCase> {};

TEST_P(DecideUpdateFor, TheAnswer) {
    const DecisionCase& c = GetParam();
    ExpectSame(c.expected, DecideUpdate(c.fetchResult, c.page, c.ownVersion));
}

// Versions compare as decimal numbers, not part by part: against 2.2104, 2.3 is newer but 2.21 is
// not. Only the number at the start counts, after blanks and line ends: "2,3" reads as 2 and "0x3"
// as 0, both below 2.224. Text that does not start with a decimal number closes silently, even
// words such as "inf" and "nan" that strtod would accept.
INSTANTIATE_TEST_SUITE_P(
    Table, DecideUpdateFor,
    testing::Values(
        DecisionCase{"NewerNumber", 0, "2.3", kOwn, kNewVersion},
        DecisionCase{"EqualIsNotNewer", 0, "2.224", kOwn, kUpToDate},
        DecisionCase{"OlderNumber", 0, "2.2", kOwn, kUpToDate},
        DecisionCase{"NumberThenLineEndAndText", 0, "2.3\r\nWhat is new: everything", kOwn,
                     kNewVersion},
        DecisionCase{"OnlyTheFirstNumberCounts", 0, "2.224\n9.9", kOwn, kUpToDate},
        DecisionCase{"LeadingBlanksAndLineEnds", 0, " \t\r\n 2.3", kOwn, kNewVersion},
        DecisionCase{"CommaIsNoDecimalSeparator", 0, "2,3", kOwn, kUpToDate},
        DecisionCase{"Markup", 0, "<html><body>2.3</body></html>", kOwn, kCloseSilently},
        DecisionCase{"Letter", 0, "v2.3", kOwn, kCloseSilently},
        DecisionCase{"ByteOrderMark", 0,
                     "\xEF\xBB\xBF"
                     "2.3",
                     kOwn, kCloseSilently},
        DecisionCase{"EmptyPage", 0, "", kOwn, kCloseSilently},
        // Words and numbers that strtod reads besides decimal numbers.
        DecisionCase{"MaintenanceNotice", 0, "Info: the site is under maintenance", kOwn,
                     kCloseSilently},
        DecisionCase{"ShoutedWord", 0, "INFO", kOwn, kCloseSilently},
        DecisionCase{"Infinity", 0, "inf", kOwn, kCloseSilently},
        DecisionCase{"NotANumber", 0, "nan", kOwn, kCloseSilently},
        DecisionCase{"WordBeginningWithNan", 0, "nano", kOwn, kCloseSilently},
        DecisionCase{"HexadecimalReadsItsLeadingZero", 0, "0x3", kOwn, kUpToDate},
        DecisionCase{"NoIntegerDigits", 0, ".5", 0.0, kNewVersion},
        DecisionCase{"TrailingPoint", 0, "3.", kOwn, kNewVersion},
        DecisionCase{"Exponent", 0, "2.3e0", kOwn, kNewVersion},
        DecisionCase{"OnlyBlanks", 0, " \r\n", kOwn, kCloseSilently},
        DecisionCase{"NoUsablePage", 1, "", kOwn, kUpToDate},
        DecisionCase{"Unreachable", -1, "", kOwn, kConnectionFailed},
        DecisionCase{"NoVersionInformationAnyPositiveIsNewer", 0, "0.001", 0.0, kNewVersion},
        DecisionCase{"NoVersionInformationZeroIsNotNewer", 0, "0", 0.0, kUpToDate},
        DecisionCase{"NoVersionInformationNegativeIsNotNewer", 0, "-1", 0.0, kUpToDate},
        // 2.2.10.4 runs its lower parts together as 2.2104.
        DecisionCase{"RunTogetherPartsBelowAnswer", 0, "2.3", 2.2104, kNewVersion},
        DecisionCase{"RunTogetherPartsAboveAnswer", 0, "2.21", 2.2104, kUpToDate}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// The client area's width, the buttons' shared width and top edge, and the positions they must
// lead to.
struct PlacementCase {
    const char* name;
    int clientWidth;
    int buttonWidth;
    int buttonTop;
    YesNoPositions expected;
};

class PlaceYesNoFor : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceYesNoFor, TheClientArea) {
    const PlacementCase& c = GetParam();
    const YesNoPositions placed = PlaceYesNo(c.clientWidth, c.buttonWidth, c.buttonTop);
    EXPECT_EQ(c.expected.yesLeft, placed.yesLeft);
    EXPECT_EQ(c.expected.noLeft, placed.noLeft);
    EXPECT_EQ(c.expected.top, placed.top);
}

// The buttons sit 10 to each side of the centre. For width 400 the centre is 200, so Yes starts at
// 200 - 10 - 75 = 115 and No at 210; 401 halves to 200 as well. Width 100 gives 50 - 85 = -35: a
// narrow area is not clamped to zero, and the gap stays 20.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceYesNoFor,
    testing::Values(PlacementCase{"EvenWidth", 400, 75, 100, {115, 210, 100}},
                    PlacementCase{"OddWidthRoundsTheCentreDown", 401, 75, 100, {115, 210, 100}},
                    PlacementCase{"NarrowAreaGoesPastTheLeftEdge", 100, 75, 9, {-35, 60, 9}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
