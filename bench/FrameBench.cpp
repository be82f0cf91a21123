// Composing one frame: background, the whole map overlay and 200 sprites; and, as the
// floor no frame can go below, a plain copy of the frame's bytes.
#include "bench/BenchFolder.h"
#include "bench/CoreRun.h"
#include "bench/Scripts.h"
#include "runtime/QZContext.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int Sprites = 200;
constexpr std::size_t FrameBytes = 480 * 480 * 4;

void drawFrame(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.valid() || !folder.writePicture("back.bmp", 480, 480)
        || !folder.writeFullColourMap("colours.map", 16, 16) || !folder.writeSpriteGraphic("blob", 32)) {
        state.SkipWithError("cannot write the benchmark's game");
        return;
    }
    CoreRun run(folder, true);
    std::string error;
    if (!run.start(frameGameScript(Sprites), error) || !run.step(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    QZContext& ctx = CoreRun::context();
    if (ctx.getSpriteCount() != Sprites || ctx.map().width != 16) {
        state.SkipWithError("the frame's game did not load");
        return;
    }
    for (auto _ : state) {
        ctx.DrawFrame();
        benchmark::DoNotOptimize(ctx.screen().Display.constBits());
        benchmark::ClobberMemory();
    }
}

void copyFrame(benchmark::State& state)
{
    std::vector<unsigned char> from(FrameBytes, 7);
    std::vector<unsigned char> to(FrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), FrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(drawFrame)->Name("frame")->Unit(benchmark::kMillisecond);
BENCHMARK(copyFrame)->Name("memcpy_frame")->Unit(benchmark::kMillisecond);
