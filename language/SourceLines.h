// The script's lines numbered from 1: an index is the line number that every parse
// error, run-time error and trace line carries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SourceLines {
public:
    SourceLines() = default;
    explicit SourceLines(std::vector<std::string> lines);

    // What a line of the text becomes in the array.
    using LineMaker = std::string (*)(std::string_view raw);

    // Splits at every CR LF; the part after the last break is the last line even when
    // empty, so "" gives one empty line 1. A lone CR or LF stays inside its line.
    static SourceLines fromText(std::string_view code, LineMaker makeLine = copyOf);

    // The last line number; 0 when there are no lines.
    int upperBound() const { return static_cast<int>(lines_.size()); }
    // Lines 1 to upperBound, those already held kept; new ones empty.
    void redim(int upperBound);

    // Line n; outside 1..upperBound an empty line, so no caller reads past the array.
    const std::string& operator()(int n) const
    {
        return n >= 1 && n <= upperBound() ? lines_[static_cast<std::size_t>(n - 1)] : none_;
    }
    std::string& at(int n);

private:
    static std::string copyOf(std::string_view raw) { return std::string(raw); }

    inline static const std::string none_;
    std::vector<std::string> lines_;
};
