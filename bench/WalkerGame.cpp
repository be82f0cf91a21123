/*
 * Brings the walker game to the point where measuring can begin, giving up at the first stage that
 * fails and passing its message to the benchmark.
 */
#include "bench/WalkerGame.h"

#include "runtime/QZContext.h"

#include <string>

bool startWalkerGame(benchmark::State& state, const BenchFolder& folder, CoreRun& run, int walkers,
                     WalkerPlaces places)
{
    if (!folder.valid() || !folder.writeSpriteGraphic("ball", WalkerSize)) {
        state.SkipWithError("cannot write the benchmark's game");
        return false;
    }
    std::string error;
    if (!run.start(stepGameScript(walkers, places), error) || !run.step(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    // An exact match also catches a row spawner that did not destroy itself.
    if (CoreRun::context().getSpriteCount() != walkers) {
        state.SkipWithError("not every walker was created");
        return false;
    }
    return true;
}
