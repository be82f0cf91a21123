// The workbench: its run buttons in each run state, the speed slider's timer interval, the
// window buttons, the script loaded into the editor, and the close with its prompt.
#include "shell/GameEditor.h"

#include "editor/ScriptText.h"
#include "fakes/OpenWorkbench.h"
#include "mapeditor/SpriteEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <deque>

namespace {

using Answer = Dialogs::Answer;

const std::string savePrompt = "The program text has not been saved.  Save it now?";

// What the workbench must look like in one run state, as compared by expectRunState. The name
// serves only to label a failure.
struct RunState {
    const char* name;
    bool play, pause, step, stop;
    bool windowButtons;  // Code, Res and Prop
    const char* playToolTip;
    // Whether the window as a whole takes input, kept apart from the buttons' own flags.
    bool workbenchEnabled;
};

const RunState stopped{"stopped", true, false, false, false, true, "Play and Test Game", true};
const RunState running{"running", false, true, false, true, false, "Play and Test Game", true};
const RunState paused{"paused", true, true, true, true, false, "Resume normal running", true};
// The buttons' flags equal those of paused; the difference is that the whole window is disabled
// until the stop is complete.
const RunState stopping{"stopping while paused", true, true, true, true, false,
                        "Resume normal running", false};

void expectRunState(const GameEditor& w, const RunState& state)
{
    // isEnabledTo asks whether the button would be enabled if the workbench were. isEnabled would
    // be false for each button while the window is disabled, and the stopping state could not be
    // told from one with its buttons switched off.
    EXPECT_EQ(w.PlayButton->isEnabledTo(&w), state.play) << state.name;
    EXPECT_EQ(w.PauseButton->isEnabledTo(&w), state.pause) << state.name;
    EXPECT_EQ(w.StepButton->isEnabledTo(&w), state.step) << state.name;
    EXPECT_EQ(w.StopButton->isEnabledTo(&w), state.stop) << state.name;
    for (const QToolButton* button : {w.CodeWindowButton, w.ResWindowButton, w.PropWindowButton})
        EXPECT_EQ(button->isEnabledTo(&w), state.windowButtons) << state.name;
    // Not part of RunState because it is enabled in all four states.
    EXPECT_TRUE(w.SpyWindowButton->isEnabledTo(&w)) << state.name;
    EXPECT_EQ(w.PlayButton->toolTip(), state.playToolTip) << state.name;
    EXPECT_EQ(w.isEnabled(), state.workbenchEnabled) << state.name;
}

TEST(GameEditorTest, OpeningLoadsTheGamesScriptIntoTheEditor)
{
    OpenWorkbench bench;
    EXPECT_EQ(bench.window().windowTitle(), "A Title");
    ASSERT_TRUE(Forms::isLoaded<CodeEditor>());
    EXPECT_TRUE(bench.editor().isVisible());
    // Reads the same file through loadScriptText, so that both sides of the comparison have gone
    // through the same loading rather than comparing the editor with raw bytes.
    std::string loaded;
    ASSERT_TRUE(loadScriptText(bench.path("games/test/code.txt"), loaded));
    EXPECT_EQ(bench.editor().runText(), loaded);
    EXPECT_EQ(Forms::get<Tracker>().lastgood->text(), "GameEditor.Form_Load: done");
}

// A title of megabytes once ended the program at Work: captions show 255 characters of it.
TEST(GameEditorTest, ALongTitleIsCutInTheCaptionsOnly)
{
    OpenWorkbench bench;
    // One capital T and 4194304 small ones. The different first letter shows that the start of the
    // title is kept and the end is cut.
    const std::string title = "T" + std::string(4 * 1024 * 1024, 't');
    QZ::CurrentGame.gameTitle = title;
    // The title was set after the window was opened, so the window is unloaded and loaded again to
    // build its caption from the long one.
    Forms::unload<GameEditor>();
    Forms::get<GameEditor>().show();
    // 1 + 254 = 255 characters. The game window's caption below has the same limit, while the
    // stored title must keep its full length.
    EXPECT_EQ(bench.window().windowTitle(), "T" + QString(254, 't'));
    bench.window().PlayButton->click();
    ASSERT_TRUE(bench.running());
    EXPECT_EQ(Forms::get<GameWindow>().windowTitle(), "T" + QString(254, 't'));
    EXPECT_EQ(QZ::CurrentGame.gameTitle, title);
}

TEST(GameEditorTest, AScriptThatCannotBeReadLeavesTheEditorHidden)
{
    OpenWorkbench bench;
    // Both windows go before the file is removed, since the script has already been loaded once.
    // The call to window() further down loads the workbench afresh, now without a script to read.
    Forms::unload<GameEditor>();
    Forms::unload<CodeEditor>();
    QFile::remove(bench.path("games/test/code.txt"));
    bench.window().show();
    EXPECT_TRUE(bench.window().isVisible());
    EXPECT_FALSE(bench.editor().isVisible());
}

TEST(GameEditorTest, TheRunButtonsFollowTheRunStates)
{
    OpenWorkbench bench;
    GameEditor& w = bench.window();
    expectRunState(w, stopped);
    w.PlayButton->click();
    ASSERT_TRUE(bench.running());
    expectRunState(w, running);
    w.PauseButton->click();
    expectRunState(w, paused);
    // Stopping a paused game does not finish within the click. The run still counts as running and
    // the workbench is disabled until the HaltMeAgain timer has done its work, which needs events
    // to be processed. Only then is the game window gone and the stopped state back.
    w.StopButton->click();
    expectRunState(w, stopping);
    EXPECT_TRUE(bench.running());
    ASSERT_TRUE(processEventsUntil([] { return !QZInterpreter::HaltMeAgain().isActive(); }));
    EXPECT_FALSE(bench.running());
    EXPECT_FALSE(Forms::isLoaded<GameWindow>());
    expectRunState(w, stopped);
}

TEST(GameEditorTest, PlayWithAParseErrorEndsInTheStoppedState)
{
    // The fifth line begins with a word the parser does not know, so Play fails before a run
    // exists. The buttons must not be left in the running state.
    OpenWorkbench bench(scriptText({"program{", "states{", "begin{", "loop{", "jump me 1", "}loop",
                                    "}begin", "}states", "}program"}));
    bench.window().PlayButton->click();
    EXPECT_FALSE(bench.running());
    ASSERT_TRUE(Forms::isLoaded<ParseError>());
    EXPECT_TRUE(Forms::get<ParseError>().isVisible());
    expectRunState(bench.window(), stopped);
}

// A slider value and the timer interval it must give, which is 60000 divided by the value and
// rounded to whole milliseconds.
struct Speed {
    int framesPerMinute;
    int intervalMs;
};

// 60000 / 960 = 62.5 and 60000 / 1600 = 37.5: halves go to the even neighbour.
const Speed speeds[] = {{1800, 33}, {10, 6000}, {960, 62}, {1600, 38}};

TEST(GameEditorTest, PlayTimesTheGameBySpeedSetBeforehand)
{
    for (const Speed& speed : speeds) {
        OpenWorkbench bench;
        // Moving the slider without a run must leave the interval as it was; Play is what applies
        // the slider's value.
        const int before = QZInterpreter::GlobalContext().screen().timerInterval;
        bench.window().FramesPerMinute->setValue(speed.framesPerMinute);
        EXPECT_EQ(QZInterpreter::GlobalContext().screen().timerInterval, before)
            << "no run, nothing timed";
        bench.window().PlayButton->click();
        ASSERT_TRUE(bench.running());
        EXPECT_EQ(bench.gameTimerInterval(), speed.intervalMs) << speed.framesPerMinute;
        EXPECT_TRUE(Forms::get<GameWindow>().GameTimer.isActive());
    }
}

TEST(GameEditorTest, MovingTheSliderDuringARunRetimesTheGame)
{
    OpenWorkbench bench;
    // 60000 / 20 = 3000, an interval that no entry of the table gives. Each step of the loop
    // therefore has to change the interval to pass, beginning with the first.
    bench.window().FramesPerMinute->setValue(20);
    bench.window().PlayButton->click();
    ASSERT_TRUE(bench.running());
    EXPECT_EQ(bench.gameTimerInterval(), 3000);
    for (const Speed& speed : speeds) {
        bench.window().FramesPerMinute->setValue(speed.framesPerMinute);
        EXPECT_EQ(bench.gameTimerInterval(), speed.intervalMs) << speed.framesPerMinute;
        // The new interval must not stop the timer, or the game would stand still after the slider
        // moved.
        EXPECT_TRUE(Forms::get<GameWindow>().GameTimer.isActive());
    }
}

// A click on an arrow or in the track moves by a step a user sees; the range stays.
TEST(GameEditorTest, TheSliderMovesBySteps)
{
    struct Case {
        QAbstractSlider::SliderAction action;
        int from, to;
    } cases[] = {{QAbstractSlider::SliderSingleStepSub, 1800, 1790},
                 {QAbstractSlider::SliderSingleStepAdd, 10, 20},
                 {QAbstractSlider::SliderPageStepSub, 1800, 1700},
                 {QAbstractSlider::SliderPageStepAdd, 10, 110},
                 {QAbstractSlider::SliderPageStepSub, 50, 10},
                 {QAbstractSlider::SliderPageStepAdd, 1750, 1800}};
    OpenWorkbench bench;
    QScrollBar& slider = *bench.window().FramesPerMinute;
    EXPECT_EQ(slider.minimum(), 10);
    EXPECT_EQ(slider.maximum(), 1800);
    // The slider starts at its upper end, so a game runs at full speed until somebody moves it.
    EXPECT_EQ(slider.value(), 1800);
    for (const Case& c : cases) {
        slider.setValue(c.from);
        // triggerAction makes the same move as a click on the arrow or in the track, without
        // having to hit the right pixel.
        slider.triggerAction(c.action);
        EXPECT_EQ(slider.value(), c.to) << c.from << " action " << c.action;
    }
}

// Keys reach the game only while its display has the focus: Play gives it, and so does
// Play again after a pause, though the click gave the workbench the focus meanwhile.
TEST(GameEditorTest, PlayAndResumeGiveTheGameTheKeyboard)
{
    OpenWorkbench bench;
    GameEditor& w = bench.window();
    w.PlayButton->click();
    ASSERT_TRUE(bench.running());
    // Kept across the pause: resuming must give the focus back to this same widget, not to one in
    // a new game window.
    const QWidget* display = Forms::get<GameWindow>().Display;
    // The change of focus arrives through the event loop, so it is waited for and not read
    // directly after the click.
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == display; }));
    w.PauseButton->click();
    // A click made from code does not move the focus as a user's click can, so the test moves it
    // to the workbench by hand. Without this the display would still have it and the last check
    // would prove nothing.
    w.activateWindow();
    w.PauseButton->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == w.PauseButton; }));
    w.PlayButton->click();
    EXPECT_FALSE(w.PlayButton->isEnabled()) << "resumed";
    EXPECT_TRUE(processEventsUntil([&] { return QApplication::focusWidget() == display; }));
}

