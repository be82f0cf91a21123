// The game window: its display, its keyboard, its timer and its close.
#include "fakes/WindowRun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Plays small scripts in a real GameWindow under WindowRun and lets Qt's event loop drive the game
// timer, the keyboard and the painting. The tests wait with processEventsUntil, since focus, ticks
// and paints arrive only while events are processed. Closing has two courses: between steps the
// run stops at once, while inside a paused step the window is unloaded first and the stop
// completes later. An unloaded window is deleted apart from that, by deleteUnloadedWindows, so
// that no game step still on the stack loses it.
std::vector<std::string> loopScript(const std::vector<std::string>& loop)
{
    std::vector<std::string> lines = {"program{", "states{", "begin{", "loop{"};
    lines.insert(lines.end(), loop.begin(), loop.end());
    lines.insert(lines.end(), {"}", "}begin", "}states", "}program"});
    return lines;
}

// Asks for the key as a script would, so the answer is the text "true" or "false".
std::string keyboard(const std::string& key)
{
    QZLValueExp value;
    QZInterpreter::GlobalContext().getProperty("keyboard", key, value, 1);
    return value.getStringVal();
}

// Whether the window, once deleted, went while a game step was still on the stack.
struct DeletionWatch {
    bool deleted = false;
    bool duringAStep = false;
    // The connection keeps a pointer to this watch and is not tied to its lifetime, so the watch
    // must outlive the window.
    explicit DeletionWatch(GameWindow& window)
    {
        QObject::connect(&window, &QObject::destroyed, [this] {
            deleted = true;
            duringAStep = QZInterpreter::GlobalContext().screen().busy;
        });
    }
};

// The key as the desktop delivers it: to the widget that has the keyboard focus.
void sendKey(QEvent::Type type, int key, bool autoRepeat = false)
{
    // With no focus widget the key would have nowhere to go, so callers first wait until the focus
    // is where they need it.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(focus, &event);
}

TEST(GameWindowTest, ShownWithTheGameTitleAndShowsEveryFrame)
{
    WindowRun run;
    EXPECT_EQ(Forms::get<GameWindow>().windowTitle(), "Game!");
    run.start({"program{", "states{", "begin{", "initialize{",
               "create ball \"b\" \"ball\" 0 0 10 20 0", "}", "}begin", "}states", "classes{",
               "ball{", "}ball", "}classes", "}program"});
    GameWindow& window = Forms::get<GameWindow>();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "A Title");
    EXPECT_EQ(window.Display->size(), QSize(480, 480));
    ASSERT_TRUE(processEventsUntil([&] { return run.context().FrameNumber > 3; }));
    // Images compare equal only in the same format, so the grabbed picture is converted to that of
    // the run's display first.
    const QImage shown = window.Display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, run.context().screen().Display);
}

TEST(GameWindowTest, TheTimerFollowsTheSpeed)
{
    WindowRun run;
    run.workbench.framesPerMinute = 10;
    run.start(loopScript({}));
    const QTimer& timer = Forms::get<GameWindow>().GameTimer;
    EXPECT_TRUE(timer.isActive());
    // 10 frames a minute make 60000 / 10 = 6000 milliseconds between ticks.
    EXPECT_EQ(timer.interval(), 6000);
}

TEST(GameWindowTest, KeysOnTheDisplayReachTheKeyboard)
{
    WindowRun run;
    run.start(loopScript({}));
    GameWindow& window = Forms::get<GameWindow>();
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == window.Display; }));

    sendKey(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(keyboard("right"), "true");
    sendKey(QEvent::KeyPress, Qt::Key_Q);
    sendKey(QEvent::KeyRelease, Qt::Key_Q, true);  // a held key repeats: still down
    EXPECT_EQ(keyboard("q"), "true");
    sendKey(QEvent::KeyRelease, Qt::Key_Right);
    sendKey(QEvent::KeyRelease, Qt::Key_Q);
    EXPECT_EQ(keyboard("right"), "false");
    // The anykey entry goes back to false once both keys are up.
    EXPECT_EQ(keyboard("anykey"), "false");
}

// The game runs on while a line edit holds the focus. The key goes to that widget, so the game's
// keyboard must not change.
TEST(GameWindowTest, KeysWhileAnotherWindowHasTheFocusDoNotReachTheGame)
{
    WindowRun run;
    run.start(loopScript({}));
    QLineEdit other;
    other.show();
    other.activateWindow();
    other.setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == &other; }));

    sendKey(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(keyboard("space"), "false");
}

// The error is met inside a timer tick of the window itself, so deleting the window there would
// pull it from under its own running code. It is only taken out of Forms, and the deletion waits
// for the call below.
TEST(GameWindowTest, ARunTimeErrorInATickUnloadsTheWindowWithoutDeletingItThere)
{
    WindowRun run;
    run.start(loopScript({"set counter$a counter$nothing"}));
    DeletionWatch watch(Forms::get<GameWindow>());
    ASSERT_TRUE(run.playUntilStopped());
    EXPECT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_FALSE(Forms::isLoaded<GameWindow>());
    deleteUnloadedWindows();
    EXPECT_TRUE(watch.deleted);
    EXPECT_FALSE(watch.duringAStep);
}

