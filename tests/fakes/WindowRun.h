// Runs a script as Play does, in the real game, spy, parse-error and Tracker windows, with
// a recording workbench, code editor and dialogs. Leaves no window loaded behind it.
#pragma once

#include "EveryWindow.h"
#include "RecordingDialogs.h"
#include "RecordingSeams.h"
#include "ScriptRun.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "shell/SpyWindow.h"
#include "shell/WindowSeams.h"

#include <string>
#include <vector>

struct WindowRun {
    RecordingWorkbench workbench;
    RecordingCodeEditor editor;
    RecordingDialogs dialogs;
    WindowSeams windows;
    GamePath::ProgramDirectoryScope programDirectory{QUAZEL_TEST_GAMES "/.."};

    explicit WindowRun(const std::string& gameFolder = "sprites")
    {
        Seams::install(&workbench);
        Seams::install(&editor);
        QZ::CurrentGame = GameInfo{"An Author", "A Title", gameFolder + "\\"};
    }
    ~WindowRun()
    {
        unloadEveryWindow();
        QZ::CurrentGame = GameInfo{};
        Seams::install(static_cast<CodeEditorView*>(nullptr));
        Seams::install(static_cast<Workbench*>(nullptr));
    }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    static QZContext& context() { return QZInterpreter::GlobalContext(); }
    static SpyWindow& spy() { return Forms::get<SpyWindow>(); }

    void start(const std::vector<std::string>& lines) { QZInterpreter::RunProgram(scriptText(lines), 1); }
    void startCode(const std::string& code) { QZInterpreter::RunProgram(code, 1); }
    // Lets the game window's timer play until the run is over.
    bool playUntilStopped() { return processEventsUntil([] { return !context().InterpreterRunning(); }); }
};
