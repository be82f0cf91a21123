// libFuzzer's entry: one executable for every target, chosen by the environment variable
// QUAZEL_FUZZ_TARGET. Set to "list", it prints each target's name, seeds, dictionary,
// timeout, largest input and memory limit (separated by "|") for fuzz/run.sh. A failed
// check aborts, so libFuzzer keeps the input.
#include "fuzz/targets/FuzzTargets.h"
#include "runtime/QZInterpreter.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

const FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* chosen = std::getenv("QUAZEL_FUZZ_TARGET");
    const std::string_view name = chosen ? chosen : "";
    if (name == "list") {
        for (const FuzzTarget& listed : fuzzTargets)
            std::printf("%s|%s|%s|%d|%d|%d\n", listed.name, listed.seeds, listed.dictionary,
                        listed.timeoutSeconds, listed.maxLenBytes, listed.rssLimitMb);
        std::exit(0);
    }
    for (const FuzzTarget& candidate : fuzzTargets)
        if (name == candidate.name)
            target = &candidate;
    if (target == nullptr) {
        std::fprintf(stderr, "QUAZEL_FUZZ_TARGET must name a target (\"list\" lists them)\n");
        std::exit(2);
    }
    static QCoreApplication application(*argc, *argv);  // the single-step wait's event loop
    QZInterpreter::installRunHooks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string problem;
    if (!target->run(std::string_view(reinterpret_cast<const char*>(data), size), problem)) {
        std::fprintf(stderr, "fuzz target %s: %s\n", target->name, problem.c_str());
        std::abort();
    }
    return 0;
}
