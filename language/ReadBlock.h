// The step every block of a script is read by: its end found, a missing end and a wrong
// closing name reported, and the nesting guard held while the caller reads what is inside.
#pragma once

#include "language/QZParse.h"

#include <climits>
#include <functional>
#include <string>
#include <string_view>

class SourceLines;

namespace QZParse {

struct BlockRules {
    // The message for a block without an end, made from the block's name in upper case.
    std::function<std::string(const std::string& N)> missingEnd;
    // What the mismatch message calls the block ("this state block"); empty when any
    // closing name will do.
    std::string_view mismatchWhat = {};
    // An end after this line counts as none: the block must end inside its parent.
    int lastLine = INT_MAX;
    // The program block reports a wrong closing name at its closing line alone.
    bool mismatchAtEnd = false;
};

struct Block {
    int end = -1;
    std::string openName;
    std::string closeName;
    BlockDepth depth;  // held while the caller reads the block's contents
};

// Reads the block opened at line open; false after reporting the first rule it breaks
// (no end, the wrong closing name, nested too deep).
bool readBlock(const SourceLines& lines, int open, const BlockRules& rules, Block& block);

// A missing-end message that does not name the block.
std::function<std::string(const std::string&)> fixedMessage(std::string text);

}  // namespace QZParse
