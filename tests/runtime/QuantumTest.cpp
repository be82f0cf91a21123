// One game step in each substate: what is traced, what is drawn, where SETSTATE leads.
#include "fakes/ScriptRun.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> stateScript(const std::vector<std::string>& initialize,
                                     const std::vector<std::string>& loop,
                                     const std::vector<std::string>& otherStates = {})
{
    std::vector<std::string> lines = {"program{", "states{", "begin{", "initialize{"};
    lines.insert(lines.end(), initialize.begin(), initialize.end());
    lines.insert(lines.end(), {"}", "loop{"});
    lines.insert(lines.end(), loop.begin(), loop.end());
    lines.insert(lines.end(), {"}", "}begin"});
    lines.insert(lines.end(), otherStates.begin(), otherStates.end());
    lines.insert(lines.end(), {"}states", "classes{", "}classes", "}program"});
    return lines;
}

std::vector<std::string> banner(const char* frame)
{
    // The frame number must be given as five characters, or the right border of the box moves.
    return {"      ________________________________________",
            "     |                                        |",
            std::string("     |              Frame ") + frame + "               |",
            "     |________________________________________|"};
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    // The parts are put one after the other, so an expected trace can mix banners with single
    // lines.
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(QuantumTest, FirstStepWithFrameBanners)
{
    ScriptRun run(true, false, true);
    // The first step runs initialize and then loop, and the frame number moves on at the change
    // between them, so loop is already under banner 00002. The second step runs loop alone, under
    // 00003.
    run.start(stateScript({"set counter$a 1"}, {"change counter$a 1"}));
    run.steps(2);
    EXPECT_EQ(run.trace(), joined({banner("00001"),
                                   {"     New State: State=begin SubState=initialize",
                                    "0005 set counter$a 1",
                                    "     New State: State=begin SubState=loop"},
                                   banner("00002"),
                                   {"0008 change counter$a 1"},
                                   banner("00003"),
                                   {"0008 change counter$a 1"}}));
}

TEST(QuantumTest, FirstStepWithoutFrameBannersStillMarksTheLoop)
{
    // With the first argument false, the banner at the change from initialize to loop remains, but
    // the second step adds none, so its statement directly follows the first.
    ScriptRun run(false, false, true);
    run.start(stateScript({"set counter$a 1"}, {"change counter$a 1"}));
    run.steps(2);
    EXPECT_EQ(run.trace(), joined({{"     New State: State=begin SubState=initialize",
                                    "0005 set counter$a 1",
                                    "     New State: State=begin SubState=loop"},
                                   banner("00002"),
                                   {"0008 change counter$a 1", "0008 change counter$a 1"}}));
}

TEST(QuantumTest, FramesDrawnPerSubstatePath)
{
    // A step that reaches loop draws two frames, even when loop asks for another state. A request
    // made in initialize ends the step before loop, and as it names begin again, three steps draw
    // nothing.
    struct Case {
        const char* name;
        std::vector<std::string> initialize;
        std::vector<std::string> loop;
        int steps;
        int frames;
    } cases[] = {
        {"initialize then loop: two frames", {}, {}, 1, 2},
        {"every later step in loop: two frames", {}, {}, 3, 6},
        {"state requested in initialize: nothing drawn", {"setstate begin"}, {}, 3, 0},
        {"state requested in loop: still two frames", {}, {"setstate begin"}, 1, 2},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        run.start(stateScript(c.initialize, c.loop));
        run.steps(c.steps);
        EXPECT_EQ(run.seams.gameView.frames, c.frames) << c.name;
        EXPECT_TRUE(run.context().InterpreterRunning()) << c.name;
    }
}

TEST(QuantumTest, LastSetStateOfAStepWins)
{
    ScriptRun run;
    // Statements after a setstate still run, so the second request replaces the first. The state
    // third has no initialize block, and its step goes on to loop all the same.
    run.start(stateScript({"setstate second", "setstate third"}, {},
                          {"second{", "}second", "third{", "loop{", "set counter$x 3", "}", "}third"}));
    run.steps(2);
    EXPECT_EQ(run.context().getState(), "third");
    EXPECT_EQ(run.context().getSubState(), "loop");
}

TEST(QuantumTest, ReenteringTheOwnStateRunsItsInitializeAgain)
{
    ScriptRun run(false, false, true);
    run.start(stateScript({"set counter$a 1"}, {"setstate begin"}));
    // The request made in loop takes effect at the start of the next step, even though it names
    // the state already running. Both steps pass through initialize, so each moves the frame
    // number by two and the second loop is under 00004.
    run.steps(2);
    EXPECT_EQ(run.trace(), joined({{"     New State: State=begin SubState=initialize",
                                    "0005 set counter$a 1",
                                    "     New State: State=begin SubState=loop"},
                                   banner("00002"),
                                   {"0008 setstate begin",
                                    "     New State: State=begin SubState=initialize",
                                    "0005 set counter$a 1",
                                    "     New State: State=begin SubState=loop"},
                                   banner("00004"),
                                   {"0008 setstate begin"}}));
}

TEST(QuantumTest, MissingStateStopsTheRunAtLineOne)
{
    ScriptRun run;
    run.start(stateScript({"setstate nowhere"}, {}));
    run.steps(2);
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0], "I could not find state nowhere!\r\n(line 1)");
    EXPECT_FALSE(run.context().InterpreterRunning());
}

TEST(QuantumTest, RunHeaderComesBeforeTheTrace)
{
    ScriptRun run;
    run.start(stateScript({}, {}));
    // No step has been run, so these lines come from the start alone: 31 empty ones and then the 7
    // of the header, 38 in total. The assertion guards the indexing and the begin() + 31 below.
    const auto& h = run.seams.trace.history;
    ASSERT_EQ(h.size(), 38u);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(h[static_cast<std::size_t>(i)], "");
    EXPECT_EQ(std::vector<std::string>(h.begin() + 31, h.end()),
              (std::vector<std::string>{std::string(41, '_'), "", "  Title:  A Title",
                                        "  Author: An Author", std::string(41, '_'), "", ""}));
}

TEST(QuantumTest, FrameCounterWrapsBeforeTwentyMillion)
{
    ScriptRun run;
    run.start(stateScript({}, {}));
    // This step gets initialize out of the way, during which the frame number moves twice. The
    // next step moves it once, so 19999999 becomes 20000000, which wraps to 0.
    run.steps(1);
    run.context().FrameNumber = 19999999;
    run.steps(1);
    EXPECT_EQ(run.context().FrameNumber, 0);
}

}  // namespace
