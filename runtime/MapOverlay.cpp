// Building the overlay: the last stripe drawn over a pixel wins, so each band of pixel rows
// is filled by walking its map rows and squares backwards and taking only pixels that no
// later square has drawn. A square's colour i draws one class of columns (mod 7), and each
// class keeps a "next undrawn column" chain, so a square costs only the pixels it gets.
#include "runtime/MapOverlay.h"

#include "platform/Gdi.h"
#include "runtime/QZ.h"
#include "runtime/QZMap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr int Stride = 7;  // a colour's stripes repeat every 7 columns

// The pixel edge of square index among count on a side of size pixels, halves to even.
int squareEdge(int size, std::int64_t index, std::int32_t count)
{
    return int(std::nearbyint(double(std::int64_t(size) * index) / count));
}

}  // namespace

void MapOverlay::draw(const QZMap& map, QImage& display, int W, int H)
{
    if (display.isNull())
        return;
    if (display.format() != QImage::Format_RGB32)
        display.convertTo(QImage::Format_RGB32);
    if (!built || builtRevision != map.revision() || builtW != W || builtH != H
        || width != display.width() || height != display.height()) {
        width = display.width();
        height = display.height();
        build(map, W, H);
    }
    const qsizetype stride = display.bytesPerLine();
    uchar* bits = display.bits();
    for (const Run& run : runs)
        std::memcpy(reinterpret_cast<QRgb*>(bits + run.row * stride) + run.start,
                    &pixels[std::size_t(run.row) * std::size_t(width) + std::size_t(run.start)],
                    std::size_t(run.count) * sizeof(QRgb));
}

void MapOverlay::build(const QZMap& map, int W, int H)
{
    built = true;
    builtRevision = map.revision();
    builtW = W;
    builtH = H;
    pixels.assign(std::size_t(width) * std::size_t(height), 0);
    runs.clear();
    if (map.width < 1 || map.height < 1)
        return;
    // The map rows whose stripes cross each pixel row: a range, since the edges are monotonic.
    std::vector<int> firstRow(std::size_t(height), INT_MAX);
    std::vector<int> lastRow(std::size_t(height), -1);
    for (std::int32_t r = 0; r < map.height; ++r) {
        const int y1 = squareEdge(H, r, map.height);
        const int y2 = squareEdge(H, r + 1, map.height);
        for (int y = std::max(std::min(y1, y2), 0); y <= std::min(std::max(y1, y2), height - 1); ++y) {
            firstRow[std::size_t(y)] = std::min(firstRow[std::size_t(y)], r);
            lastRow[std::size_t(y)] = r;
        }
    }
    columnEdges.resize(std::size_t(map.width) + 1);
    for (std::int32_t c = 0; c <= map.width; ++c)
        columnEdges[std::size_t(c)] = squareEdge(W, c, map.width);
    for (int y = 0; y < height; ++y) {
        const auto at = std::size_t(y);
        if (lastRow[at] < 0)
            continue;
        QRgb* row = &pixels[at * std::size_t(width)];
        // Rows crossed by the same map rows look the same: a tall square's band is built once.
        if (y > 0 && firstRow[at] == firstRow[at - 1] && lastRow[at] == lastRow[at - 1])
            std::copy_n(row - width, width, row);
        else
            buildRow(map, firstRow[at], lastRow[at], row);
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] != 0)
                ++x;
            runs.push_back({y, start, x - start});
        }
    }
}

int MapOverlay::firstFree(int column)
{
    // Path halving keeps the chains short.
    while (nextFree[std::size_t(column)] != column) {
        nextFree[std::size_t(column)] = nextFree[std::size_t(nextFree[std::size_t(column)])];
        column = nextFree[std::size_t(column)];
    }
    return column;
}

void MapOverlay::buildRow(const QZMap& map, int firstRow, int lastRow, QRgb* row)
{
    QRgb colours[Stride];
    for (int i = 0; i < Stride; ++i)
        colours[i] = Gdi::fromColorRef(QZ::ColorTable[std::size_t(i)]);
    // Columns at and past the width stay free for ever and end every walk.
    nextFree.resize(std::size_t(width) + Stride);
    for (int x = 0; x < width + Stride; ++x)
        nextFree[std::size_t(x)] = x;
    int undrawn = width;
    for (int r = lastRow; r >= firstRow; --r) {
        for (std::int32_t c = map.width - 1; c >= 0; --c) {
            const MapSquare& square = map.square(int(std::int64_t(r) * map.width + c));
            const int x1 = columnEdges[std::size_t(c)];
            const int last = std::min(columnEdges[std::size_t(c) + 1], width - 1);
            for (int i = 0; i < Stride; ++i) {
                if (!square.getField(i))
                    continue;
                // The first of this colour's columns at or right of the display's left edge.
                std::int64_t from = std::int64_t(x1) + i;
                if (from < 0)
                    from += (-from + Stride - 1) / Stride * Stride;
                if (from > last)
                    continue;
                for (int x = firstFree(int(from)); x <= last; x = firstFree(x)) {
                    row[x] = colours[i];
                    nextFree[std::size_t(x)] = x + Stride;
                    --undrawn;
                }
            }
            if (undrawn == 0)
                return;
        }
    }
}
