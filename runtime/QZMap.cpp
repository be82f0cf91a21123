// The colour map's grid: squares under world points, flag changes and the overlay that
// shows the colours over the game display or the map editor's view.
#include "runtime/QZMap.h"

#include "platform/Gdi.h"
#include "runtime/QZ.h"

#include <cmath>

namespace {

// The pixel edge of square index among count on a side of size pixels, halves to even.
int squareEdge(int size, std::int64_t index, std::int32_t count)
{
    return int(std::nearbyint(double(std::int64_t(size) * index) / count));
}

}  // namespace

bool QZMap::GetSquare(std::int32_t x, std::int32_t y, MapSquare& sq) const
{
    // In 64 bits, so that no coordinate overflows; the division truncates toward zero.
    const std::int64_t column = (std::int64_t(x) + 100) * width / 200;
    const std::int64_t row = (100 - std::int64_t(y)) * height / 200;
    if (column < 0 || column > width - 1 || row < 0 || row > height - 1)
        return false;
    sq = squares[std::size_t(row * width + column)];
    return true;
}

void QZMap::Create(std::int32_t widthx, std::int32_t heightx)
{
    const bool sizeAllowed = widthx >= 1 && heightx >= 1
                             && std::int64_t(widthx) * heightx <= MaxSquares;
    width = sizeAllowed ? widthx : 0;
    height = sizeAllowed ? heightx : 0;
    name.clear();
    squares.assign(std::size_t(std::int64_t(width) * height), MapSquare());
    touch();
}

void QZMap::touch()
{
    static std::uint64_t revisions = 0;
    revisionStamp = ++revisions;
}

void QZMap::set_offset(int o, int which, bool value)
{
    if (o >= 0 && o < squareCount()) {
        squares[std::size_t(o)].setField(which, value);
        touch();
    }
}

void QZMap::set_offset_all(int o, bool value)
{
    if (o >= 0 && o < squareCount()) {
        squares[std::size_t(o)].setFromLong(value ? -1 : 0);
        touch();
    }
}

void QZMap::Draw(QImage& Display, int W, int H, int onlyColor) const
{
    if (onlyColor == -1) {
        overlay.draw(*this, Display, W, H);
        return;
    }
    if (onlyColor < 0 || onlyColor >= int(QZ::ColorTable.size()))
        return;
    for (std::int32_t r = 0; r < height; ++r) {
        const int y1 = squareEdge(H, r, height);
        const int y2 = squareEdge(H, r + 1, height);
        for (std::int32_t c = 0; c < width; ++c) {
            const MapSquare& s = squares[std::size_t(std::int64_t(r) * width + c)];
            const int x1 = squareEdge(W, c, width);
            const int x2 = squareEdge(W, c + 1, width);
            if (s.getField(onlyColor))
                Gdi::Line(Display, x1, y1, x2, y2, QZ::ColorTable[std::size_t(onlyColor)]);
        }
    }
}
