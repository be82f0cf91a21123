// The game library on a program directory of its own: the listing, new games from the
// template, the properties file and a game's icon. No real games folder is touched.
#include "shell/GameLibrary.h"

#include "fakes/EncodedPicture.h"
#include "fakes/FullDisk.h"
#include "fakes/RecordingDialogs.h"
#include "platform/GamePath.h"
#include "platform/TextFile.h"
#include "runtime/QZ.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string templateCode = "program{\r\n}program\r\n";
// Not a picture at all. New games are copied byte for byte, so the content does not matter here;
// the icon tests use real pictures.
const std::string templateIcon = "BM a white box with a red X";
// The byte 0x80 is outside ASCII and would be changed or lost if the copy or the listing converted
// the text on its way.
const std::string templateProp = "Quazel\r\nMy New Game \x80\r\n";

class GameLibraryTest : public ::testing::Test {
protected:
    // The initialisers save the program directory and the current game before the body points the
    // program at the temporary folder. Both are process-wide, so tests running later would
    // otherwise inherit them.
    GameLibraryTest() : previousDirectory(GamePath::programDirectory()), previousGame(QZ::CurrentGame)
    {
        GamePath::setProgramDirectory(dir.path());
    }
    ~GameLibraryTest() override
    {
        // Runs before the members are destroyed, so the program no longer points at the temporary
        // folder when that is deleted.
        GamePath::setProgramDirectory(previousDirectory);
        QZ::CurrentGame = previousGame;
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }

    // mkpath also makes missing parents and accepts a folder that exists, so "games/only" needs no
    // separate call for "games". A failed ASSERT in these helpers ends the helper, not the test
    // that called it.
    void makeFolder(const QString& relative) const { ASSERT_TRUE(QDir(dir.path()).mkpath(relative)); }

    // Replaces what the file held, which lets the table-driven tests start each round from known
    // content. The file is closed on return, before the code under test reads it.
    void writeFile(const QString& relative, const std::string& bytes) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    std::string fileBytes(const QString& relative) const
    {
        std::string bytes;
        EXPECT_TRUE(TextFile::readAll(path(relative), bytes)) << relative.toStdString();
        return bytes;
    }

