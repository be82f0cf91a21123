/*
 * Finds a block's end, checks it against the caller's rules and enters the nesting guard last, so
 * a refused block leaves the depth unchanged. The guard sits in the caller's Block, which must
 * live until the contents are read.
 */
#include "language/ReadBlock.h"

#include "platform/Cp1252.h"

#include <utility>

namespace QZParse {

bool readBlock(const SourceLines& lines, int open, const BlockRules& rules, Block& block)
{
    block.end = findBlockEnd(lines, open, block.openName, block.closeName);
    const std::string N = Cp1252::toUpper(block.openName);
    if (block.end == -1 || block.end > rules.lastLine) {
        parseError(rules.missingEnd(N), lines, open, -1);
        return false;
    }
    // The names are compared as found in the lines; upper case is for the message.
    if (!rules.mismatchWhat.empty() && block.closeName != block.openName) {
        const std::string message =
            mismatchMessage(rules.mismatchWhat, N, Cp1252::toUpper(block.closeName));
        if (rules.mismatchAtEnd)
            parseError(message, lines, block.end, -1);
        else
            parseError(message, lines, open, block.end);
        return false;
    }
    return block.depth.enter(lines, open);
}

std::function<std::string(const std::string&)> fixedMessage(std::string text)
{
    return [text = std::move(text)](const std::string&) { return text; };
}

}  // namespace QZParse
