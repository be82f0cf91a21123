// The game library on disk. Listings are sorted because the file system lists in no fixed
// order; a failure is told to the user here, and the caller only stops.
#include "shell/GameLibrary.h"

#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/GamePath.h"
#include "platform/LineReader.h"
#include "platform/Picture.h"
#include "platform/RegularFile.h"
#include "platform/SaveFailure.h"
#include "platform/TextFile.h"
#include "runtime/QZ.h"
#include "shell/FolderListing.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cerrno>
#include <sys/stat.h>

GameList::GameList(std::vector<GameInfo> games) : games_(std::move(games)) {}

const GameInfo& GameList::operator()(int n) const
{
    static const GameInfo none;
    if (n < 1 || n > upperBound())
        return none;
    return games_[static_cast<std::size_t>(n - 1)];
}

namespace {

// A new folder at path; error is the system's error number when it cannot be made.
bool makeFolder(const QString& path, int& error)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return true;
    error = errno;
    return false;
}

// The games folder belongs to the installation, but a user may have removed it.
bool findOrMakeGamesFolder(QString& games)
{
    int error = 0;
    if (GamePath::resolveGameFile("games", games) && (QFileInfo(games).isDir() || makeFolder(games, error)))
        return true;
    dialogs().messageBox(
        SaveFailure::told("I can't make the games folder, so I can't make your new game.", error));
    return false;
}

bool copyTemplateFile(const std::string& fileName, const QString& folder, const std::string& folderText)
{
    const std::string sourceText = "qzd\\" + fileName;
    QString source;
    std::string bytes;
    // Read as every game file is read: a FIFO in the template must not hang the new game.
    if (!GamePath::resolve(GamePath::programDirectory(), sourceText, "qzd", source)
        || !TextFile::readAll(source, bytes)) {
        dialogs().messageBox("I can't find " + sourceText + " of the new-game template, so I can't "
                             "make your new game.  Quazel may need to be installed again.");
        return false;
    }
    int error = 0;
    if (TextFile::writeAtomic(folder + '/' + Cp1252::toUnicode(fileName), bytes, error))
        return true;
    dialogs().messageBox(SaveFailure::told(
        "I can't copy " + sourceText + " into " + folderText + ", so I didn't make your new game.", error));
    return false;
}

// Most games are plain folders holding "prop.qzd": opened straight below the games folder,
// with no link on the way. The others (a link, the name in capitals, no such file) are
// resolved as at run time, which gives the same for those few.
void readProperties(const OpenFolder& gamesFolder, const QString& entry, GameInfo& game)
{
    LineReader direct(gamesFolder.openRegularFile((QFile::encodeName(entry) + "/prop.qzd").toStdString()));
    if (!direct.failed()) {
        readGameProperties(direct, game);
        return;
    }
    QString propPath;
    if (GamePath::resolveGameFile(propertiesFile(game), propPath))
        readGameProperties(propPath, game);
}

std::string withoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

namespace QZ {

void ListGames(GameList& list, std::int32_t& count)
{
    std::vector<GameInfo> games;
    QString folder;
    if (GamePath::resolveGameFile("games", folder)) {
        const OpenFolder gamesFolder(folder);
        for (const QString& entry : sortedEntries(folder, EntryKind::Folders)) {
            GameInfo game;
            game.folderName = Cp1252::fromUnicode(entry) + "\\";
            readProperties(gamesFolder, entry, game);
            games.push_back(std::move(game));
        }
    }
    count = static_cast<std::int32_t>(games.size());
    if (!games.empty())
        list = GameList(std::move(games));
}

std::string CreateNewGame()
{
    QString games;
    if (!findOrMakeGamesFolder(games))
        return {};
    long long n = 1;
    std::string name = newGameFolderName(n);
    while (GamePath::existsOnDisk(games + '/' + QString::fromStdString(name)))
        name = newGameFolderName(++n);
    const std::string folderText = "games\\" + name;
    const QString folder = games + '/' + QString::fromStdString(name);
    int error = 0;
    if (!makeFolder(folder, error)) {
        dialogs().messageBox(
            SaveFailure::told("I can't make the folder " + folderText + " for your new game.", error));
        return {};
    }
    for (const char* fileName : {"code.txt", "icon.bmp", "prop.qzd"}) {
        if (!copyTemplateFile(fileName, folder, folderText)) {
            QDir(folder).removeRecursively();  // no half-made game
            return {};
        }
    }
    return name;
}

bool SaveGameProperties(bool sayWhy)
{
    // Either box may hold a pasted line break; the file must stay two lines.
    const std::string bytes = TextFile::joinLines(
        {withoutLineBreaks(CurrentGame.authorName), withoutLineBreaks(CurrentGame.gameTitle)});
    const std::string pathText = propertiesFile(CurrentGame);
    QString path;
    int error = 0;
    if (GamePath::resolveGameFile(pathText, path) && TextFile::writeAtomic(path, bytes, error))
        return true;
    if (sayWhy)
        dialogs().messageBox(SaveFailure::told("I can't save the title and author in " + pathText + "!", error));
    return false;
}

}  // namespace QZ

std::string newGameFolderName(long long n)
{
    const std::string digits = std::to_string(n);
    return std::string(digits.size() < 8 ? 8 - digits.size() : 0, '0') + digits;
}

QString gameIcon(const GameInfo& game)
{
    QImage picture;
    return gameIcon(game, picture);
}

QString gameIcon(const GameInfo& game, QImage& picture)
{
    QString folder;
    if (!GamePath::resolveGameFile(gameFile(game, ""), folder))
        return {};
    for (const QString& name : sortedEntries(folder, EntryKind::Files)) {
        // "icon.spr" and "icon.spb" are a sprite's files, not the game's picture, though
        // the ".spb" is a BMP. A link leading out of the games folder is not read, as at
        // run time.
        QString path;
        if (name.startsWith(QLatin1String("icon."), Qt::CaseInsensitive)
            && !name.endsWith(QLatin1String(".spb"), Qt::CaseInsensitive)
            && GamePath::resolveGameFile(gameFile(game, Cp1252::fromUnicode(name)), path)
            && Picture::load(path, picture))
            return path;
    }
    return {};
}
