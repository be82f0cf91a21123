// Reading a game's "prop.qzd": line 1 is the author, line 2 the title, the rest is ignored.
#include "runtime/GameInfo.h"

#include "platform/TextFile.h"

#include <vector>

void readGameProperties(const QString& propPath, GameInfo& game)
{
    std::vector<std::string> lines;
    // A file that cannot be read gives no lines: the game is listed all the same.
    TextFile::readLines(propPath, lines);
    game.authorName = lines.size() > 0 ? lines[0] : std::string();
    game.gameTitle = lines.size() > 1 ? lines[1] : std::string();
}

std::string gameFile(const GameInfo& game, const std::string& fileName)
{
    return "games\\" + game.folderName + fileName;
}

std::string propertiesFile(const GameInfo& game)
{
    return gameFile(game, "prop.qzd");
}
