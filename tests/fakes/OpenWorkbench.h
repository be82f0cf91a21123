// A program directory holding one game, "test", chosen as the launcher chooses it, and
// its workbench opened on the real windows: for the tests of the workbench and its side
// windows.
#pragma once

#include "fakes/EveryWindow.h"
#include "fakes/WindowRun.h"
#include "editor/ScriptText.h"
#include "shell/WorkbenchSeam.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs until stopped: its INITIALIZE sets a counter, its LOOP counts.
inline const std::vector<std::string> endlessGame = {
    "program{", "states{", "begin{", "initialize{", "set counter$a 0", "}", "loop{",
    "change counter$a 1", "}", "}begin", "}states", "classes{", "}classes", "}program"};

// Leaves no window loaded behind it.
class OpenWorkbench {
public:
    explicit OpenWorkbench(const std::string& code = scriptText(endlessGame))
    {
        QDir(dir.path()).mkpath("games/test");
        writeFile("games/test/code.txt", code);
        GamePath::setProgramDirectory(dir.path());
        QZ::CurrentGame = GameInfo{"An Author", "A Title", "test\\"};
        Forms::get<GameEditor>().show();
    }
    ~OpenWorkbench()
    {
        unloadEveryWindow();
        QZ::CurrentGame = previousGame;
        GamePath::setProgramDirectory(previousDirectory);
    }
    OpenWorkbench(const OpenWorkbench&) = delete;
    OpenWorkbench& operator=(const OpenWorkbench&) = delete;

    static GameEditor& window() { return Forms::get<GameEditor>(); }
    static CodeEditor& editor() { return Forms::get<CodeEditor>(); }
    static bool running() { return QZInterpreter::GlobalContext().InterpreterRunning(); }
    static int gameTimerInterval() { return Forms::get<GameWindow>().GameTimer.interval(); }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }
    void writeFile(const QString& relative, const std::string& bytes) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string fileBytes(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }
    // A line typed at the top of the script, as the user types it.
    static void typeLine()
    {
        editor().findChild<QPlainTextEdit*>("CodeView")->insertPlainText("; tried again\n");
    }

    RecordingDialogs dialogs;

private:
    QTemporaryDir dir;
    QString previousDirectory = GamePath::programDirectory();
    GameInfo previousGame = QZ::CurrentGame;
    WindowSeams windows;
    WorkbenchSeam workbench;
};
