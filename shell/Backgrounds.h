// The game's background pictures as the resources window lists them: its BMP files, then
// its GIF files, then its JPG files, each kind by name with letter case ignored.
#pragma once

#include "runtime/GameInfo.h"

#include <QImage>

#include <string>
#include <vector>

namespace Backgrounds {

// Extensions match in any letter case; "icon.bmp", "icon.gif" and "icon.jpg" are the
// game's icon, in whatever case, and not listed.
std::vector<std::string> list(const GameInfo& game);

// Loads background name of the game; false when it is gone or no picture.
bool picture(const GameInfo& game, const std::string& name, QImage& out);

}  // namespace Backgrounds
