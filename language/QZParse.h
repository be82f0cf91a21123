// The text layer under the parser: cleaning lines, finding blocks and their ends,
// reading words, and reporting the one parse error of a parse.
#pragma once

#include <array>
#include <string>
#include <string_view>

class SourceLines;

namespace QZParse {

// Cut at the first ";", blanks trimmed at both ends (a TAB is no blank), lower-cased.
void cleanLines(SourceLines& lines);
// One line as cleanLines leaves it: a run splits and cleans its script in one pass.
std::string cleanLine(std::string_view raw);

// First index at or after start whose line ends in "{"; -1 when there is none.
int findNextBlock(const SourceLines& lines, int start);

// The line that closes the block opened at openIndex, by brace depth; -1 when none.
int findBlockEnd(const SourceLines& lines, int openIndex, std::string& openName,
                 std::string& closeName);

// Equal texts. The first characters are compared before the rest: words of one table
// mostly differ there, and the rest costs a call of the library's memcmp.
inline bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

inline bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && sameWord(text.substr(0, prefix.size()), prefix);
}

namespace detail {

// The characters that separate words, marked in a table of all 256.
inline constexpr std::array<bool, 256> wordBreaks = [] {
    std::array<bool, 256> breaks{};
    for (char c : {'{', '}', '\t', '\n', '\r', ' '})
        breaks[static_cast<unsigned char>(c)] = true;
    return breaks;
}();

}  // namespace detail

// The next word from the 1-based position pos; pos moves past it. The word lies in text.
// Inline: every statement reads its words through it.
inline std::string_view nextWord(std::string_view text, int& pos)
{
    const auto isBreak = [](char c) { return detail::wordBreaks[static_cast<unsigned char>(c)]; };
    const std::size_t length = text.size();
    std::size_t i = pos < 1 ? 0 : static_cast<std::size_t>(pos - 1);
    while (i < length && isBreak(text[i]))
        ++i;
    if (i >= length) {
        pos = static_cast<int>(length) + 1;
        return {};
    }
    const std::size_t start = i;
    while (i < length && !isBreak(text[i]))
        ++i;
    pos = static_cast<int>(i) + 1;
    return std::string_view(text.data() + start, i - start);
}

// endIndex below 1 gives "(line n)", otherwise "(lines n...e)".
void parseError(const std::string& message, const SourceLines& lines, int lineIndex, int endIndex);

// Builds the text parseError shows.
std::string parseErrorText(const std::string& message, const SourceLines& lines, int lineIndex,
                           int endIndex);

// The message for a block closed by the wrong name; what is "this state block" and the like,
// N the block's name and C the closing name, both in upper case.
std::string mismatchMessage(std::string_view what, const std::string& N, const std::string& C);

// Nesting guard: the parser holds one BlockDepth per block it is reading, so that a
// script of blocks nested too deep is refused instead of exhausting the stack.
inline constexpr int MaxBlockDepth = 1000;
class BlockDepth {
public:
    BlockDepth();
    ~BlockDepth();
    BlockDepth(const BlockDepth&) = delete;
    BlockDepth& operator=(const BlockDepth&) = delete;
    // False, after reporting the error at line lineIndex, when this block goes too deep.
    bool enter(const SourceLines& lines, int lineIndex);

private:
    bool entered_ = false;
};

}  // namespace QZParse
