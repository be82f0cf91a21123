// The undo ring keeps each version as what differs from the next newer one; against a ring
// of 31 whole copies it must give the same answers and texts over long runs of edits,
// snapshots and undos, also once every snapshot is undone and the ring has wrapped.
#include "editor/UndoRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace {

// The ring as 31 whole texts.
class CopyRing {
public:
    bool SaveUndoState(const std::string& text)
    {
        if (text == slots[std::size_t(index)])
            return false;
        index = (index + 1) % UndoRing::ringSlots;
        count = std::min(count + 1, UndoRing::ringSlots);
        slots[std::size_t(index)] = text;
        return true;
    }
    bool UndoEdit(const std::string& current, std::string& restored)
    {
        while (count > 0 && slots[std::size_t(index)] == current)
            drop();
        if (count == 0)
            return false;
        restored = slots[std::size_t(index)];
        drop();
        return true;
    }
    int count = 0;

private:
    void drop()
    {
        --count;
        index = (index + UndoRing::ringSlots - 1) % UndoRing::ringSlots;
    }
    std::array<std::string, UndoRing::ringSlots> slots;
    int index = 0;
};

struct Editing {
    std::string text;
    UndoRing ring;
    CopyRing copies;

    void change(const TextChange& c)
    {
        ring.changing(text, c);
        text.replace(std::size_t(c.position), std::size_t(c.removed), c.added);
    }
    void snapshot()
    {
        ASSERT_EQ(ring.SaveUndoState(text), copies.SaveUndoState(text));
        ASSERT_EQ(ring.undoCount(), copies.count);
    }
    void undo()
    {
        TextChange back;
        std::string restored;
        const bool undone = ring.UndoEdit(text, back);
        ASSERT_EQ(undone, copies.UndoEdit(text, restored));
        if (undone) {
            text.replace(std::size_t(back.position), std::size_t(back.removed), back.added);
            ASSERT_EQ(text, restored);
        }
        ASSERT_EQ(ring.undoCount(), copies.count);
    }
};

// Edits from a few letters, so texts often come back to an earlier version.
TextChange randomChange(std::mt19937& random, const std::string& text)
{
    std::uniform_int_distribution<int> kind(0, 3);
    const int length = static_cast<int>(text.size());
    TextChange c;
    c.position = std::uniform_int_distribution<int>(0, length)(random);
    c.removed = std::uniform_int_distribution<int>(0, std::min(2, length - c.position))(random);
    const int added = kind(random) == 0 ? 0 : std::uniform_int_distribution<int>(1, 2)(random);
    for (int i = 0; i < added; ++i)
        c.added += "ab\r\n"[std::uniform_int_distribution<int>(0, 3)(random)];
    return c;
}

TEST(UndoRingTest, AnswersAsARingOfWholeCopies)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Editing editing;
        // Long stretches of typing fill and wrap the ring; long stretches of undo empty it.
        for (int stretch = 0; stretch < 12; ++stretch) {
            const bool undoing = stretch % 3 == 2;
            const int steps = std::uniform_int_distribution<int>(1, 45)(random);
            for (int i = 0; i < steps; ++i) {
                const int action = std::uniform_int_distribution<int>(0, 9)(random);
                if (undoing ? action < 7 : action == 0) {
                    editing.undo();
                } else {
                    editing.snapshot();  // every key's snapshot comes before its change
                    if (action != 1)      // a key that changes nothing, as an arrow key
                        editing.change(randomChange(random, editing.text));
                }
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
}

TEST(UndoRingTest, AChangeLikeTheOneBeforeLeavesTheNewestSnapshotEqual)
{
    Editing editing;
    editing.text = "abc";
    editing.snapshot();
    editing.change({1, 0, "x"});
    editing.change({1, 1, ""});  // its Backspace
    EXPECT_FALSE(editing.ring.SaveUndoState(editing.text));
    editing.change({3, 0, "!"});
    editing.undo();
    EXPECT_EQ(editing.text, "abc");
}

// With every snapshot undone, the next one is compared with the slot before the oldest:
// after a full ring that is the newest snapshot of that time.
TEST(UndoRingTest, AfterAFullRingIsUndoneTheNewestOfThatTimeIsCompared)
{
    for (int keys : {31, 32, 33, 40}) {
        SCOPED_TRACE(keys);
        Editing editing;
        editing.text = "abc";
        for (int key = 0; key < keys; ++key) {  // x, Backspace, x, Backspace, ...
            editing.snapshot();
            editing.change(key % 2 == 0 ? TextChange{0, 0, "x"} : TextChange{0, 1, ""});
        }
        for (int undo = 0; undo <= UndoRing::ringSlots; ++undo)
            editing.undo();
        editing.snapshot();
        editing.change({0, 0, "y"});
        editing.snapshot();
        editing.undo();
        if (testing::Test::HasFatalFailure())
            return;
    }
}

}  // namespace
