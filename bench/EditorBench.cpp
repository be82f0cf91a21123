// The code editor's model with a 10,000-line script: loading it (which re-indents every
// line) and one keystroke in the middle of it, snapshot included.
#include "bench/BenchFolder.h"
#include "bench/Scripts.h"
#include "editor/CodeEditorModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr int ScriptLines = 10000;

// The script written flat, so the load's indentation has every line to do.
bool writeScript(const BenchFolder& folder)
{
    return folder.valid() && folder.writeFile("code.txt", bigScript(ScriptLines));
}

void loadScript(benchmark::State& state)
{
    BenchFolder folder;
    if (!writeScript(folder)) {
        state.SkipWithError("cannot write the script");
        return;
    }
    SelectedBenchGame selected(folder);
    for (auto _ : state) {
        CodeEditorModel model;
        if (!model.LoadFile(benchGameFile("code.txt"))) {
            state.SkipWithError("the script did not load");
            return;
        }
        benchmark::DoNotOptimize(model.text().data());
        if (model.text().find("\r\n  states{") == std::string::npos) {
            state.SkipWithError("the script was not indented");
            return;
        }
    }
}

// A key that types one character, then one that takes it out again, as the window hands
// them to the model: the snapshot, the text box's change, the caret and the help bar.
void keystroke(benchmark::State& state)
{
    BenchFolder folder;
    if (!writeScript(folder)) {
        state.SkipWithError("cannot write the script");
        return;
    }
    SelectedBenchGame selected(folder);
    CodeEditorModel model;
    if (!model.LoadFile(benchGameFile("code.txt"))) {
        state.SkipWithError("the script did not load");
        return;
    }
    model.SetCursorPos(ScriptLines / 2, 5, false);
    const int caret = model.caret();
    const std::string loaded = model.text();
    std::string typed = loaded;
    typed.insert(static_cast<std::size_t>(caret), 1, 'x');
    bool typing = true;
    for (auto _ : state) {
        model.SaveUndoState();
        model.textEdited(typing ? typed : loaded, typing ? caret + 1 : caret);
        model.ShowLineHelp();
        typing = !typing;
    }
    if (std::count(model.text().begin(), model.text().end(), '\n') < ScriptLines)
        state.SkipWithError("the script lost lines");
}

}  // namespace

BENCHMARK(loadScript)->Name("editor_load")->Unit(benchmark::kMillisecond);
BENCHMARK(keystroke)->Name("editor_keystroke")->Unit(benchmark::kMillisecond);
