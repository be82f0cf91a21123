// Composing one frame: background and 200 sprites, without and with the whole map overlay;
// the step game's 1000 walkers of 16 x 16, and the same frame in plain C++; the overlay of a
// map of a million squares; and, as the floor no frame can go below, a plain copy of the
// frame's bytes.
#include "bench/BenchFolder.h"
#include "bench/CoreRun.h"
#include "bench/Scripts.h"
#include "bench/WalkerGame.h"
#include "runtime/QZContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int Sprites = 200;
constexpr int DisplaySize = 480;
constexpr std::size_t FrameBytes = DisplaySize * DisplaySize * 4;
constexpr int Walkers = 1000;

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

// The frame the started game shows, composed once per iteration.
void drawFrames(benchmark::State& state)
{
    QZContext& ctx = CoreRun::context();
    for (auto _ : state) {
        ctx.DrawFrame();
        benchmark::DoNotOptimize(ctx.screen().Display.constBits());
        benchmark::ClobberMemory();
    }
}

void drawFrame(benchmark::State& state, FrameGame game)
{
    BenchFolder folder;
    CoreRun run(folder, game.showMap);
    if (startFrameGame(state, folder, run, game))
        drawFrames(state);
}

// The step game's frame after its first step: its walkers on the black display.
void drawWalkerFrame(benchmark::State& state)
{
    BenchFolder folder;
    CoreRun run(folder, false);
    if (startWalkerGame(state, folder, run, Walkers))
        drawFrames(state);
}

// The walker frame's work in plain C++, no Quazel code: one copy of the background, then
// each walker's mask ANDed and its image ORed in, clipped to the display.
class PlainWalkerFrame {
public:
    PlainWalkerFrame() : background(Pixels, 0xFF000000), display(Pixels)
    {
        for (int y = 0; y < WalkerSize; ++y)
            for (int x = 0; x < WalkerSize; ++x) {
                const double dx = x + 0.5 - WalkerSize / 2.0;
                const double dy = y + 0.5 - WalkerSize / 2.0;
                const bool inside = dx * dx + dy * dy <= WalkerSize * WalkerSize / 4.0;
                image.push_back(inside ? 0xFF28C828 : 0xFF000000);
                mask.push_back(inside ? 0xFF000000 : 0xFFFFFFFF);
            }
        for (int k = 0; k < Walkers; ++k) {
            const LatticePoint at = latticePoint(k);
            const int centreX = int(std::lround((at.x + 100) / 200.0 * DisplaySize));
            const int centreY = int(std::lround((1 - (at.y + 100) / 200.0) * DisplaySize));
            places.push_back({centreX - WalkerSize / 2, centreY - WalkerSize / 2});
        }
    }

    void draw()
    {
        std::memcpy(display.data(), background.data(), Pixels * sizeof(std::uint32_t));
        for (const Place& place : places) {
            const int left = std::max(0, place.x);
            const int right = std::min(DisplaySize, place.x + WalkerSize);
            const int top = std::max(0, place.y);
            const int bottom = std::min(DisplaySize, place.y + WalkerSize);
            for (int y = top; y < bottom; ++y) {
                std::uint32_t* out = &display[std::size_t(y * DisplaySize)];
                const std::size_t row = std::size_t((y - place.y) * WalkerSize - place.x);
                for (int x = left; x < right; ++x)
                    out[x] = (out[x] & mask[row + x]) | image[row + x];
            }
        }
    }
    const std::uint32_t* pixels() const { return display.data(); }

private:
    static constexpr std::size_t Pixels = std::size_t(DisplaySize) * DisplaySize;
    struct Place {
        int x;
        int y;
    };
    std::vector<std::uint32_t> background;
    std::vector<std::uint32_t> display;
    std::vector<std::uint32_t> image;
    std::vector<std::uint32_t> mask;
    std::vector<Place> places;
};

void plainWalkerFrame(benchmark::State& state)
{
    PlainWalkerFrame frame;
    for (auto _ : state) {
        frame.draw();
        benchmark::DoNotOptimize(frame.pixels());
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
BENCHMARK(drawWalkerFrame)->Name("frame_small")->Arg(Walkers)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWalkerFrame)->Name("frame_limit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawFrame, million, FrameGame{0, 1, 1000000, true})
    ->Name("frame_map_1m")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(firstFrameOfAMillionSquares)->Name("frame_map_1m_first")->Unit(benchmark::kMillisecond);
BENCHMARK(copyFrame)->Name("memcpy_frame")->Unit(benchmark::kMillisecond);
