// Where the launcher's tiles stand on the tray, which game a press on the tray chooses,
// and which background it shows: plain numbers, so they are tested without a window.
#pragma once

#include <string>
#include <vector>

namespace LauncherLayout {

inline constexpr int TilesPerPage = 5;
inline constexpr int TileTextLength = 18;
inline constexpr int FirstTileX = 20;
inline constexpr int TileY = 10;

// A tile's title or author line: padded with blanks or cut to exactly 18 characters.
std::string tileText(const std::string& text);

// The scroll bar's position kept in 1..count, whatever the bar says (with no games: 1).
int pagePosition(int scrollPosition, int gameCount);

// A tile's width: a fifth of the tray's, the step from one tile to the next.
int tileWidth(int trayWidth);

// The x of each tile on the page that starts at scrollPosition: none with no games.
std::vector<int> tileLefts(int trayWidth, int scrollPosition, int gameCount);

// The number of the game a press at pressX chooses, or 0 when it chooses none.
int chosenGame(double pressX, int trayWidth, int scrollPosition, int gameCount);

// The launcher background "qzd\quazel<n>.jpg" for a draw r from 0 up to 1.
int backgroundNumber(double r);

}  // namespace LauncherLayout
