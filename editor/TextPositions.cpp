/*
 * Turns rows and columns into caret positions by walking the text. caretFor finds the row's start,
 * then one of two column walks goes on from there. Row starts and line counts look for whole CR LF
 * pairs, lineStartAt for the line feed alone.
 */
#include "editor/TextPositions.h"

#include <algorithm>
#include <cstdint>

namespace EditorText {

namespace {

int length(std::string_view text)
{
    return static_cast<int>(text.size());
}

// Start of line row; a row past the end stays at the start of the last line reached.
int rowStart(std::string_view text, int row)
{
    int p = 0;
    // Row 1 starts at 0, so the search begins with row 2; rows of 1 or less never enter the loop.
    for (int k = 2; k <= row && p < length(text); ++k) {
        const std::size_t pair = text.find("\r\n", std::size_t(p));
        if (pair == std::string_view::npos)
            break;
        p = static_cast<int>(pair) + 2;
    }
    return p;
}

int absoluteColumn(std::string_view text, int p, int col)
{
    for (int step = 1; step < col && p < length(text) && text[p] != '\r'; ++step)
        ++p;
    return p;
}

int wrappedColumn(std::string_view text, int p, int col)
{
    const int n = length(text);
    if (col >= 1) {
        // In "ab\r\ncd" from 0, column 4 steps to 1, to 2 and then over the pair to 4, where
        // absoluteColumn would stop at 2.
        for (int step = 1; step < col && p < n; ++step)
            p = text[p] == '\r' ? std::min(p + 2, n) : p + 1;
        return p;
    }
    // -col steps back; the count is widened so the lowest column cannot overflow it
    for (std::int64_t steps = -std::int64_t(col); steps > 0 && p >= 2; --steps)
        p -= text[p - 1] == '\n' ? 2 : 1;
    return p;
}

}  // namespace

int caretFor(std::string_view text, int row, int col, bool allowwrap)
{
    const int p = rowStart(text, row);
    return allowwrap ? wrappedColumn(text, p, col) : absoluteColumn(text, p, col);
}

int lineStartAt(std::string_view text, int caret)
{
    if (caret <= 0)
        return 0;
    // The search starts one before the caret, so a line feed right after the caret does not count.
    const std::size_t lineFeed = text.rfind('\n', std::size_t(caret - 1));
    return lineFeed == std::string_view::npos ? 0 : static_cast<int>(lineFeed) + 1;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int lineCount(std::string_view text)
{
    int lines = 1;
    for (std::size_t pair = text.find("\r\n"); pair != std::string_view::npos; pair = text.find("\r\n", pair + 2))
        ++lines;
    return lines;
}

}  // namespace EditorText
