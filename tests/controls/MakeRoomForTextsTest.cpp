#include "controls/MakeRoomForTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Kind = RoomItem::Kind;

// A row of a small dialog, 200 pixels wide, before and after: each item as the template places
// it, the width its text needs, and where it must end up.
struct RoomCase {
    const char* name;
    std::vector<RoomItem> items;
    std::vector<QRect> expected;
    int expectedClientWidth;
};

void PrintTo(const RoomCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kClientWidth = 200;
constexpr int kMargin = 10;

class MakeRoomTable : public testing::TestWithParam<RoomCase> {};

TEST_P(MakeRoomTable, Places) {
    const RoomCase& c = GetParam();
    const RoomLayout layout = MakeRoomForTexts(c.items, kClientWidth, kMargin);
    ASSERT_EQ(layout.rects.size(), c.expected.size());
    for (std::size_t at = 0; at < c.expected.size(); ++at) {
        EXPECT_EQ(layout.rects[at], c.expected[at]) << "item " << at;
    }
    EXPECT_EQ(layout.clientWidth, c.expectedClientWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MakeRoomTable,
    testing::Values(
        // Texts that fit change nothing, however much room they leave.
        RoomCase{"EverythingFits",
                 {{QRect(10, 10, 40, 12), Kind::Fixed, 30},
                  {QRect(55, 8, 135, 16), Kind::Narrowable, 0}},
                 {QRect(10, 10, 40, 12), QRect(55, 8, 135, 16)},
                 kClientWidth},
        // A label's longer word: the box beside it gives up the width, its right edge stays.
        RoomCase{"LabelNarrowsTheBoxBesideIt",
                 {{QRect(10, 10, 40, 12), Kind::Fixed, 60},
                  {QRect(55, 8, 135, 16), Kind::Narrowable, 0}},
                 {QRect(10, 10, 60, 12), QRect(75, 8, 115, 16)},
                 kClientWidth},
        // A box that would lose more than half its width moves instead, and the dialog widens
        // by what then does not fit, keeping its margin.
        RoomCase{"BoxTooNarrowMovesAndTheDialogWidens",
                 {{QRect(10, 10, 40, 12), Kind::Fixed, 120},
                  {QRect(55, 8, 135, 16), Kind::Narrowable, 0}},
                 {QRect(10, 10, 120, 12), QRect(135, 8, 135, 16)},
                 280},
        // A button beside a grown check box moves by as much, keeping the gap; one on another
        // row stays.
        RoomCase{"NeighbourOnTheRowMoves",
                 {{QRect(10, 10, 80, 12), Kind::Fixed, 100},
                  {QRect(100, 8, 50, 16), Kind::Fixed, 0},
                  {QRect(100, 40, 50, 16), Kind::Fixed, 0}},
                 {QRect(10, 10, 100, 12), QRect(120, 8, 50, 16), QRect(100, 40, 50, 16)},
                 kClientWidth},
        // A radio button inside a group box that still has room: only the button grows.
        RoomCase{
            "RoomInsideTheGroupBox",
            {{QRect(10, 5, 150, 60), Kind::Frame, 0}, {QRect(60, 20, 40, 12), Kind::Fixed, 70}},
            {QRect(10, 5, 150, 60), QRect(60, 20, 70, 12)},
            kClientWidth},
        // A radio button that reaches the group box's edge widens the box, which keeps the
        // margin; the dialog then widens too.
        RoomCase{
            "GroupBoxAndDialogWiden",
            {{QRect(10, 5, 150, 60), Kind::Frame, 0}, {QRect(60, 20, 40, 12), Kind::Fixed, 160}},
            {QRect(10, 5, 220, 60), QRect(60, 20, 160, 12)},
            240},
        // What moves with a group box: the controls inside it.
        RoomCase{"GroupBoxMovesWithItsControls",
                 {{QRect(10, 10, 40, 12), Kind::Fixed, 50},
                  {QRect(60, 5, 100, 60), Kind::Frame, 0},
                  {QRect(70, 20, 40, 12), Kind::Fixed, 0}},
                 {QRect(10, 10, 50, 12), QRect(70, 5, 100, 60), QRect(80, 20, 40, 12)},
                 kClientWidth}),
    [](const testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

} // namespace
