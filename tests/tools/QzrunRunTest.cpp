// qzrun playing games: the sample games' traces against their expected traces, the option
// errors of a run, parse and run-time errors, Step pressed at a PAUSE, and --seed.
#include "platform/TextFile.h"
#include "tests/tools/QzrunGames.h"
#include "tests/tools/QzrunProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lines RunProgram writes before the parse.
std::string runHeader(const std::string& title, const std::string& author)
{
    // The title comes before the author here, and the text must match to the last line break,
    // since the tests compare the whole output.
    const std::string rule(41, '_');
    return std::string(31, '\n') + rule + "\n\n  Title:  " + title + "\n  Author: " + author + "\n"
           + rule + "\n\n\n";
}

// FixtureGame writes prop.qzd with the author on the first line and the title on the second, the
// reverse of the arguments here.
const std::string fixtureHeader = runHeader("Fixture", "Tester");
// The runs below expect the state lines even without --events or --lines.
const std::string firstState = "     New State: State=begin SubState=initialize\n";
const std::string toLoop = "     New State: State=begin SubState=loop\n";

// The number must be given with its leading zeros, five characters wide: 14 blanks, "Frame ", the
// number and 15 blanks fill the 40 columns between the bars.
std::string frameBanner(const std::string& number)
{
    return "      ________________________________________\n"
           "     |                                        |\n"
           "     |              Frame " + number + "               |\n"
           "     |________________________________________|\n";
}

// A sample game's folder and the keys pressed in it; the folder's name also becomes the test's
// name, so it may hold only letters, digits and underscores.
struct SampleRun {
    const char* folder;
    QStringList keys;  // --key arguments; the expected trace was made with them
};

void PrintTo(const SampleRun& run, std::ostream* out)
{
    *out << run.folder;
}

class QzrunSampleGameTest : public testing::TestWithParam<SampleRun> {};

TEST_P(QzrunSampleGameTest, FiftyStepsPrintTheExpectedTrace)
{
    // The expected trace lies in the game's own folder. It is read before the run, so a missing
    // trace ends the test without starting qzrun.
    const QString folder = sampleGame(GetParam().folder);
    std::string expected;
    ASSERT_TRUE(TextFile::readAll(QDir(folder).filePath("expected-trace.txt"), expected));
    const QzrunResult result =
        runQzrun(QStringList{"--steps", "50", "--events", "--lines"} + GetParam().keys + QStringList{folder});
    // The whole output is compared, so a change to the wording or order of trace lines means new
    // expected traces for the samples.
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, QzrunSampleGameTest,
    testing::Values(SampleRun{"states", {}}, SampleRun{"sprites", {}}, SampleRun{"scenery", {}},
                    // balls that collide, are destroyed, replaced and cross painted squares
                    SampleRun{"busy", {}},
                    // right arrow held for steps 3 to 5, left for 8 to 11, space at 9, a key
                    // code of 200 that changes nothing, Q from step 20
                    SampleRun{"keys",
                              {"--key", "3:down:39", "--key", "6:up:39", "--key", "8:down:37",
                               "--key", "9:down:32", "--key", "10:up:32", "--key", "12:up:37",
                               "--key", "14:down:200", "--key", "20:down:81"}}),
    [](const testing::TestParamInfo<SampleRun>& info) { return std::string(info.param.folder); });

