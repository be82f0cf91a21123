// The game's backgrounds as the resources window lists them: BMP, then GIF, then JPG,
// each kind by name with letter case ignored, the icon left out whatever its case.
#include "shell/Backgrounds.h"

#include "runtime/TempGame.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BackgroundsTest, ListsBmpThenGifThenJpgWithoutTheIcon)
{
    // The expected order tells ignored case from byte order: by bytes "Moon.Bmp" would come before
    // "beach.BMP", as capitals have the lower codes. "icons.bmp" stays in the list, so the icon is
    // matched by its whole name and not by how it begins.
    const struct {
        const char* name;
        std::vector<QString> files;
        std::vector<std::string> listed;
    } cases[] = {
        {"an icon in capitals and one of each kind", {"d.jpg", "c.gif", "ICON.BMP", "b.bmp"},
         {"b.bmp", "c.gif", "d.jpg"}},
        {"extensions in any case, names by case ignored",
         {"Zoo.JPG", "apple.jpg", "Moon.Bmp", "beach.BMP", "x.gif"},
         {"beach.BMP", "Moon.Bmp", "x.gif", "apple.jpg", "Zoo.JPG"}},
        {"every kind of icon is left out", {"icon.bmp", "Icon.Gif", "icon.JPG", "icons.bmp"},
         {"icons.bmp"}},
        {"other files are no backgrounds",
         {"code.txt", "prop.qzd", "ball.spb", "ball.spr", "sky.jpeg", "sky.png", "bmp", ".hidden.bmp"},
         {}},
        {"nothing at all", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row keeps the files of one row out of the next one's listing.
        TempGame game;
        for (const QString& file : c.files)
            game.writeFile(game.gameFile(file), "any bytes");
        EXPECT_EQ(Backgrounds::list(QZ::CurrentGame), c.listed);
    }
}

TEST(BackgroundsTest, AFolderNamedLikeAPictureIsNoBackground)
{
    TempGame game;
    // The name would pass as a bitmap's; only its being a folder keeps it out.
    QDir(game.gameFile("")).mkdir("sky.bmp");
    EXPECT_TRUE(Backgrounds::list(QZ::CurrentGame).empty());
}

TEST(BackgroundsTest, AMissingGameFolderListsNothing)
{
    TempGame game;
    // Changed after TempGame is set up, so the current game points to a folder that was not made.
    // The listing has to come back empty rather than fail.
    QZ::CurrentGame.folderName = "gone\\";
    EXPECT_TRUE(Backgrounds::list(QZ::CurrentGame).empty());
}

}  // namespace
