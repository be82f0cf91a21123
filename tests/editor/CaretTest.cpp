// The caret in the editor's own terms: positions counting CR LF as two characters, lines
// and columns from 1, SetCursorPos with and without wrap, the caret commands and Ctrl+D.
#include "editor/CodeEditorModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Puts the text in as an edit with the caret at a position counted from 0. Tests that check
// Unsaved clear the flag themselves afterwards.
CodeEditorModel editorAt(const std::string& text, int caret)
{
    CodeEditorModel model;
    model.textEdited(text, caret);
    return model;
}

TEST(CaretTest, UpdateCursorPosCountsLineFeedsBeforeTheCaret)
{
    const struct {
        int caret;
        const char* shown;
    } cases[] = {
        {0, "L:1, C:1"}, {2, "L:1, C:3"}, {3, "L:1, C:4"}, {4, "L:2, C:1"}, {8, "L:2, C:5"},
    };
    for (const auto& c : cases) {
        CodeEditorModel model = editorAt("ab\r\ncdef", c.caret);
        EXPECT_EQ(model.cursorPosText(), c.shown) << c.caret;
    }
}

// The caret is held within the text, but curLine, curCol and the label keep the numbers asked for:
// row 7, column 2 of a two-line text puts the caret at 5 and still shows L:7, C:2.
TEST(CaretTest, SetCursorPosPlacesTheCaretAndShowsTheRequestedNumbers)
{
    const struct {
        const char* name;
        std::string text;
        int row, col;
        bool allowwrap;
        int caret;
    } cases[] = {
        {"line 1 column 1 is the start", "ab\r\ncdef", 1, 1, false, 0},
        {"column past the line stops before its CR", "ab\r\ncdef", 1, 9, false, 2},
        {"wrap: column past the line runs into the next", "ab\r\ncdef", 1, 4, true, 4},
        {"wrap: a line break counts as one column", "ab\r\ncdef", 1, 5, true, 5},
        {"wrap stops at the end of the text", "ab\r\ncdef", 2, 99, true, 8},
        {"row 0 is line 1", "ab\r\ncdef", 0, 2, false, 1},
        {"negative row is line 1", "ab\r\ncdef", -3, 2, false, 1},
        {"last line, column past its end", "ab\r\ncdef", 2, 99, false, 8},
        {"row past the end is the last line", "ab\r\ncd", 7, 2, false, 5},
        {"row past a final CR LF is the empty last line", "ab\r\n", 7, 1, false, 4},
        {"column 0 without wrap moves nothing", "ab\r\ncdef", 2, 0, false, 4},
        {"negative column without wrap moves nothing", "ab\r\ncdef", 2, -4, false, 4},
        {"wrap: column 0 moves nothing", "ab\r\ncdef", 2, 0, true, 4},
        {"wrap: column -1 steps back over the CR LF", "ab\r\ncdef", 2, -1, true, 2},
        {"wrap: steps back stop below position 2", "ab\r\ncdef", 2, -5, true, 1},
        {"wrap: lowest column on line 1", "ab\r\ncdef", 1, INT_MIN, true, 0},
        {"empty text", "", 3, 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The caret starts at 0, so "moves nothing" in a name means no step away from the row's
        // start: row 2, column 0 ends at 4.
        CodeEditorModel model = editorAt(c.text, 0);
        model.SetCursorPos(c.row, c.col, c.allowwrap);
        EXPECT_EQ(model.caret(), c.caret);
        EXPECT_EQ(model.curLine(), c.row);
        EXPECT_EQ(model.curCol(), c.col);
        EXPECT_EQ(model.cursorPosText(), "L:" + std::to_string(c.row) + ", C:" + std::to_string(c.col));
    }
}

// "abc" / "de" / "fghij": line starts 0, 5 and 9, the text 14 long.
TEST(CaretTest, CaretCommandsStartFromTheShownLineAndColumn)
{
    const std::string text = "abc\r\nde\r\nfghij";
    const struct {
        const char* name;
        int from;
        CaretCommand command;
        int caret;
        const char* shown;
    } cases[] = {
        {"up keeps the column", 6, CaretCommand::Up, 1, "L:1, C:2"},
        {"up on line 1 stays on line 1", 2, CaretCommand::Up, 2, "L:0, C:3"},
        {"down stops at the shorter line's end", 2, CaretCommand::Down, 7, "L:2, C:3"},
        {"down on the last line stays there", 10, CaretCommand::Down, 10, "L:4, C:2"},
        {"left one character", 6, CaretCommand::Left, 5, "L:2, C:1"},
        {"left at column 1 stays", 5, CaretCommand::Left, 5, "L:2, C:0"},
        {"right one character", 2, CaretCommand::Right, 3, "L:1, C:4"},
        {"right at a line's end to the next line", 3, CaretCommand::Right, 5, "L:1, C:5"},
        {"right at the end of the text stays", 14, CaretCommand::Right, 14, "L:3, C:7"},
        {"home to the line's start", 6, CaretCommand::Home, 5, "L:2, C:1"},
        {"home on line 1", 2, CaretCommand::Home, 0, "L:1, C:1"},
        {"end before the CR", 0, CaretCommand::End, 3, "L:2, C:-1"},
        {"end on the middle line", 5, CaretCommand::End, 7, "L:3, C:-1"},
        {"end on the last line goes to the end of the text", 10, CaretCommand::End, 14, "L:3, C:6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodeEditorModel model = editorAt(text, c.from);
        model.caretCommand(c.command);
        EXPECT_EQ(model.caret(), c.caret);
        EXPECT_EQ(model.cursorPosText(), c.shown);
        EXPECT_EQ(model.text(), text);
    }
}

// The first line is also the last here, so End cannot step back from a next line and has to find
// the length of the text, 3.
TEST(CaretTest, EndOnTheOnlyLineGoesToTheEndOfTheText)
{
    CodeEditorModel model = editorAt("abc", 1);
    model.caretCommand(CaretCommand::End);
    EXPECT_EQ(model.caret(), 3);
}

// A CR LF goes as one: at position 2 of "ab", CR LF, "cd" two characters are removed and the lines
// join. The caret keeps its number throughout, as what is removed lies to its right.
TEST(CaretTest, DeleteRemovesACrLfOrOneCharacterAndKeepsTheShownPlace)
{
    const struct {
        const char* name;
        std::string text;
        int caret;
        std::string after;
        int caretAfter;
    } cases[] = {
        {"before CR LF joins the lines", "ab\r\ncd", 2, "abcd", 2},
        {"one character", "abc", 0, "bc", 0},
        {"the last character", "ab", 1, "a", 1},
        {"inside the second line", "ab\r\ncde", 5, "ab\r\nce", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodeEditorModel model = editorAt(c.text, c.caret);
        // Cleared after the text was put in, so that the check below can tell the deletion set it.
        model.Unsaved = false;
        model.DeleteMnu_Click();
        EXPECT_EQ(model.text(), c.after);
        EXPECT_EQ(model.caret(), c.caretAfter);
        EXPECT_TRUE(model.Unsaved);
        // This model was given no file name, so its caption is the star alone.
        EXPECT_EQ(model.caption(), "*");
    }
}

// Position 4 is past the final CR LF with nothing to its right. The text must not be marked as
// changed when nothing was removed.
TEST(CaretTest, DeleteAtTheEndOfTheTextDoesNothing)
{
    CodeEditorModel model = editorAt("ab\r\n", 4);
    model.Unsaved = false;
    model.DeleteMnu_Click();
    EXPECT_EQ(model.text(), "ab\r\n");
    EXPECT_EQ(model.caret(), 4);
    EXPECT_FALSE(model.Unsaved);
}

}  // namespace
