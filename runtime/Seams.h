// The run reaches its windows only through these small interfaces. The windows install
// the real ones; tests and the headless runner install fakes. An interface nobody
// installed does nothing, so a run works without any window.
#pragma once

#include <string>
#include <vector>

class GameView {  // the game window
public:
    virtual ~GameView() = default;
    virtual void load() {}    // loaded hidden, afresh (the screen is emptied by the core)
    virtual void unload() {}  // closed; its close handler must not stop the run again
    virtual void show() {}
    virtual void setCaption(const std::string&) {}
    virtual void refreshDisplay() {}
    virtual void timerChanged() {}  // the screen's timer interval or enabled flag changed
};

class TraceSink {  // the spy window: trace history, state labels, variables, options
public:
    // The trace options as plain flags, set the moment they change (the spy window's check
    // boxes), as the trace reads them at every statement and event.
    bool frames = false;  // Show Frame Divisions
    bool events = false;  // Show Event Entry/Exit
    bool lines = false;   // Show Every Line of Code Executed

    virtual ~TraceSink() = default;
    virtual void clearHistory() {}
    virtual void addHistoryLine(const std::string&) {}  // the window keeps the newest 500
    virtual void selectLastLine() {}
    bool ShowFrameDivisions() const { return frames; }
    bool ShowEvents() const { return events; }
    bool ShowEveryLineOfCode() const { return lines; }
    virtual void showState(const std::string&, const std::string&) {}
    virtual void setVariables(const std::vector<std::string>&) {}
    virtual void enableVariables() {}
};

class Workbench {  // the workbench's run buttons and options
public:
    enum Button { PlayButton, PauseButton, StepButton, StopButton, CodeButton, PropButton, ResButton };
    virtual ~Workbench() = default;
    virtual void setButtonEnabled(Button, bool) {}
    virtual void setPlayToolTip(const std::string&) {}
    virtual void setWindowEnabled(bool) {}
    virtual int FramesPerMinute() const { return 1800; }
    virtual bool OptionShowMap() const { return false; }
};

class CodeEditorView {  // the code editor window
public:
    virtual ~CodeEditorView() = default;
    virtual bool isVisible() const { return false; }
    virtual void hide() {}
    virtual void show() {}
    virtual void SetCursorPos(int /*row*/, int /*col*/, bool /*allowwrap*/) {}
    virtual void activate() {}  // window activated, the focus in its text box
};

class ParseErrorView {  // the parse-error window
public:
    virtual ~ParseErrorView() = default;
    virtual void unload() {}
    virtual void show(const std::string& /*text*/) {}
};

class CheckpointView {  // the Tracker window
public:
    virtual ~CheckpointView() = default;
    virtual void setLastGood(const std::string&) {}
};

namespace Seams {

// An installed interface, or else one that does nothing.
template <class Seam>
struct Slot {
    Seam fallback;
    Seam* installed = nullptr;
    Seam& get() { return installed ? *installed : fallback; }
};

// Made before the program starts; read inline, as the trace's is asked at every statement.
constinit inline Slot<GameView> gameViews;
constinit inline Slot<TraceSink> traceSinks;
constinit inline Slot<Workbench> workbenches;
constinit inline Slot<CodeEditorView> codeEditors;
constinit inline Slot<ParseErrorView> parseErrors;
constinit inline Slot<CheckpointView> checkpoints;

inline GameView& gameView() { return gameViews.get(); }
inline TraceSink& traceSink() { return traceSinks.get(); }
inline Workbench& workbench() { return workbenches.get(); }
inline CodeEditorView& codeEditor() { return codeEditors.get(); }
inline ParseErrorView& parseError() { return parseErrors.get(); }
inline CheckpointView& checkpoint() { return checkpoints.get(); }

// Only while the code editor is visible: its caret to the line's first column, the
// window active (the double-clicks of the parse-error and spy windows).
void showCodeLine(int line);

// nullptr goes back to the interface that does nothing.
void install(GameView*);
void install(TraceSink*);
void install(Workbench*);
void install(CodeEditorView*);
void install(ParseErrorView*);
void install(CheckpointView*);

}  // namespace Seams
