// The map editor's arithmetic: the square under the pointer, the squares a stroke paints
// between two samples, and the display's size for a window size.
#include "mapeditor/MapGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using MapGeometry::GridPoint;

// With 16 squares on 400 pixels a square is 25 pixels wide, so x 399 falls in column 15 and x
// -20000 in column -800. Positions are rounded down, not toward zero: y -0.5 is row -1, where a
// truncation would put it in row 0. Squares outside the map still count as found; the result is
// false just for a display without positive size or a pointer that is not finite or too far off.
TEST(MapGeometryTest, TheSquareUnderThePointer)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* shows;
        double X, Y;
        int W, H, mapWidth, mapHeight;
        bool found;
        // Compared when found is true; the {} of the other rows is a placeholder that is never
        // read.
        GridPoint square;
    } cases[] = {
        {"inside the first column", 20, 20, 400, 400, 16, 16, true, {0, 0}},
        {"the second column begins at 25", 25, 0, 400, 400, 16, 16, true, {1, 0}},
        {"the last pixel is in the last column", 399, 399, 400, 400, 16, 16, true, {15, 15}},
        {"the right edge is past the grid", 400, 0, 400, 400, 16, 16, true, {16, 0}},
        {"left of the display is column -1", -1, 0, 400, 400, 16, 16, true, {-1, 0}},
        {"above the display is row -1", 0, -0.5, 400, 400, 16, 16, true, {0, -1}},
        {"75 squares on 333 pixels: 4.44 pixels each", 4, 5, 333, 333, 75, 75, true, {0, 1}},
        {"75 on 333, the last pixel", 332, 332, 333, 333, 75, 75, true, {74, 74}},
        {"75 on 333, the middle", 166.5, 100, 333, 333, 75, 75, true, {37, 22}},
        {"a map of no squares: column 0, which takes no paint", 200, 200, 400, 400, 0, 0, true,
         {0, 0}},
        {"a display of no width divides by nothing", 10, 10, 0, 400, 16, 16, false, {}},
        {"a display of negative height", 10, 10, 400, -3, 16, 16, false, {}},
        {"a pointer that is no number", nan, 10, 400, 400, 16, 16, false, {}},
        {"an infinite pointer", inf, 10, 400, 400, 16, 16, false, {}},
        {"a pointer beyond any walk", 1e12, 10, 400, 400, 16, 16, false, {}},
        {"far but walkable", -20000, 10, 400, 400, 16, 16, true, {-800, 0}},
    };
    for (const auto& c : cases) {
        // A start value that no row expects, so that a call which returns false and still writes
        // its result is noticed.
        GridPoint square{-7, -7};
        EXPECT_EQ(MapGeometry::squareUnderPointer(c.X, c.Y, c.W, c.H, c.mapWidth, c.mapHeight,
                                                  square),
                  c.found)
            << c.shows;
        const GridPoint expected = c.found ? c.square : GridPoint{-7, -7};
        EXPECT_EQ(square.column, expected.column) << c.shows;
        EXPECT_EQ(square.row, expected.row) << c.shows;
    }
}

// Gathers the squares in the order strokeWalk hands them out, repeats included, so that the tests
// can compare whole walks.
std::vector<GridPoint> walk(GridPoint from, GridPoint to)
{
    std::vector<GridPoint> painted;
    MapGeometry::strokeWalk(from, to, [&](GridPoint p) { painted.push_back(p); });
    return painted;
}