TEST(GameEditorTest, TheRunReadsShowMapFromTheWorkbench)
{
    OpenWorkbench bench;
    // Asks through the seam, the way a run does, and not through the check box. It is off in a
    // newly opened workbench.
    EXPECT_FALSE(Seams::workbench().OptionShowMap());
    bench.window().OptionShowMap->setChecked(true);
    EXPECT_TRUE(Seams::workbench().OptionShowMap());
}

TEST(GameEditorTest, TheWindowButtonsShowTheirWindows)
{
    // The button is a pointer to member, so the table can be written before a workbench exists and
    // is applied to w later.
    struct Case {
        QToolButton* GameEditor::*button;
        const char* window;
        const char* caption;
    } cases[] = {{&GameEditor::ResWindowButton, "Resources", "Resources"},
                 {&GameEditor::PropWindowButton, "Properties", "Game Properties"}};
    OpenWorkbench bench;
    GameEditor& w = bench.window();
    // Opening the workbench has already shown the editor; hidden first, it can only become visible
    // again through the button.
    bench.editor().hide();
    w.CodeWindowButton->click();
    EXPECT_TRUE(bench.editor().isVisible());
    for (const Case& c : cases) {
        (w.*c.button)->click();
        // Set back to null in each round so that a window found for the previous button does not
        // count. The search goes by object name because the caption may differ, as with Properties
        // and "Game Properties".
        const QWidget* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == c.window)
                shown = top;
        ASSERT_NE(shown, nullptr) << c.window;
        EXPECT_TRUE(shown->isVisible()) << c.window;
        EXPECT_EQ(shown->windowTitle(), c.caption);
    }
    w.SpyWindowButton->click();
    EXPECT_TRUE(Forms::get<SpyWindow>().isVisible());
}

