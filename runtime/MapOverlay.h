// The colour stripes of Show Map as a layer: built once for a map and a display size, then
// laid over every frame as runs of pixels, so a frame pays for the display's pixels only
// and a map of a million squares costs its squares once, not at every frame.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

class QZMap;

class MapOverlay {
public:
    // The stripes of map on a W x H share of display, as drawn square by square, colour by
    // colour, each square's colour i at columns x1 + i + 7k; rebuilt when the map changed.
    void draw(const QZMap& map, QImage& display, int W, int H);

private:
    struct Run {
        int row;
        int start;
        int count;
    };
    void build(const QZMap& map, int W, int H);
    void buildRow(const QZMap& map, int firstRow, int lastRow, QRgb* row);
    int firstFree(int column);

    bool built = false;
    std::uint64_t builtRevision = 0;
    int builtW = 0;
    int builtH = 0;
    int width = 0;  // the display's size the layer was built for
    int height = 0;
    std::vector<QRgb> pixels;      // width x height; 0 where no stripe lies
    std::vector<Run> runs;         // the stretches of striped pixels, row by row
    std::vector<int> columnEdges;  // x1 of each map column, and x2 of the last
    std::vector<int> nextFree;     // per column: itself while undrawn, else a later one of its class
};
