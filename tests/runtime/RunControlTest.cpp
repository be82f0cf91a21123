// Single-stepping, resuming and stopping a run, and the error stop.
#include "fakes/ScriptRun.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<std::string> initializeScript(const std::vector<std::string>& initialize)
{
    std::vector<std::string> lines = {"program{", "states{", "begin{", "initialize{"};
    lines.insert(lines.end(), initialize.begin(), initialize.end());
    lines.insert(lines.end(), {"}", "}begin", "}states", "classes{", "}classes", "}program"});
    return lines;
}

// Plays the user at the workbench: one action each time a statement waits for Step;
// once the actions are used up it resumes, so no test can hang in the wait.
class User {
public:
    explicit User(std::vector<std::function<void()>> actions) : actions_(std::move(actions))
    {
        // With an interval of 0 the timer fires whenever an event loop is processing events, which
        // includes the wait inside run.steps().
        timer_.setInterval(0);
        // The timer is a member and also the sender, so the connection with its captured pointer
        // ends when the User is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start();
    }
    std::vector<int> variablesSeen;  // variables set when each wait began

private:
    void act()
    {
        // The timer also fires outside a wait, for example in processEventsFor, where an action
        // would hit a run that is not paused.
        if (!QZInterpreter::waitingForStep())
            return;
        variablesSeen.push_back(QZInterpreter::GlobalContext().getVariableCount());
        // The index moves on before the action is called, so an action is used once; later waits
        // fall through to the resume.
        if (next_ < actions_.size())
            actions_[next_++]();
        else
            QZInterpreter::ResumeInterpreter();
    }
    std::vector<std::function<void()>> actions_;
    std::size_t next_ = 0;
    QTimer timer_;
};

void processEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The pause itself sets nothing, so a full run leaves three variables and offers three statements
// to wait on.
const std::vector<std::string> fourSets = {"pause", "set counter$a 1", "set counter$b 2",
                                           "set counter$c 3"};

