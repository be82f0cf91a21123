// The map overlay: stripes seven pixels apart per colour, shifted by the colour's index,
// or one diagonal per square of the chosen colour; nothing else is drawn.
#include "platform/Gdi.h"
#include "runtime/QZ.h"
#include "runtime/QZMap.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// This must differ from the overlay colours, because a line drawn in it would be taken for
// untouched ground.
const QRgb ground = qRgb(1, 2, 3);

QRgb colourOf(int index)
{
    // The table holds COLORREF values, with red in the lowest byte, while a QRgb has blue there,
    // so they cannot be compared with pixels directly.
    return Gdi::fromColorRef(QZ::ColorTable[std::size_t(index)]);
}

QImage plainDisplay(int width, int height)
{
    QImage display(width, height, QImage::Format_RGB32);
    display.fill(ground);
    return display;
}

// The pixel columns of row y that are not the ground.
std::vector<int> drawnColumns(const QImage& display, int y)
{
    std::vector<int> columns;
    for (int x = 0; x < display.width(); ++x)
        if (display.pixel(x, y) != ground)
            columns.push_back(x);
    return columns;
}

std::vector<int> everySeventh(int from, int upTo)
{
    // The upper bound is included: from 5 up to 96 gives 14 columns, the last being 5 + 13 * 7 =
    // 96.
    std::vector<int> columns;
    for (int x = from; x <= upTo; x += 7)
        columns.push_back(x);
    return columns;
}

TEST(QZMapDrawTest, StripesOfEachColourInItsOwnColumns)
{
    // 5 squares across 480 pixels: the first square runs from x 0 to x 96.
    struct Case {
        // A stripe may stand on the right edge itself. Colour 0 ends at 91 because its next
        // stripe, 98, would lie beyond 96, while colour 5 hits 96 exactly.
        int colour;
        std::vector<int> columns;
    } cases[] = {
        {0, everySeventh(0, 91)},  // 14 lines
        {6, everySeventh(6, 90)},  // 13 lines
        {5, everySeventh(5, 96)},  // the last on the next square's left edge
    };
    for (const Case& c : cases) {
        QZMap map;
        map.Create(5, 1);
        map.set_offset(0, c.colour, true);
        QImage display = plainDisplay(480, 30);
        // The last argument picks one colour, and -1 draws the stripes of each colour set. The
        // lines include both ends, so a height of 20 fills rows 0 to 20.
        map.Draw(display, 480, 20, -1);
        EXPECT_EQ(drawnColumns(display, 0), c.columns) << c.colour;
        EXPECT_EQ(drawnColumns(display, 20), c.columns) << c.colour << ": both end points";
        EXPECT_TRUE(drawnColumns(display, 21).empty()) << c.colour;
        for (int x : c.columns)
            EXPECT_EQ(display.pixel(x, 10), colourOf(c.colour)) << c.colour;
    }
}

TEST(QZMapDrawTest, AllSevenColoursCoverEveryColumn)
{
    QZMap map;
    map.Create(5, 1);
    map.set_offset_all(0, true);
    QImage display = plainDisplay(480, 20);
    map.Draw(display, 480, 20, -1);
    // Columns 0 to 96 are 97 in number, as both edges of the square count. Column x belongs to
    // colour x % 7, so column 13 shows colour 6.
    std::vector<int> everyColumn(97);
    std::iota(everyColumn.begin(), everyColumn.end(), 0);
    EXPECT_EQ(drawnColumns(display, 5), everyColumn);
    EXPECT_EQ(display.pixel(0, 5), colourOf(0));
    EXPECT_EQ(display.pixel(3, 5), colourOf(3));
    EXPECT_EQ(display.pixel(13, 5), colourOf(6));
}

TEST(QZMapDrawTest, SquareEdgesHalveToEven)
{
    // 64 columns on 480 pixels: 7.5 gives 8 and 22.5 gives 22.
    QZMap map;
    // Square 1 runs from 7.5, rounded to 8, to 15, and square 3 from 22.5, rounded to 22, to 30.
    // Each has room for two stripes.
    map.Create(64, 1);
    map.set_offset(1, 0, true);
    map.set_offset(3, 0, true);
    QImage display = plainDisplay(480, 10);
    map.Draw(display, 480, 10, -1);
    EXPECT_EQ(drawnColumns(display, 0), (std::vector<int>{8, 15, 22, 29}));

    // 7 columns: edges 0, 69, 137, 206, 274, 343, 411, 480.
    QZMap seven;
    // Each edge is rounded from its exact position. Adding up a rounded width of 69 would put the
    // third square at 138 instead of 137.
    seven.Create(7, 1);
    for (int o = 0; o < 7; ++o)
        seven.set_offset(o, 0, true);
    QImage wide = plainDisplay(481, 10);
    seven.Draw(wide, 480, 10, -1);
    for (int edge : {0, 69, 137, 206, 274, 343, 411})
        EXPECT_EQ(wide.pixel(edge, 0), colourOf(0)) << edge;
}

TEST(QZMapDrawTest, OneColourDrawsADiagonalPerSquareOfThatColour)
{
    QZMap map;
    map.Create(2, 2);
    // Squares are numbered row by row, so 0 is at the top left, 1 at the top right and 3 at the
    // bottom right. Each is 10 pixels wide here.
    map.set_offset(0, 2, true);  // yellow
    map.set_offset(3, 2, true);
    map.set_offset(1, 4, true);  // cyan only
    QImage display = plainDisplay(30, 30);
    map.Draw(display, 20, 20, 2);
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(display.pixel(i, i), colourOf(2)) << i;
    int drawn = 0;
    for (int y = 0; y < 30; ++y)
        drawn += int(drawnColumns(display, y).size());
    // Each diagonal has 11 pixels with both ends, and 11 + 11 - 1 = 21. The total also shows that
    // the cyan square was left out.
    EXPECT_EQ(drawn, 21) << "the two diagonals share (10, 10)";

    QImage cyan = plainDisplay(30, 30);
    map.Draw(cyan, 20, 20, 4);
    EXPECT_EQ(cyan.pixel(10, 0), colourOf(4));
    EXPECT_EQ(cyan.pixel(20, 10), colourOf(4));
    EXPECT_EQ(cyan.pixel(0, 0), ground);
}

TEST(QZMapDrawTest, SquaresWithoutFlagsAndEmptyMapsDrawNothing)
{
    QZMap map;
    map.Create(3, 3);
    QImage display = plainDisplay(60, 60);
    map.Draw(display, 60, 60, -1);
    // This map never had Create called. It draws onto the same display, so the check below covers
    // both maps.
    QZMap none;
    none.Draw(display, 60, 60, -1);
    for (int y = 0; y < 60; ++y)
        EXPECT_TRUE(drawnColumns(display, y).empty()) << y;
}

}  // namespace
