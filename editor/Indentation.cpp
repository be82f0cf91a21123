#include "editor/Indentation.h"

#include "editor/TextPositions.h"
#include "language/SourceLines.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <string_view>

namespace {

int leadingSpaces(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return static_cast<int>(first == std::string_view::npos ? line.size() : first);
}

// The level the level line gives the line below it; levelLine is nullptr when no
// non-empty line lies above. A "}" line below level 0 beeps and stays at level 0.
int levelOf(const std::string_view* levelLine, std::string_view line)
{
    int level = 0;
    if (levelLine) {
        level = leadingSpaces(*levelLine) / 2;
        const std::string_view code = EditorText::trimmed(levelLine->substr(0, levelLine->find(';')));
        if (!code.empty() && code.back() == '{')
            ++level;
    }
    const std::string_view text = EditorText::trimmed(line);
    if (!text.empty() && text.front() == '}' && --level < 0) {
        dialogs().beep();
        level = 0;
    }
    return level;
}

std::string atLevel(int level, std::string_view line)
{
    return std::string(std::size_t(2 * level), ' ') + std::string(EditorText::trimmed(line));
}

std::string reindented(const std::string_view* levelLine, std::string_view line)
{
    return atLevel(levelOf(levelLine, line), line);
}

// The nearest non-empty line above the line that starts at lineStart; false when there is none.
bool levelLineAbove(std::string_view text, int lineStart, std::string_view& levelLine)
{
    for (int end = lineStart - 2; end >= 0;) {  // the CR that ends the line above
        const int start = EditorText::lineStartAt(text, end);
        levelLine = text.substr(std::size_t(start), std::size_t(end - start));
        if (!levelLine.empty())
            return true;
        end = start - 2;
    }
    return false;
}

}  // namespace

void IndentLine(std::string& text, int pos, int& newPos)
{
    newPos = pos;
    if (pos <= 0 || pos >= static_cast<int>(text.size()))
        return;
    const int start = EditorText::lineStartAt(text, pos);
    const int end = EditorText::lineEndAt(text, pos);
    const std::string_view all = text;
    std::string_view above;
    const bool found = levelLineAbove(all, start, above);
    const std::string line = reindented(found ? &above : nullptr, all.substr(std::size_t(start), std::size_t(end - start)));
    text.replace(std::size_t(start), std::size_t(end - start), line);
    newPos = start + leadingSpaces(line);
}

void StripControlChars(std::string& text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::erase_if(text, [](char c) { return c == '\0' || c == '\b' || c == '\x1b'; });
}

// Past these the parse refuses the nesting anyway; they keep a deeply nested file's
// indentation from growing with the square of its depth.
constexpr int DeepestIndentedLevel = 1000;
constexpr std::size_t MostGrowth = 3;  // the text at most four times its size

void AutoIndentAll(std::string& text)
{
    StripControlChars(text);
    const SourceLines lines = SourceLines::fromText(text);
    const std::size_t growthLeft = MostGrowth * text.size();
    std::size_t grown = 0;
    bool bounded = true;  // once a bound is passed, the remaining lines keep their own indentation
    std::string result(lines(1));
    std::string levelLine(lines(1));  // the last non-empty line done so far
    bool haveLevelLine = !levelLine.empty();
    for (int i = 2; i <= lines.upperBound(); ++i) {
        result += "\r\n";
        const bool emptyLastLine = i == lines.upperBound() && lines(i).empty();
        if (emptyLastLine)
            break;
        if (bounded) {
            const std::string_view level = levelLine;
            const int depth = levelOf(haveLevelLine ? &level : nullptr, lines(i));
            const std::string line = atLevel(depth, lines(i));
            const std::size_t growth = line.size() > lines(i).size() ? line.size() - lines(i).size() : 0;
            bounded = depth <= DeepestIndentedLevel && grown + growth <= growthLeft;
            if (bounded) {
                grown += growth;
                result += line;
                if (!line.empty()) {
                    levelLine = line;
                    haveLevelLine = true;
                }
                continue;
            }
        }
        result += lines(i);
    }
    text = std::move(result);
}
