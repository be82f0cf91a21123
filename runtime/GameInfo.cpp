// Reading a game's "prop.qzd": line 1 is the author, line 2 the title, the rest is ignored.
#include "runtime/GameInfo.h"

#include "platform/LineReader.h"

void readGameProperties(const QString& propPath, GameInfo& game)
{
    LineReader file(propPath);
    readGameProperties(file, game);
}

void readGameProperties(LineReader& file, GameInfo& game)
{
    // Only the two lines are read, however long the file; a file that cannot be read gives
    // no lines, and the game is listed all the same.
    std::string author;
    std::string title;
    if (file.next(MostPropertiesLineBytes, author))
        file.next(MostPropertiesLineBytes, title);
    game.authorName = file.failed() ? std::string() : author;
    game.gameTitle = file.failed() ? std::string() : title;
}

std::string gameFile(const GameInfo& game, const std::string& fileName)
{
    return "games\\" + game.folderName + fileName;
}

std::string propertiesFile(const GameInfo& game)
{
    return gameFile(game, "prop.qzd");
}
