// The last 31 versions of the editor's text, newest overwriting oldest; there is no redo.
// A version is kept as what differs from the next newer one (the newest: from the text),
// so a key costs its own change, not a copy of the whole text.
#pragma once

#include "editor/GapText.h"
#include "editor/TextChange.h"

#include <deque>
#include <string>

class UndoRing {
public:
    static constexpr int ringSlots = 31;

    // Stores text as the newest snapshot unless it equals the newest; true when stored.
    bool SaveUndoState(const SplitText& text);

    // Before text takes change, so the newest snapshot stays known against it.
    void changing(const SplitText& text, const TextChange& change);

    // Drops the newest snapshots equal to current (pressing Ctrl alone stores one), then
    // gives the change that turns current into the newest one left; false when none is left.
    bool UndoEdit(const SplitText& current, TextChange& back);

    int undoCount() const { return static_cast<int>(snapshots.size()); }

private:
    // A snapshot as the newer text it is kept against: its start up to prefix, then
    // middle, then its last suffix characters.
    struct Snapshot {
        int prefix = 0;
        int suffix = 0;
        std::string middle;

        bool equals(const SplitText& newer) const;
        std::string restored(const SplitText& newer) const;
    };
    void dropNewest(const SplitText& newest);

    std::deque<Snapshot> snapshots;  // newest first, each kept against the one before it
    // The slot the ring compares with once every snapshot is undone: an empty text at
    // first, later the newest snapshot of the last time all 31 were in use.
    std::string beforeOldest;
};
