// The editor's text with a gap at its last change, and the two-part view a key reads it by.
#include "editor/GapText.h"

#include <algorithm>
#include <cstring>

namespace {

// Room made at a change for the characters that follow it, so typing on at one place moves
// nothing for a while.
constexpr std::size_t spareGap = 4096;

}  // namespace

std::string SplitText::substr(std::size_t position, std::size_t length) const
{
    // Limiting length by subtraction keeps npos from overflowing the sum. With parts "abc" and
    // "defg", substr(2, 3) ends at 5: the first part gives "c", the second "de".
    const std::size_t end = position + std::min(length, size() - position);
    std::string part;
    part.reserve(end - position);
    if (position < first_.size())
        part.append(first_.substr(position, std::min(end, first_.size()) - position));
    if (end > first_.size()) {
        const std::size_t from = std::max(position, first_.size()) - first_.size();
        part.append(second_.substr(from, end - first_.size() - from));
    }
    return part;
}

bool SplitText::startsWith(std::size_t position, std::string_view part) const
{
    // Comparing with the space left avoids an overflowing sum; an empty part matches even at
    // size().
    if (position > size() || part.size() > size() - position)
        return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if ((*this)[position + i] != part[i])
            return false;
    }
    return true;
}

bool SplitText::operator==(std::string_view other) const
{
    return other.size() == size() && startsWith(0, other);
}

std::size_t SplitText::count(char c, std::size_t from, std::size_t to) const
{
    auto within = [c, from, to](std::string_view part, std::size_t start) {
        // The range is cut to each part: 2 to 5 over parts of 3 and 4 characters counts the first
        // part's last character and the second's first two. An empty or reversed range counts 0.
        const std::size_t begin = std::clamp(from, start, start + part.size()) - start;
        const std::size_t end = std::clamp(to, start, start + part.size()) - start;
        return begin < end ? std::size_t(std::count(part.begin() + begin, part.begin() + end, c)) : 0;
    };
    return within(first_, 0) + within(second_, first_.size());
}

std::size_t SplitText::find(char c, std::size_t from) const
{
    if (from < first_.size()) {
        const std::size_t found = first_.find(c, from);
        if (found != std::string_view::npos)
            return found;
    }
    const std::size_t found = second_.find(c, std::max(from, first_.size()) - first_.size());
    return found == std::string_view::npos ? found : first_.size() + found;
}

std::size_t SplitText::rfind(char c, std::size_t before) const
{
    if (before > first_.size()) {
        // The second part is searched first because the last occurrence is wanted; the substr
        // keeps before itself out of the search.
        const std::size_t found = second_.substr(0, before - first_.size()).rfind(c);
        if (found != std::string_view::npos)
            return first_.size() + found;
    }
    return first_.substr(0, before).rfind(c);
}

std::size_t SplitText::lineStart(std::size_t position) const
{
    // A position on a line feed belongs to the line which that line feed ends, since rfind looks
    // only before it.
    const std::size_t lineFeed = rfind('\n', position);
    return lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
}

SplitText GapText::parts() const
{
    const std::string_view all(buffer_);
    return SplitText(all.substr(0, gapStart_), all.substr(gapStart_ + gap_));
}

const std::string& GapText::whole() const
{
    if (gap_ > 0) {
        // With the gap at the end the text lies in one piece, and the resize drops the gap. The
        // text stays the same, but views from parts() do not survive.
        moveGap(size());
        buffer_.resize(size());
        gap_ = 0;
    }
    return buffer_;
}

void GapText::replace(std::size_t position, std::size_t removed, std::string_view added)
{
    // The gap must move first so that the removed characters directly follow it. Replacing 2
    // characters at 1 in a gapless "hello" by "i" makes a gap of 2, fills one place and leaves
    // "hilo" with a gap of 1. position + removed must not exceed size(), and added must not point
    // into this buffer.
    moveGap(position);
    gap_ += removed;  // the removed characters join the gap
    if (added.size() > gap_) {
        const std::size_t more = added.size() - gap_ + spareGap;
        buffer_.insert(gapStart_, more, '\0');
        gap_ += more;
    }
    std::copy(added.begin(), added.end(), buffer_.begin() + std::ptrdiff_t(gapStart_));
    gapStart_ += added.size();
    gap_ -= added.size();
}

void GapText::moveGap(std::size_t position) const
{
    // Only the characters between the old and new place move, across the gap; memmove is needed
    // because source and target can overlap.
    char* const text = buffer_.data();
    if (position < gapStart_)
        std::memmove(text + position + gap_, text + position, gapStart_ - position);
    else if (position > gapStart_)
        std::memmove(text + gapStart_, text + gapStart_ + gap_, position - gapStart_);
    gapStart_ = position;
}
