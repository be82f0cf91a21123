// The icon pool and the change of a game's icon, on a program directory of its own: the
// pool offers only pictures, in name order; a change copies first and removes the old
// icon only after that, so the game is never left without one.
#include "shell/IconPool.h"

#include "fakes/EncodedPicture.h"
#include "fakes/FullDisk.h"
#include "fakes/RecordingDialogs.h"
#include "platform/TextFile.h"
#include "runtime/TempGame.h"
#include "shell/GameLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Works on small generated pictures and on files that only look like pictures, and judges the icon
// pool by what lands on disk. The fixture lays out a pool folder beside one game's folder; a test
// fills them, then lists the pool or asks for a change of icon. A change is checked from three
// sides: the flag it returns, the names and bytes left in the game's folder, and the messages
// recorded. The large table of changes shares one fixture, so each round has to empty both folders
// and the messages before it sets up its own state.
const QByteArray bmp = encodedPicture(filledPicture(8, 8, qRgb(255, 0, 0)), "BMP");
const QByteArray jpeg = encodedPicture(filledPicture(8, 8, qRgb(0, 0, 255)), "JPEG");
const QByteArray gif = redDotGif;
// Same type and size as bmp but another colour, so comparing bytes tells a replaced icon from one
// that was kept.
const QByteArray otherBmp = encodedPicture(filledPicture(8, 8, qRgb(0, 255, 0)), "BMP");

class IconPoolTest : public ::testing::Test {
protected:
    // The pool folder must exist before a test writes pictures into it; mkpath also makes the
    // missing parent.
    IconPoolTest() { QDir(game.path("")).mkpath("qzd/icons"); }

