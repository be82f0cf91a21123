#include "shell/LauncherLayout.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cstdint>

namespace LauncherLayout {

namespace {

// Halves to even, as every rounding of the tray's numbers; a value that has no int
// (a press far outside) counts as 0, which the callers' range checks refuse or keep.
int rounded(double value)
{
    std::int32_t out = 0;
    Rounding::toInt32(value, out);
    return out;
}

}  // namespace

std::string tileText(const std::string& text)
{
    std::string cut = text.substr(0, TileTextLength);
    cut.resize(TileTextLength, ' ');
    return cut;
}

int pagePosition(int scrollPosition, int gameCount)
{
    return std::clamp(scrollPosition, 1, std::max(gameCount, 1));
}

int tileWidth(int trayWidth)
{
    return rounded(trayWidth / double(TilesPerPage));
}

std::vector<int> tileLefts(int trayWidth, int scrollPosition, int gameCount)
{
    std::vector<int> lefts;
    const int first = pagePosition(scrollPosition, gameCount);
    const int last = std::min(first + TilesPerPage - 1, gameCount);
    int x = FirstTileX;
    for (int i = first; i <= last; ++i) {
        lefts.push_back(x);
        x += tileWidth(trayWidth);
    }
    return lefts;
}

int chosenGame(double pressX, int trayWidth, int scrollPosition, int gameCount)
{
    const int width = tileWidth(trayWidth);
    if (width < 1)
        return 0;
    // Drops the remainder toward zero: a press left of x = 10 is still the first column.
    const int column = rounded(pressX - 10) / width;
    const int game = column + pagePosition(scrollPosition, gameCount);
    return game >= 1 && game <= gameCount ? game : 0;
}

int backgroundNumber(double r)
{
    return r > 0.5 ? 1 : 2;
}

}  // namespace LauncherLayout
