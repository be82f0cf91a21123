// A map painted and saved in the map editor, played headless: the game's SETMAP loads it
// from the game's folder and its walker's MAPCHANGE events see the painted colours.
#include "fakes/MapEditorClicks.h"
#include "fakes/RecordingDialogs.h"
#include "fakes/WindowRun.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "tests/tools/QzrunGames.h"
#include "tests/tools/QzrunProcess.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(QzrunPaintedMapTest, MapChangeSeesTheColoursPaintedInTheMapEditor)
{
    QTemporaryDir program;
    const QDir game(program.filePath("games/walk"));
    ASSERT_TRUE(QDir().mkpath(game.path()));
    for (const char* name : {"code.txt", "prop.qzd"})
        ASSERT_TRUE(QFile::copy(QDir(sampleGame("painted")).filePath(name), game.filePath(name)));
    for (const char* name : {"ball.spr", "ball.spb"})
        ASSERT_TRUE(QFile::copy(QDir(sampleGame("sprites")).filePath(name), game.filePath(name)));
    {
        const GamePath::ProgramDirectoryScope scope(program.path());
        RecordingDialogs dialogs;
        MapEditor::state() = MapEditorModel();
        MapEditor& window = Forms::get<MapEditor>();
        window.show();
        window.CreateNewMap->click();            // 16 x 16; world y = 0 lies in row 8
        clickSquare(window, 10, 8);              // red: x from 25 to 37
        QTest::mouseClick(window.ColorSelect[5], Qt::LeftButton);
        clickSquare(window, 12, 8);              // blue: x from 50 to 62
        dialogs.typed = {"walk\\path.map"};
        window.FileSave->trigger();
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{"walk\\path.map saved."});
        Forms::unload<MapEditor>();
        deleteUnloadedWindows();
        MapEditor::state() = MapEditorModel();
    }
    const QzrunResult result = runQzrun({"--steps", "20", "--events", "--lines", game.path()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The walker steps from x = 0 by 5: onto red at 25, off at 40, onto blue at 50, off at 65.
    EXPECT_EQ(count(result.out, "walker.mapchange{"), 4u) << result.out;
    const std::size_t red = result.out.find("set text$under \"red\"");
    const std::size_t blue = result.out.find("set text$under \"blue\"");
    ASSERT_NE(red, std::string::npos) << result.out;
    ASSERT_NE(blue, std::string::npos) << result.out;
    EXPECT_LT(red, blue);
    EXPECT_EQ(count(result.out, "set text$under \"red\""), 1u);
    EXPECT_EQ(count(result.out, "set text$under \"blue\""), 1u);
    EXPECT_NE(result.out.find("counter$changes    =4\ntext$under         =\"blue\"\n"), std::string::npos);
}

}  // namespace