// Three steps match the three sets after the pause. A step that released two statements would
// leave a gap in 0, 1, 2, and step mode must still be on at the end.
TEST(RunControlTest, EachStepReleasesExactlyOneTracedStatement)
{
    ScriptRun run(false, false, true);
    User user({QZInterpreter::StepInterpreter, QZInterpreter::StepInterpreter,
               QZInterpreter::StepInterpreter});
    run.start(initializeScript(fourSets));
    run.steps(1);
    // every wait shows the variables as they were before the waiting statement
    EXPECT_EQ(user.variablesSeen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(run.context().getVariableCount(), 3);
    EXPECT_EQ(run.seams.workbench.playToolTip, "Resume normal running");
    EXPECT_TRUE(run.seams.workbench.enabled[Workbench::StepButton]);
    EXPECT_TRUE(runState().stepMode);
}

TEST(RunControlTest, PauseWritesItsLineAndResumeLeavesSingleStepMode)
{
    ScriptRun run(false, false, true);
    User user({QZInterpreter::ResumeInterpreter});
    run.start(initializeScript(fourSets));
    run.steps(1);
    // A single entry means that the two sets after the resumed one ran without waiting.
    EXPECT_EQ(user.variablesSeen, std::vector<int>{0});
    EXPECT_FALSE(runState().stepMode);
    EXPECT_FALSE(run.seams.workbench.enabled[Workbench::StepButton]);
    EXPECT_TRUE(run.seams.workbench.enabled[Workbench::PauseButton]);
    EXPECT_FALSE(run.seams.workbench.enabled[Workbench::PlayButton]);
}

// A stop requested inside a wait cannot end the run there, because the step is still on the stack.
// The wait is released, the second pause has no effect, and the HaltMeAgain timer finishes the
// stop once the step has returned.
TEST(RunControlTest, StopWhileWaitingFinishesTheStepAndStopsLater)
{
    ScriptRun run;
    User user({QZInterpreter::StopProgram});
    run.start(initializeScript({"pause", "set counter$a 1", "pause", "set counter$b 2"}));
    run.steps(1);
    // the released statement and the rest of the step ran without pausing again
    EXPECT_EQ(user.variablesSeen, std::vector<int>{0});
    EXPECT_EQ(run.context().getVariableCount(), 2);
    EXPECT_FALSE(runState().stepMode);
    // The run still counts as running here, with the workbench window disabled until the delayed
    // stop has happened.
    EXPECT_TRUE(run.context().InterpreterRunning());
    EXPECT_FALSE(run.seams.workbench.windowEnabled);
    EXPECT_TRUE(QZInterpreter::HaltMeAgain().isActive());
    EXPECT_EQ(QZInterpreter::HaltMeAgain().interval(), 200);

    // 400 ms is twice the timer's 200 ms interval, which leaves room for it to fire.
    processEventsFor(400);
    EXPECT_FALSE(run.context().InterpreterRunning());
    EXPECT_TRUE(run.seams.workbench.windowEnabled);
    EXPECT_EQ(run.seams.workbench.playToolTip, "Play and Test Game");
    EXPECT_TRUE(run.seams.workbench.enabled[Workbench::PlayButton]);
    for (auto button : {Workbench::PauseButton, Workbench::StepButton, Workbench::StopButton})
        EXPECT_FALSE(run.seams.workbench.enabled[button]);
    EXPECT_EQ(run.seams.gameView.calls.back(), "unload");
    EXPECT_TRUE(run.dialogs.messages.empty());
}

TEST(RunControlTest, DelayedStopWaitsWhileAStepIsOnTheStack)
{
    ScriptRun run;
    User user({QZInterpreter::StopProgram});
    run.start(initializeScript({"pause", "set counter$a 1"}));
    run.steps(1);
    run.context().screen().busy = true;  // as if a step were suspended
    // 300 ms covers one expiry of the 200 ms timer. It finds the screen busy, so it must leave the
    // run alone and stay active for another try.
    processEventsFor(300);
    EXPECT_TRUE(run.context().InterpreterRunning());
    EXPECT_TRUE(QZInterpreter::HaltMeAgain().isActive());
    run.context().screen().busy = false;
    processEventsFor(300);
    EXPECT_FALSE(run.context().InterpreterRunning());
}

TEST(RunControlTest, TicksAfterAStopDoNothing)
{
    ScriptRun run(false, false, true);
    run.start(initializeScript({"set counter$a 1"}));
    QZInterpreter::StopProgram();
    // Counted after the stop, so that lines traced by the start or by the stop itself do not
    // matter.
    const auto traced = run.seams.trace.history.size();
    run.steps(3);
    EXPECT_EQ(run.seams.trace.history.size(), traced);
    EXPECT_TRUE(run.dialogs.messages.empty());
}

TEST(RunControlTest, AnErrorWhilePausedGivesAnUnpausedNextRun)
{
    ScriptRun run;
    {
        // The inner block ends this User and its timer before the second one is made; otherwise
        // both would answer the same waits.
        User user({QZInterpreter::StepInterpreter});
        run.start(initializeScript({"pause", "set counter$a 1", "set counter$b counter$nothing"}));
        run.steps(1);
    }
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_FALSE(runState().stepMode);

    // With no actions this User would resume at once, but it would still record the wait, so an
    // empty list proves that the second run never paused.
    User user({});
    run.start(initializeScript({"set counter$a 1", "set counter$b 2"}));
    run.steps(1);
    EXPECT_TRUE(user.variablesSeen.empty());
    EXPECT_EQ(run.context().getVariableCount(), 2);
}

TEST(RunControlTest, ErrorStopShowsTheEditorAtTheLine)
{
    struct Case {
        const char* name;
        bool editorVisible;
        std::vector<std::string> script;
        std::vector<std::string> editorCalls;
    } cases[] = {
        {"run-time error at line 6", false,
         initializeScript({"set counter$a 1", "set counter$b counter$nothing"}),
         {"show", "SetCursorPos 11 1", "SetCursorPos 1 1", "SetCursorPos 6 1", "activate"}},
        {"parse error with the editor closed", false, initializeScript({"frobnicate"}),
         {"show", "SetCursorPos 10 1", "SetCursorPos 0 1", "SetCursorPos 5 1", "activate"}},
        {"error without a line, editor was open", true,
         initializeScript({"setstate nowhere"}),
         {"show", "SetCursorPos 6 1", "SetCursorPos -4 1", "SetCursorPos 1 1", "activate"}},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        run.seams.editor.visible = c.editorVisible;
        run.start(c.script);
        run.steps(2);
        EXPECT_EQ(run.seams.editor.calls, c.editorCalls) << c.name;
        EXPECT_FALSE(run.context().InterpreterRunning()) << c.name;
        EXPECT_EQ(run.seams.workbench.playToolTip, "Play and Test Game") << c.name;
    }
}

// The interval is 60000 ms divided by the frames per minute: 1800 gives 33.3 and so 33, while 960
// gives exactly 62.5, which goes to the even 62 and not to 63.
TEST(RunControlTest, TimerIntervalFollowsTheSpeedHalvesToEven)
{
    struct Case {
        int framesPerMinute;
        int interval;
    } cases[] = {{1800, 33}, {10, 6000}, {960, 62}, {6000, 10}};
    for (const Case& c : cases) {
        ScriptRun run;
        run.seams.workbench.framesPerMinute = c.framesPerMinute;
        run.start(initializeScript({}));
        EXPECT_EQ(run.context().screen().timerInterval, c.interval) << c.framesPerMinute;
        EXPECT_TRUE(run.context().screen().timerEnabled);
    }
}

}  // namespace
