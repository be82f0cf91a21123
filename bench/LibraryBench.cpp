// Listing a games folder of 1,000 games, as the launcher does each time it is shown.
#include "bench/BenchFolder.h"
#include "shell/GameLibrary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Games = 1000;

// The bench game and 999 numbered ones, each with its properties and a script.
bool writeLibrary(const BenchFolder& folder)
{
    if (!folder.valid() || !folder.writeFile("prop.qzd", "Bench\r\nBenchmark\r\n"))
        return false;
    for (int n = 1; n < Games; ++n) {
        const std::string game = newGameFolderName(n);
        if (!folder.writeGameFile(game, "prop.qzd", "Author " + std::to_string(n) + "\r\nGame " + game + "\r\n")
            || !folder.writeGameFile(game, "code.txt", "program{\r\n}program\r\n"))
            return false;
    }
    return true;
}

void listGames(benchmark::State& state)
{
    BenchFolder folder;
    if (!writeLibrary(folder)) {
        state.SkipWithError("cannot write the games folder");
        return;
    }
    SelectedBenchGame selected(folder);
    GameList list;
    std::int32_t count = 0;
    for (auto _ : state) {
        QZ::ListGames(list, count);
        if (count != Games) {
            state.SkipWithError("not every game was listed");
            return;
        }
    }
}

}  // namespace

BENCHMARK(listGames)->Name("list_games")->Unit(benchmark::kMillisecond);
