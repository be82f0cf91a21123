// The step benchmark's game of walkers, shared by the step, frame and window benchmarks.
#pragma once

#include "bench/BenchFolder.h"
#include "bench/CoreRun.h"
#include "bench/Scripts.h"

#include <benchmark/benchmark.h>

constexpr int WalkerSize = 16;  // the walkers' graphic "ball" is WalkerSize x WalkerSize

// Writes the game of the given number of walkers into folder, starts it on run and does
// its first step, the one that creates them; false, with the benchmark skipped, when any
// of it failed.
bool startWalkerGame(benchmark::State& state, const BenchFolder& folder, CoreRun& run, int walkers,
                     WalkerPlaces places = WalkerPlaces::Near);
