// The colour map: a grid of squares over the world, its legend texts, background name
// and file. The run and the map editor share it.
#pragma once

#include "runtime/MapOverlay.h"
#include "runtime/MapSquare.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QZMap {
public:
    static constexpr int LegendCount = 21;
    static constexpr std::int64_t MaxSquares = 1000000;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string name;

    void set_legend(int x, const std::string& v) { legend[static_cast<std::size_t>(x)] = v; }
    const std::string& get_legend(int x) const { return legend[static_cast<std::size_t>(x)]; }
    // The square under the world point (already rounded); false outside the grid.
    bool GetSquare(std::int32_t x, std::int32_t y, MapSquare& sq) const;
    // Sizes below 1, or more than MaxSquares squares, give a map of 0 x 0 squares.
    void Create(std::int32_t widthx, std::int32_t heightx);
    void set_offset(int o, int which, bool value);
    void set_offset_all(int o, bool value);
    // The colours over what Display shows, each square on its share of W x H pixels:
    // every seventh pixel column per colour when onlyColor is -1, else one diagonal line
    // per square that has colour onlyColor.
    void Draw(QImage& Display, int W, int H, int onlyColor) const;
    // Writes the map file at path atomically; false when it could not be written.
    bool save(const QString& path) const;
    // The same; on a failure error is the system's error number (TextFile::writeAtomic).
    bool save(const QString& path, int& error) const;
    void set_background(const std::string& bkg) { background = bkg; }
    const std::string& get_background() const { return background; }
    // Reads the map file at path into this map; on failure the map stays as it was.
    bool load(const QString& path);

    int squareCount() const { return static_cast<int>(squares.size()); }
    // Changes whenever the squares may have changed; no two maps share a value.
    std::uint64_t revision() const { return revisionStamp; }
    const MapSquare& square(int o) const { return squares[static_cast<std::size_t>(o)]; }

private:
    void touch();

    std::vector<MapSquare> squares;
    std::uint64_t revisionStamp = 0;
    mutable MapOverlay overlay;  // the stripes of the last Draw with every colour
    std::string background;
    std::array<std::string, LegendCount> legend;
};
