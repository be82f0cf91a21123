// Leaves no window of the program loaded and the run's state as at the program's start:
// a run going on is stopped at once, then every window is unloaded and deleted.
#pragma once

#include "WindowEvents.h"
#include "editor/CodeEditor.h"
#include "mapeditor/MapEditor.h"
#include "mapeditor/SpriteEditor.h"
#include "platform/Forms.h"
#include "runtime/GameWindow.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "shell/Form1.h"
#include "shell/GameEditor.h"
#include "shell/ParseError.h"
#include "shell/Properties.h"
#include "shell/QuazelMain.h"
#include "shell/Resources.h"
#include "shell/SpyWindow.h"
#include "shell/Tracker.h"

inline void unloadEveryWindow()
{
    runState().reset();  // no step is suspended now: a run going on stops at once
    if (QZInterpreter::GlobalContext().InterpreterRunning())
        QZInterpreter::StopProgram();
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
