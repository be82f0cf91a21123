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

// The line rebuilt at the level the level line gives it; levelLine is nullptr when no
// non-empty line lies above.
std::string reindented(const std::string_view* levelLine, std::string_view line)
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
    return std::string(std::size_t(2 * level), ' ') + std::string(text);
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

void AutoIndentAll(std::string& text)
{
    StripControlChars(text);
    const SourceLines lines = SourceLines::fromText(text);
    std::string result(lines(1));
    std::string levelLine(lines(1));  // the last non-empty line done so far
    bool haveLevelLine = !levelLine.empty();
    for (int i = 2; i <= lines.upperBound(); ++i) {
        result += "\r\n";
        const bool emptyLastLine = i == lines.upperBound() && lines(i).empty();
        if (emptyLastLine)
            break;
        const std::string_view level = levelLine;
        const std::string line = reindented(haveLevelLine ? &level : nullptr, lines(i));
        result += line;
        if (!line.empty()) {
            levelLine = line;
            haveLevelLine = true;
        }
    }
    text = std::move(result);
}
