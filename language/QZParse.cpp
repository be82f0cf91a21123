/*
 * Turns raw script text into lower-case lines cut at the first ";", then finds blocks by looking
 * at the first and last character of a line. The block search depends on that cleaning, since a
 * blank after "{" would hide the opening. Error texts are built here and handed to the run hooks.
 * The nesting count lives in the shared run state, where BlockDepth raises and lowers it.
 */
#include "language/QZParse.h"

#include "language/QZLRunHooks.h"
#include "language/RunState.h"
#include "language/SourceLines.h"
#include "platform/Cp1252.h"

#include <string>

namespace {

const char* const NL = "\r\n";

// The name of an opening or closing line: its first word, after a leading "}".
std::string blockName(const std::string& line)
{
    int pos = (!line.empty() && line.front() == '}') ? 2 : 1;
    return std::string(QZParse::nextWord(line, pos));
}

// What cleaning keeps of a line: the text before its first ";", without blanks at either end.
std::string_view keptPart(std::string_view line)
{
    // Cutting before trimming also removes the blanks in front of the ";": "  Set X ; note" keeps
    // "Set X".
    line = line.substr(0, line.find(';'));
    const std::size_t first = line.find_first_not_of(' ');
    // The empty view still points at the start of the line, so cleanLines can compute an offset
    // from it and erases the whole line.
    if (first == std::string_view::npos)
        return line.substr(0, 0);
    return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

}  // namespace

namespace QZParse {

void cleanLines(SourceLines& lines)
{
    const int last = lines.upperBound();
    for (int i = 1; i <= last; ++i) {
        std::string& line = lines.at(i);
        // In place: a new string per line is most of what cleaning a long script costs.
        const std::string_view kept = keptPart(line);
        // The tail goes first: erasing the front would shift the text and make the offset of kept
        // wrong.
        line.erase(std::size_t(kept.data() - line.data()) + kept.size());
        line.erase(0, std::size_t(kept.data() - line.data()));
        for (char& c : line)
            c = Cp1252::toLower(c);
    }
}

std::string cleanLine(std::string_view raw)
{
    return Cp1252::toLower(keptPart(raw));
}

int findNextBlock(const SourceLines& lines, int start)
{
    const int last = lines.upperBound();
    for (int i = start < 1 ? 1 : start; i <= last; ++i) {
        const std::string& line = lines(i);
        if (!line.empty() && line.back() == '{')
            return i;
    }
    return -1;
}

int findBlockEnd(const SourceLines& lines, int openIndex, std::string& openName,
                 std::string& closeName)
{
    openName.clear();
    closeName.clear();
    openName = blockName(lines(openIndex));
    const int last = lines.upperBound();
    // For "a{", "b{", "}b", "}a" the depth runs 1, 2, 1, 0 and the fourth line is the end. Names
    // play no part; comparing them is left to the caller.
    int depth = 1;
    for (int i = openIndex + 1; i <= last; ++i) {
        const std::string& line = lines(i);
        if (line.empty())
            continue;
        if (line.front() == '}' && --depth == 0) {
            closeName = blockName(line);
            return i;
        }
        // Reached by a closing line too, so "}b{" inside the block lowers the depth and raises it
        // again.
        if (line.back() == '{')
            ++depth;
    }
    return -1;
}

std::string parseErrorText(const std::string& message, const SourceLines& lines, int lineIndex,
                           int endIndex)
{
    std::string text = message + NL + NL + "   " + lines(lineIndex) + NL + NL;
    if (endIndex < 1)
        text += "(line " + std::to_string(lineIndex) + ")";
    else
        text += "(lines " + std::to_string(lineIndex) + "..." + std::to_string(endIndex) + ")";
    return text;
}

void parseError(const std::string& message, const SourceLines& lines, int lineIndex, int endIndex)
{
    runHooks().parseError(parseErrorText(message, lines, lineIndex, endIndex), lineIndex);
}

std::string mismatchMessage(std::string_view what, const std::string& N, const std::string& C)
{
    return "You either have mismatched opening and closing braces or the end of " +
           std::string(what) + " is named incorrectly.  I expected to find " + N + "{ ... }" + N +
           ", but instead found " + N + "{ ... }" + C + ".";
}

BlockDepth::BlockDepth() = default;

// A guard that was refused or never entered was not counted, so it must not lower the count.
BlockDepth::~BlockDepth()
{
    if (entered_)
        --runState().blockDepth;
}

bool BlockDepth::enter(const SourceLines& lines, int lineIndex)
{
    // Tested before counting: with 1000 blocks entered the next is refused and the count stays at
    // 1000. Enter a guard once at most, as its destructor takes back one.
    int& blockDepth = runState().blockDepth;
    if (blockDepth >= MaxBlockDepth) {
        parseError("I can't read blocks nested more than 1000 deep!", lines, lineIndex, -1);
        return false;
    }
    ++blockDepth;
    entered_ = true;
    return true;
}

}  // namespace QZParse
