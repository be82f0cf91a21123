// The last frame of each fixture and sample game, with and without Show Map, pixel for pixel
// against the frame kept in tests/frames: drawing may get faster, never different.
#include "tests/tools/QzrunGames.h"
#include "tests/tools/QzrunProcess.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// One kept picture and the run that reproduces it. Changing the steps or keys of an entry changes
// the frame it is compared with.
struct KeptFrame {
    const char* game;
    bool showMap;
    int steps = 50;
    QStringList keys = {};  // --key arguments
};

void PrintTo(const KeptFrame& kept, std::ostream* out)
{
    *out << kept.game << (kept.showMap ? " with Show Map" : "");
}

// Space starts a sample game; the right arrow is held for a while.
const QStringList playing{"--key", "2:down:32", "--key", "4:up:32", "--key", "10:down:39",
                          "--key", "30:up:39"};

class QzrunFrameTest : public testing::TestWithParam<KeptFrame> {};

TEST_P(QzrunFrameTest, FiftyStepsDrawTheKeptFrame)
{
    const KeptFrame& kept = GetParam();
    // The kept file is named after the game, with "-map" added for Show Map: maze gives maze.png
    // and maze-map.png.
    const QString name = QString(kept.game) + (kept.showMap ? "-map" : "");
    const QImage expected(QStringLiteral(QUAZEL_TEST_GAMES "/../frames/") + name + ".png");
    // A missing or unreadable kept frame gives a null image; stopping here keeps that apart from a
    // difference in drawing.
    ASSERT_FALSE(expected.isNull()) << name.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("frame.png");
    // The fixed seed makes random numbers repeat, without which a game that uses them could draw
    // another frame on each run.
    QStringList options =
        QStringList{"--steps", QString::number(kept.steps), "--seed", "7", "--png", png} + kept.keys;
    if (kept.showMap)
        options << "--show-map";
    // The game folder comes last, after the options and the optional --show-map.
    const QzrunResult result = runQzrun(options + QStringList{sampleGame(kept.game)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QImage drawn(png);
    // If qzrun's picture could not be loaded, its size is empty and the test ends here.
    ASSERT_EQ(drawn.size(), expected.size());
    // Both sides are brought to one format first, since images stored differently, for example
    // with a palette or alpha, would not compare equal even with the same colours.
    EXPECT_TRUE(drawn.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32))
        << name.toStdString() << " differs from the kept frame";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, QzrunFrameTest,
                         testing::Values(KeptFrame{"scenery", false}, KeptFrame{"scenery", true},
                                         KeptFrame{"sprites", false}, KeptFrame{"sprites", true},
                                         KeptFrame{"busy", false}, KeptFrame{"busy", true},
                                         KeptFrame{"maze", false, 60, playing},
                                         KeptFrame{"maze", true, 60, playing},
                                         KeptFrame{"apples", false, 60, playing},
                                         KeptFrame{"apples", true, 60, playing},
                                         KeptFrame{"comets", false, 60, playing},
                                         KeptFrame{"comets", true, 60, playing}),
                         [](const testing::TestParamInfo<KeptFrame>& info) {
                             // An underscore stands here where the file name has a hyphen, because
                             // GoogleTest does not allow hyphens in test names.
                             return std::string(info.param.game) + (info.param.showMap ? "_map" : "");
                         });

}  // namespace
