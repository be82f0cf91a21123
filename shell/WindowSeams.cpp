/*
 * Connects the run's interfaces to the windows through small adapters that hold no state of their
 * own. They look a window up when a call arrives, so no window pointer is kept here that could go
 * stale. The constructor hands the adapters' addresses to Seams, and the destructor puts typed
 * nulls in their place.
 */
#include "shell/WindowSeams.h"

#include "editor/CodeEditorSeam.h"
#include "platform/Forms.h"
#include "platform/ScreenText.h"
#include "runtime/GameWindow.h"
#include "runtime/Seams.h"
#include "shell/ParseError.h"
#include "shell/SpyWindow.h"
#include "shell/Tracker.h"

namespace {

class GameWindowView : public GameView {
public:
    // The returned reference is dropped on purpose: asking for the window is what loads it.
    void load() override { Forms::get<GameWindow>(); }
    void unload() override { GameWindow::unloadWindow(); }
    void show() override { Forms::get<GameWindow>().showWithKeyboard(); }
    void setCaption(const std::string& caption) override
    {
        Forms::get<GameWindow>().setWindowTitle(ScreenText::caption(caption));
    }
    // A step released after its window was closed draws on: nothing to show, nothing loaded.
    // The paint waits for the window events: of the frames one step composes, the last shows.
    void refreshDisplay() override
    {
        if (GameWindow* window = Forms::find<GameWindow>())
            window->Display->update();
    }
    void timerChanged() override
    {
        // find rather than get: a timer change that comes with no game window loaded must not load
        // one.
        if (GameWindow* window = Forms::find<GameWindow>())
            window->timerChanged();
    }
};

class SpyWindowSink : public TraceSink {
public:
    void clearHistory() override { spy().clearHistory(); }
    void addHistoryLine(const std::string& line) override { spy().traceLine(line); }
    void selectLastLine() override { spy().selectLastLine(); }
    void showState(const std::string& state, const std::string& substate) override
    {
        spy().showState(state, substate);
    }
    void setVariables(const std::vector<std::string>& lines) override { spy().setVariables(lines); }
    void enableVariables() override { spy().Variables->setEnabled(true); }

private:
    static SpyWindow& spy() { return Forms::get<SpyWindow>(); }
};

class ParseErrorWindow : public ParseErrorView {
public:
    void unload() override { Forms::unload<ParseError>(); }
    void show(const std::string& text) override { Forms::get<ParseError>().showMessage(text); }
};

class TrackerWindow : public CheckpointView {
public:
    void setLastGood(const std::string& text) override { Forms::get<Tracker>().setLastGood(text); }
};

// Static objects, so the addresses given to Seams stay valid however long a WindowSeams lives.
GameWindowView gameWindow;
SpyWindowSink spyWindow;
ParseErrorWindow parseErrorWindow;
TrackerWindow trackerWindow;
CodeEditorSeam codeEditor;

}  // namespace

TraceSink& WindowSeams::spyWindowSink()
{
    // The same object that the constructor installs, so options set through it act on the run's
    // own trace.
    return spyWindow;
}

WindowSeams::WindowSeams()
{
    // The pointer's type picks the seam: an adapter is matched by the interface it derives from.
    Seams::install(&gameWindow);
    Seams::install(&spyWindow);
    Seams::install(&parseErrorWindow);
    Seams::install(&trackerWindow);
    Seams::install(&codeEditor);
}

WindowSeams::~WindowSeams()
{
    // A bare nullptr would name no interface, so the cast says which seam is emptied.
    Seams::install(static_cast<GameView*>(nullptr));
    Seams::install(static_cast<TraceSink*>(nullptr));
    Seams::install(static_cast<ParseErrorView*>(nullptr));
    Seams::install(static_cast<CheckpointView*>(nullptr));
    Seams::install(static_cast<CodeEditorView*>(nullptr));
}
