// The sample games that a first start gets: the folders that tests/games/SAMPLES names.
#pragma once

#include "language/ScriptFileLimits.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<std::string> listedSamples()
{
    std::vector<std::string> lines;
    EXPECT_TRUE(TextFile::readLines(QUAZEL_TEST_GAMES "/SAMPLES", ScriptFileLimits, lines));
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    EXPECT_FALSE(names.empty());
    return names;
}
