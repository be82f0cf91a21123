// Runs a script as Play does, with recording seams and dialogs, one tick per step.
#pragma once

#include "ParseScript.h"
#include "RecordingDialogs.h"
#include "RecordingSeams.h"
#include "platform/GamePath.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"

#include <string>
#include <vector>

// A script whose state "begin" runs initialize once and whose class "ball" has blocks.
inline std::vector<std::string> ballScript(const std::vector<std::string>& initialize,
                                           const std::vector<std::string>& classBlocks,
                                           const std::vector<std::string>& loop = {})
{
    std::vector<std::string> lines = {"program{", "states{", "begin{", "initialize{"};
    lines.insert(lines.end(), initialize.begin(), initialize.end());
    lines.insert(lines.end(), {"}", "loop{"});
    lines.insert(lines.end(), loop.begin(), loop.end());
    lines.insert(lines.end(), {"}", "}begin", "}states", "classes{", "ball{"});
    lines.insert(lines.end(), classBlocks.begin(), classBlocks.end());
    lines.insert(lines.end(), {"}ball", "}classes", "}program"});
    return lines;
}

// A CREATE of a "ball" sprite with the ball graphic, heading 0 and speed 0.
inline std::string createBall(int tag, int x, int y)
{
    return "create ball " + std::to_string(tag) + " \"ball\" 0 0 " + std::to_string(x) + " " +
           std::to_string(y) + " 0";
}

struct ScriptRun {
    RecordingSeams seams;
    RecordingDialogs dialogs;
    GamePath::ProgramDirectoryScope programDirectory{QUAZEL_TEST_GAMES "/.."};

    // The game folder is one of tests/games, the folder the test games live in.
    explicit ScriptRun(bool frames = false, bool events = false, bool lines = false,
                       const std::string& gameFolder = "sprites")
    {
        seams.trace.frames = frames;
        seams.trace.events = events;
        seams.trace.lines = lines;
        QZ::CurrentGame = GameInfo{"An Author", "A Title", gameFolder + "\\"};
    }
    ~ScriptRun()
    {
        if (context().InterpreterRunning())
            QZInterpreter::StopProgram();
        QZ::CurrentGame = GameInfo{};
    }
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    static QZContext& context() { return QZInterpreter::GlobalContext(); }

    void start(const std::vector<std::string>& lines) { QZInterpreter::RunProgram(scriptText(lines), 1); }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            QZInterpreter::GameTimer_Timer();
    }
    // The trace after the run header.
    std::vector<std::string> trace() const
    {
        const auto& h = seams.trace.history;
        constexpr std::size_t HeaderLines = 38;
        return h.size() <= HeaderLines ? std::vector<std::string>{}
                                       : std::vector<std::string>(h.begin() + HeaderLines, h.end());
    }
};
