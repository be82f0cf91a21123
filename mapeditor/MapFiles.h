// The map editor's files: maps and pictures named as typed, relative to the games folder.
// Names come from the user or from a map file, so they are kept inside the games folder,
// and a save replaces nothing but a map. Each operation reports its own failure.
#pragma once

#include "runtime/QZMap.h"

#include <QImage>

#include <string>

namespace MapFiles {

// "games\" followed by name as a real path; a name that would lead outside the games
// folder (absolute, a drive letter, "..") is refused with a message.
bool resolve(const std::string& name, QString& realPath);

// The map file games\name into map; map untouched on failure.
bool openMap(const std::string& name, QZMap& map);

// map into games\name, replacing only a file that is a map; says name + " saved." once
// the file is written, and otherwise why not.
bool saveMap(const QZMap& map, const std::string& name);

// The picture games\name; picture untouched on failure.
bool loadPicture(const std::string& name, QImage& picture);

}  // namespace MapFiles