TEST(GameEditorTest, ClosingUnloadsTheEditingWindowsAndShowsTheLauncher)
{
    OpenWorkbench bench;
    GameEditor& w = bench.window();
    // Opens the other windows first so that the checks for their unloading mean something. The
    // editor is already open.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(w.ResWindowButton),
                                    static_cast<QAbstractButton*>(w.PropWindowButton),
                                    static_cast<QAbstractButton*>(w.SpyWindowButton)})
        button->click();
    // Closing unloads the form, so w must not be used after this line.
    w.close();
    EXPECT_TRUE(bench.dialogs.messages.empty()) << "nothing unsaved, nothing asked";
    EXPECT_FALSE(Forms::isLoaded<GameEditor>());
    EXPECT_FALSE(Forms::isLoaded<CodeEditor>());
    EXPECT_FALSE(Forms::isLoaded<Resources>());
    EXPECT_FALSE(Forms::isLoaded<Properties>());
    EXPECT_FALSE(Forms::isLoaded<SpyWindow>());
    ASSERT_TRUE(Forms::isLoaded<QuazelMain>());
    EXPECT_TRUE(Forms::get<QuazelMain>().isVisible());
}

TEST(GameEditorTest, ClosingUnloadsTheSpritePainterOnlyWhenItIsLoaded)
{
    // The second round guards against a close that loads the painter merely to unload it, or that
    // fails because it is not there.
    for (bool painterLoaded : {true, false}) {
        OpenWorkbench bench;
        if (painterLoaded)
            Forms::get<SpriteEditor>().show();
        bench.window().close();
        EXPECT_FALSE(Forms::isLoaded<GameEditor>()) << painterLoaded;
        EXPECT_FALSE(Forms::isLoaded<SpriteEditor>()) << painterLoaded;
    }
}

