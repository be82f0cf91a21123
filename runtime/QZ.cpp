/*
 * Keeps the shared game globals, passes checkpoint text on, and ends a run after an error,
 * returning to the code editor only when spyMode is 1.
 */
#include "runtime/QZ.h"

#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "runtime/RuntimeHooks.h"
#include "runtime/Seams.h"

namespace QZ {

int spyMode = 0;
GameInfo CurrentGame;

void SetLastGood(const std::string& text)
{
    Seams::checkpoint().setLastGood(text);
}

void StopOnError()
{
    RunState& run = runState();
    run.stepMode = false;
    run.stepRelease = true;
    QZInterpreter::GlobalContext().Reset();
    QZInterpreter::unloadGameWindow();
    if (spyMode != 1)
        return;
    QZInterpreter::ResetRunButtons();
    const int line = run.lastErrorLine;
    if (!run.codeEditorWasVisible && line < 1)
        return;
    CodeEditorView& editor = Seams::codeEditor();
    editor.show();
    if (line < 1)
        return;
    editor.SetCursorPos(line + 5, 1, false);
    editor.SetCursorPos(line - 5, 1, false);
    editor.SetCursorPos(line, 1, false);
    editor.activate();
}

}  // namespace QZ
