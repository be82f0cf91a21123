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

// The walker frame's work in plain C++, no Quazel code, the way Quazel does it: one copy of
// the background, then each walker from its picture's runs, found once: in each row the
// pixels its mask hides wholly are copied, those it keeps in part have the mask ANDed and
// the image ORed in, the rest stay. A walker cut by the display's edge goes pixel by pixel.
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
        findRuns();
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
            if (place.x >= 0 && place.y >= 0 && place.x + WalkerSize <= DisplaySize
                && place.y + WalkerSize <= DisplaySize)
                drawRuns(&display[std::size_t(place.y * DisplaySize + place.x)]);
            else
                drawClipped(place);
        }
    }
    const std::uint32_t* pixels() const { return display.data(); }

private:
    static constexpr std::size_t Pixels = std::size_t(DisplaySize) * DisplaySize;
    struct Place {
        int x;
        int y;
    };
    struct Run {
        int row;
        int start;
        int count;
        bool copies;
    };

    void findRuns()
    {
        // 0: stays, 1: copied, 2: combined.
        const auto effect = [this](std::size_t at) {
            if ((mask[at] & ~image[at]) == 0)
                return 1;
            return (mask[at] & 0xFFFFFF) == 0xFFFFFF && (image[at] & 0xFFFFFF) == 0
                           && ((mask[at] | image[at]) >> 24) == 0xFF
                       ? 0
                       : 2;
        };
        for (int y = 0; y < WalkerSize; ++y)
            for (int x = 0; x < WalkerSize;) {
                const std::size_t row = std::size_t(y * WalkerSize);
                const int kind = effect(row + std::size_t(x));
                const int start = x;
                while (x < WalkerSize && effect(row + std::size_t(x)) == kind)
                    ++x;
                if (kind != 0)
                    runs.push_back({y, start, x - start, kind == 1});
            }
    }

    void drawRuns(std::uint32_t* at)
    {
        for (const Run& run : runs) {
            std::uint32_t* out = at + std::size_t(run.row * DisplaySize + run.start);
            const std::size_t from = std::size_t(run.row * WalkerSize + run.start);
            if (run.copies)
                copyPixels(out, &image[from], run.count);
            else
                for (int i = 0; i < run.count; ++i)
                    out[i] = (out[i] & mask[from + std::size_t(i)]) | image[from + std::size_t(i)];
        }
    }

    // Four pixels at a time, the last four overlapping the ones before.
    static void copyPixels(std::uint32_t* out, const std::uint32_t* in, int count)
    {
        if (count < 4) {
            for (int i = 0; i < count; ++i)
                out[i] = in[i];
            return;
        }
        for (int i = 0; i < count - 4; i += 4)
            std::memcpy(out + i, in + i, 4 * sizeof(std::uint32_t));
        std::memcpy(out + count - 4, in + count - 4, 4 * sizeof(std::uint32_t));
    }

    void drawClipped(const Place& place)
    {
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

    std::vector<std::uint32_t> background;
    std::vector<std::uint32_t> display;
    std::vector<std::uint32_t> image;
    std::vector<std::uint32_t> mask;
    std::vector<Run> runs;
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
