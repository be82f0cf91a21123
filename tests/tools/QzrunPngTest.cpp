// qzrun --png: the frame the game window would show, checked at points whose colours
// follow from the scenery sample's pictures, sprite positions and map.
#include "platform/Gdi.h"
#include "runtime/QZ.h"
#include "tests/tools/QzrunGames.h"
#include "tests/tools/QzrunProcess.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The colours of the scenery sample's pictures.
const QRgb sky = qRgb(100, 170, 230);     // sky.bmp, rows 0 to 29 of 50
const QRgb meadow = qRgb(70, 150, 60);    // sky.bmp, rows 30 to 49
const QRgb birdBody = qRgb(255, 204, 0);  // bird.spb, every frame
const QRgb birdWing = qRgb(150, 90, 30);  // bird.spb, rows 2 to 5 of the top frame only
const QRgb rockGrey = qRgb(128, 128, 128);

QRgb mapColour(int index)
{
    return Gdi::fromColorRef(QZ::ColorTable[std::size_t(index)]);
}

// The display after the run, as qzrun wrote it.
QImage runToPicture(const QString& game, const QStringList& options)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString png = dir.filePath("out.png");
    const QzrunResult result = runQzrun(options + QStringList{"--png", png, game});
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(QFile::exists(png));
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

TEST(QzrunPngTest, ThirdFrameOfTheSceneryWithAndWithoutTheMap)
{
    // After 3 steps the bird has moved 4 times by 5 from (-80, 60): twice in the first step
    // (after INITIALIZE's events and after the LOOP block), once in each step after. World
    // (-60, 60) is pixel (96, 96), so its 16 x 16 frame starts at (88, 88). The rock at
    // (0, -40) is pixel (240, 336); its 20 x 12 picture starts at (230, 330).
    // The 100 x 50 background stretched to 480 x 480 shows source row floor(y * 50 / 480):
    // the sky's last row, 29, reaches down to pixel row 287.
    // The 4 x 4 map has squares of 120 pixels; a colour's stripes lie at x1 + index + 7k.
    const struct {
        const char* name;
        int x, y;
        QRgb plain;    // without --show-map
        QRgb withMap;  // with it
    } points[] = {
        {"background: sky", 20, 20, sky, sky},
        {"background: the sky's last row", 20, 287, sky, sky},
        {"background: the meadow's first row", 20, 288, meadow, meadow},
        {"bird's centre: body of the top frame", 96, 96, birdBody, birdBody},
        {"bird's wing: only the top frame has it here", 95, 91, birdWing, birdWing},
        {"bird's top-left pixel: transparent", 88, 88, sky, sky},
        {"rock's centre", 240, 336, rockGrey, rockGrey},
        {"rock's top-left pixel: transparent", 230, 330, meadow, meadow},
        // square (0, 1), blue only: from x 120, blue (index 5) at x 125, 132, ...
        {"a blue stripe", 125, 60, sky, mapColour(5)},
        {"beside the blue stripe", 126, 60, sky, sky},
        // square (1, 0), red only: red (index 0) at x 0, 7, ...
        {"a red stripe", 7, 180, sky, mapColour(0)},
        // square (3, 1), every colour: column 120 + i shows colour i mod 7
        {"all colours: green at x1 + 3", 123, 420, meadow, mapColour(3)},
        {"all colours: purple at x1 + 6", 126, 420, meadow, mapColour(6)},
        // square (3, 2) has no colour
        {"a square without colours", 300, 420, meadow, meadow},
    };
    const QString scenery = sampleGame("scenery");
    const QImage plain = runToPicture(scenery, {"--steps", "3"});
    const QImage withMap = runToPicture(scenery, {"--steps", "3", "--show-map"});
    ASSERT_EQ(plain.size(), QSize(480, 480));
    ASSERT_EQ(withMap.size(), QSize(480, 480));
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(plain.pixel(p.x, p.y), p.plain);
        EXPECT_EQ(withMap.pixel(p.x, p.y), p.withMap);
    }
}

TEST(QzrunPngTest, ARunTimeErrorLeavesTheLastFrameDrawn)
{
    // The first step draws its frame before the LOOP block, whose MOVELEFT on ME stops the run.
    const FixtureGame game({"program{", "  states{", "    begin{", "      initialize{",
                            "        setbackground game \"sky.bmp\"",
                            "        create rock 1 \"rock\" 0 0 0 -40 0", "      }",
                            "      loop{", "        moveleft me 1", "      }", "    }begin",
                            "  }states", "  classes{", "    rock{", "    }rock", "  }classes",
                            "}program"});
    for (const char* name : {"sky.bmp", "rock.spr", "rock.spb"})
        ASSERT_TRUE(QFile::copy(QDir(sampleGame("scenery")).filePath(name), game.file(name)));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("out.png");
    const QzrunResult result = runQzrun({"--steps", "5", "--png", png, game.folder()});
    EXPECT_NE(result.out.find("run-time error\nYou can't use ME if you aren't in an event!\n(line 9)\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.exitCode, 1);
    const QImage frame = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), QSize(480, 480));
    EXPECT_EQ(frame.pixel(20, 20), sky);
    EXPECT_EQ(frame.pixel(240, 336), rockGrey);
}

TEST(QzrunPngTest, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("no-such-folder/out.png");
    const QzrunResult result = runQzrun({"--steps", "1", "--png", png, sampleGame("scenery")});
    EXPECT_EQ(result.err, "qzrun: cannot write " + png.toStdString() + "\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(QFile::exists(png));
}

}  // namespace
