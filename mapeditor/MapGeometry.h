// The map editor's plain arithmetic: which square lies under the pointer, which squares a
// stroke paints between two samples, and where the display goes when the window changes
// size. Numbers only, so it is tested without a window.
#pragma once

#include <QSize>

#include <functional>

namespace MapGeometry {

// A square of the grid by column and row; either may lie outside the grid.
struct GridPoint {
    int column = 0;
    int row = 0;
    bool operator==(const GridPoint&) const = default;
};

// The square under pointer (X, Y) of a display W x H pixels inside, on a map of
// mapWidth x mapHeight squares: the inverse of the squares' layout in QZMap::Draw.
// False, square untouched, for a display without pixels, a pointer that is no number,
// or one so far off the display that its square could not be walked to.
bool squareUnderPointer(double X, double Y, int W, int H, int mapWidth, int mapHeight,
                        GridPoint& square);

// The squares a stroke paints going from the previous sample's square to this one, in
// order: nothing for the same square, else a walk in steps of at most one square on
// either axis, each point rounded halves to even, then the square under the pointer.
void strokeWalk(GridPoint last, GridPoint now, const std::function<void(GridPoint)>& drawOn);

// The window's fixed parts, in pixels: the toolbar on top, the legend on the right, the
// display's border.
inline constexpr int ToolbarHeight = 550 / 15;
inline constexpr int LegendWidth = 1935 / 15;
inline constexpr int DisplayLeft = 0;
inline constexpr int DisplayBorder = 2;

// The display's outer size for a window of innerWidth x innerHeight pixels inside:
// false, display untouched, for a window too small (minimised, or narrower than the
// legend), so the display keeps its last good size.
bool displaySize(int innerWidth, int innerHeight, QSize& display);

// The pixels inside the display's border.
QSize insideBorder(QSize display);

}  // namespace MapGeometry