    // Files and folders by name, without "." and "..". A folder that does not exist gives an empty
    // list.
    QStringList entries(const QString& relative) const
    {
        return QDir(path(relative)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Writes all three files each time, so calling it again also brings back one that a test
    // removed.
    void writeTemplate() const
    {
        makeFolder("qzd");
        writeFile("qzd/code.txt", templateCode);
        writeFile("qzd/icon.bmp", templateIcon);
        writeFile("qzd/prop.qzd", templateProp);
    }

    QTemporaryDir dir;
    RecordingDialogs dialogs;

private:
    QString previousDirectory;
    GameInfo previousGame;
};

// Each listed game's folder, author and title, in the table's order.
template <class Games>
void expectGames(const GameList& list, const Games& games)
{
    int i = 1;
    for (const auto& expected : games) {
        SCOPED_TRACE(expected.folder);
        EXPECT_EQ(list(i).folderName, std::string(expected.folder) + "\\");
        EXPECT_EQ(list(i).authorName, expected.author);
        EXPECT_EQ(list(i).gameTitle, expected.title);
        ++i;
    }
}

TEST_F(GameLibraryTest, ListsEveryFolderSortedIgnoringCaseWithItsProperties)
{
    // In the order the listing must give; the file system lists them in any order.
    const struct {
        const char* folder;
        const char* prop;  // nullptr: no "prop.qzd"
        std::string author;
        std::string title;
    } games[] = {
        {"00000002", "Ann\r\nSpace Race\r\n", "Ann", "Space Race"},
        {"alpha", "Bob\nLone Feeds\n", "Bob", "Lone Feeds"},
        {"Beta", nullptr, "", ""},
        {"gamma", "Cy\r\n", "Cy", ""},
        {"My Game", "Di\r\nFour\r\nthird\r\nfourth\r\n", "Di", "Four"},
        {"zeta", "", "", ""},
    };
    makeFolder("games");
    for (const auto& game : games) {
        makeFolder(QString("games/") + game.folder);
        if (game.prop)
            writeFile(QString("games/") + game.folder + "/prop.qzd", game.prop);
    }
    // Plain files directly in the games folder are no games, even when the name has the form of a
    // game's number.
    writeFile("games/level.map", "a map saved straight into the games folder\r\n");
    writeFile("games/00000001", "a plain file named like a game\r\n");

    GameList list;
    // Starts at a value no listing can give, so a call that leaves the count alone is noticed.
    std::int32_t count = -1;
    QZ::ListGames(list, count);

    ASSERT_EQ(count, int(std::size(games)));
    ASSERT_EQ(list.upperBound(), count);
    expectGames(list, games);
    // Slot 0 is unused and stays empty; reading one past the last entry gives an empty entry as
    // well.
    EXPECT_EQ(list(0).folderName, "");
    EXPECT_EQ(list(count + 1).folderName, "");
}

TEST_F(GameLibraryTest, NoGamesGiveCountZeroAndLeaveTheListAsItWas)
{
    // Two entries, which land at 1 and 2. With no games found they stay in the list, so a caller
    // has to go by the count: it is 0 while the upper bound is still 2.
    const GameList old({GameInfo{"Ann", "Old", "old\\"}, GameInfo{"Bob", "Older", "older\\"}});
    // The order matters, as the folder made in the second round stays on disk.
    for (const bool gamesFolderExists : {false, true}) {
        SCOPED_TRACE(gamesFolderExists ? "empty games folder" : "no games folder");
        if (gamesFolderExists)
            makeFolder("games");
        GameList list = old;
        std::int32_t count = -1;
        QZ::ListGames(list, count);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(list.upperBound(), 2);
        EXPECT_EQ(list(2).folderName, "older\\");
    }
}

TEST_F(GameLibraryTest, AShorterListingCutsTheOldList)
{
    makeFolder("games/only");
    // Longer than the result: with one game found the upper bound must drop from 2 to 1, or the
    // old second entry would still look like a game.
    GameList list({GameInfo{"Ann", "Old", "old\\"}, GameInfo{"Bob", "Older", "older\\"}});
    std::int32_t count = 0;
    QZ::ListGames(list, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(list.upperBound(), 1);
    EXPECT_EQ(list(1).folderName, "only\\");
}

// Properties are read as at run time: in any letter case, and through a link only when
// it stays inside the games folder.
TEST_F(GameLibraryTest, PropertiesAreReadAsAtRunTime)
{
    makeFolder("games/plain");
    writeFile("games/plain/prop.qzd", "Ann\r\nPlain\r\n");
    makeFolder("games/capitals");
    // On a file system that tells capitals apart this is a different name from prop.qzd, and it
    // must be found all the same.
    writeFile("games/capitals/PROP.QZD", "Bob\r\nCapitals\r\n");
    makeFolder("outside");
    writeFile("outside/prop.qzd", "Eve\r\nSecret\r\n");
    // Links are tried for a whole game folder and for the file alone, each with a target inside
    // and one outside the games folder. A game reached by a link outwards is still listed, but
    // with empty author and title, so nothing from the outside file shows.
    ASSERT_TRUE(QFile::link(path("games/plain"), path("games/linked folder")));
    ASSERT_TRUE(QFile::link(path("outside"), path("games/outside folder")));
    makeFolder("games/linked file");
    ASSERT_TRUE(QFile::link(path("games/plain/prop.qzd"), path("games/linked file/prop.qzd")));
    makeFolder("games/outside file");
    ASSERT_TRUE(QFile::link(path("outside/prop.qzd"), path("games/outside file/prop.qzd")));
    makeFolder("games/unreadable");
    writeFile("games/unreadable/prop.qzd", "Cy\r\nUnreadable\r\n");
    const bool unreadable = geteuid() != 0;  // the superuser reads it all the same
    // Write permission only, so opening it for reading fails. Such a game must still be listed,
    // without properties.
    ASSERT_TRUE(QFile::setPermissions(path("games/unreadable/prop.qzd"), QFile::WriteOwner));

    GameList list;
    std::int32_t count = 0;
    QZ::ListGames(list, count);
    // Given back straight after the listing, before an ASSERT can end the test.
    QFile::setPermissions(path("games/unreadable/prop.qzd"), QFile::ReadOwner | QFile::WriteOwner);
    const struct {
        const char* folder;
        const char* author;
        const char* title;
    } games[] = {
        {"capitals", "Bob", "Capitals"},
        {"linked file", "Ann", "Plain"},
        {"linked folder", "Ann", "Plain"},
        {"outside file", "", ""},
        {"outside folder", "", ""},
        {"plain", "Ann", "Plain"},
        {"unreadable", unreadable ? "" : "Cy", unreadable ? "" : "Unreadable"},
    };
    ASSERT_EQ(count, int(std::size(games)));
    expectGames(list, games);
}

TEST(NewGameFolderNameTest, HasAtLeastEightDigits)
{
    // Eight is the least width, not a limit: numbers are filled up with zeros to 99999999, and
    // 100000000 simply takes nine digits.
    const struct {
        long long n;
        const char* name;
    } cases[] = {
        {1, "00000001"},
        {42, "00000042"},
        {99999999, "99999999"},
        {100000000, "100000000"},
        {1234567890, "1234567890"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newGameFolderName(c.n), c.name) << c.n;
}

TEST_F(GameLibraryTest, NewGameTakesTheSmallestFreeNumber)
{
    // The search goes by exact name. With 00000001 and 00000003 present it gives 00000002; a plain
    // file blocks a number as a folder does. "1" and "000000001" have the same value but not the
    // same name, so 00000001 is still free beside them.
    const struct {
        const char* name;
        std::vector<QString> folders;
        std::vector<QString> files;
        std::string expected;
    } cases[] = {
        {"empty games folder", {}, {}, "00000001"},
        {"a gap is filled first", {"00000001", "00000003"}, {}, "00000002"},
        {"a file takes its name", {}, {"00000001"}, "00000002"},
        {"other names do not count", {"1", "game", "000000001"}, {"00000002.txt"}, "00000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the games of the round before, whose numbers would count as taken. Removing a
        // folder that is not there also succeeds, which the first round needs.
        ASSERT_TRUE(QDir(path("games")).removeRecursively());
        writeTemplate();
        makeFolder("games");
        for (const QString& folder : c.folders)
            makeFolder("games/" + folder);
        for (const QString& file : c.files)
            writeFile("games/" + file, "not a game\r\n");

        EXPECT_EQ(QZ::CreateNewGame(), c.expected);
        EXPECT_TRUE(QDir(path("games/" + QString::fromStdString(c.expected))).exists());
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GameLibraryTest, NewGameIsACopyOfTheTemplate)
{
    writeTemplate();
    makeFolder("games");
    ASSERT_EQ(QZ::CreateNewGame(), "00000001");
    // The second call must see the first game's folder and move on to the next number, leaving the
    // first copy alone.
    ASSERT_EQ(QZ::CreateNewGame(), "00000002");
    for (const QString game : {"games/00000001", "games/00000002"}) {
        SCOPED_TRACE(game.toStdString());
        // Exactly the three template files, so nothing extra such as a temporary file is left
        // beside them.
        EXPECT_EQ(entries(game), (QStringList{"code.txt", "icon.bmp", "prop.qzd"}));
        EXPECT_EQ(fileBytes(game + "/code.txt"), templateCode);
        EXPECT_EQ(fileBytes(game + "/icon.bmp"), templateIcon);
        EXPECT_EQ(fileBytes(game + "/prop.qzd"), templateProp);
    }
    GameList list;
    std::int32_t count = 0;
    QZ::ListGames(list, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list(2).authorName, "Quazel");
    // The byte 0x80 has gone from the template through the copy into the list unchanged.
    EXPECT_EQ(list(2).gameTitle, "My New Game \x80");
    EXPECT_EQ(list(2).folderName, "00000002\\");
}

TEST_F(GameLibraryTest, AMissingGamesFolderIsMade)
{
    writeTemplate();
    EXPECT_EQ(QZ::CreateNewGame(), "00000001");
    EXPECT_EQ(entries("games"), QStringList{"00000001"});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GameLibraryTest, AMissingTemplateFileMakesNoGame)
{
    // An existing game makes 00000002 the next name. It must not be there afterwards, and the
    // existing game must be.
    makeFolder("games/00000001");
    // Missing code.txt fails before any copy, the others after one or two.
    for (const std::string missing : {"code.txt", "icon.bmp", "prop.qzd"}) {
        SCOPED_TRACE(missing);
        // Messages pile up in the recorder, so each round clears them to compare with exactly one.
        // writeTemplate then restores the file that the round before removed.
        dialogs.messages.clear();
        writeTemplate();
        ASSERT_TRUE(QFile::remove(path(QString::fromStdString("qzd/" + missing))));

        EXPECT_EQ(QZ::CreateNewGame(), "");
        EXPECT_EQ(dialogs.messages,
                  std::vector<std::string>{"I can't find qzd\\" + missing
                                           + " of the new-game template, so I can't make your new "
                                             "game.  Quazel may need to be installed again."});
        // For icon.bmp and prop.qzd, copies were already made when the failure came; the new
        // folder has to go again together with them.
        EXPECT_EQ(entries("games"), QStringList{"00000001"});
    }
}

TEST_F(GameLibraryTest, AGamesFolderThatCannotBeMadeMakesNoGame)
{
    writeTemplate();
    // A plain file holds the name, so the folder can be neither used nor made. The end of the
    // message is the system's own text for that error.
    writeFile("games", "a file where the games folder should be\r\n");
    EXPECT_EQ(QZ::CreateNewGame(), "");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{
        "I can't make the games folder, so I can't make your new game.  The system says: File exists."});
}

TEST_F(GameLibraryTest, AReadOnlyGamesFolderMakesNoGame)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    writeTemplate();
    makeFolder("games");
    // Read and enter but not write: the folder can be searched for a free number, and the failure
    // comes when the new game's folder is to be made.
    ASSERT_TRUE(QFile::setPermissions(path("games"), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(QZ::CreateNewGame(), "");
    QFile::setPermissions(path("games"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{
        "I can't make the folder games\\00000001 for your new game.  "
        "The folder is read-only, or I'm not allowed to write in it."});
    EXPECT_TRUE(entries("games").isEmpty());
}

// A read-only tmpfs as the games folder, which keeps out the superuser too; mounting needs root.
TEST_F(GameLibraryTest, AGamesFolderOnAReadOnlyDiskMakesNoGame)
{
    writeTemplate();
    makeFolder("games");
    const QByteArray games = QFile::encodeName(path("games"));
    // Mounted read-only over the existing empty folder, so the making of a game fails whatever the
    // user's rights are. Where mounting is refused, the test is skipped and not failed.
    if (::mount("tmpfs", games.constData(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
    // The checks up to the unmount are EXPECTs, which let the test go on after a failure. An
    // ASSERT could leave the disk mounted, and the temporary folder could not be deleted.
    EXPECT_EQ(QZ::CreateNewGame(), "");
    EXPECT_TRUE(entries("games").isEmpty());
    ::umount2(games.constData(), MNT_DETACH);
    // The same words as for a folder without write permission: the user is told one thing for both
    // causes.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{
        "I can't make the folder games\\00000001 for your new game.  "
        "The folder is read-only, or I'm not allowed to write in it."});
}

TEST_F(GameLibraryTest, ANewGameOnAFullDiskIsNotMade)
{
    writeTemplate();
    makeFolder("games");
    {
        // The full disk lasts only for this block, so the checks afterwards run under normal
        // conditions.
        FullDisk full;
        EXPECT_EQ(QZ::CreateNewGame(), "");
    }
    // The game's folder could still be made; the first copy is what fails. That folder must be
    // removed again, or it would be listed as a game and take the number.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{
        "I can't copy qzd\\code.txt into games\\00000001, so I didn't make your new game.  The disk is full."});
    EXPECT_TRUE(entries("games").isEmpty()) << "no half-made game";
}

TEST_F(GameLibraryTest, SavedPropertiesAreExactlyTwoLines)
{
    // The file has one line for each value, so a break inside a value would shift what follows.
    // "An\r\nn" is written as "Ann" and "Space\nRace\r" as "SpaceRace". Empty values still get
    // their line.
    const struct {
        const char* name;
        std::string author;
        std::string title;
        std::string file;
    } cases[] = {
        {"author and title", "Ann", "Space Race \xE9", "Ann\r\nSpace Race \xE9\r\n"},
        {"empty title", "Ann", "", "Ann\r\n\r\n"},
        {"both empty", "", "", "\r\n\r\n"},
        {"line breaks left out", "An\r\nn", "Space\nRace\r", "Ann\r\nSpaceRace\r\n"},
    };
    makeFolder("games/Race");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four lines before each save, so that remains of a longer old file would show up in the
        // comparison.
        writeFile("games/Race/prop.qzd", "Old\r\nTitle\r\nthird\r\nfourth\r\n");
        QZ::CurrentGame = GameInfo{c.author, c.title, "Race\\"};
        EXPECT_TRUE(QZ::SaveGameProperties());
        EXPECT_EQ(fileBytes("games/Race/prop.qzd"), c.file);
        // Breaks are left out of the file only: the current game keeps "An\r\nn" as it was given.
        EXPECT_EQ(QZ::CurrentGame.authorName, c.author);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GameLibraryTest, PropertiesOfAMissingGameAreNotSaved)
{
    makeFolder("games");
    QZ::CurrentGame = GameInfo{"Ann", "Race", "gone\\"};
    // Saving must not make the missing folder, which would add a game that has only properties. It
    // returns false and names the file in the message.
    EXPECT_FALSE(QZ::SaveGameProperties());
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"I can't save the title and author in games\\gone\\prop.qzd!  "
                                       "The folder is missing."});
    EXPECT_TRUE(entries("games").isEmpty());
}

// A small red picture as the bytes of a real image file. They contain zero bytes, which the
// conversion from QByteArray keeps because it goes by length.
std::string encoded(const char* format)
{
    return encodedPicture(filledPicture(4, 4, qRgb(255, 0, 0)), format).toStdString();
}

TEST_F(GameLibraryTest, TheIconIsTheFirstIconFileThatIsAPicture)
{
    const std::string bmp = encoded("BMP");
    const std::string jpeg = encoded("JPEG");
    const struct {
        const char* name;
        std::vector<std::pair<QString, std::string>> files;
        QString icon;  // empty: none
    } cases[] = {
        {"the template's icon", {{"icon.bmp", bmp}}, "icon.bmp"},
        {"a sprite file is no icon", {{"icon.spr", "Simple, 16, 16, 1\r\n"}, {"icon.zzz", jpeg}},
         "icon.zzz"},
        {"a sprite's picture is no icon", {{"icon.spb", bmp}, {"icon.spr", "Simple, 4, 4, 1\r\n"}}, ""},
        {"letter case ignored in the order", {{"ICON.GIF", jpeg}, {"icon.bmp", bmp}}, "icon.bmp"},
        {"capitals match", {{"ICON.JPG", jpeg}}, "ICON.JPG"},
        {"content decides, not the name", {{"icon.bmp", jpeg}}, "icon.bmp"},
        {"a damaged picture is skipped", {{"icon.bmp", bmp.substr(0, 20)}, {"icon.jpg", jpeg}},
         "icon.jpg"},
        {"no picture", {{"icon.txt", "icon\r\n"}}, ""},
        {"names that only look alike", {{"icons.bmp", bmp}, {"myicon.bmp", bmp}, {"icon", bmp}}, ""},
        {"no files", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(path("games")).removeRecursively());
        makeFolder("games/game");
        for (const auto& [name, bytes] : c.files)
            writeFile("games/game/" + name, bytes);
        // The answer is a full path with the file's name in its own letter case. An empty string
        // means the game has no icon.
        const QString expected = c.icon.isEmpty() ? QString() : path("games/game/" + c.icon);
        EXPECT_EQ(gameIcon(GameInfo{"", "", "game\\"}), expected);
    }
}

// As at run time: a link may lead to a picture inside the games folder, never outside it.
TEST_F(GameLibraryTest, AnIconLinkLeadingOutOfTheGamesFolderIsNotRead)
{
    makeFolder("games/game");
    makeFolder("games/other");
    makeFolder("outside");
    writeFile("outside/secret.bmp", encoded("BMP"));
    writeFile("games/other/pool.bmp", encoded("BMP"));
    ASSERT_TRUE(QFile::link(path("outside/secret.bmp"), path("games/game/icon.bmp")));
    // The link is the only candidate, so the answer is none, although its target is a proper
    // picture.
    EXPECT_EQ(gameIcon(GameInfo{"", "", "game\\"}), QString());
    // icon.bmp comes before icon.jpg, so this result shows that the rejected link is passed over
    // and does not end the search.
    writeFile("games/game/icon.jpg", encoded("JPEG"));
    EXPECT_EQ(gameIcon(GameInfo{"", "", "game\\"}), path("games/game/icon.jpg"));

    ASSERT_TRUE(QFile::remove(path("games/game/icon.bmp")));
    ASSERT_TRUE(QFile::link(path("games/other/pool.bmp"), path("games/game/icon.bmp")));
    // The path returned is the link's own, not that of the picture it leads to.
    EXPECT_EQ(gameIcon(GameInfo{"", "", "game\\"}), path("games/game/icon.bmp"));
}

// A FIFO would block the listing, the tile or the new game for ever.
TEST_F(GameLibraryTest, AFifoIsReadAsNoFileAtAll)
{
    makeFolder("games/game");
    // Opening a FIFO for reading waits until somebody opens it for writing, which nobody does
    // here. A reader that does not check the kind of file first would hang this test instead of
    // failing it.
    const auto fifo = [this](const QString& relative) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(relative)).constData(), 0644), 0);
    };
    fifo("games/game/prop.qzd");
    fifo("games/game/icon.bmp");
    writeFile("games/game/icon.jpg", encoded("JPEG"));
    GameList list;
    std::int32_t count = 0;
    QZ::ListGames(list, count);
    // The folder is still a game; only its properties are empty, as if there were no prop.qzd.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list(1).authorName, "");
    EXPECT_EQ(list(1).gameTitle, "");
    EXPECT_EQ(gameIcon(list(1)), path("games/game/icon.jpg"));

    writeTemplate();
    // The FIFO needs the name, so the template's real icon goes first. The result must be the
    // message for a missing file, and no new folder beside "game".
    ASSERT_TRUE(QFile::remove(path("qzd/icon.bmp")));
    fifo("qzd/icon.bmp");
    EXPECT_EQ(QZ::CreateNewGame(), "");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"I can't find qzd\\icon.bmp of the new-game "
                                                         "template, so I can't make your new game.  "
                                                         "Quazel may need to be installed again."});
    EXPECT_EQ(entries("games"), QStringList{"game"});
}

TEST_F(GameLibraryTest, AFolderNamedLikeAnIconIsNoIcon)
{
    // mkpath makes a folder with the icon's name. Its name fits, so it must be turned down for not
    // being a file.
    makeFolder("games/game/icon.bmp");
    EXPECT_EQ(gameIcon(GameInfo{"", "", "game\\"}), QString());
}

}  // namespace
