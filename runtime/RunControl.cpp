// Run control: Play, Pause, Step, Resume and Stop, the game timer's tick and the timer
// that repeats a stop made while single-stepping.
#include "platform/Rounding.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "runtime/RuntimeHooks.h"
#include "runtime/Seams.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Milliseconds before a postponed stop is tried again, used by the stop that postpones and by a
// tick that comes too early.
constexpr int HaltMeAgainInterval = 200;

// Runs before Parse and Start, so the cleared history loses nothing of the new run and its trace
// lines follow the header.
void writeRunHeader()
{
    TraceSink& sink = Seams::traceSink();
    const std::string underscores(41, '_');
    sink.clearHistory();
    for (int i = 0; i < 31; ++i)
        sink.addHistoryLine("");
    sink.addHistoryLine(underscores);
    sink.addHistoryLine("");
    sink.addHistoryLine("  Title:  " + QZ::CurrentGame.gameTitle);
    sink.addHistoryLine("  Author: " + QZ::CurrentGame.authorName);
    sink.addHistoryLine(underscores);
    sink.addHistoryLine("");
    sink.addHistoryLine("");
    sink.selectLastLine();
}

// A tick while a message box is open or a step is suspended tries again later.
void haltMeAgainTick()
{
    if (QZInterpreter::reportInProgress() || QZInterpreter::GlobalContext().screen().busy) {
        // The timer is single-shot, so an early tick must start it again or the stop would be
        // lost.
        QZInterpreter::HaltMeAgain().start(HaltMeAgainInterval);
        return;
    }
    // The postponing stop has already cleared stepMode and stopPending keeps PAUSE from setting
    // it, so this call takes the full-stop path.
    QZInterpreter::StopProgram();
}

}  // namespace

void RuntimeHooks::PauseInterpreter()
{
    // A stop made while single-stepping waits for HaltMeAgain; PAUSE must not undo it.
    if (runState().stopPending)
        return;
    Workbench& workbench = Seams::workbench();
    workbench.setButtonEnabled(Workbench::PlayButton, true);
    workbench.setPlayToolTip("Resume normal running");
    workbench.setButtonEnabled(Workbench::StepButton, true);
    Seams::traceSink().enableVariables();
    // With spyMode 1, the next TraceStatement sees this flag and waits inside its statement.
    runState().stepMode = true;
}

