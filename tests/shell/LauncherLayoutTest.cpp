// The launcher's numbers: tile places on the tray, the game a press chooses, the tile
// texts and the background draw.
#include "shell/LauncherLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LauncherLayout::chosenGame;
using LauncherLayout::tileLefts;

// Checks the launcher's arithmetic with plain numbers, without any window. Positions and game
// numbers count from 1, and 0 means that no game was chosen. Placing tiles and finding the pressed
// game share the same step between columns, a fifth of the tray's width, so a change to one has to
// be matched in the other.
TEST(LauncherLayoutTest, TilesStandAFifthOfTheTrayApartFromX20)
{
    // The step is rounded before it is multiplied: 594 / 5 = 118.8 becomes 119, so the fourth tile
    // stands at 20 + 3 * 119 = 377, where rounding only the sum would give 376.
    EXPECT_EQ(tileLefts(594, 1, 7), (std::vector<int>{20, 139, 258, 377, 496}));
    EXPECT_EQ(tileLefts(594, 3, 7), (std::vector<int>{20, 139, 258, 377, 496}));
    EXPECT_EQ(tileLefts(594, 7, 7), (std::vector<int>{20}));
    EXPECT_EQ(tileLefts(594, 1, 3), (std::vector<int>{20, 139, 258}));
    EXPECT_EQ(tileLefts(592, 1, 2), (std::vector<int>{20, 138}));  // 118.4 rounds down
    EXPECT_TRUE(tileLefts(594, 1, 0).empty());
}

// Columns begin 10 pixels left of their tiles, so the first ends at 10 + 119 - 1 = 128. The game
// is position + column - 1: the fifth column at position 3 gives 7.
TEST(LauncherLayoutTest, APressChoosesTheGameOfItsColumnOrNone)
{
    const struct {
        const char* shows;
        double x;
        int position;
        int count;
        int chosen;
    } cases[] = {
        {"left of x = 10 is the first column", 3, 1, 7, 1},
        {"x = 128 is the last pixel of the first column", 128, 1, 7, 1},
        {"x = 129 starts the second column", 129, 1, 7, 2},
        {"a half pixel rounds to even", 128.5, 1, 7, 1},
        {"the fifth column on the first page", 590, 1, 7, 5},
        {"the fifth column at position 3 is game 7", 590, 3, 7, 7},
        {"the first column at position 7", 30, 7, 7, 7},
        {"the second column past the last game", 129, 7, 7, 0},
        {"three games, fourth column", 400, 1, 3, 0},
        {"three games, fifth column", 590, 1, 3, 0},
        {"no games", 30, 1, 0, 0},
        {"a bar position of 0 counts as 1", 30, 0, 7, 1},
        {"a bar position past the list counts as the last game", 30, 9, 7, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chosenGame(c.x, 594, c.position, c.count), c.chosen) << c.shows;
}

TEST(LauncherLayoutTest, TileTextsAreCutOrPaddedTo18Characters)
{
    EXPECT_EQ(LauncherLayout::tileText("Twenty-five characters!!!"), "Twenty-five charac");
    EXPECT_EQ(LauncherLayout::tileText("Pong"), "Pong              ");
    EXPECT_EQ(LauncherLayout::tileText(""), std::string(18, ' '));
}

// The split is not even at the edge: 0.5 itself still belongs to the second background, and only a
// larger draw gives the first.
TEST(LauncherLayoutTest, ADrawOfExactlyHalfPicksTheSecondBackground)
{
    EXPECT_EQ(LauncherLayout::backgroundNumber(0.0), 2);
    EXPECT_EQ(LauncherLayout::backgroundNumber(0.5), 2);
    EXPECT_EQ(LauncherLayout::backgroundNumber(0.5000001), 1);
    EXPECT_EQ(LauncherLayout::backgroundNumber(0.9999), 1);
}

}  // namespace