// No step is on the stack here, so the close ends the run at once, without a retry.
TEST(GameWindowTest, ClosingStopsTheRun)
{
    WindowRun run;
    run.start(loopScript({}));
    Forms::get<GameWindow>().close();
    EXPECT_FALSE(run.context().InterpreterRunning());
    EXPECT_FALSE(Forms::isLoaded<GameWindow>());
    EXPECT_EQ(run.workbench.playToolTip, "Play and Test Game");
    EXPECT_TRUE(run.dialogs.messages.empty());
}

// What the display paints: the run's frame as it stands at each paint.
class PaintWatch : public QObject {
public:
    QImage painted;

protected:
    // The filter runs before the widget handles the event, and returning false lets the painting
    // go ahead. The copy keeps that frame even if the display is drawn on later.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = QZInterpreter::GlobalContext().screen().Display.copy();
        return false;
    }
};

// PAUSE makes the following SET wait for a step command while its game step is still on the stack.
// The window must go on painting meanwhile, and what it paints must be the current frame.
TEST(GameWindowTest, AStatementWaitingForStepShowsTheLatestFrame)
{
    WindowRun run;
    run.start({"program{", "states{", "begin{", "initialize{",
               "create ball \"b\" \"ball\" 0 0 10 20 0", "}", "loop{", "pause",
               "set counter$a 1", "}", "}begin", "}states", "classes{", "ball{", "}ball",
               "}classes", "}program"});
    GameWindow& window = Forms::get<GameWindow>();
    PaintWatch watch;
    window.Display->installEventFilter(&watch);
    bool shown = false;
    bool lookedLongEnough = false;
    QElapsedTimer looking;
    looking.start();
    QTimer user;  // looks while the step waits inside the SET, then lets it go on
    // The waiting statement keeps processing events, so this timer can fire inside the step and
    // look at the display.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!QZInterpreter::waitingForStep())
            return;
        shown = watch.painted == run.context().screen().Display;
        lookedLongEnough = looking.elapsed() > 5000;
        // The step is released in either case: after 5 seconds without a match the test goes on
        // and fails at the check instead of hanging.
        if (shown || lookedLongEnough)
            QZInterpreter::ResumeInterpreter();
    });
    user.start(0);
    ASSERT_TRUE(processEventsUntil([&] { return shown || lookedLongEnough; }));
    EXPECT_TRUE(shown);
    window.Display->removeEventFilter(&watch);
}

// The close comes from a timer inside the waiting step, so the run cannot end there. The window
// goes first, the step is let run to its end, and HaltMeAgain then finishes the stop.
TEST(GameWindowTest, ClosingWhilePausedCompletesTheStopLater)
{
    WindowRun run;
    run.start(loopScript({"pause", "set counter$a 1", "set counter$b 2"}));
    QPointer<GameWindow> window = &Forms::get<GameWindow>();
    DeletionWatch watch(*window);
    bool closed = false;
    QTimer user;  // closes the window while the step waits inside the first SET
    QObject::connect(&user, &QTimer::timeout, [&] {
        // The timer goes on firing after the close, so the flag keeps it from closing the window a
        // second time.
        if (QZInterpreter::waitingForStep() && !closed) {
            closed = true;
            window->close();
            EXPECT_FALSE(window->isVisible());
            EXPECT_FALSE(Forms::isLoaded<GameWindow>());
            EXPECT_TRUE(run.context().InterpreterRunning());
            // Called on purpose while the step is on the stack: the window must survive it, which
            // the watch confirms at the end.
            deleteUnloadedWindows();
        }
    });
    user.start(0);
    ASSERT_TRUE(processEventsUntil([&] { return closed && !run.context().screen().busy; }));
    // Kept to show later that no further frame was played between the close and the final stop.
    const int frame = run.context().FrameNumber;
    // the released statement and the rest of its step ran
    EXPECT_EQ(run.context().getVariableCount(), 2);
    EXPECT_TRUE(run.context().InterpreterRunning());
    EXPECT_TRUE(QZInterpreter::HaltMeAgain().isActive());
    EXPECT_EQ(QZInterpreter::HaltMeAgain().interval(), 200);
    // The workbench stays disabled until the stop has completed, and is enabled again after it.
    EXPECT_FALSE(run.workbench.windowEnabled);

    ASSERT_TRUE(run.playUntilStopped());
    EXPECT_EQ(run.context().FrameNumber, frame);  // the timer went with the window
    deleteUnloadedWindows();
    EXPECT_TRUE(watch.deleted);
    EXPECT_FALSE(watch.duringAStep);
    EXPECT_TRUE(run.workbench.windowEnabled);
    EXPECT_EQ(run.workbench.playToolTip, "Play and Test Game");
    EXPECT_FALSE(Forms::isLoaded<GameWindow>());
    EXPECT_TRUE(run.dialogs.messages.empty());
}

}  // namespace
