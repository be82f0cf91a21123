// Every change of the title or author box rewrites "prop.qzd" with both lines at once;
// a save that fails is told once per opening of the window, and the texts stay.
#include "shell/PropertiesEdits.h"

#include "fakes/FullDisk.h"
#include "fakes/RecordingDialogs.h"
#include "platform/TextFile.h"
#include "runtime/TempGame.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

// Drives the title and author edits against a real game folder and reads the file back after each
// change. An edits object stands for one opening of the window and remembers whether a failure has
// been told, so its lifetime decides how many messages appear. Failures come from a missing
// folder, a full disk and a read-only folder; in the last two the old file must keep its bytes.
std::string fileBytes(const QString& path)
{
    std::string bytes = "(none)";
    TextFile::readAll(path, bytes);
    return bytes;
}

TEST(PropertiesEditsTest, EachChangeWritesBothLines)
{
    TempGame game;
    RecordingDialogs dialogs;
    // The third line is there to be lost: a save writes the two lines only and keeps nothing else
    // of the old file.
    game.writeFile(game.gameFile("prop.qzd"), "Ann\r\nRace\r\nthird line\r\n");
    PropertiesEdits edits;
    // Applied in turn to the same object and file. The title comes first here, but the author is
    // the first line of the file.
    const struct {
        std::string title, author, file;
    } changes[] = {
        {"Race!", "Ann", "Ann\r\nRace!\r\n"},
        {"Race!", "Ann B", "Ann B\r\nRace!\r\n"},
        {"", "Ann B", "Ann B\r\n\r\n"},
        {std::string(40000, 't'), "", "\r\n" + std::string(40000, 't') + "\r\n"},
    };
    for (const auto& c : changes) {
        EXPECT_TRUE(edits.change(c.title, c.author));
        EXPECT_EQ(fileBytes(game.gameFile("prop.qzd")), c.file);
        EXPECT_EQ(QZ::CurrentGame.gameTitle, c.title);
        EXPECT_EQ(QZ::CurrentGame.authorName, c.author);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(PropertiesEditsTest, AFailingSaveIsToldOncePerOpening)
{
    TempGame game;
    RecordingDialogs dialogs;
    QDir(game.gameFile("")).removeRecursively();  // gone while the window is open
    const std::vector<std::string> toldOnce = {
        "I can't save the title and author in games\\test\\prop.qzd!  The folder is missing."};
    {
        // The inner block ends this opening before the next one begins.
        PropertiesEdits edits;
        for (const char* title : {"R", "Ra", "Rac"}) {
            EXPECT_FALSE(edits.change(title, "Ann"));
            EXPECT_EQ(QZ::CurrentGame.gameTitle, title) << "the game keeps the text all the same";
        }
        EXPECT_EQ(dialogs.messages, toldOnce);
    }
    PropertiesEdits nextOpening;
    EXPECT_FALSE(nextOpening.change("Race", "Ann"));
    // One message from each opening: 1 + 1 = 2, although four changes failed.
    EXPECT_EQ(dialogs.messages.size(), 2u) << "told again at the next opening";
}

TEST(PropertiesEditsTest, AFullDiskKeepsTheOldFileAndIsToldOnce)
{
    TempGame game;
    RecordingDialogs dialogs;
    const std::string old = "Ann\r\nRace\r\n";
    game.writeFile(game.gameFile("prop.qzd"), old);
    // Made after the old file is written, which needs room on the disk.
    FullDisk full;
    PropertiesEdits edits;
    EXPECT_FALSE(edits.change("Race!", "Ann"));
    EXPECT_FALSE(edits.change("Race!!", "Ann"));
    EXPECT_EQ(fileBytes(game.gameFile("prop.qzd")), old);
    // Hidden files are listed too, so a working file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(game.gameFile("")).entryList(QDir::Files | QDir::Hidden), QStringList{"prop.qzd"})
        << "no temporary file left";
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{
        "I can't save the title and author in games\\test\\prop.qzd!  The disk is full."});
}

TEST(PropertiesEditsTest, AReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    TempGame game;
    RecordingDialogs dialogs;
    const std::string old = "Ann\r\nRace\r\n";
    game.writeFile(game.gameFile("prop.qzd"), old);
    // Only the folder loses its write permission; the file's own permissions stay as they were.
    QFile::setPermissions(game.gameFile(""), QFile::ReadOwner | QFile::ExeOwner);
    PropertiesEdits edits;
    EXPECT_FALSE(edits.change("Race!", "Ann"));
    EXPECT_FALSE(edits.change("Race!!", "Ann"));
    // Given back before the test ends, since files can't be deleted from a folder without write
    // permission.
    QFile::setPermissions(game.gameFile(""), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fileBytes(game.gameFile("prop.qzd")), old);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"I can't save the title and author in "
                                                         "games\\test\\prop.qzd!  The folder is read-only, or "
                                                         "I'm not allowed to write in it."});
}

}  // namespace
