// The chooser's four slots at each scroll position: one picture per step, the last
// position showing the last picture alone.
#include "shell/PictureRow.h"

#include <gtest/gtest.h>

namespace {

using Row = std::array<std::string, PictureRow::Slots>;

// Checks how a scroll position turns a list of pictures into a fixed row of slots, where an empty
// string marks a slot with nothing to show.
TEST(PictureRowTest, EachPositionShowsTheNextFourPictures)
{
    const std::vector<std::string> six = {"p0", "p1", "p2", "p3", "p4", "p5"};
    const struct {
        int position;
        Row shown;
    } cases[] = {
        {0, {"p0", "p1", "p2", "p3"}},
        {1, {"p1", "p2", "p3", "p4"}},
        {2, {"p2", "p3", "p4", "p5"}},
        {3, {"p3", "p4", "p5", ""}},
        {4, {"p4", "p5", "", ""}},
        {5, {"p5", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureRow::at(six, c.position), c.shown) << "position " << c.position;
    // The maximum is the last index, 6 - 1, and not the last position that fills the row.
    EXPECT_EQ(PictureRow::scrollMaximum(six), 5);
}

TEST(PictureRowTest, AnEmptyListLeavesEverySlotEmpty)
{
    const std::vector<std::string> none;
    EXPECT_EQ(PictureRow::at(none, 0), Row{});
    // Stays at 0 for an empty list, where size minus one would give -1.
    EXPECT_EQ(PictureRow::scrollMaximum(none), 0);
}

TEST(PictureRowTest, PositionsPastTheListShowNothing)
{
    const std::vector<std::string> two = {"p0", "p1"};
    EXPECT_EQ(PictureRow::at(two, 7), Row{});
    // Adding a slot's number to this position would pass the largest int.
    EXPECT_EQ(PictureRow::at(two, 2147483647), Row{}) << "no overflow at the largest position";
}

}  // namespace
