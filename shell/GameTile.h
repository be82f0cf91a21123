// One game's tile as the launcher draws it on its tray and in its action panel: title,
// icon and author, each text with a black shadow one pixel down and right.
#pragma once

#include "runtime/GameInfo.h"

#include <QImage>

// Draws the tile with its top-left corner at (x, y), its texts kept within its width and
// the surface. A game without a loadable icon gets a tile without the picture.
void drawGameTile(QImage& surface, const GameInfo& game, int x, int y, int width);
