// One game step with N walkers, through the real core and, for comparison, in Lua.
#include "bench/BenchFolder.h"
#include "bench/CoreRun.h"
#include "bench/LuaState.h"
#include "bench/Scripts.h"
#include "runtime/QZContext.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

bool walkersCollided()
{
    std::vector<std::string> dump;
    CoreRun::context().DumpVariablesInto(dump);
    for (const std::string& line : dump)
        if (line.find("hits") != std::string::npos)
            return true;
    return false;
}

void quazelStep(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    BenchFolder folder;
    if (!folder.valid() || !folder.writeSpriteGraphic("ball", 16)) {
        state.SkipWithError("cannot write the benchmark's game");
        return;
    }
    CoreRun run(folder, false);
    std::string error;
    // The first step runs INITIALIZE, which creates the walkers; the measured ones are "loop".
    if (!run.start(stepGameScript(sprites), error) || !run.step(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (CoreRun::context().getSpriteCount() != sprites) {
        state.SkipWithError("not every walker was created");
        return;
    }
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

void luaStep(benchmark::State& state)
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
    for (auto _ : state) {
        lua_getglobal(L, "step");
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

}  // namespace

BENCHMARK(quazelStep)->Name("step")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(luaStep)->Name("lua_step")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
