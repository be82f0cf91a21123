// The last 31 versions of the editor's text, newest overwriting oldest; there is no redo.
#pragma once

#include <array>
#include <string>

class UndoRing {
public:
    static constexpr int ringSlots = 31;

    // Stores text as the newest snapshot unless it equals the newest; true when stored.
    bool SaveUndoState(const std::string& text);

    // Drops the newest snapshots equal to current (pressing Ctrl alone stores one), then
    // takes the newest one left into restored; false when none is left.
    bool UndoEdit(const std::string& current, std::string& restored);

    int undoCount() const { return undoCount_; }

private:
    void dropNewest();

    std::array<std::string, ringSlots> undoText;
    int undoIndex = 0;
    int undoCount_ = 0;
};
