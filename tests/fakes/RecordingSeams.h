// Records what a run does to its windows: the trace lines, the run buttons, the game
// window's calls and the code editor's caret. Installs itself for its lifetime.
#pragma once

#include "runtime/HeadlessSeams.h"  // RecordingParseErrorView, shared with the headless runner
#include "runtime/Seams.h"

#include <map>
#include <string>
#include <vector>

class RecordingTraceSink : public TraceSink {
public:
    std::vector<std::string> history;  // uncapped: every line the run wrote
    // The latest list, replaced as a whole at each call; earlier ones are not kept.
    std::vector<std::string> variables;
    std::string state, substate;

    void clearHistory() override { history.clear(); }
    void addHistoryLine(const std::string& line) override { history.push_back(line); }
    void showState(const std::string& s, const std::string& sub) override
    {
        state = s;
        substate = sub;
    }
    void setVariables(const std::vector<std::string>& v) override { variables = v; }
};

class RecordingWorkbench : public Workbench {
public:
    // A button the run has not touched has no entry. Looking one up with [] would add it as false,
    // so use find or count to tell "disabled" from "not set".
    std::map<Button, bool> enabled;
    std::string playToolTip;
    bool windowEnabled = true;
    // 1800 a minute is 30 frames a second.
    int framesPerMinute = 1800;
    bool showMap = false;

    void setButtonEnabled(Button b, bool e) override { enabled[b] = e; }
    void setPlayToolTip(const std::string& t) override { playToolTip = t; }
    void setWindowEnabled(bool e) override { windowEnabled = e; }
    int FramesPerMinute() const override { return framesPerMinute; }
    bool OptionShowMap() const override { return showMap; }
};

class RecordingGameView : public GameView {
public:
    std::vector<std::string> calls;
    // Counted apart from calls, so drawn frames do not crowd the record of the window's other
    // calls.
    int frames = 0;  // refreshes of the display: one per frame drawn

    void load() override { calls.push_back("load"); }
    void unload() override { calls.push_back("unload"); }
    void show() override { calls.push_back("show"); }
    void setCaption(const std::string& c) override { calls.push_back("caption " + c); }
    void refreshDisplay() override { ++frames; }
};

class RecordingCodeEditor : public CodeEditorView {
public:
    bool visible = false;
    std::vector<std::string> calls;

    bool isVisible() const override { return visible; }
    // Changes visible but adds nothing to calls, unlike show.
    void hide() override { visible = false; }
    void show() override
    {
        visible = true;
        calls.push_back("show");
    }
    // The third argument is left out of the record, so a test cannot check it here.
    void SetCursorPos(int row, int col, bool) override
    {
        calls.push_back("SetCursorPos " + std::to_string(row) + " " + std::to_string(col));
    }
    void activate() override { calls.push_back("activate"); }
};

// Cannot be copied, because the seams hold the addresses of its own members. Do not nest two: the
// end of the inner one leaves the seams empty and does not bring back the outer one's recorders.
struct RecordingSeams {
    RecordingTraceSink trace;
    RecordingWorkbench workbench;
    RecordingGameView gameView;
    RecordingCodeEditor editor;
    RecordingParseErrorView parseError;

    RecordingSeams()
    {
        Seams::install(&trace);
        Seams::install(&workbench);
        Seams::install(&gameView);
        Seams::install(&editor);
        Seams::install(&parseError);
    }
    ~RecordingSeams()
    {
        // The casts choose the overload, as a bare nullptr would fit all five. This body runs
        // before the members are destroyed, so no seam is left pointing at a dead recorder.
        Seams::install(static_cast<TraceSink*>(nullptr));
        Seams::install(static_cast<Workbench*>(nullptr));
        Seams::install(static_cast<GameView*>(nullptr));
        Seams::install(static_cast<CodeEditorView*>(nullptr));
        Seams::install(static_cast<ParseErrorView*>(nullptr));
    }
    RecordingSeams(const RecordingSeams&) = delete;
    RecordingSeams& operator=(const RecordingSeams&) = delete;
};
