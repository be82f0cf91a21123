// Leaves no window of the program loaded: a run going on is stopped at once, then every
// window is unloaded and deleted.
#pragma once

#include "WindowRun.h"
#include "editor/CodeEditor.h"
#include "mapeditor/MapEditor.h"
#include "mapeditor/SpriteEditor.h"
#include "shell/Form1.h"
#include "shell/GameEditor.h"
#include "shell/Properties.h"
#include "shell/QuazelMain.h"
#include "shell/Resources.h"

inline void unloadEveryWindow()
{
    if (QZInterpreter::GlobalContext().InterpreterRunning()) {
        QZInterpreter::stepMode = false;  // no step is suspended now: stop at once
        QZInterpreter::StopProgram();
    }
    QZInterpreter::HaltMeAgain().stop();
    GameWindow::unloadWindow();
    Forms::unload<GameEditor>();
    Forms::unload<CodeEditor>();
    Forms::unload<Properties>();
    Forms::unload<Resources>();
    Forms::unload<SpyWindow>();
    Forms::unload<ParseError>();
    Forms::unload<QuazelMain>();
    Forms::unload<MapEditor>();
    Forms::unload<SpriteEditor>();
    Forms::unload<Form1>();
    Forms::unload<Tracker>();
    deleteUnloadedWindows();
}
