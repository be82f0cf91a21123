// Backslash path texts resolved on a case-sensitive file system, and every way a
// name from a script could reach outside the games folder.
#include "platform/GamePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test builds a fresh temporary tree, a program directory with one game and a forbidden
// folder beside it, and asks GamePath to turn path texts into real paths. The tables rely on the
// exact spelling of the names made in SetUp, and links or renames come on top of them. Where a
// test presets the output to a marker, a refused path has to leave that marker alone.
class GamePathTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString program;  // the program's directory
    QString outside;  // a folder beside it, which no path may reach

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-built tree.
        ASSERT_TRUE(root.isValid());
        program = root.filePath("app");
        outside = root.filePath("secret");
        // mkpath also creates the parents, which the files below need.
        ASSERT_TRUE(QDir().mkpath(program + "/games/00000001/Maps"));
        ASSERT_TRUE(QDir().mkpath(outside));
        touch(program + "/games/00000001/Ball.SPR");
        touch(program + "/games/00000001/code.txt");
        touch(program + "/games/00000001/caf\u00E9.bmp");
        // U+0416 has no Windows-1252 code, so a lossy conversion would turn this name into ?.bmp.
        // The ?.bmp case expects its text back as written, not a match with this file.
        touch(program + "/games/00000001/\u0416.bmp");
        touch(outside + "/prop.qzd");
    }

    static void touch(const QString& path)
    {
        QFile file(path);
        // Opening for writing is enough to create the empty file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    // The target is used as given and need not exist; linkPath is appended to the program
    // directory, so it must begin with a slash.
    void link(const QString& target, const QString& linkPath)
    {
        ASSERT_TRUE(QFile::link(target, program + linkPath));
    }
};

TEST_F(GamePathTest, ResolvesExactlyElseIgnoringCaseElseAsWritten)
{
    // The text holds Windows-1252 bytes: \xC9 is a capital E acute, which must find the file
    // spelled with the small letter.
    struct Case {
        const char* text;
        QString expected;  // below the program's directory
    };
    const Case cases[] = {
        {"games\\00000001\\code.txt", "/games/00000001/code.txt"},
        {"games/00000001/code.txt", "/games/00000001/code.txt"},
        {"games\\00000001\\ball.spr", "/games/00000001/Ball.SPR"},
        {"GAMES\\00000001\\maps", "/games/00000001/Maps"},
        {"games\\00000001\\CAF\xC9.BMP", "/games/00000001/caf\u00E9.bmp"},
        {"games\\00000001\\", "/games/00000001"},
        {"games", "/games"},
        {"games\\00000001\\new.qzm", "/games/00000001/new.qzm"},
        {"games\\00000002\\Code.TXT", "/games/00000002/Code.TXT"},
        {"games\\00000001\\b?ll.spr", "/games/00000001/b?ll.spr"},
        {"games\\00000001\\*.spr", "/games/00000001/*.spr"},
        {"games\\00000001\\?.bmp", "/games/00000001/?.bmp"},
    };
    for (const Case& c : cases) {
        QString real = "untouched";
        ASSERT_TRUE(GamePath::resolve(program, c.text, "games", real)) << c.text;
        EXPECT_EQ(real, program + c.expected) << c.text;
    }
}

// The first component is compared whole, so gamesx fails. A path with .. is refused even if it
// would end inside games, and a doubled separator is refused although a single trailing one
// resolves.
TEST_F(GamePathTest, RefusesPathsThatCouldLeaveTheFolder)
{
    const char* texts[] = {
        "",
        "\\games\\00000001\\code.txt",
        "/games/00000001/code.txt",
        "c:\\games\\00000001\\code.txt",
        "C:games",
        "games\\..\\..\\secret\\prop.qzd",
        "games\\00000001\\..\\..\\games\\x",
        "..\\secret\\prop.qzd",
        "games\\.\\00000001",
        ".",
        "games\\\\00000001",
        "games\\00000001\\\\",
        "secret\\prop.qzd",
        "gamesx\\00000001",
        "qzd\\template.txt",
    };
    for (const char* text : texts) {
        QString real = "untouched";
        EXPECT_FALSE(GamePath::resolve(program, text, "games", real)) << text;
        EXPECT_EQ(real, "untouched") << text;
    }
}

TEST_F(GamePathTest, NamesTypedRelativeToTheGamesFolder)
{
    // resolveInGamesFolder takes no program directory, so this scope supplies it and must live
    // until the loop ends.
    const GamePath::ProgramDirectoryScope scope(program);
    const struct {
        const char* name;
        const char* real;  // below the program directory, or nullptr when refused
    } cases[] = {
        {"level1", "games/level1"},
        {"00000001\\maps\\level1", "games/00000001/Maps/level1"},
        {"00000001/code.txt", "games/00000001/code.txt"},
        {"c:level1", nullptr},
        {"C:\\level1", nullptr},
        {"\\level1", nullptr},
        {"..\\secret\\prop.qzd", nullptr},
        {"00000001\\..\\..\\secret", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        QString real = "untouched";
        EXPECT_EQ(GamePath::resolveInGamesFolder(c.name, real), c.real != nullptr) << c.name;
        EXPECT_EQ(real, c.real ? program + "/" + c.real : QString("untouched")) << c.name;
    }
}

TEST_F(GamePathTest, RefusesASymbolicLinkThatLeadsOutside)
{
    // The dangling link is refused too, since writing through it would create a file outside.
    link(outside, "/games/00000001/away");
    link(outside + "/prop.qzd", "/games/00000001/prop.qzd");
    link(root.filePath("nowhere"), "/games/00000001/dangling");
    link(program + "/games/00000001", "/games/back");
    const struct {
        const char* text;
        bool allowed;
    } cases[] = {
        {"games\\00000001\\away\\prop.qzd", false},
        {"games\\00000001\\AWAY\\new.txt", false},
        {"games\\00000001\\away", false},
        {"games\\00000001\\prop.qzd", false},
        {"games\\00000001\\dangling", false},
        {"games\\back\\code.txt", true},
        {"games\\back\\new.txt", true},
    };
    for (const auto& c : cases) {
        QString real;
        EXPECT_EQ(GamePath::resolve(program, c.text, "games", real), c.allowed) << c.text;
    }
}

TEST_F(GamePathTest, TheAllowedFolderMayItselfBeALink)
{
    // The rename frees the name games for the link.
    ASSERT_TRUE(QDir(program).rename("games", "../library"));
    link(root.filePath("library"), "/games");
    QString real;
    ASSERT_TRUE(GamePath::resolve(program, "games\\00000001\\BALL.spr", "Games", real));
    // The result keeps the path through the link, not the library folder behind it.
    EXPECT_EQ(real, program + "/games/00000001/Ball.SPR");
}

}  // namespace
