#include "runtime/Seams.h"

namespace {

// Each seam is the installed interface, or one that does nothing.
template <class Seam>
struct Slot {
    Seam fallback;
    Seam* installed = nullptr;
    Seam& get() { return installed ? *installed : fallback; }
};

Slot<GameView> gameViews;
Slot<TraceSink> traceSinks;
Slot<Workbench> workbenches;
Slot<CodeEditorView> codeEditors;
Slot<ParseErrorView> parseErrors;
Slot<CheckpointView> checkpoints;

}  // namespace

namespace Seams {

GameView& gameView() { return gameViews.get(); }
TraceSink& traceSink() { return traceSinks.get(); }
Workbench& workbench() { return workbenches.get(); }
CodeEditorView& codeEditor() { return codeEditors.get(); }
ParseErrorView& parseError() { return parseErrors.get(); }
CheckpointView& checkpoint() { return checkpoints.get(); }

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
