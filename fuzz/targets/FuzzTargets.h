// Every fuzz target: its name, its seeds and dictionary for fuzz/run.sh, and its function,
// which the fuzzer runs and the regression test replays the inputs of tests/regressions/<name>/ through.
#pragma once

#include "fuzz/targets/MapFileTarget.h"
#include "fuzz/targets/ScriptLoadTarget.h"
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
    int timeoutSeconds;      // above the slowest input that runs as it should
    // A reader's largest input, and the memory its fuzzer may take: a reader that needs
    // tens of times its file's size runs past it on the largest inputs. 0 for the defaults.
    int maxLenBytes;
    int rssLimitMb;
    // False, with what went wrong, when a check fails; a crash is left to the sanitizers.
    bool (*run)(std::string_view bytes, std::string& problem);
};

// A script may keep 100,000 events going in each of its 200 steps, every line traced: TIMEOUT.
// A reader's largest input is the largest script file read; tens of times that, over the
// fuzzer's own 350 MB or so, pass the limit, four times it and a little more do not.
inline constexpr int ReaderMaxLen = 16 << 20;
inline constexpr int ReaderRssLimitMb = 640;
inline constexpr std::array<FuzzTarget, 7> fuzzTargets{{
    {"script", "*/code.txt */*/code.txt", "script.dict", 600, 0, 0, ScriptTarget::run},
    {"load", "*/code.txt */*/code.txt", "script.dict", 60, ReaderMaxLen, ReaderRssLimitMb, ScriptLoadTarget::run},
    {"map", "*/*.map", "", 60, ReaderMaxLen, ReaderRssLimitMb, MapFileTarget::run},
    {"spr", "*/*.spr", "spr.dict", 60, ReaderMaxLen, ReaderRssLimitMb, SpriteFileTarget::runSpr},
    {"spb", "*/*.spb */*.bmp", "", 60, ReaderMaxLen, ReaderRssLimitMb, SpriteFileTarget::runSpb},
    {"prop", "*/prop.qzd */*/prop.qzd", "", 60, ReaderMaxLen, ReaderRssLimitMb, TextFileTargets::runProperties},
    {"lines", "*/*.txt */*/*.txt */*.map */*.spr */prop.qzd", "", 60, ReaderMaxLen, ReaderRssLimitMb, TextFileTargets::runLines},
}};
