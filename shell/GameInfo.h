// A game as the library lists it: author and title from its "prop.qzd", and its folder.
#pragma once

#include <QString>

#include <string>

struct GameInfo {
    std::string authorName;
    std::string gameTitle;
    std::string folderName;  // the folder's name inside "games\", followed by a backslash
};

// Reads the first two lines of propPath into author and title; a missing file or
// missing lines leave empty fields.
void readGameProperties(const QString& propPath, GameInfo& game);
