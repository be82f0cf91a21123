// A game as the library lists it: author and title from its "prop.qzd", and its folder.
#pragma once

#include <QString>

class LineReader;

#include <cstddef>
#include <string>

struct GameInfo {
    std::string authorName;
    std::string gameTitle;
    std::string folderName;  // the folder's name inside "games\", followed by a backslash
};

// The path text of a file of the game's folder, "games\<folder>\<fileName>"; with an
// empty fileName, the folder's own.
std::string gameFile(const GameInfo& game, const std::string& fileName);

// The path text of the game's properties file, "games\<folder>\prop.qzd".
std::string propertiesFile(const GameInfo& game);

// Far above any title typed: a longer line makes "prop.qzd" a file that cannot be read.
inline constexpr std::size_t MostPropertiesLineBytes = 1024 * 1024;

// Reads the first two lines of propPath into author and title, and nothing after them; a
// missing file, missing lines or a line longer than MostPropertiesLineBytes leave empty
// fields.
void readGameProperties(const QString& propPath, GameInfo& game);
// The same from a file already open.
void readGameProperties(LineReader& file, GameInfo& game);
