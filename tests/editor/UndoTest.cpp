// The 31-slot undo ring as the editor uses it: a snapshot before every key, one step back
// per undo, no redo, and the snapshot of a Ctrl pressed alone skipped.
#include "editor/CodeEditorModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A key typed at the end of the text: its snapshot first, then the character.
void type(CodeEditorModel& model, char c)
{
    model.SaveUndoState();
    const std::string typed = model.text() + c;
    model.textEdited(typed, static_cast<int>(typed.size()));
}

TEST(UndoTest, FortyEditsKeepThirtyOneSteps)
{
    CodeEditorModel model;
    for (int i = 0; i < 40; ++i)
        type(model, char('a' + i % 26));
    // The first key's snapshot equals the empty slot and is not stored: 39 stored, 31 kept.
    for (int step = 1; step <= 31; ++step) {
        ASSERT_TRUE(model.undoButtonEnabled()) << step;
        model.UndoEdit();
        EXPECT_EQ(model.text().size(), std::size_t(40 - step)) << step;
    }
    EXPECT_FALSE(model.undoButtonEnabled());
    model.UndoEdit();
    EXPECT_EQ(model.text().size(), 9u);
    type(model, '!');
    EXPECT_TRUE(model.undoButtonEnabled());
}

TEST(UndoTest, CtrlAloneThenUndoRestoresTheLastEdit)
{
    CodeEditorModel model;
    type(model, 'a');
    type(model, 'b');
    type(model, 'c');
    model.SaveUndoState();  // Ctrl pressed by itself
    model.UndoEdit();
    EXPECT_EQ(model.text(), "ab");
    model.UndoEdit();
    EXPECT_EQ(model.text(), "a");
}

TEST(UndoTest, NoRedoAfterANewChange)
{
    CodeEditorModel model;
    type(model, 'a');
    type(model, 'b');
    type(model, 'c');
    model.UndoEdit();
    EXPECT_EQ(model.text(), "ab");
    type(model, 'X');
    const char* expected[] = {"ab", "a", "a"};
    for (const char* text : expected) {
        model.UndoEdit();
        EXPECT_EQ(model.text(), text);
    }
    EXPECT_FALSE(model.undoButtonEnabled());
}

TEST(UndoTest, UndoPutsTheCaretBackAtItsLineAndColumnClampedToTheLine)
{
    CodeEditorModel model;
    model.textEdited("ab\r\ncd", 6);
    model.SaveUndoState();
    model.textEdited("ab\r\ncdef", 8);
    model.UndoEdit();
    EXPECT_EQ(model.text(), "ab\r\ncd");
    EXPECT_EQ(model.caret(), 6);
    EXPECT_EQ(model.cursorPosText(), "L:2, C:5");
}

TEST(UndoTest, ASnapshotMarksTheTextUnsavedEvenWhenNothingChanged)
{
    CodeEditorModel model;
    model.textEdited("abc", 0);
    model.Unsaved = false;
    model.SaveUndoState();  // an arrow key
    EXPECT_TRUE(model.Unsaved);
    model.Unsaved = false;
    model.SaveUndoState();  // the same text again: nothing stored
    EXPECT_FALSE(model.Unsaved);
}

}  // namespace
