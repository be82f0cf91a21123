// One game step of the walker game in the real windows, as Play has them: the game window
// shown and repainted, the spy window loaded but hidden, its labels and History written
// by the trace. The window events a step leaves behind (the repaint) are served within it.
// Offscreen in the main run; bench/run.sh runs it again on a real X server.
#include "bench/BenchFolder.h"
#include "bench/CoreRun.h"
#include "bench/WalkerGame.h"
#include "platform/Forms.h"
#include "runtime/GameWindow.h"
#include "runtime/QZContext.h"
#include "runtime/QZInterpreter.h"
#include "runtime/Seams.h"
#include "shell/SpyWindow.h"
#include "shell/WindowSeams.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Counts the paints of the game display, so the figure shows each step reached the screen.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The core run with the windows put over its seams; stops the run while they are there,
// and lets the unloaded windows go.
class WindowedRun {
public:
    explicit WindowedRun(const BenchFolder& folder) : run(folder, false) {}
    ~WindowedRun()
    {
        if (CoreRun::context().InterpreterRunning())
            QZInterpreter::StopProgram();
        Forms::unload<SpyWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    CoreRun run;

private:
    WindowSeams windows;
};

void windowedStep(benchmark::State& state)
{
    BenchFolder folder;
    WindowedRun windowed(folder);
    if (!startWalkerGame(state, folder, windowed.run, static_cast<int>(state.range(0))))
        return;
    const GameWindow* window = Forms::find<GameWindow>();
    if (!window || !window->isVisible()) {
        state.SkipWithError("the game window does not show the walkers");
        return;
    }
    std::string error;
    QCoreApplication::processEvents();
    PaintCounter counter;
    window->Display->installEventFilter(&counter);
    for (auto _ : state) {
        if (!windowed.run.step(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        QCoreApplication::processEvents();
    }
    window->Display->removeEventFilter(&counter);
    state.counters["paints_per_step"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

// One trace line through the seam into the spy window's full History, hidden (as Play
// leaves it) or shown; the window events are served after every 100 lines, as after a step.
void historyLine(benchmark::State& state)
{
    WindowSeams windows;
    SpyWindow& spy = Forms::get<SpyWindow>();
    if (state.range(0))
        spy.show();
    TraceSink& trace = Seams::traceSink();
    for (int i = 0; i < SpyWindow::HistoryLines; ++i)
        trace.addHistoryLine("");
    QCoreApplication::processEvents();
    int lines = 0;
    for (auto _ : state) {
        trace.addHistoryLine("0012     change counter$score 1");
        if (++lines % 100 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    Forms::unload<SpyWindow>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

BENCHMARK(historyLine)->Name("spy_history_line")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(windowedStep)->Name("step_windows")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
