// The caret's line counted from the last known one.
#include "editor/LineMark.h"

#include <algorithm>

namespace {

int lineFeeds(const SplitText& text, int from, int to)
{
    return static_cast<int>(text.count('\n', std::size_t(from), std::size_t(to)));
}

}  // namespace

EditorText::LineColumn LineMark::lineColumnAt(const SplitText& text, int caret)
{
    const int to = std::clamp(caret, 0, static_cast<int>(text.size()));
    // Only the line feeds between the old mark and the caret are counted, added going forward and
    // subtracted going back.
    line += to >= position ? lineFeeds(text, position, to) : -lineFeeds(text, to, position);
    position = to;
    EditorText::LineColumn at;
    at.line = line;
    // Columns start at 1: in "ab", CR LF, "cd", caret 5 has line start 4 and so column 2.
    at.column = 1 + caret - static_cast<int>(text.lineStart(std::size_t(to)));
    return at;
}

// Must run while text is still the one before the change, since the removed line feeds are counted
// in it. A change at or after the mark leaves it alone.
void LineMark::changing(const SplitText& text, const TextChange& change)
{
    if (change.position >= position)
        return;
    const int changeEnd = change.position + change.removed;
    if (changeEnd > position) {  // the mark's place is changed: it goes to the change's start
        line -= lineFeeds(text, change.position, position);
        position = change.position;
        return;
    }
    line += int(std::count(change.added.begin(), change.added.end(), '\n'))
            - lineFeeds(text, change.position, changeEnd);
    position += static_cast<int>(change.added.size()) - change.removed;
}
