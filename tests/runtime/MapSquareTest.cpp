// The packed form of a square and the squares under world points.
#include "runtime/QZMap.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Collects the flags in bit order, element i from bit i, so a whole square can be compared in one
// expectation.
std::array<bool, 7> flagsOf(const MapSquare& square)
{
    std::array<bool, 7> flags{};
    for (int i = 0; i < 7; ++i)
        flags[std::size_t(i)] = square.getField(i);
    return flags;
}

TEST(MapSquareTest, PacksFlagsAsBits)
{
    MapSquare square;
    EXPECT_EQ(square.ToLong(), 0);
    square.setField(0, true);
    square.setField(5, true);
    // Flags 0 and 5 are the bits 1 and 32, together 33.
    EXPECT_EQ(square.ToLong(), 33);

    struct Case {
        std::int32_t code;
        std::array<bool, 7> flags;  // red, orange, yellow, green, cyan, blue, purple
    } cases[] = {
        {33, {true, false, false, false, false, true, false}},
        {200, {false, false, false, true, false, false, true}},
        {127, {true, true, true, true, true, true, true}},
        {128, {false, false, false, false, false, false, false}},
        {-1, {true, true, true, true, true, true, true}},
        {-128, {false, false, false, false, false, false, false}},
    };
    // Only the low seven bits survive a read. 200 is 128 + 64 + 8, so bit 7 is dropped, green and
    // purple remain, and ToLong gives 72. The negative codes follow from two's complement: -1 has
    // all seven low bits set, -128 has none.
    for (const Case& c : cases) {
        MapSquare read;
        read.setFromLong(c.code);
        EXPECT_EQ(flagsOf(read), c.flags) << c.code;
        EXPECT_EQ(read.ToLong(), c.code & 127) << c.code;
    }
    MapSquare other;
    // 161 differs from 33 only in the dropped bit 7, so both squares hold the same flags.
    other.setFromLong(33 + 128);
    EXPECT_TRUE(square.Same(other));
    other.setField(1, true);
    EXPECT_FALSE(square.Same(other));
}

TEST(QZMapTest, SquareUnderAWorldPoint)
{
    QZMap map;
    map.Create(5, 5);
    for (int o = 0; o < 25; ++o)
        map.set_offset_all(o, false);
    // Squares are numbered row by row from the largest y, so 4 is the end of the first row and 20
    // the start of the last. The cases agree with column (x + 100) / 40 and row (100 - y) / 40,
    // both cut towards zero. That is why the grid reaches down to x = -139 but only up to 99: -39
    // / 40 is still 0, while 200 / 40 is 5 and outside.
    struct Case {
        std::int32_t x, y;
        int square;  // -1: outside the grid
    } cases[] = {
        {0, 0, 12}, {99, 99, 4}, {-100, -99, 20}, {-139, 139, 0},
        {100, 0, -1}, {0, -100, -1}, {-140, 0, -1}, {0, 140, -1},
        {2147483647, 0, -1}, {-2147483647 - 1, 0, -1}, {0, 2147483647, -1}, {0, -2147483647 - 1, -1},
    };
    for (const Case& c : cases) {
        // Mark the expected square alone, so the square handed back tells which it was.
        MapSquare sq;
        sq.setFromLong(99);
        if (c.square >= 0) {
            map.set_offset(c.square, 6, true);
            ASSERT_TRUE(map.GetSquare(c.x, c.y, sq)) << c.x << ", " << c.y;
            EXPECT_TRUE(sq.getField(6)) << c.x << ", " << c.y;
            // Takes the mark away again, so the next case finds its own square as the only marked
            // one.
            map.set_offset(c.square, 6, false);
        } else {
            EXPECT_FALSE(map.GetSquare(c.x, c.y, sq)) << c.x << ", " << c.y;
            // 99 fits in seven bits, so ToLong returns it unchanged as long as the failed lookup
            // has not written to sq.
            EXPECT_EQ(sq.ToLong(), 99) << "untouched";
        }
    }
}

TEST(QZMapTest, CreateMakesClearSquaresAndKeepsLegendAndBackground)
{
    QZMap map;
    map.set_legend(3, "grass");
    map.set_background("sky.bmp");
    map.Create(3, 2);
    map.name = "old";
    // Square 4 exists in the 3 x 2 grid and in the 4 x 3 grid after it, so a flag carried over
    // would show in the loop below.
    map.set_offset(4, 2, true);
    map.Create(4, 3);
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 3);
    EXPECT_EQ(map.name, "");
    ASSERT_EQ(map.squareCount(), 12);
    for (int o = 0; o < 12; ++o)
        EXPECT_EQ(map.square(o).ToLong(), 0);
    EXPECT_EQ(map.get_legend(3), "grass");
    EXPECT_EQ(map.get_background(), "sky.bmp");
}

TEST(QZMapTest, SizesOutsideTheLimitsGiveAnEmptyGrid)
{
    // Several of these would pass a check of the product alone: -1 * -1 is 1, and in 32 bits 65536
    // * 65536 wraps to 0 and 2147483647 squared wraps to 1. 1001 x 1000 is just over the million
    // squares that are accepted at the end of the test.
    const std::pair<std::int32_t, std::int32_t> sizes[] = {
        {0, 5}, {5, 0}, {-1, -1}, {1001, 1000}, {2147483647, 2147483647}, {65536, 65536}};
    for (auto [w, h] : sizes) {
        QZMap map;
        map.Create(w, h);
        EXPECT_EQ(map.width, 0) << w << " x " << h;
        EXPECT_EQ(map.height, 0) << w << " x " << h;
        EXPECT_EQ(map.squareCount(), 0) << w << " x " << h;
        MapSquare sq;
        EXPECT_FALSE(map.GetSquare(0, 0, sq));
        map.set_offset(0, 0, true);  // ignored: there is no square 0
    }
    QZMap largest;
    largest.Create(1000, 1000);
    EXPECT_EQ(largest.squareCount(), 1000000);
}

TEST(QZMapTest, SetOffsetChangesOneFlagOrAll)
{
    QZMap map;
    map.Create(2, 2);
    map.set_offset(3, 0, true);
    map.set_offset(3, 5, true);
    EXPECT_EQ(map.square(3).ToLong(), 33);
    map.set_offset(3, 0, false);
    EXPECT_EQ(map.square(3).ToLong(), 32);
    map.set_offset_all(3, true);
    EXPECT_EQ(map.square(3).ToLong(), 127);
    // Clears square 3 so that all four squares are 0 before the calls with bad offsets.
    map.set_offset_all(3, false);
    EXPECT_EQ(map.square(3).ToLong(), 0);
    // A 2 x 2 map has offsets 0 to 3. Offsets 4 and -1 are ignored, and no square inside the grid
    // changes instead.
    map.set_offset(4, 0, true);
    map.set_offset_all(-1, true);
    for (int o = 0; o < 4; ++o)
        EXPECT_EQ(map.square(o).ToLong(), 0);
}

}  // namespace
