// The square under the pointer, the stroke walk and the display's layout.
#include "mapeditor/MapGeometry.h"

#include "platform/Rounding.h"

#include <cmath>
#include <cstdint>

namespace MapGeometry {

namespace {

// A square this far off the grid is no square: the walk to it would never end.
constexpr double FarOff = 1000000;

bool gridIndex(double pointer, int mapSize, int displaySize, int& index)
{
    const double square = std::floor(pointer * mapSize / displaySize);
    if (!(square > -FarOff && square < FarOff))  // also NaN
        return false;
    index = static_cast<int>(square);
    return true;
}

}  // namespace

bool squareUnderPointer(double X, double Y, int W, int H, int mapWidth, int mapHeight,
                        GridPoint& square)
{
    GridPoint under;
    if (W < 1 || H < 1 || !gridIndex(X, mapWidth, W, under.column)
        || !gridIndex(Y, mapHeight, H, under.row))
        return false;
    square = under;
    return true;
}

void strokeWalk(GridPoint last, GridPoint now, const std::function<void(GridPoint)>& drawOn)
{
    const double dx = double(now.column) - last.column;
    const double dy = double(now.row) - last.row;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0)
        return;
    double fx = last.column;
    double fy = last.row;
    for (std::int64_t k = 0; k <= d; ++k) {
        // Halves to even: a point half-way between two squares takes the even one.
        std::int32_t column = 0;
        std::int32_t row = 0;
        if (Rounding::toInt32(fx, column) && Rounding::toInt32(fy, row))
            drawOn({column, row});
        fx += dx / d;
        fy += dy / d;
    }
    drawOn(now);
}

bool displaySize(int innerWidth, int innerHeight, QSize& display)
{
    // 400 and 800 twips: a minimised window reports a size about that small.
    if (innerWidth * 15 <= 400 || innerHeight * 15 <= 800)
        return false;
    const QSize laidOut(innerWidth - LegendWidth - 2 * DisplayLeft, innerHeight - ToolbarHeight);
    if (insideBorder(laidOut).isEmpty())
        return false;
    display = laidOut;
    return true;
}

QSize insideBorder(QSize display)
{
    return display - QSize(2 * DisplayBorder, 2 * DisplayBorder);
}

}  // namespace MapGeometry