    void put(const QString& realPath, const QByteArray& bytes) const
    {
        // The conversion goes by the array's length, so zero bytes inside a picture are kept.
        game.writeFile(realPath, bytes.toStdString());
    }
    void putInPool(const QString& name, const QByteArray& bytes) const
    {
        put(game.path("qzd/icons/" + name), bytes);
    }
    // Hidden entries and folders count too, so a leftover working file or a stray folder makes a
    // comparison fail. A link that leads nowhere is not listed, as that needs QDir::System.
    QStringList gameFiles() const
    {
        return QDir(game.gameFile("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                 QDir::Name);
    }
    // The text "(none)" keeps a file that is missing or can't be opened apart from an empty one.
    QByteArray gameBytes(const QString& name) const
    {
        QFile file(game.gameFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    TempGame game;
    RecordingDialogs dialogs;
};

TEST_F(IconPoolTest, ThePoolListsOnlyPicturesByNameIgnoringCase)
{
    putInPool("b.GIF", gif);
    putInPool("a.bmp", bmp);
    putInPool("C.jpeg", jpeg);
    putInPool("notes.txt", "a stray note\r\n");
    // The right extension and the first two letters of a BMP are not enough: the content has to be
    // a picture.
    putInPool("fake.bmp", "BM but no picture");
    // The reverse case: a real picture is left out when its name has no extension.
    putInPool("no-extension", bmp);
    putInPool(".hidden.bmp", bmp);
    QDir(game.path("qzd/icons")).mkdir("folder.bmp");
    // Plain byte order would put C.jpeg first, since capitals come before small letters; the
    // expected order ignores case.
    EXPECT_EQ(IconPool::list(), (std::vector<std::string>{"a.bmp", "b.GIF", "C.jpeg"}));
}

// As every reader: a link leading out of the template folder is not read.
TEST_F(IconPoolTest, APoolLinkLeadingOutOfTheTemplateIsNoPicture)
{
    // A real picture under a picture's name, so only the place it lies in can keep the link to it
    // out of the list.
    put(game.path("outside.bmp"), bmp);
    putInPool("a.bmp", bmp);
    ASSERT_TRUE(QFile::link(game.path("outside.bmp"), game.path("qzd/icons/b.bmp")));
    // A link that stays inside the pool is listed like a file, so links as such are not refused.
    ASSERT_TRUE(QFile::link(game.path("qzd/icons/a.bmp"), game.path("qzd/icons/c.bmp")));
    EXPECT_EQ(IconPool::list(), (std::vector<std::string>{"a.bmp", "c.bmp"}));
    QImage out;
    // Asking by name is refused as well, so a caller can't reach the picture by skipping the list.
    EXPECT_FALSE(IconPool::picture("b.bmp", out));
}

TEST_F(IconPoolTest, NoPoolFolderIsAnEmptyPool)
{
    QDir(game.path("qzd/icons")).removeRecursively();
    EXPECT_TRUE(IconPool::list().empty());
}

// The extension is what follows the last dot, in its own case and length: "two.dots.jpg" gives
// "icon.jpg", and "x.jpeg" is not cut to three letters.
TEST_F(IconPoolTest, TheIconIsNamedWithThePoolFilesWholeExtension)
{
    const struct {
        const char* pool;
        const char* icon;
    } cases[] = {{"x.bmp", "icon.bmp"}, {"x.jpeg", "icon.jpeg"}, {"star.GIF", "icon.GIF"},
                 {"two.dots.jpg", "icon.jpg"}};
    for (const auto& c : cases)
        EXPECT_EQ(IconPool::iconFileName(c.pool), c.icon) << c.pool;
}

// One round of the table below: the game's files at the start, the picture chosen, and what must
// be there afterwards. The last two fields have defaults, so rounds that succeed leave them out.
struct IconChange {
    const char* name;
    std::vector<std::pair<QString, QByteArray>> before;  // the game's files
    QString pool;                                          // the picture clicked
    QByteArray poolBytes;
    // Must be written in sorted order, because it is compared with a sorted listing.
    QStringList after;  // the game's files, by name
    QString icon;       // the icon the launcher then finds
    bool changed;
    // What makes the copy fail; it is put in place only after the files of the round are written.
    enum Blocker { Nothing, ReadOnlyFolder, FolderInTheWay, FullDisk } blocker = Nothing;
    const char* cause = "";  // told after the message of a copy that failed
};

TEST_F(IconPoolTest, ChangingTheIconCopiesFirstAndRemovesTheOldOneAfter)
{
    const IconChange cases[] = {
        {"a GIF for a BMP icon", {{"icon.bmp", bmp}}, "star.gif", gif, {"icon.gif"}, "icon.gif", true},
        {"the same type replaces the file", {{"icon.bmp", otherBmp}}, "ball.bmp", bmp, {"icon.bmp"},
         "icon.bmp", true},
        {"a .jpeg keeps its whole extension", {{"icon.bmp", bmp}}, "sun.jpeg", jpeg, {"icon.jpeg"},
         "icon.jpeg", true},
        {"a game with no icon gets one", {{"code.txt", "program{\r\n"}}, "star.gif", gif,
         {"code.txt", "icon.gif"}, "icon.gif", true},
        {"a sprite file is no icon and survives", {{"icon.spr", "Simple, 8, 8, 1\r\n"}}, "star.gif",
         gif, {"icon.gif", "icon.spr"}, "icon.gif", true},
        {"a sprite named icon survives",
         {{"icon.spb", otherBmp}, {"icon.spr", "Simple, 8, 8, 1\r\n"}, {"icon.bmp", bmp}}, "star.gif",
         gif, {"icon.gif", "icon.spb", "icon.spr"}, "icon.gif", true},
        {"an icon in capitals of the same type is replaced, not doubled", {{"ICON.BMP", otherBmp}},
         "ball.bmp", bmp, {"ICON.BMP"}, "ICON.BMP", true},
        {"an old icon after the new one in name order goes too", {{"icon.jpg", jpeg}}, "ball.bmp", bmp,
         {"icon.bmp"}, "icon.bmp", true},
        {"a damaged old icon is no icon and stays", {{"icon.bmp", "BM damaged"}}, "star.gif", gif,
         {"icon.bmp", "icon.gif"}, "icon.gif", true},
        {"a read-only game folder keeps the old icon", {{"icon.bmp", bmp}}, "star.gif", gif,
         {"icon.bmp"}, "icon.bmp", false, IconChange::ReadOnlyFolder,
         "The folder is read-only, or I'm not allowed to write in it."},
        {"a full disk keeps the old icon", {{"icon.bmp", bmp}}, "star.gif", gif, {"icon.bmp"}, "icon.bmp",
         false, IconChange::FullDisk, "The disk is full."},
        {"a copy that fails keeps the old icon", {{"icon.bmp", bmp}}, "star.gif", gif,
         {"icon.bmp", "icon.gif"}, "icon.bmp", false, IconChange::FolderInTheWay,
         "The system says: Is a directory."},
    };
    for (const IconChange& c : cases) {
        SCOPED_TRACE(c.name);
        // The superuser is not held back by folder permissions, so the copy would succeed and the
        // round would fail for no fault of the icon code.
        if (c.blocker == IconChange::ReadOnlyFolder && geteuid() == 0) {
            std::cout << "skipped \"" << c.name << "\": the superuser writes into read-only folders\n";
            continue;
        }
        // Both folders are emptied, or icons and pool pictures of the round before would show up
        // in this one's listing.
        QDir(game.gameFile("")).removeRecursively();
        QDir(game.path("qzd/icons")).removeRecursively();
        QDir(game.path("")).mkpath("games/test");
        QDir(game.path("")).mkpath("qzd/icons");
        for (const auto& [name, bytes] : c.before)
            put(game.gameFile(name), bytes);
        putInPool(c.pool, c.poolBytes);
        // Read before anything is blocked. In a round that fails, c.icon names the old icon, so
        // these are the bytes that must survive.
        const QByteArray iconBefore = gameBytes(c.icon);
        // A folder with something in it takes the name the new icon needs, so the copy can't end
        // as a file there.
        if (c.blocker == IconChange::FolderInTheWay)
            QDir(game.gameFile("")).mkpath("icon.gif/inside");
        // The owner may list and enter the folder but not write in it, so this has to come after
        // the game's files are put there.
        if (c.blocker == IconChange::ReadOnlyFolder)
            QFile::setPermissions(game.gameFile(""), QFile::ReadOwner | QFile::ExeOwner);
        dialogs.messages.clear();

        // Lasts from the emplace to the reset below, so the full disk covers the change alone, not
        // the set-up or the checks.
        std::optional<::FullDisk> full;
        if (c.blocker == IconChange::FullDisk)
            full.emplace();
        const bool changed = IconPool::changeGameIcon(QZ::CurrentGame, c.pool.toStdString());
        full.reset();

        // Write permission is given back in every round, since the next one has to delete the
        // files in this folder.
        QFile::setPermissions(game.gameFile(""), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(gameFiles(), c.after);
        // Asks which icon the launcher picks, as several may lie side by side: with a damaged
        // icon.bmp next to a good icon.gif, it must be icon.gif.
        EXPECT_EQ(QFileInfo(gameIcon(QZ::CurrentGame)).fileName(), c.icon);
        if (c.changed) {
            EXPECT_EQ(gameBytes(c.icon), c.poolBytes) << "the pool picture, byte for byte";
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            EXPECT_EQ(gameBytes(c.icon), iconBefore) << "the old icon, untouched";
            // The names are fixed in the text because each failing round puts star.gif over
            // icon.gif; a failing round with another picture would need its own names here.
            EXPECT_EQ(dialogs.messages,
                      std::vector<std::string>{"I can't copy qzd\\icons\\star.gif to games\\test\\icon.gif, "
                                               "so your game keeps its old icon.  "
                                               + std::string(c.cause)});
        }
    }
}

// Such a link is not followed out of the games folder, so it is not replaced either.
TEST_F(IconPoolTest, AnIconThatIsALinkLeadingOutOfTheGamesFolderStaysAndIsSaidToBeOne)
{
    const struct {
        const char* name;
        QString linkTo;
    } cases[] = {{"a link to a picture outside", game.path("outside.gif")},
                 {"a link to nothing", game.path("gone.gif")}};
    put(game.path("outside.gif"), gif);
    putInPool("star.gif", gif);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        // Removes the link itself and not the file it leads to. A link can't be made over an
        // existing name, so the second round depends on this.
        QFile::remove(game.gameFile("icon.gif"));
        ASSERT_TRUE(QFile::link(c.linkTo, game.gameFile("icon.gif")));
        EXPECT_FALSE(IconPool::changeGameIcon(QZ::CurrentGame, "star.gif"));
        EXPECT_EQ(dialogs.messages,
                  std::vector<std::string>{"I won't replace games\\test\\icon.gif: it is a link that doesn't lead to "
                                           "a file in the games folder.  Your game keeps its old icon."});
        EXPECT_EQ(QFileInfo(game.gameFile("icon.gif")).symLinkTarget(), c.linkTo);
        // QDir::System is needed here to list the link to nothing, which gameFiles() would pass
        // over.
        EXPECT_EQ(QDir(game.gameFile("")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"icon.gif"});
    }
    QFile outside(game.path("outside.gif"));
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), gif) << "the picture outside, untouched";
}

TEST_F(IconPoolTest, APoolPictureGoneSinceTheListingChangesNothing)
{
    // The pool stays empty: a name that was never there stands for a picture deleted after it was
    // listed.
    put(game.gameFile("icon.bmp"), bmp);
    EXPECT_FALSE(IconPool::changeGameIcon(QZ::CurrentGame, "gone.gif"));
    EXPECT_EQ(gameFiles(), QStringList{"icon.bmp"});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{
                                    "I can't read the picture qzd\\icons\\gone.gif, so your game keeps its old icon."});
}

}  // namespace
