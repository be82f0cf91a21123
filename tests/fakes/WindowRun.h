// Runs a script as Play does, in the real game, spy, parse-error and Tracker windows, with
// a recording workbench, code editor and dialogs. Leaves no window loaded behind it.
#pragma once

#include "RecordingDialogs.h"
#include "RecordingSeams.h"
#include "ScriptRun.h"
#include "platform/Forms.h"
#include "platform/GamePath.h"
#include "runtime/GameWindow.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "shell/ParseError.h"
#include "shell/SpyWindow.h"
#include "shell/Tracker.h"
#include "shell/WindowSeams.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <string>
#include <vector>

// Serves window events until done() holds; false when it did not within the deadline.
inline bool processEventsUntil(const std::function<bool()>& done, int deadlineMs = 5000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > deadlineMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Windows let go through deleteLater are gone after this.
inline void deleteUnloadedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
        if (context().InterpreterRunning()) {
            QZInterpreter::stepMode = false;  // no step is suspended now: stop at once
            QZInterpreter::StopProgram();
        }
        QZInterpreter::HaltMeAgain().stop();
        GameWindow::unloadWindow();
        Forms::unload<SpyWindow>();
        Forms::unload<ParseError>();
        Forms::unload<Tracker>();
        deleteUnloadedWindows();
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
