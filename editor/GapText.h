// The editor's text held with a gap where it was last changed, so that a key moves only the
// characters between this change and the one before, not every character after it. What a
// key reads near its change it reads through the two parts around the gap (SplitText); the
// whole text (a run, a save, a search) closes the gap first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text in two parts, read as one; positions count from the start of the first part.
class SplitText {
public:
    SplitText(const std::string& whole) : first_(whole) {}
    SplitText(std::string_view whole) : first_(whole) {}
    SplitText(std::string_view first, std::string_view second) : first_(first), second_(second) {}

    std::size_t size() const { return first_.size() + second_.size(); }
    char operator[](std::size_t position) const
    {
        return position < first_.size() ? first_[position] : second_[position - first_.size()];
    }
    // As std::string's: from position (at most size()) up to length characters.
    std::string substr(std::size_t position, std::size_t length = std::string::npos) const;
    // Whether the characters from position on begin with part.
    bool startsWith(std::size_t position, std::string_view part) const;
    bool operator==(std::string_view other) const;
    // How often c occurs from from up to to; where it occurs first from from on, and last
    // before before; npos when it does not.
    std::size_t count(char c, std::size_t from, std::size_t to) const;
    std::size_t find(char c, std::size_t from) const;
    std::size_t rfind(char c, std::size_t before) const;
    // Where the line that position lies in starts: after the line feed before it, or at 0.
    std::size_t lineStart(std::size_t position) const;

private:
    std::string_view first_;
    std::string_view second_;
};

class GapText {
public:
    std::size_t size() const { return buffer_.size() - gap_; }
    // Valid until the next change or whole().
    SplitText parts() const;
    // Moves the characters after the gap up to close it; valid until the next change.
    const std::string& whole() const;
    void replace(std::size_t position, std::size_t removed, std::string_view added);

private:
    void moveGap(std::size_t position) const;

    // The text is buffer_ without the gap_ characters from gapStart_ on.
    mutable std::string buffer_;
    mutable std::size_t gapStart_ = 0;
    mutable std::size_t gap_ = 0;
};
