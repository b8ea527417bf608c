// Where a dialog's frame goes: centred over its owner's frame, or the work area without an
// owner, and kept inside the work area.
#include "controls/CentreWindowByFrame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PlacementCase {
    const char* name;
    QSize frame;
    QRect owner;
    QRect workArea;
    QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class CentredFramePositionTable : public testing::TestWithParam<PlacementCase> {};

TEST_P(CentredFramePositionTable, CentresThenKeepsInside) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(CentredFramePosition(c.frame, c.owner, c.workArea), c.expected);
}

const QRect kScreen(0, 0, 1024, 768);

INSTANTIATE_TEST_SUITE_P(
    Table, CentredFramePositionTable,
    testing::Values(
        PlacementCase{"OverTheOwner", {200, 100}, {270, 266, 480, 236}, kScreen, {410, 334}},
        // Half a pixel cannot be placed; the frame goes half a pixel up and left of the centre.
        PlacementCase{"OddDifference", {201, 101}, {270, 266, 480, 236}, kScreen, {409, 333}},
        PlacementCase{"LargerThanTheOwner", {600, 300}, {270, 266, 480, 236}, kScreen, {210, 234}},
        PlacementCase{
            "NoOwnerCentresOnTheWorkArea", {400, 200}, {}, {0, 30, 1024, 738}, {312, 299}},
        // An owner near the edge: the frame moves inside the work area, not off the screen.
        PlacementCase{"OwnerAtTheRightEdge", {300, 200}, {900, 100, 124, 80}, kScreen, {724, 40}},
        PlacementCase{
            "OwnerAboveTheWorkArea", {300, 200}, {100, -150, 300, 100}, kScreen, {100, 0}},
        // Too large for the work area: the caption stays on the screen.
        PlacementCase{"LargerThanTheWorkArea", {1200, 900}, {0, 0, 400, 300}, kScreen, {0, 0}},
        PlacementCase{"NoWorkArea", {200, 100}, {270, 266, 480, 236}, {}, {410, 334}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
