// Parsing a 10,000-line script as a run does, and Lua compiling a chunk of as many lines.
#include "bench/LuaState.h"
#include "bench/Scripts.h"
#include "language/QZLProgramExp.h"
#include "language/ScriptParse.h"
#include "language/SourceLines.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int ScriptLines = 10000;

void quazelParse(benchmark::State& state)
{
    const std::string code = bigScript(ScriptLines);
    for (auto _ : state) {
        // Each pass parses into fresh objects, so no result of an earlier pass can shorten or
        // spoil the next.
        auto lines = std::make_unique<SourceLines>();
        auto program = std::make_unique<QZLProgramExp>();
        if (!parseScript(code, *lines, *program)) {
            state.SkipWithError("the generated script did not parse");
            return;
        }
        // Freeing the tree is not parsing.
        state.PauseTiming();
        // Both pointers are emptied while the timer stands still; left to the end of the scope,
        // their destructors would run on the clock.
        program.reset();
        lines.reset();
        state.ResumeTiming();
    }
}

void luaLoad(benchmark::State& state)
{
    const std::string chunk = bigLuaChunk(ScriptLines);
    LuaState lua;
    std::string error;
    for (auto _ : state) {
        if (!lua.load(chunk, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        // The load left its function on the stack. Popping it keeps the stack from growing with
        // each pass and makes the function garbage, which the full collection frees untimed.
        lua_pop(lua.get(), 1);
        lua_gc(lua.get(), LUA_GCCOLLECT);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(quazelParse)->Name("parse")->Unit(benchmark::kMillisecond);
BENCHMARK(luaLoad)->Name("lua_load")->Unit(benchmark::kMillisecond);