TEST(GameEditorTest, ClosingWithUnsavedTextAsksFirst)
{
    // saveFails sets up the failure; closes and saved are what must follow. Only an answer that
    // leaves nothing open to doubt closes the window: No drops the text, Yes closes only if the
    // save went through.
    struct Case {
        const char* name;
        Answer answer;
        bool saveFails;
        bool closes;
        bool saved;
    } cases[] = {
        {"Cancel", Answer::Cancel, false, false, false},
        {"No", Answer::No, false, true, false},
        {"Yes", Answer::Yes, false, true, true},
        {"Yes, and the save fails", Answer::Yes, true, false, false},
    };
    for (const Case& c : cases) {
        OpenWorkbench bench;
        // Read before the typing, so that the answers that do not save can be checked against the
        // file's exact bytes.
        const std::string original = bench.fileBytes("games/test/code.txt");
        bench.typeLine();
        const std::string edited = bench.editor().runText();
        ASSERT_NE(edited, original);
        // With the game's folder gone there is nowhere to write the script, so the save that Yes
        // asks for fails.
        if (c.saveFails)
            QDir(bench.path("games/test")).removeRecursively();
        bench.dialogs.answers = {c.answer};

        bench.window().close();

        ASSERT_FALSE(bench.dialogs.messages.empty()) << c.name;
        EXPECT_EQ(bench.dialogs.messages.front(), savePrompt) << c.name;
        EXPECT_EQ(bench.dialogs.titles.front(), "Exit Editor") << c.name;
        // The failed save adds a second message after the prompt; the other answers leave the
        // prompt as the only one.
        EXPECT_EQ(bench.dialogs.messages.size(), c.saveFails ? 2u : 1u)
            << c.name << ": a failed save says so";
        EXPECT_EQ(Forms::isLoaded<GameEditor>(), !c.closes) << c.name;
        EXPECT_EQ(Forms::isLoaded<CodeEditor>(), !c.closes) << c.name;
        // A close that was called off must lose nothing: the window is still visible, the typed
        // text is there, and it still counts as unsaved, so that the next close asks again.
        if (!c.closes) {
            EXPECT_TRUE(bench.window().isVisible()) << c.name;
            EXPECT_EQ(bench.editor().runText(), edited) << c.name;
            EXPECT_TRUE(bench.editor().Unsaved()) << c.name;
        }
        // After the failed save the folder has been removed, so there is no file left to compare.
        if (!c.saveFails) {
            EXPECT_EQ(bench.fileBytes("games/test/code.txt"), c.saved ? edited : original)
                << c.name;
        }
    }
}

TEST(GameEditorTest, ClosingWhileAGameRunsStopsItFirst)
{
    OpenWorkbench bench;
    bench.window().PlayButton->click();
    ASSERT_TRUE(bench.running());
    // With the game running and not paused, the stop completes inside close(), and the checks
    // follow without processing events.
    bench.window().close();
    EXPECT_FALSE(bench.running());
    EXPECT_FALSE(Forms::isLoaded<GameWindow>());
    EXPECT_FALSE(Forms::isLoaded<GameEditor>());
}

TEST(GameEditorTest, ClosingWhilePausedClosesOnceTheStopIsComplete)
{
    OpenWorkbench bench;
    bench.window().PlayButton->click();
    bench.window().PauseButton->click();
    // This close only begins the stop, and the workbench stays loaded and disabled. Once the stop
    // is complete it closes by itself: the test does not call close() again, it only lets events
    // run.
    bench.window().close();
    ASSERT_TRUE(Forms::isLoaded<GameEditor>()) << "the stop completes at HaltMeAgain's tick";
    expectRunState(bench.window(), stopping);
    ASSERT_TRUE(processEventsUntil([] { return !Forms::isLoaded<GameEditor>(); }));
    EXPECT_FALSE(bench.running());
    EXPECT_FALSE(Forms::isLoaded<GameWindow>());
    EXPECT_FALSE(Forms::isLoaded<SpyWindow>());
}

}  // namespace
