// Automatic indentation: one line by Tab, the whole text by the button and by loading, and
// the control characters stripped first.
#include "editor/CodeEditorModel.h"
#include "editor/Indentation.h"
#include "fakes/RecordingDialogs.h"
#include "language/SourceLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The level comes from the nearest line above that is not empty: half its leading spaces, rounded
// down, and one more if its code ends in "{". Three spaces before x are level 1, so y gets two
// spaces. A line that begins with "}" goes one level back out. The new caret position is the
// line's first character that is no space.
TEST(IndentationTest, IndentLineRebuildsTheCaretsLine)
{
    const struct {
        const char* name;
        std::string text;
        int pos;
        std::string after;
        int newPos;
        int beeps;
    } cases[] = {
        {"a line below \"{\" gets two spaces", "a{\r\nb", 4, "a{\r\n  b", 6, 0},
        {"spaces at both ends trimmed", "a{\r\n    b   \r\nc", 8, "a{\r\n  b\r\nc", 6, 0},
        {"level from the leading spaces, odd ones rounded down", "   x\r\ny", 6, "   x\r\n  y", 8, 0},
        {"\"{\" after \";\" opens nothing", "a ; {\r\nb", 7, "a ; {\r\nb", 7, 0},
        {"a comment after \"{\"", "a{ ; open\r\nb", 11, "a{ ; open\r\n  b", 13, 0},
        {"\"}\" closes a level", "a{\r\n  b\r\n}", 9, "a{\r\n  b\r\n}", 9, 0},
        {"\"}else{\" stands at the if's level", "if x {\r\n  move\r\n    }else{", 18,
         "if x {\r\n  move\r\n}else{", 16, 0},
        {"a line below \"}else{\" goes in again", "}else{\r\nmove", 9, "}else{\r\n  move", 10, 0},
        {"\"}\" at level 0 beeps and stays at column 1", "x\r\n  }", 4, "x\r\n}", 3, 1},
        {"empty lines above are skipped", "a{\r\n\r\nb", 6, "a{\r\n\r\n  b", 8, 0},
        {"a line of spaces counts as a level line", "  a\r\n \r\nb", 8, "  a\r\n \r\nb", 8, 0},
        {"an empty line becomes the level's spaces", "a{\r\n\r\nb", 4, "a{\r\n  \r\nb", 6, 0},
        {"line 1 has level 0", "   abc", 4, "abc", 0, 0},
        {"the caret at the start changes nothing", "  a{\r\nb", 0, "  a{\r\nb", 0, 0},
        {"the caret at the end changes nothing", "a{\r\nb", 5, "a{\r\nb", 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        std::string text = c.text;
        // No valid position, so a value left unset would be noticed.
        int newPos = -1;
        IndentLine(text, c.pos, newPos);
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(newPos, c.newPos);
        EXPECT_EQ(dialogs.beeps, c.beeps);
        // The same change read from the text in two parts, wherever they meet.
        for (std::size_t at = 0; at <= c.text.size(); ++at) {
            const std::string_view whole = c.text;
            // lineIndentation returns its change as a position, a length to remove and a text to
            // add. Applied by hand to the original text, it must give what IndentLine made in
            // place.
            const TextChange change = lineIndentation(SplitText(whole.substr(0, at), whole.substr(at)), c.pos, newPos);
            std::string changed = c.text;
            changed.replace(std::size_t(change.position), std::size_t(change.removed), change.added);
            EXPECT_EQ(changed, c.after) << at;
            EXPECT_EQ(newPos, c.newPos) << at;
        }
    }
}

TEST(IndentationTest, StripControlCharsTurnsTabsIntoBlanksAndRemovesNulBackspaceAndEscape)
{
    // The literal is broken off after the escape character because a hex escape would take the d
    // that follows as one more digit.
    const char raw[] = "moveleft\tme\t1\r\na\0b\bc\x1b" "d\x01\x7f";
    // The array has a NUL in its middle, so the length comes from its size, less the closing NUL;
    // read as a C string it would end after the first a.
    std::string text(raw, sizeof raw - 1);
    StripControlChars(text);
    // Control characters outside the named ones stay, here 0x01 and 0x7F.
    EXPECT_EQ(text, "moveleft me 1\r\nabcd\x01\x7f");
}

TEST(IndentationTest, AutoIndentAllIndentsAWholeScript)
{
    RecordingDialogs dialogs;
    std::string text =
        "; my game\r\n"
        "program{\r\n"
        "states{\r\n"
        "\tbegin{\r\n"
        "      initialize{ ; first\r\n"
        "set counter$score 0\r\n"
        "\r\n"
        "if counter$score = 0 {\r\n"
        "pause\r\n"
        "}else{\r\n"
        "pause\r\n"
        "}\r\n"
        "}\r\n"
        "}begin\r\n"
        "}states\r\n"
        "}program\r\n";
    AutoIndentAll(text);
    // The set line is inside four open blocks and so gets eight spaces, and the empty line below
    // it gets the same eight. "}else{" goes out one level for itself and in again for the line
    // below.
    EXPECT_EQ(text,
              "; my game\r\n"
              "program{\r\n"
              "  states{\r\n"
              "    begin{\r\n"
              "      initialize{ ; first\r\n"
              "        set counter$score 0\r\n"
              "        \r\n"
              "        if counter$score = 0 {\r\n"
              "          pause\r\n"
              "        }else{\r\n"
              "          pause\r\n"
              "        }\r\n"
              "      }\r\n"
              "    }begin\r\n"
              "  }states\r\n"
              "}program\r\n");
    // Each closing line finds an open block, whatever word follows its brace, so nothing beeps.
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST(IndentationTest, AutoIndentAllCases)
{
    const struct {
        const char* name;
        std::string text;
        std::string after;
        int beeps;
    } cases[] = {
        {"two blocks closed", "a{\r\nb{\r\n}\r\n}", "a{\r\n  b{\r\n  }\r\n}", 0},
        {"the first line keeps its indentation", "   a{\r\nb\r\n", "   a{\r\n    b\r\n", 0},
        {"an empty last line after CR LF stays empty", "a{\r\n", "a{\r\n", 0},
        {"every empty line in a block gets the level's spaces", "a{\r\n\r\n\r\n}", "a{\r\n  \r\n  \r\n}", 0},
        {"unbalanced \"}\" beeps once per line", "a\r\n}\r\n}", "a\r\n}\r\n}", 2},
        {"tabs on line 1 become blanks", "\ta{\r\nb", " a{\r\n  b", 0},
        {"empty text", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        std::string text = c.text;
        AutoIndentAll(text);
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(dialogs.beeps, c.beeps);
    }
}

// The one pass gives what indenting line after line, top to bottom, gives.
TEST(IndentationTest, AutoIndentAllEqualsIndentingEveryLineInTurn)
{
    // These hold a brace behind a semicolon, empty and blank lines inside blocks, text after a
    // closing brace, and a closing line with nothing open.
    const std::string texts[] = {
        "a{\r\n b {\r\n\r\n   c ; {\r\n}\r\n  }\r\n}\r\n}x",
        "x{\r\n\r\n  \r\ny{\r\n}else{\r\nz\r\n}\r\n}\r\n",
        "}\r\n{\r\n{\r\n",
    };
    for (const std::string& original : texts) {
        RecordingDialogs dialogs;
        std::string lineByLine = original;
        for (int pos = 0;;) {
            int newPos = 0;
            IndentLine(lineByLine, pos, newPos);
            // The search runs from the new caret position, as indenting has moved the line's end.
            // One character earlier does no harm: at a line's start that is the LF of the break
            // before, which cannot match again. max keeps a position of 0 from turning into a huge
            // unsigned number.
            const std::size_t pair = lineByLine.find("\r\n", std::size_t(std::max(newPos - 1, 0)));
            if (pair == std::string::npos)
                break;
            // Two characters past the CR is the start of the next line, in the text as it now
            // stands.
            pos = int(pair) + 2;
        }
        std::string onePass = original;
        AutoIndentAll(onePass);
        EXPECT_EQ(onePass, lineByLine) << original;
    }
}

std::string repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// Deep nesting would grow the text with the square of its depth: past depth 1000, or past
// four times the text's size, the lines keep their own indentation.
TEST(IndentationTest, DeepNestingIsIndentedOnlyWithinItsBounds)
{
    RecordingDialogs dialogs;
    // Long lines, so that depth 1000 comes before four times the size.
    const std::string longLine = "a{ ;" + std::string(400, 'c') + "\r\n";
    // 1,100 lines of 406 bytes are 446,600 bytes. Depths 0 to 1000 add 2 x (1 + ... + 1000) =
    // 1,001,000 spaces, and the sum stays below four times the size, 1,786,400, so the depth is
    // what stops the indenting.
    std::string text = repeated(longLine, 1100);
    AutoIndentAll(text);
    const SourceLines lines = SourceLines::fromText(text);  // and the empty one after the last break
    const std::string line = longLine.substr(0, longLine.size() - 2);
    ASSERT_EQ(lines.upperBound(), 1101);
    EXPECT_EQ(lines(1001), std::string(2000, ' ') + line);  // depth 1000
    EXPECT_EQ(lines(1002), line);
    EXPECT_EQ(lines(1100), line);

    // Short lines: four times the size comes first.
    const std::string braces = repeated("{\r\n", 2000);
    text = braces;
    // 6,000 bytes may grow to 24,000, which leaves room for 18,000 spaces. The first 134 lines
    // need 134 x 133 = 17,822 of them and one more would go past it, long before depth 1000.
    AutoIndentAll(text);
    EXPECT_LE(text.size(), 4 * braces.size());
    // More than three times the size shows that the room is used, not that indenting was given up
    // at the start.
    EXPECT_GT(text.size(), 3 * braces.size());
    const SourceLines shortLines = SourceLines::fromText(text);
    ASSERT_EQ(shortLines.upperBound(), 2001);
    EXPECT_EQ(shortLines(2), "  {");
    EXPECT_EQ(shortLines(2000), "{");

    // 100,000 deep, 300 KB: what once took gigabytes.
    const std::string deep = repeated("{\r\n", 100000);
    text = deep;
    AutoIndentAll(text);
    // Without a bound the spaces would come to 100,000 x 99,999, about 10 GB; four times the size
    // is 1.2 MB.
    EXPECT_LE(text.size(), 4 * deep.size());
}

TEST(IndentationTest, AutoIndentButtonIsOneUndoStepAndKeepsTheCaretsPlace)
{
    CodeEditorModel model;
    model.textEdited("a{\r\nbc", 6);
    model.AutoIndentButton_Click();
    EXPECT_EQ(model.text(), "a{\r\n  bc");
    // The line and column are kept, not the place in the word: the caret was behind "bc" and is
    // now in front of it.
    EXPECT_EQ(model.caret(), 6);  // line 2, column 3 as before
    EXPECT_EQ(model.cursorPosText(), "L:2, C:3");
    // Both lines were gone through, yet one undo brings the whole text back.
    model.UndoEdit();
    EXPECT_EQ(model.text(), "a{\r\nbc");
}

TEST(IndentationTest, TabLeavesTheCaretBeforeTheFirstNonSpace)
{
    CodeEditorModel model;
    // The line starts at 4 and has six spaces, so 11 lies between b and c.
    model.textEdited("a{\r\n      bc", 11);
    model.indentCaretLine();
    EXPECT_EQ(model.text(), "a{\r\n  bc");
    // The place inside the word is given up: two spaces after the line's start at 4 comes b, at 6.
    EXPECT_EQ(model.caret(), 6);
}

}  // namespace