// The rows fix the walk as points one unit apart along the line, each rounded to a square, and
// then the end square once more. From (0, 0) to (2, 2) the length is 2.83, so the points at 0, 1
// and 2 give (0, 0), (1, 1), (1, 1), and the closing square adds (2, 2). A length that is a whole
// number reaches the end by itself, which is why the last square then comes twice.
TEST(MapGeometryTest, TheSquaresAStrokePaintsBetweenTwoSamples)
{
    const struct {
        const char* shows;
        GridPoint from, to;
        std::vector<GridPoint> painted;
    } cases[] = {
        {"along a row: every square, both ends, the last once more", {2, 5}, {6, 5},
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {6, 5}}},
        {"a diagonal: points (0.71, 0.71) and (1.41, 1.41) both round to (1, 1)", {0, 0}, {2, 2},
         {{0, 0}, {1, 1}, {1, 1}, {2, 2}}},
        {"a steep line: (0.45, 0.89) and (0.89, 1.79)", {0, 0}, {1, 2},
         {{0, 0}, {0, 1}, {1, 2}, {1, 2}}},
        {"the same square paints nothing", {3, 3}, {3, 3}, {}},
        {"leaving the display to the right: squares past the grid are walked, drawOn drops them",
         {14, 0}, {18, 0}, {{14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {18, 0}}},
        {"backwards along a column", {0, 3}, {0, 0}, {{0, 3}, {0, 2}, {0, 1}, {0, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        const std::vector<GridPoint> painted = walk(c.from, c.to);
        // A wrong size ends the test here, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(painted.size(), c.painted.size()) << c.shows;
        for (std::size_t i = 0; i < painted.size(); ++i) {
            EXPECT_EQ(painted[i].column, c.painted[i].column) << c.shows << ", square " << i;
            EXPECT_EQ(painted[i].row, c.painted[i].row) << c.shows << ", square " << i;
        }
    }
}

// Points one unit apart differ by at most 1 in either coordinate, and rounding keeps that bound,
// so a stroke has no gaps. The four ends cover shallow, steep, backward and diagonal lines.
TEST(MapGeometryTest, AWalkPaintsAConnectedLine)
{
    for (const GridPoint to : {GridPoint{7, 3}, GridPoint{-5, 9}, GridPoint{2, -11}, GridPoint{13, 13}}) {
        const std::vector<GridPoint> painted = walk({1, 1}, to);
        for (std::size_t i = 1; i < painted.size(); ++i) {
            EXPECT_LE(std::abs(painted[i].column - painted[i - 1].column), 1);
            EXPECT_LE(std::abs(painted[i].row - painted[i - 1].row), 1);
        }
        // back() needs a walk that is not empty, which holds because none of the ends is the start
        // (1, 1).
        EXPECT_TRUE(painted.back() == to);
    }
}

// The rows fix the display as the window less 129 pixels across and 36 down: 512 x 377 gives 383 x
// 341. A pixel is 15 twips, so 26 pixels are 390 twips and count as minimised, while 27 are 405
// and fail later because 27 - 129 is negative. The border takes 4 pixels of the width, so 5 is the
// least that leaves a pixel inside.
TEST(MapGeometryTest, TheDisplayFillsTheWindowBelowTheToolbarAndLeftOfTheLegend)
{
    const struct {
        const char* shows;
        int innerWidth, innerHeight;
        bool applied;
        QSize display;
    } cases[] = {
        {"the window as loaded: 7680 x 5655 twips", 512, 377, true, {383, 341}},
        {"a wider window", 800, 600, true, {671, 564}},
        {"400 twips wide or less: minimised", 26, 377, false, {}},
        {"800 twips high or less", 512, 53, false, {}},
        {"just above the limits, but narrower than the legend", 27, 377, false, {}},
        {"as wide as the legend: no pixel inside the border", 129 + 4, 377, false, {}},
        {"one pixel inside the border", 129 + 5, 377, true, {5, 341}},
        {"the lowest height laid out", 512, 54, true, {383, 18}},
    };
    for (const auto& c : cases) {
        // No laid out display has a negative size, so this value still standing shows that a
        // refused size left the result alone.
        QSize display(-1, -1);
        EXPECT_EQ(MapGeometry::displaySize(c.innerWidth, c.innerHeight, display), c.applied)
            << c.shows;
        EXPECT_EQ(display, c.applied ? c.display : QSize(-1, -1)) << c.shows;
    }
}

}  // namespace
