// qzrun with steps: the game runs as Play starts it, one tick of the game timer per step,
// with the key events before their steps and Step pressed whenever the run waits; the
// display may be kept as a picture at the end.
#pragma once

#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "runtime/GameInfo.h"
#include "runtime/HeadlessSeams.h"
#include "runtime/QZ.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "tools/qzrun/DisplayPng.h"
#include "tools/qzrun/Output.h"
#include "tools/qzrun/PrintingTraceSink.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

struct KeyEvent {
    int step = 0;  // applied before this step; 1 is before the first
    bool down = false;
    int code = 0;
};

struct RunPlan {
    int steps = 0;
    TraceOptions trace;
    bool showMap = false;  // the workbench's Show Map option
    std::vector<KeyEvent> keys;
    QString pngFile;  // empty: no picture
};

// The folder above the game's "games" folder becomes the program directory, the game
// the current one. False, after saying why, when the game does not lie in a "games" folder.
inline bool selectGame(const QString& gameFolder)
{
    const QFileInfo game(QDir::cleanPath(QFileInfo(gameFolder).absoluteFilePath()));
    QDir games = game.dir();
    if (games.dirName() != QStringLiteral("games")) {
        std::fprintf(stderr, "qzrun: game folder %s must lie in a folder named games\n",
                     qPrintable(gameFolder));
        return false;
    }
    QDir programDirectory = games;
    programDirectory.cdUp();
    GamePath::setProgramDirectory(programDirectory.path());
    QZ::CurrentGame = GameInfo{};
    QZ::CurrentGame.folderName = Cp1252::fromUnicode(game.fileName()) + "\\";
    QString propPath;
    if (GamePath::resolveGameFile(propertiesFile(QZ::CurrentGame), propPath))
        readGameProperties(propPath, QZ::CurrentGame);
    return true;
}

inline void applyKeys(const std::vector<KeyEvent>& keys, int step)
{
    for (const KeyEvent& key : keys) {
        if (key.step != step)
            continue;
        if (key.down)
            QZInterpreter::GlobalContext().KeyDown(key.code, 0);
        else
            QZInterpreter::GlobalContext().KeyUp(key.code, 0);
    }
}

inline void printVariablesAndSprites()
{
    printLine("variables and sprites:");
    std::vector<std::string> lines;
    QZInterpreter::GlobalContext().DumpVariablesInto(lines);
    for (const std::string& line : lines)
        printLine(line);
}

// Prints the parse error, or plays the steps until the last or until the run stops and
// prints how it ended; gives the exit code.
inline int playSteps(const RunCapture& capture, const RunPlan& plan)
{
    if (!capture.parseErrors().empty()) {
        printLine("parse error");
        printLines(capture.parseErrors().front());
        return ExitGameError;
    }
    for (int step = 1; step <= plan.steps && QZInterpreter::GlobalContext().InterpreterRunning();
         ++step) {
        applyKeys(plan.keys, step);
        QZInterpreter::GameTimer_Timer();
    }
    for (const std::string& message : capture.messages()) {
        printLine("run-time error");
        printLines(message);
    }
    printVariablesAndSprites();
    return capture.messages().empty() ? ExitOk : ExitGameError;
}

// Needs a QCoreApplication: the single-step wait is a nested event loop.
inline int runGame(const std::string& code, const RunPlan& plan)
{
    PrintingTraceSink trace(plan.trace);
    RunCapture capture(trace, plan.showMap);
    QTimer stepPresser;  // fires only inside the wait, the one place that processes events
    stepPresser.setInterval(0);
    QObject::connect(&stepPresser, &QTimer::timeout, [] {
        if (QZInterpreter::waitingForStep())
            QZInterpreter::StepInterpreter();
    });
    stepPresser.start();

    QZInterpreter::RunProgram(code, 1);
    const int ending = playSteps(capture, plan);
    // An error stop leaves the display as the last frame drew it.
    if (!plan.pngFile.isEmpty() && !writeDisplayPng(plan.pngFile))
        return ExitUsage;
    return ending;
}
