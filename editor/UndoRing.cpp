/*
 * Keeps undo steps as a chain of differences, each readable only through the text one step newer.
 * changing needs the old text before an edit, or the newest snapshot no longer fits. SaveUndoState
 * adds a link; UndoEdit removes links and returns the edit to apply. The snapshot then in front is
 * already kept against the text with that edit applied.
 */
#include "editor/UndoRing.h"

#include <algorithm>

bool UndoRing::Snapshot::equals(const SplitText& newer) const
{
    const std::size_t between = newer.size() - std::size_t(prefix + suffix);
    return middle.size() == between && newer.startsWith(std::size_t(prefix), middle);
}

std::string UndoRing::Snapshot::restored(const SplitText& newer) const
{
    std::string text = newer.substr(0);
    text.replace(std::size_t(prefix), newer.size() - std::size_t(prefix + suffix), middle);
    return text;
}

bool UndoRing::SaveUndoState(const SplitText& text)
{
    if (snapshots.empty() ? text == beforeOldest : snapshots.front().equals(text))
        return false;
    Snapshot same;
    // The whole text is shared for now. The former newest was kept against this same text, so it
    // needs no rewriting.
    same.prefix = static_cast<int>(text.size());
    snapshots.push_front(same);
    if (undoCount() > ringSlots)
        snapshots.pop_back();
    if (undoCount() == ringSlots)
        beforeOldest = std::string();  // it is the newest snapshot now
    return true;
}

void UndoRing::changing(const SplitText& text, const TextChange& change)
{
    if (snapshots.empty())
        return;
    Snapshot& newest = snapshots.front();
    const int length = static_cast<int>(text.size());
    if (newest.equals(text)) {  // kept around the change, so it stays as small as the change
        newest.prefix = change.position;
        newest.suffix = length - change.position;
        newest.middle.clear();
    }
    // The shared ends shrink to what the change leaves alone, and what they lose moves into middle
    // while text still has it. A saved "abcd" losing 2 characters at 1 gets prefix 1, suffix 1 and
    // middle "bc".
    const int prefix = std::min(newest.prefix, change.position);
    const int suffix = std::min(newest.suffix, length - change.position - change.removed);
    newest.middle = text.substr(std::size_t(prefix), std::size_t(newest.prefix - prefix)) + newest.middle
                    + text.substr(std::size_t(length - newest.suffix), std::size_t(newest.suffix - suffix));
    newest.prefix = prefix;
    newest.suffix = suffix;
}

bool UndoRing::UndoEdit(const SplitText& current, TextChange& back)
{
    while (!snapshots.empty() && snapshots.front().equals(current))
        dropNewest(current);
    if (snapshots.empty())
        return false;
    const Snapshot& newest = snapshots.front();
    back.position = newest.prefix;
    back.removed = static_cast<int>(current.size()) - newest.prefix - newest.suffix;
    back.added = newest.middle;
    // The text is rebuilt only with all 31 slots in use, the one case in which dropNewest reads
    // it.
    dropNewest(undoCount() == ringSlots ? newest.restored(current) : std::string());
    return true;
}

// The next snapshot was kept against the dropped one, which is newest (the text from now on).
void UndoRing::dropNewest(const SplitText& newest)
{
    if (undoCount() == ringSlots)
        beforeOldest = newest.substr(0);
    snapshots.pop_front();
}
