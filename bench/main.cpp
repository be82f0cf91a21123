// quazel_bench: every benchmark, then its figures. With --write-step-game N it only writes
// the step benchmark's game of N walkers into a new program directory, prints that
// directory and keeps it, so that qzrun can play the same game. With --x11-window-steps
// first it runs only the windowed step, on the X server that DISPLAY names.
#include "bench/BenchFolder.h"
#include "bench/Figures.h"
#include "bench/Scripts.h"
#include "runtime/QZInterpreter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string_view>

#include <unistd.h>

namespace {

int writeStepGame(std::string_view count)
{
    int sprites = 0;
    const auto [end, problem] = std::from_chars(count.data(), count.data() + count.size(), sprites);
    if (problem != std::errc() || end != count.data() + count.size() || sprites < 1) {
        std::fprintf(stderr, "quazel_bench: --write-step-game needs a number of walkers\n");
        return 2;
    }
    BenchFolder folder;
    if (!folder.valid() || !folder.writeSpriteGraphic("ball", 16)
        || !folder.writeFile("code.txt", stepGameScript(sprites))) {
        std::fprintf(stderr, "quazel_bench: cannot write the step game\n");
        return 1;
    }
    folder.keep();
    std::printf("%s\n", qPrintable(folder.programDirectory()));
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool onX11 = argc > 1 && std::string_view(argv[1]) == "--x11-window-steps";
    // Otherwise the windowed step shows real windows on the offscreen platform: no display
    // needed, and the same work wherever it runs. A run processes pending events once.
    qputenv("QT_QPA_PLATFORM", onX11 ? "xcb" : "offscreen");
    static char onlyTheWindowedStep[] = "--benchmark_filter=^step_windows/";
    if (onX11)
        argv[1] = onlyTheWindowedStep;  // a later filter replaces it
    QApplication application(argc, argv);
    QZInterpreter::installRunHooks();
    if (argc == 3 && std::string_view(argv[1]) == "--write-step-game")
        return writeStepGame(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // Colours only on a terminal: a script reads the lines.
    FigureReporter reporter(isatty(STDOUT_FILENO) ? FigureReporter::OO_ColorTabular
                                                  : FigureReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    reporter.printFigures(onX11 ? FigureReporter::Pass::OnX11 : FigureReporter::Pass::Main);
    return reporter.anyFailed() ? 1 : 0;
}
