// The sample games played headless as a beginner plays them: with a fixed seed and the
// keys of a plan, each reaches its end, seen in the last state, the variables and the
// background of the last frame; and every sample plays long without a run-time error.
#include "fakes/SampleGames.h"
#include "language/ScriptFileLimits.h"
#include "platform/Picture.h"
#include "platform/TextFile.h"
#include "runtime/QZMap.h"
#include "tests/tools/QzrunGames.h"
#include "tests/tools/QzrunProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A plan is read from step 1 on: "w12" waits 12 steps; a key letter (S space, L R U D the
// arrows) with a count presses that key. In a game that walks a square per press (pressGap
// above 0) each press holds the key for one step and the next press comes pressGap steps
// later; otherwise the count is how many steps the key is held.
QStringList keyArguments(const std::string& plan, int pressGap)
{
    const std::string letters = "SLURD";
    const int codes[] = {32, 37, 38, 39, 40};
    QStringList arguments;
    const auto key = [&arguments](int step, const char* direction, int code) {
        arguments << "--key" << QString("%1:%2:%3").arg(step).arg(direction).arg(code);
    };
    int step = 1;
    std::istringstream words(plan);
    std::string word;
    while (words >> word) {
        const int count = word.size() > 1 ? std::atoi(word.c_str() + 1) : 1;
        if (word[0] == 'w') {
            step += count;
            continue;
        }
        const std::size_t letter = letters.find(word[0]);
        EXPECT_NE(letter, std::string::npos) << word;
        if (letter == std::string::npos)
            continue;
        const int code = codes[letter];
        for (int press = 0; pressGap > 0 && press < count; ++press, step += pressGap) {
            key(step, "down", code);
            key(step + 1, "up", code);
        }
        if (pressGap == 0) {
            key(step, "down", code);
            key(step + count, "up", code);
            step += count;
        }
    }
    return arguments;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        found.push_back(line);
    return found;
}

std::string lastNewState(const std::string& out)
{
    std::string last;
    for (const std::string& line : lines(out)) {
        if (line.find("New State:") != std::string::npos)
            last = line;
    }
    return last;
}

// JPEG backgrounds come back a little off their colours.
bool near(QRgb actual, QRgb expected)
{
    return std::abs(qRed(actual) - qRed(expected)) <= 8
           && std::abs(qGreen(actual) - qGreen(expected)) <= 8
           && std::abs(qBlue(actual) - qBlue(expected)) <= 8;
}