TEST(QzrunRunTest, BadRunArgumentsAreUsageErrors)
{
    // A valid game folder is passed in each case, so the option is the only thing wrong. The seed
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold.
    const QString game = sampleGame("states");
    const struct {
        const char* name;
        QStringList arguments;
        std::string problem;
    } cases[] = {
        {"negative steps", {"--steps", "-1"}, "bad value for --steps: -1"},
        {"steps not a number", {"--steps", "5x"}, "bad value for --steps: 5x"},
        {"seed out of range", {"--seed", "4294967296"}, "bad value for --seed: 4294967296"},
        {"key without a code", {"--key", "3:down"}, "bad value for --key: 3:down"},
        {"key with an empty code", {"--key", "3:down:"}, "bad value for --key: 3:down:"},
        {"key neither down nor up", {"--key", "3:press:65"}, "bad value for --key: 3:press:65"},
        {"key before step 1", {"--key", "0:down:65"}, "bad value for --key: 0:down:65"},
        {"key step not a number", {"--key", "x:up:65"}, "bad value for --key: x:up:65"},
        {"key code not a number", {"--key", "3:up:a"}, "bad value for --key: 3:up:a"},
        {"key without its value", {"--steps", "3", "--key"}, "--key needs STEP:down|up:CODE"},
        {"picture without steps", {"--png", "out.png"}, "--png needs --steps"},
        {"picture with an empty name", {"--steps", "3", "--png", ""}, "bad value for --png: "},
        {"picture without its file", {"--steps", "3", "--png"}, "--png needs FILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder goes before the options, so that an option at the very end, such as a bare
        // --key, really lacks its value and does not take the folder for it.
        const QzrunResult result = runQzrun(QStringList{game} + c.arguments);
        EXPECT_EQ(result.out, "");
        // An empty value leaves the message ending in a blank after the colon. Standard output
        // must stay empty, so the options are refused before the game prints anything.
        EXPECT_EQ(result.err, "qzrun: " + c.problem + "\n" + qzrunUsage);
        EXPECT_EQ(result.exitCode, 2);
    }
}

TEST(QzrunRunTest, RunNeedsAGameInAGamesFolder)
{
    // The parent folder mygames only ends in the wanted name, which must not be enough. The game
    // has no prop.qzd either.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("mygames/fixture"));
    const QString folder = root.filePath("mygames/fixture");
    ASSERT_TRUE(TextFile::writeAtomic(QDir(folder).filePath("code.txt"), "program{\r\n}program\r\n"));

    const QzrunResult run = runQzrun({"--steps", "1", folder});
    EXPECT_EQ(run.out, "");
    // Unlike a bad option, this error is not followed by the usage line, though the exit code is 2
    // as well.
    EXPECT_EQ(run.err, "qzrun: game folder " + folder.toStdString() + " must lie in a folder named games\n");
    EXPECT_EQ(run.exitCode, 2);

    // With --steps 0 the script is only parsed, and the same folder is then accepted.
    const QzrunResult parseOnly = runQzrun({"--steps", "0", folder});
    EXPECT_EQ(parseOnly.out, "parse ok\n");
    EXPECT_EQ(parseOnly.exitCode, 0);
}

TEST(QzrunRunTest, ParseErrorEndsTheRunWithoutVariables)
{
    // The unknown word stands on the fifth line, which the message must name.
    const FixtureGame game({"program{", "  states{", "    begin{", "      initialize{",
                            "        jump me", "      }", "    }begin", "  }states", "}program"});
    const QzrunResult result = runQzrun({"--steps", "5", game.folder()});
    // The header comes before the parse, so it is printed even though the script fails. Nothing
    // may follow the error: no state line and no list of variables.
    EXPECT_EQ(result.out, fixtureHeader + "parse error\n"
                              "This instruction begins with \"jump\", which is a word I do not "
                              "understand here.  Maybe you mistyped something, or it is in the "
                              "wrong place.\n\n   jump me\n\n(line 5)\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 1);
}

TEST(QzrunRunTest, RunTimeErrorStopsTheRunAndKeepsTheSprites)
{
    const FixtureGame game({"program{", "  states{", "    begin{", "      initialize{",
                            "        set counter$score 5",
                            "        create ball \"b\" \"ball\" 90 2 10 -20.5 0",
                            "        moveleft me 1", "        set counter$score 6", "      }",
                            "    }begin", "  }states", "  classes{", "    ball{", "    }ball",
                            "  }classes", "}program"});
    // Both files are needed: without them CREATE would stop the run itself, with the message about
    // a missing graphic, before ME is reached.
    for (const char* name : {"ball.spr", "ball.spb"})
        ASSERT_TRUE(QFile::copy(QDir(sampleGame("sprites")).filePath(name), game.file(name)));

    const QzrunResult result = runQzrun({"--steps", "5", "--lines", game.folder()});
    EXPECT_EQ(result.out, fixtureHeader + firstState + "0005 set counter$score 5\n"
                              "0007 moveleft me 1\n"
                              "run-time error\n"
                              "You can't use ME if you aren't in an event!\n(line 7)\n"
                              "variables and sprites:\n"
                              "BALL \"b\" (10.00, -20.50, 0.00) Speed=2.00 Direction=90.00 Graphic=ball\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 1);
}

TEST(QzrunRunTest, StepIsPressedWhileAPauseWaits)
{
    // The counter is raised after the PAUSE, so its final value tells how many pauses were passed.
    const FixtureGame game({"program{", "  states{", "    begin{", "      initialize{",
                            "        set counter$n 0", "      }", "      loop{", "        pause",
                            "        change counter$n 1", "      }", "    }begin", "  }states",
                            "}program"});
    // The line number is that of the PAUSE in the script above; adding a line before it changes
    // this text.
    const std::string pause = "     \\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/\n"
                              "          PAUSE REQUESTED AT LINE 8\n";
    const QzrunResult result = runQzrun({"--steps", "2", game.folder()});
    // Two steps meet the PAUSE twice, and the counter ends at 2, so the run went on after each.
    // Both pauses are listed after the banner of frame 2, and frame 1 has no banner.
    EXPECT_EQ(result.out, fixtureHeader + firstState + toLoop + frameBanner("00002") + pause + pause
                              + "variables and sprites:\ncounter$n          =2\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(QzrunRunTest, SeedMakesRandomNumbersRepeat)
{
    // Three numbers from a range of a million make it practically impossible for two seeds to
    // agree by chance.
    const FixtureGame game({"program{", "  states{", "    begin{", "      initialize{",
                            "        set counter$a random(1,1000000)",
                            "        set counter$b random(1,1000000)",
                            "        set counter$c random(1,1000000)", "      }", "    }begin",
                            "  }states", "}program"});
    // All runs play the same folder, so the seed is the only difference between them.
    const auto run = [&](const char* seed) {
        return runQzrun({"--steps", "1", "--seed", seed, game.folder()});
    };
    // The first run is checked for success, or else two runs failing in the same way would count
    // as repeated.
    const QzrunResult first = run("7");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, "");
    // The numbers show up in the list of variables at the end, so comparing the whole output
    // compares them too.
    EXPECT_EQ(run("7").out, first.out);
    EXPECT_NE(run("8").out, first.out);
}

}  // namespace
