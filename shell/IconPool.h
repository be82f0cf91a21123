// The icon pool, "qzd\icons\" of the template folder: the pictures a game's icon is
// chosen from in the properties window, and the change of a game's icon to one of them.
#pragma once

#include "runtime/GameInfo.h"

#include <QImage>

#include <string>
#include <vector>

namespace IconPool {

// The pool's pictures: every file with an extension that loads as a BMP, GIF or JPEG
// picture, by name with letter case ignored. Anything else in the folder is never offered.
std::vector<std::string> list();

// Loads pool picture name; false when it is gone or no picture.
bool picture(const std::string& name, QImage& out);

// The name a pool picture takes in the game's folder: "icon." and the pool file's whole
// extension ("x.jpeg" gives "icon.jpeg").
std::string iconFileName(const std::string& name);

// Makes pool picture name the game's icon. The copy comes first, written atomically; only
// once it is there is the old icon (the launcher's icon lookup) removed, and only when it is
// another file. False after saying why; a failed copy leaves the old icon as it was.
bool changeGameIcon(const GameInfo& game, const std::string& name);

}  // namespace IconPool
