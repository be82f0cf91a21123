// The games and texts the benchmarks run and parse, generated so their size is exact.
#pragma once

#include <string>

struct LatticePoint {
    int x;
    int y;
};

// Walker k of the step game: rows of 32, columns 7 and rows 6 units apart.
LatticePoint latticePoint(int k);

// Where the step game's walkers stand: all on the lattice near the centre, or its second
// half 1000 units lower, where sprites are far out from the world's centre.
enum class WalkerPlaces { Near, HalfFar };

// N walkers in "loop": each NORMAL moves right by 1, wraps past x = 112 by moving left
// 224 and counts it, and keeps its x in a counter. A COLLISION would set counter$hits.
// Row spawners make the walkers in the first step, a row at a time from their CREATE
// blocks, and destroy themselves, so the event queue never holds more than the walkers.
std::string stepGameScript(int sprites, WalkerPlaces places = WalkerPlaces::Near);

// The same walk in Lua over a table of {x, y} tables, a collision test after every move
// counting hits in vars: step(sprites, n, vars) tests all pairs; gridstep(sprites, n, vars)
// tests the cells around the mover's in a grid of 8-unit cells, as the core does, after
// place(sprites, n) has entered every walker.
std::string stepGameLua();

// A script of exactly the given number of lines: states and classes whose blocks hold
// nested IFs and every statement word.
std::string bigScript(int lines);
// A Lua chunk of exactly the given number of lines, built alike: functions per block,
// nested ifs, assignments and calls.
std::string bigLuaChunk(int lines);

// SETBACKGROUND back.bmp, SETMAP of the map given, then the given number of still sprites
// of graphic "blob" spread over the world.
std::string frameGameScript(int sprites, const std::string& map);

// N balls of graphic "ball" on arena.map: they bounce off its red walls, count its blue
// water, and a ball that touches another is destroyed and replaced at a random place, so
// every step has COLLISION, DESTROY, CREATE and MAPCHANGE events.
std::string busyGameScript(int sprites);

// INITIALIZE sets the given number of distinct counters, one a line.
std::string manyCountersScript(int counters);