namespace QZInterpreter {

QTimer& HaltMeAgain()
{
    // The initializer runs at the first call only, so the timeout is connected once.
    static QTimer* timer = [] {
        auto* made = new QTimer;  // lives as long as the program
        made->setSingleShot(true);
        QObject::connect(made, &QTimer::timeout, haltMeAgainTick);
        return made;
    }();
    return *timer;
}

void setGameTimerInterval()
{
    GameScreen& screen = QZInterpreter::GlobalContext().screen();
    // A rate of zero or less counts as 1, which keeps the quotient finite and at most 60000; 1800
    // frames a minute give 33 ms.
    const int framesPerMinute = std::max(1, Seams::workbench().FramesPerMinute());
    std::int32_t interval = 0;
    Rounding::toInt32(60000.0 / framesPerMinute, interval);  // halves to even: 62.5 ms gives 62
    screen.timerInterval = interval;
    Seams::gameView().timerChanged();
}

namespace {

// A full stop: no repeated stop is pending any more.
void disarmHaltMeAgain()
{
    // Left set, the flag would make every later PAUSE do nothing; a timer left running could stop
    // the next run.
    runState().stopPending = false;
    HaltMeAgain().stop();
}

}  // namespace

void unloadGameWindow()
{
    // Cleared before the window closes, so that GameTimer_Timer turns away a tick already queued.
    GlobalContext().screen().timerEnabled = false;
    Seams::gameView().unload();
}

void RunProgram(const std::string& Code, int mode)
{
    RunState& run = runState();
    // The processEvents call below can deliver another Play request while this one is still
    // starting.
    if (run.runProgramActive)
        return;
    run.runProgramActive = true;
    disarmHaltMeAgain();
    QZContext& ctx = GlobalContext();
    ctx.Reset();
    Seams::parseError().unload();
    run.lastErrorLine = 0;
    QZ::spyMode = mode;
    run.lastErrorMessage.clear();
    run.traceDepth = 0;
    clearErrorReported();
    CodeEditorView& editor = Seams::codeEditor();
    run.codeEditorWasVisible = editor.isVisible();
    if (run.codeEditorWasVisible)
        editor.hide();
    ctx.screen().loadFresh();
    Seams::gameView().load();
    QCoreApplication::processEvents();
    setGameTimerInterval();
    Workbench& workbench = Seams::workbench();
    for (Workbench::Button button : {Workbench::CodeButton, Workbench::PlayButton,
                                     Workbench::PropButton, Workbench::ResButton})
        workbench.setButtonEnabled(button, false);
    workbench.setButtonEnabled(Workbench::StopButton, true);
    workbench.setButtonEnabled(Workbench::PauseButton, true);
    Seams::traceSink().enableVariables();
    writeRunHeader();
    if (ctx.Parse(Code)) {
        ctx.Start();
        setGameTimerInterval();
    }
    // Cleared whether or not the parse succeeded; it guards only the launch, and later frames come
    // from GameTimer_Timer.
    run.runProgramActive = false;
}

// Lets one waiting statement go. stepMode stays set, so the next traced statement clears
// stepRelease and waits again.
void StepInterpreter()
{
    runState().stepRelease = true;
}

void ResumeInterpreter()
{
    Workbench& workbench = Seams::workbench();
    workbench.setButtonEnabled(Workbench::StepButton, false);
    workbench.setButtonEnabled(Workbench::PauseButton, true);
    workbench.setButtonEnabled(Workbench::PlayButton, false);
    RunState& run = runState();
    // Both flags are needed: stepRelease ends the present wait, and clearing stepMode keeps the
    // next statement from waiting.
    run.stepMode = false;
    run.stepRelease = true;
}

// Stops at once when not stepping; otherwise it releases the suspended statement and leaves the
// teardown to HaltMeAgain's tick. The workbench window stays disabled until that full stop.
void StopProgram()
{
    RunState& run = runState();
    if (run.stopInProgress)
        return;
    run.stopInProgress = true;
    Workbench& workbench = Seams::workbench();
    workbench.setWindowEnabled(false);
    if (run.stepMode) {
        // A statement may wait inside a suspended step: let it finish, stop later.
        run.stepRelease = true;
        run.stepMode = false;
        // Makes PauseInterpreter return early, so a PAUSE in the released code cannot suspend it
        // again before the repeated stop.
        run.stopPending = true;
        HaltMeAgain().start(HaltMeAgainInterval);
        run.stopInProgress = false;
        return;
    }
    QZContext& ctx = GlobalContext();
    ctx.HaltInterpreter();
    unloadGameWindow();
    ctx.Reset();
    disarmHaltMeAgain();
    workbench.setWindowEnabled(true);
    ResetRunButtons();
    run.stepRelease = true;
    run.stopInProgress = false;
}

void ResetRunButtons()
{
    Workbench& workbench = Seams::workbench();
    workbench.setButtonEnabled(Workbench::PlayButton, true);
    // Undoes the tooltip that PauseInterpreter sets.
    workbench.setPlayToolTip("Play and Test Game");
    for (Workbench::Button button :
         {Workbench::PauseButton, Workbench::StepButton, Workbench::StopButton})
        workbench.setButtonEnabled(button, false);
    for (Workbench::Button button :
         {Workbench::CodeButton, Workbench::PropButton, Workbench::ResButton})
        workbench.setButtonEnabled(button, true);
}

void GameTimer_Timer()
{
    QZContext& ctx = GlobalContext();
    GameScreen& screen = ctx.screen();
    // Ticks of a stopped run (one queued before the stop) do nothing.
    if (screen.busy || !screen.timerEnabled || !ctx.InterpreterRunning())
        return;
    // A step waiting inside Quantum still serves window events, so more ticks can arrive; busy
    // turns them away and makes haltMeAgainTick put off its stop.
    screen.busy = true;
    ctx.Quantum();
    screen.busy = false;
}

}  // namespace QZInterpreter