struct Ending {
    const char* name;  // names the case
    const char* game;
    int pressGap;
    const char* plan;
    int steps;
    const char* state;                   // the state the game ends in
    std::vector<const char*> variables;  // lines of the dump
    int x, y;                            // a point of the last frame that shows the state's background
    QRgb background;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class SampleEndingTest : public testing::TestWithParam<Ending> {};

TEST_P(SampleEndingTest, ThePlanReachesTheEndingItsBackgroundShows)
{
    const Ending& ending = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("last.png");
    const QzrunResult result =
        runQzrun(QStringList{"--steps", QString::number(ending.steps), "--seed", "7", "--png", png}
                 + keyArguments(ending.plan, ending.pressGap) + QStringList{sampleGame(ending.game)});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(lastNewState(result.out),
              std::string("     New State: State=") + ending.state + " SubState=loop");
    const std::vector<std::string> printed = lines(result.out);
    for (const char* variable : ending.variables)
        EXPECT_NE(std::find(printed.begin(), printed.end(), variable), printed.end()) << variable;
    const QImage frame = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(frame.size(), QSize(480, 480));
    EXPECT_TRUE(near(frame.pixel(ending.x, ending.y), ending.background))
        << std::hex << frame.pixel(ending.x, ending.y);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleEndingTest,
    testing::Values(
        // Round the top of the maze to the top coin, down the right-hand lane, along the
        // middle to the left coin, down to the bottom coin, and back out by the opened door;
        // each wait lets a ghost go by.
        Ending{"MazeWon", "maze", 6,
               "S R2 D2 R2 U2 R2 w6 R w12 D w12 D w18 D w12 D L3 w12 L w18 L w12 L w36 L w12 R "
               "w12 R D2 L2 D U R2 U2 R4 w36 R w12 D w12 D2",
               500, "won", {"text$state         =\"won\"", "counter$coins      =3"},
               40, 40, qRgb(120, 190, 240)},
        // Down to the left coin and stand there until the ghost of the middle row comes.
        Ending{"MazeLost", "maze", 6, "S D4 w400", 450, "lost",
               {"text$state         =\"lost\"", "counter$coins      =1"}, 40, 40, qRgb(50, 30, 70)},
        // Under each apple as it comes down, and out from under the bombs.
        Ending{"ApplesWon", "apples", 0,
               "S w92 R5 w84 L3 w134 L4 w76 R14 w22 R1 w80 L2 w4 R1 w28 L20 w50 R5 w28 R10 w18 "
               "L12 w26 R8 w24 L12 w6",
               790, "won", {"text$state         =\"won\"", "counter$caught     =15"}, 40, 40,
               qRgb(251, 203, 77)},
        // The basket stays where it is, and the first apple falls beside it.
        Ending{"ApplesLost", "apples", 0, "S w400", 402, "lost",
               {"text$state         =\"lost\"", "counter$caught     =0"}, 40, 40, qRgb(89, 25, 25)},
        // After each gem in turn, out of the way of the comets.
        Ending{"CometsWon", "comets", 0,
               "S U9 L3 D27 R3 D3 L6 U39 R3 D9 L3 D3 L3 D3 L3 D3 L3 R21 D3 R3 D3 R3 D3 U3 L15 U15 "
               "R3 U3 R3 U3 R3 L6 R6 U6 R3 L3 D15 L3 D3 L3 D3 L3 D3",
               280, "won", {"text$state         =\"won\"", "counter$gems       =10"}, 40, 40,
               qRgb(30, 120, 130)},
        // Over to the right and wait there until a comet comes by.
        Ending{"CometsLost", "comets", 0, "S R23 w600", 625, "lost",
               {"text$state         =\"lost\"", "counter$gems       =0"}, 40, 40, qRgb(150, 40, 20)}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// Every game that a first start gets, started with the space bar and steered all over,
// keeps going for 1,000 steps.
TEST(SampleLongRunTest, EveryListedSamplePlaysAThousandStepsWithoutARunTimeError)
{
    for (const std::string& name : listedSamples()) {
        SCOPED_TRACE(name);
        const QzrunResult result =
            runQzrun(QStringList{"--steps", "1000", "--seed", "3"}
                     + keyArguments("S w20 R60 U80 L120 D100 R40 w100 U30 L30 D30 R30 S w200", 0)
                     + QStringList{sampleGame(QString::fromStdString(name))});
        EXPECT_EQ(result.exitCode, 0) << result.out;
        EXPECT_EQ(result.out.find("run-time error"), std::string::npos) << result.out;
        EXPECT_EQ(result.err, "");
    }
}

// A sprite always shows the first frame of its graphic, so a sample's graphics are Simple:
// one frame, its picture as high as the frame, what the game shows.
TEST(SampleGraphicTest, EverySampleGraphicIsTheOneFrameTheGameShows)
{
    int graphics = 0;
    for (const std::string& name : listedSamples()) {
        const QDir game(sampleGame(QString::fromStdString(name)));
        for (const QString& file : game.entryList({"*.spr"}, QDir::Files)) {
            SCOPED_TRACE(name + "/" + file.toStdString());
            ++graphics;
            std::vector<std::string> description;
            ASSERT_TRUE(TextFile::readLines(game.filePath(file), ScriptFileLimits, description));
            ASSERT_EQ(description.size(), 2u);
            const QStringList fields = QString::fromStdString(description[1]).split(", ");
            ASSERT_EQ(fields.size(), 4);
            EXPECT_EQ(fields[0], "Simple");
            EXPECT_EQ(fields[3], "1");
            QImage sheet;
            ASSERT_TRUE(Picture::load(game.filePath(QFileInfo(file).completeBaseName() + ".spb"), sheet));
            EXPECT_EQ(sheet.size(), QSize(2 * fields[1].toInt(), fields[2].toInt()));
        }
    }
    EXPECT_GT(graphics, 0);
}

// The sample maps are the map editor's own files: each opens, and saving it again writes
// the very same bytes.
TEST(SampleMapTest, EverySampleMapOpensAndSavesUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int maps = 0;
    for (const std::string& name : listedSamples()) {
        const QDir game(sampleGame(QString::fromStdString(name)));
        for (const QString& file : game.entryList({"*.map"}, QDir::Files)) {
            SCOPED_TRACE(file.toStdString());
            ++maps;
            QZMap map;
            ASSERT_TRUE(map.load(game.filePath(file)));
            const QString copy = dir.filePath(file);
            ASSERT_TRUE(map.save(copy));
            std::string original;
            std::string saved;
            ASSERT_TRUE(TextFile::readAll(game.filePath(file), original));
            ASSERT_TRUE(TextFile::readAll(copy, saved));
            EXPECT_EQ(saved, original);
        }
    }
    EXPECT_GT(maps, 0);
}

}  // namespace
