// Every fuzz target: its name, its seeds and dictionary for fuzz/run.sh, and its function,
// which the fuzzer runs and the regression test replays the inputs of tests/regressions/<name>/ through.
#pragma once

#include "fuzz/targets/MapFileTarget.h"
#include "fuzz/targets/ScriptTarget.h"
#include "fuzz/targets/SpriteFileTarget.h"
#include "fuzz/targets/TextFileTargets.h"

#include <array>
#include <string>
#include <string_view>

struct FuzzTarget {
    const char* name;
    const char* seeds;       // file patterns under tests/games, separated by blanks
    const char* dictionary;  // a file of fuzz/, or empty
    // False, with what went wrong, when a check fails; a crash is left to the sanitizers.
    bool (*run)(std::string_view bytes, std::string& problem);
};

inline constexpr std::array<FuzzTarget, 6> fuzzTargets{{
    {"script", "*/code.txt */*/code.txt", "script.dict", ScriptTarget::run},
    {"map", "*/*.map", "", MapFileTarget::run},
    {"spr", "*/*.spr", "spr.dict", SpriteFileTarget::runSpr},
    {"spb", "*/*.spb */*.bmp", "", SpriteFileTarget::runSpb},
    {"prop", "*/prop.qzd */*/prop.qzd", "", TextFileTargets::runProperties},
    {"lines", "*/*.txt */*/*.txt */*.map */*.spr */prop.qzd", "", TextFileTargets::runLines},
}};
