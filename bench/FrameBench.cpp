// Composing one frame: background and 200 sprites, without and with the whole map overlay;
// the overlay of a map of a million squares; and, as the floor no frame can go below, a
// plain copy of the frame's bytes.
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

struct FrameGame {
    int sprites;
    int mapWidth;
    int mapHeight;
    bool showMap;
};

// The frame game's first step done, so its background, map and sprites are loaded; false,
// with the benchmark skipped, when they were not.
bool startFrameGame(benchmark::State& state, const BenchFolder& folder, CoreRun& run, const FrameGame& game)
{
    std::string error;
    if (!folder.valid() || !folder.writePicture("back.bmp", 480, 480)
        || !folder.writeFullColourMap("colours.map", game.mapWidth, game.mapHeight)
        || !folder.writeSpriteGraphic("blob", 32)) {
        state.SkipWithError("cannot write the benchmark's game");
        return false;
    }
    if (!run.start(frameGameScript(game.sprites, "colours.map"), error) || !run.step(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    QZContext& ctx = CoreRun::context();
    if (ctx.getSpriteCount() != game.sprites || ctx.map().width != game.mapWidth) {
        state.SkipWithError("the frame's game did not load");
        return false;
    }
    return true;
}

void drawFrame(benchmark::State& state, FrameGame game)
{
    BenchFolder folder;
    CoreRun run(folder, game.showMap);
    if (!startFrameGame(state, folder, run, game))
        return;
    QZContext& ctx = CoreRun::context();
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

// The first frame after SETMAP of the million squares: what building the overlay costs once.
void firstFrameOfAMillionSquares(benchmark::State& state)
{
    const FrameGame game{0, 1, 1000000, true};
    BenchFolder folder;
    CoreRun run(folder, true);
    if (!startFrameGame(state, folder, run, game))
        return;
    QZContext& ctx = CoreRun::context();
    for (auto _ : state) {
        state.PauseTiming();
        QZMap copy = ctx.map();  // a copy of the map, drawn afresh
        state.ResumeTiming();
        copy.set_offset_all(0, true);
        copy.Draw(ctx.screen().Display, ctx.GAMEWIDTH, ctx.GAMEHEIGHT, -1);
        benchmark::DoNotOptimize(ctx.screen().Display.constBits());
    }
}

BENCHMARK_CAPTURE(drawFrame, plain, FrameGame{Sprites, 16, 16, false})->Name("frame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawFrame, map, FrameGame{Sprites, 16, 16, true})->Name("frame_map")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawFrame, million, FrameGame{0, 1, 1000000, true})
    ->Name("frame_map_1m")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(firstFrameOfAMillionSquares)->Name("frame_map_1m_first")->Unit(benchmark::kMillisecond);
BENCHMARK(copyFrame)->Name("memcpy_frame")->Unit(benchmark::kMillisecond);
