/*
 * Splits text into lines and maps line numbers from 1 onto a vector from 0.
 */
#include "language/SourceLines.h"

#include <algorithm>

SourceLines::SourceLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}

SourceLines SourceLines::fromText(std::string_view code, LineMaker makeLine)
{
    std::vector<std::string> lines;
    // Room for every line at once: growing a vector of strings moves them all each time.
    lines.reserve(std::size_t(std::count(code.begin(), code.end(), '\n')) + 1);
    std::size_t start = 0;
    // "a", CR LF, "b" gives "a", resumes two characters after the break and ends with "b".
    for (;;) {
        std::size_t lineBreak = code.find("\r\n", start);
        if (lineBreak == std::string_view::npos) {
            lines.push_back(makeLine(code.substr(start)));
            break;
        }
        lines.push_back(makeLine(code.substr(start, lineBreak - start)));
        start = lineBreak + 2;
    }
    return SourceLines(std::move(lines));
}

// A negative bound counts as 0 and empties the array.
void SourceLines::redim(int upperBound)
{
    lines_.resize(static_cast<std::size_t>(upperBound < 0 ? 0 : upperBound));
}

// Unlike the call operator, this throws std::out_of_range for a line that does not exist, 0
// included.
std::string& SourceLines::at(int n)
{
    return lines_.at(static_cast<std::size_t>(n - 1));
}
