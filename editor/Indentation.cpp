#include "editor/Indentation.h"

#include "editor/TextPositions.h"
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
bool levelLineAbove(const SplitText& text, std::size_t lineStart, std::string& levelLine)
{
    for (std::size_t below = lineStart; below >= 2;) {
        const std::size_t end = below - 2;  // the CR that ends the line above
        const std::size_t start = text.lineStart(end);
        levelLine = text.substr(start, end - start);
        if (!levelLine.empty())
            return true;
        below = start;
    }
    return false;
}

}  // namespace

TextChange lineIndentation(const SplitText& text, int pos, int& newPos)
{
    newPos = pos;
    if (pos <= 0 || pos >= static_cast<int>(text.size()))
        return TextChange();
    const std::size_t start = text.lineStart(std::size_t(pos));
    const std::size_t cr = text.find('\r', start);
    const std::string line = text.substr(start, (cr == std::string::npos ? text.size() : cr) - start);
    std::string above;
    const bool found = levelLineAbove(text, start, above);
    const std::string_view level = above;
    const std::string indented = reindented(found ? &level : nullptr, line);
    newPos = static_cast<int>(start) + leadingSpaces(indented);
    TextChange change = changeBetween(line, indented);
    change.position += static_cast<int>(start);
    return change;
}

void IndentLine(std::string& text, int pos, int& newPos)
{
    const TextChange change = lineIndentation(text, pos, newPos);
    text.replace(std::size_t(change.position), std::size_t(change.removed), change.added);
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

// Line by line over the text itself, each line written straight into the result: a load
// runs this on every line of the script.
void AutoIndentAll(std::string& text)
{
    StripControlChars(text);
    const std::string_view all = text;
    const std::size_t growthLeft = MostGrowth * text.size();
    std::size_t grown = 0;
    bool bounded = true;  // once a bound is passed, the remaining lines keep their own indentation
    std::size_t lineEnd = all.find("\r\n");
    std::string result(all.substr(0, lineEnd));
    result.reserve(all.size() + all.size() / 4);
    // The last non-empty line done so far, within result.
    std::size_t levelStart = 0;
    std::size_t levelLength = result.size();
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = all.find("\r\n", start);
        const std::string_view line =
            all.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
        result += "\r\n";
        if (lineEnd == std::string_view::npos && line.empty())
            break;  // the text ends with a line break
        if (bounded) {
            const std::string_view level(result.data() + levelStart, levelLength);
            const int depth = levelOf(levelLength > 0 ? &level : nullptr, line);
            const std::string_view code = EditorText::trimmed(line);
            const std::size_t length = 2 * std::size_t(depth) + code.size();
            const std::size_t growth = length > line.size() ? length - line.size() : 0;
            bounded = depth <= DeepestIndentedLevel && grown + growth <= growthLeft;
            if (bounded) {
                grown += growth;
                if (length > 0) {
                    levelStart = result.size();
                    levelLength = length;
                }
                result.append(2 * std::size_t(depth), ' ');
                result += code;
                continue;
            }
        }
        result += line;
    }
    text = std::move(result);
}
