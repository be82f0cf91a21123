// One game step with N walkers, through the real core (also with half of them far out)
// and, for comparison, in Lua, testing all pairs or a grid like the core's; a step of the
// busy game, whose balls collide, go, come and cross the map; and the first step of a
// script that sets a hundred thousand counters.
#include "bench/BenchFolder.h"
#include "bench/CoreRun.h"
#include "bench/LuaState.h"
#include "bench/Scripts.h"
#include "bench/WalkerGame.h"
#include "platform/Random.h"
#include "runtime/QZContext.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The dump's line of a variable, or "" when it was never set.
std::string variableLine(const std::string& name)
{
    std::vector<std::string> dump;
    CoreRun::context().DumpVariablesInto(dump);
    for (const std::string& line : dump)
        if (line.rfind(name + " ", 0) == 0)
            return line;
    return "";
}

// The value of a counter the dump shows, 0 when it was never set.
double counterValue(const std::string& name)
{
    const std::string line = variableLine(name);
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? 0 : std::stod(line.substr(equals + 1));
}

bool walkersCollided()
{
    return !variableLine("counter$hits").empty();
}

void quazelStep(benchmark::State& state, WalkerPlaces places)
{
    BenchFolder folder;
    CoreRun run(folder, false);
    // The first step runs INITIALIZE, which creates the walkers; the measured ones are "loop".
    if (!startWalkerGame(state, folder, run, static_cast<int>(state.range(0)), places))
        return;
    std::string error;
    for (auto _ : state) {
        if (!run.step(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    if (walkersCollided())
        state.SkipWithError("walkers collided");
}

// Pushes the walkers, on the same lattice, as a table of {x, y} tables.
void pushWalkers(lua_State* L, int sprites)
{
    lua_createtable(L, sprites, 0);
    for (int k = 0; k < sprites; ++k) {
        const LatticePoint at = latticePoint(k);
        lua_createtable(L, 0, 2);
        lua_pushnumber(L, at.x);
        lua_setfield(L, -2, "x");
        lua_pushnumber(L, at.y);
        lua_setfield(L, -2, "y");
        lua_rawseti(L, -2, k + 1);
    }
}

void pushCounters(lua_State* L)
{
    lua_createtable(L, 0, 3);
    for (const char* counter : {"hits", "wraps", "lastx"}) {
        lua_pushnumber(L, 0);
        lua_setfield(L, -2, counter);
    }
}

enum class LuaCollisions { AllPairs, Grid };

void luaStep(benchmark::State& state, LuaCollisions collisions)
{
    const int sprites = static_cast<int>(state.range(0));
    LuaState lua;
    lua_State* L = lua.get();
    std::string error;
    if (!lua.load(stepGameLua(), error) || !lua.call(0, 0, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    pushWalkers(L, sprites);
    const int walkers = lua_gettop(L);
    pushCounters(L);
    const int counters = lua_gettop(L);
    const bool grid = collisions == LuaCollisions::Grid;
    if (grid) {
        lua_getglobal(L, "place");
        lua_pushvalue(L, walkers);
        lua_pushinteger(L, sprites);
        if (!lua.call(2, 0, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        lua_getglobal(L, grid ? "gridstep" : "step");
        lua_pushvalue(L, walkers);
        lua_pushinteger(L, sprites);
        lua_pushvalue(L, counters);
        if (!lua.call(3, 0, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    lua_getfield(L, counters, "hits");
    if (lua_tonumber(L, -1) != 0)
        state.SkipWithError("walkers collided");
}

void busyStep(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    BenchFolder folder;
    if (!folder.valid() || !folder.writeSpriteGraphic("ball", 16) || !folder.writeArenaMap("arena.map", 20)) {
        state.SkipWithError("cannot write the benchmark's game");
        return;
    }
    CoreRun run(folder, false);
    Random::seed(1);
    std::string error;
    if (!run.start(busyGameScript(sprites), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The first steps scatter the lattice; after them the game is as busy as it stays.
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        if (!run.step(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    const double hitsBefore = counterValue("counter$hits");
    const double splashesBefore = counterValue("counter$splashes");
    for (auto _ : state) {
        if (!run.step(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    // Shown beside the time: how busy a step is.
    const double steps = double(state.iterations());
    state.counters["hits_per_step"] = (counterValue("counter$hits") - hitsBefore) / steps;
    state.counters["splashes_per_step"] = (counterValue("counter$splashes") - splashesBefore) / steps;
    if (CoreRun::context().getSpriteCount() != sprites)
        state.SkipWithError("the busy game lost or gained balls");
    else if (state.counters["hits_per_step"] < 1 || state.counters["splashes_per_step"] < 1)
        state.SkipWithError("the busy game stopped colliding or crossing water");
}

// The step that runs INITIALIZE; its parse is not timed.
void manyCountersFirstStep(benchmark::State& state)
{
    constexpr int Counters = 100000;
    BenchFolder folder;
    if (!folder.valid()) {
        state.SkipWithError("cannot make the benchmark's folder");
        return;
    }
    const std::string script = manyCountersScript(Counters);
    CoreRun run(folder, false);
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = run.start(script, error);
        state.ResumeTiming();
        if (!started || !run.step(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    if (CoreRun::context().getVariableCount() != Counters)
        state.SkipWithError("not every counter was set");
}

}  // namespace

BENCHMARK(busyStep)->Name("step_busy")->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(manyCountersFirstStep)->Name("vars_100k_first_step")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quazelStep, near, WalkerPlaces::Near)
    ->Name("step")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quazelStep, far, WalkerPlaces::HalfFar)
    ->Name("step_far")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(luaStep, allPairs, LuaCollisions::AllPairs)
    ->Name("lua_step")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(luaStep, grid, LuaCollisions::Grid)
    ->Name("lua_grid_step")->Arg(1000)->Unit(benchmark::kMillisecond);
