// Turns the design's path texts ("games\00000001\ball.spr") into real paths on Linux.
#pragma once

#include <QString>
#include <string_view>

namespace GamePath {

// Resolves pathText, relative to programDir, component by component: the exact name
// when it exists, else the one that matches ignoring letter case, else the name as
// written (so a file about to be made gets a path too). The first component must be
// allowedFolder (letter case ignored). An absolute path, a drive letter, an empty
// component other than a trailing one, or "." / ".." is refused: false, realPath untouched.
bool resolve(const QString& programDir, std::string_view pathText, std::string_view allowedFolder,
             QString& realPath);

}  // namespace GamePath
