// The code editor with a long script: its model alone loading it (which re-indents every
// line) and taking one keystroke in the middle of it, snapshot included; the real window,
// offscreen, as a user meets it, opening the script and taking a key with every handler
// it runs and the repaint it leaves behind, beside a bare text box taking the same script
// (the part of the open that is Qt's own); and the whole-text conversion that printing
// and the text box go through, on a text of line breaks only.
#include "bench/BenchFolder.h"
#include "bench/Scripts.h"
#include "editor/CodeEditor.h"
#include "editor/CodeEditorModel.h"
#include "editor/CodeView.h"
#include "editor/ViewText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int ScriptLines = 10000;

// The bench game with a script of the given lines, selected while it lives. The script is
// written flat, so the load's indentation has every line to do.
struct ScriptGame {
    explicit ScriptGame(int lines)
        : written(folder.valid() && folder.writeFile("code.txt", bigScript(lines))), selected(folder)
    {
    }
    BenchFolder folder;
    bool written;
    SelectedBenchGame selected;
};

// The game's script loaded into a model or an editor window; false once state has the reason.
template <class Editor>
bool loadScript(benchmark::State& state, const ScriptGame& game, Editor& editor)
{
    if (!game.written) {
        state.SkipWithError("cannot write the script");
        return false;
    }
    if (!editor.LoadFile(benchGameFile("code.txt"))) {
        state.SkipWithError("the script did not load");
        return false;
    }
    return true;
}

void loadModel(benchmark::State& state)
{
    const ScriptGame game(ScriptLines);
    for (auto _ : state) {
        CodeEditorModel model;
        if (!loadScript(state, game, model))
            return;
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
    const ScriptGame game(ScriptLines);
    CodeEditorModel model;
    if (!loadScript(state, game, model))
        return;
    model.SetCursorPos(ScriptLines / 2, 5, false);
    const int caret = model.caret();
    const TextChange typed{caret, 0, "x"};
    const TextChange backspace{caret, 1, ""};
    bool typing = true;
    for (auto _ : state) {
        model.SaveUndoState();
        model.textChanged(typing ? typed : backspace, typing ? caret + 1 : caret);
        model.ShowLineHelp();
        typing = !typing;
    }
    if (std::count(model.text().begin(), model.text().end(), '\n') < ScriptLines)
        state.SkipWithError("the script lost lines");
}

// Press and release, as the keyboard sends them; the events they leave are served.
void typeKey(CodeView& view, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&view, &release);
    QCoreApplication::processEvents();
}

// Made, loaded (the load re-indents every line), shown and its first events served.
void openWindow(benchmark::State& state)
{
    const ScriptGame game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto editor = std::make_unique<CodeEditor>();
        if (!loadScript(state, game, *editor))
            return;
        QCoreApplication::processEvents();
        state.PauseTiming();
        editor.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// What the window cannot go below: a bare text box's document taking the loaded script.
void plainTextFloor(benchmark::State& state)
{
    const ScriptGame game(static_cast<int>(state.range(0)));
    CodeEditorModel model;
    if (!loadScript(state, game, model))
        return;
    const QString shown = ViewText::fromModel(model.text());
    for (auto _ : state) {
        auto box = std::make_unique<QPlainTextEdit>();
        box->document()->setPlainText(shown);
        state.PauseTiming();
        box.reset();
        state.ResumeTiming();
    }
}

// A character typed in the middle of the script, then its Backspace: one key an iteration.
void keystrokeInWindow(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const ScriptGame game(lines);
    CodeEditor editor;
    if (!loadScript(state, game, editor))
        return;
    editor.activateText();
    auto* view = editor.findChild<CodeView*>(QStringLiteral("CodeView"));
    editor.SetCursorPos(lines / 2, 5, false);
    QCoreApplication::processEvents();
    const std::string loaded = editor.runText();
    typeKey(*view, Qt::Key_X, QStringLiteral("x"));
    const bool typed = editor.runText().size() == loaded.size() + 1;
    typeKey(*view, Qt::Key_Backspace, QStringLiteral("\b"));
    if (!typed || editor.runText() != loaded) {
        state.SkipWithError("the key did not reach the script");
        return;
    }
    bool typing = true;
    for (auto _ : state) {
        if (typing)
            typeKey(*view, Qt::Key_X, QStringLiteral("x"));
        else
            typeKey(*view, Qt::Key_Backspace, QStringLiteral("\b"));
        typing = !typing;
    }
    if (editor.runText().size() != loaded.size() + (typing ? 0 : 1))
        state.SkipWithError("the keys lost their place");
}

void shownText(benchmark::State& state)
{
    const auto breaks = static_cast<std::size_t>(state.range(0));
    std::string text;
    text.reserve(2 * breaks);
    for (std::size_t i = 0; i < breaks; ++i)
        text += "\r\n";
    for (auto _ : state) {
        const QString shown = ViewText::fromModel(text);
        if (std::size_t(shown.size()) != breaks) {
            state.SkipWithError("the line breaks were not converted");
            return;
        }
    }
}

}  // namespace

BENCHMARK(shownText)->Name("editor_shown_text")->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadModel)->Name("editor_load")->Unit(benchmark::kMillisecond);
BENCHMARK(keystroke)->Name("editor_keystroke")->Unit(benchmark::kMillisecond);
BENCHMARK(openWindow)->Name("editor_open_window")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(plainTextFloor)->Name("editor_plain_text")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(keystrokeInWindow)
    ->Name("editor_keystroke_window")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
