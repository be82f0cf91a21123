// Installing the seams, and the code editor's jump to a line.
#include "runtime/Seams.h"

namespace Seams {

void showCodeLine(int line)
{
    CodeEditorView& editor = codeEditor();
    if (!editor.isVisible())
        return;
    editor.SetCursorPos(line, 1, false);
    editor.activate();
}

void install(GameView* seam) { gameViews.installed = seam; }
void install(TraceSink* seam) { traceSinks.installed = seam; }
void install(Workbench* seam) { workbenches.installed = seam; }
void install(CodeEditorView* seam) { codeEditors.installed = seam; }
void install(ParseErrorView* seam) { parseErrors.installed = seam; }
void install(CheckpointView* seam) { checkpoints.installed = seam; }

}  // namespace Seams
