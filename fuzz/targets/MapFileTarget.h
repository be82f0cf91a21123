// The map file target: the bytes are a map file. A failed load leaves the map as it was; a
// map that loads has a consistent grid, draws and answers GetSquare anywhere, and comes
// back the same after a save and a second load.
#pragma once

#include "fuzz/targets/FuzzFolder.h"
#include "runtime/QZMap.h"

#include <QImage>

#include <climits>
#include <string>
#include <string_view>

namespace MapFileTarget {

inline bool sameMap(const QZMap& a, const QZMap& b)
{
    if (a.width != b.width || a.height != b.height || a.name != b.name
        || a.get_background() != b.get_background() || a.squareCount() != b.squareCount())
        return false;
    for (int i = 0; i < QZMap::LegendCount; ++i)
        if (a.get_legend(i) != b.get_legend(i))
            return false;
    for (int o = 0; o < a.squareCount(); ++o)
        if (a.square(o).ToLong() != b.square(o).ToLong())
            return false;
    return true;
}

// The map a load starts from, so that a failed load can be told from one that changed it.
inline QZMap mapBefore()
{
    QZMap map;
    map.Create(3, 2);
    map.name = "before";
    map.set_background("before.bmp");
    map.set_legend(20, "last legend");
    map.set_offset(4, 6, true);
    return map;
}

inline bool gridConsistent(const QZMap& map, std::string& problem)
{
    if (map.width < 1 || map.height < 1 || std::int64_t(map.width) * map.height > QZMap::MaxSquares
        || map.squareCount() != std::int64_t(map.width) * map.height) {
        problem = "a loaded map of " + std::to_string(map.width) + " x " + std::to_string(map.height)
                  + " with " + std::to_string(map.squareCount()) + " squares";
        return false;
    }
    for (int o = 0; o < map.squareCount(); ++o) {
        if (map.square(o).ToLong() < 0 || map.square(o).ToLong() > 127) {
            problem = "square " + std::to_string(o) + " packs to " + std::to_string(map.square(o).ToLong());
            return false;
        }
    }
    return true;
}

// Points on and far off the grid, and the overlay in both modes, small and over-sized.
inline void useMap(const QZMap& map)
{
    const int points[] = {INT_MIN, -1000, -140, -139, -100, -1, 0, 1, 99, 100, 140, 1000, INT_MAX};
    MapSquare square;
    for (int x : points)
        for (int y : points)
            map.GetSquare(x, y, square);
    QImage display(50, 40, QImage::Format_RGB32);
    display.fill(0);
    for (int onlyColor = -1; onlyColor <= 7; ++onlyColor)
        map.Draw(display, display.width(), display.height(), onlyColor);
    map.Draw(display, 480, 480, -1);
}

inline bool run(std::string_view bytes, std::string& problem)
{
    const QString path = FuzzFolder::get().inputFile("input.map");
    if (!FuzzFolder::writeFile(path, bytes)) {
        problem = "cannot write the input file";
        return false;
    }
    QZMap map = mapBefore();
    if (!map.load(path)) {
        if (sameMap(map, mapBefore()))
            return true;
        problem = "a failed load changed the map";
        return false;
    }
    if (!gridConsistent(map, problem))
        return false;
    useMap(map);
    const QString savedPath = FuzzFolder::get().inputFile("saved.map");
    QZMap again;
    if (!map.save(savedPath) || !again.load(savedPath) || !sameMap(map, again)) {
        problem = "the map did not come back the same after a save and a load";
        return false;
    }
    return true;
}

}  // namespace MapFileTarget
