// The text layer: cleaning, block scanning, words and the parse-error text.
#include "language/QZParse.h"
#include "language/SourceLines.h"

#include <gtest/gtest.h>

namespace {

// Builds the cleaned source the block and error-text tests work on, so those tests see what the
// parser sees: lower-cased, trimmed lines without comments, indexed from 1. The vector comes in by
// value and is moved on.
SourceLines cleaned(std::vector<std::string> lines)
{
    SourceLines source(std::move(lines));
    QZParse::cleanLines(source);
    return source;
}

// The rows pin down the order of the steps. The cut at the first ; comes before the trim, so "  A
// ;B; c" becomes "  A " and then "a". Quotes protect nothing, neither a ; nor upper case. Trimming
// stops at a TAB: "  x  \t " loses its last blank but keeps the two before the TAB.
TEST(QZParseTest, CleanLines)
{
    struct Case {
        const char* raw;
        const char* clean;
        const char* shows;
    } cases[] = {
        {"move me 1 ; go right", "move me 1", "comment cut, blanks trimmed"},
        {"   ; only a comment", "", "comment-only line becomes empty"},
        {"set text$a \"x;y\"", "set text$a \"x", "first ; cuts inside quotes"},
        {"PROGRAM{", "program{", "lower-cased"},
        {"Program{", "program{", "lower-cased"},
        {"set text$a \"HeLLo\"", "set text$a \"hello\"", "quoted text lower-cased"},
        {"\tprogram{", "\tprogram{", "a TAB is no blank"},
        {"  x  \t ", "x  \t", "only blanks trimmed"},
        {"\xC9T\xC9 ;", "\xE9t\xE9", "Windows-1252 letters lower-cased"},
        {"", "", "empty stays empty"},
        {"   ", "", "blanks only become empty"},
        {";", "", "a lone ; leaves nothing"},
        {"  A ;B; c", "a", "cut at the first ;, then trimmed"},
    };
    for (const Case& c : cases) {
        SourceLines lines = cleaned({c.raw});
        EXPECT_EQ(lines(1), c.clean) << c.shows;
        // A run splits and cleans in one pass, line by line.
        EXPECT_EQ(QZParse::cleanLine(c.raw), c.clean) << c.shows;
    }
}

TEST(QZParseTest, FindNextBlock)
{
    SourceLines lines = cleaned({"x", "", "a {", "b{", "if a = b { move me 1 }"});
    EXPECT_EQ(QZParse::findNextBlock(lines, 1), 3);
    EXPECT_EQ(QZParse::findNextBlock(lines, 4), 4);
    EXPECT_EQ(QZParse::findNextBlock(lines, 5), -1) << "a brace inside a line opens nothing";
    EXPECT_EQ(QZParse::findNextBlock(lines, 99), -1);
}

TEST(QZParseTest, FindBlockEnd)
{
    SourceLines lines = cleaned({
        "normal{",        // 1
        "if a = b {",     // 2
        "x",              // 3
        "}else{",         // 4
        "y",              // 5
        "}",              // 6
        "}normal",        // 7
        "",               // 8
    });
    std::string open, close;
    EXPECT_EQ(QZParse::findBlockEnd(lines, 1, open, close), 7);
    EXPECT_EQ(open, "normal");
    EXPECT_EQ(close, "normal");
    EXPECT_EQ(QZParse::findBlockEnd(lines, 2, open, close), 4) << "}else{ ends the if body";
    EXPECT_EQ(open, "if");
    EXPECT_EQ(close, "else");
    EXPECT_EQ(QZParse::findBlockEnd(lines, 4, open, close), 6) << "}else{ opens the else body";
    EXPECT_EQ(open, "else");
    EXPECT_EQ(close, "");

    SourceLines open_ended = cleaned({"begin{", "loop{", "}"});
    close = "stale";
    EXPECT_EQ(QZParse::findBlockEnd(open_ended, 1, open, close), -1);
    EXPECT_EQ(close, "");
}

// Positions count from 1 and are moved by the call. Blanks, TABs and braces before the word are
// skipped, and the position ends on the delimiter after it, or one past the text: in "  {x}y" the
// x is at 4 and the result is 5. A start of 7 in "abc" is pulled back to 4.
TEST(QZParseTest, NextWord)
{
    struct Case {
        const char* text;
        int from;
        const char* word;
        int after;
    } cases[] = {
        {"}program", 1, "program", 9},
        {"normal {", 1, "normal", 7},
        {"moveleft me 1", 9, "me", 12},
        {"", 1, "", 1},
        {"}", 1, "", 2},
        {"a\tb", 1, "a", 2},
        {"a\tb", 2, "b", 4},
        {"  {x}y", 1, "x", 5},
        {"abc", 7, "", 4},
    };
    for (const Case& c : cases) {
        int pos = c.from;
        EXPECT_EQ(QZParse::nextWord(c.text, pos), c.word) << c.text << " from " << c.from;
        EXPECT_EQ(pos, c.after) << c.text << " from " << c.from;
    }
}

// The match is case-sensitive, which suits cleaned lines because they are already lower-case. A
// text shorter than the prefix does not match.
TEST(QZParseTest, StartsWith)
{
    EXPECT_TRUE(QZParse::startsWith("counter$a", "counter$"));
    EXPECT_TRUE(QZParse::startsWith("me.", "me."));
    EXPECT_FALSE(QZParse::startsWith("me", "me."));
    EXPECT_FALSE(QZParse::startsWith("Me.x", "me."));
}

// Both -1 and 0 as the last line give the one-line form. A range changes only the closing words:
// the text still shows just the first line, and the end, 12 here, may lie beyond the three lines
// of the source.
TEST(QZParseTest, ParseErrorTextLayout)
{
    SourceLines lines = cleaned({"program{", "", "sprites{"});
    EXPECT_EQ(QZParse::parseErrorText("I found a block named SPRITES where there only should have "
                                      "been blocks named STATES and CLASSES.",
                                      lines, 3, -1),
              "I found a block named SPRITES where there only should have been blocks named STATES "
              "and CLASSES.\r\n\r\n   sprites{\r\n\r\n(line 3)");
    EXPECT_EQ(QZParse::parseErrorText("m", lines, 1, 0), "m\r\n\r\n   program{\r\n\r\n(line 1)");
    EXPECT_EQ(QZParse::parseErrorText("m", lines, 1, 12), "m\r\n\r\n   program{\r\n\r\n(lines 1...12)");
}

// Each CR LF pair adds one line, so n pairs give n + 1 lines, and a closing pair leaves an empty
// last one. A lone CR or LF stays inside its line.
TEST(SourceLinesTest, SplitsAtCrLfOnly)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a", ""}},
        {"a\nb\rc", {"a\nb\rc"}},
        {"\r\n\r\n", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SourceLines lines = SourceLines::fromText(c.text);
        // Must stop the test on a mismatch, since the loop below indexes the expected lines by
        // this count.
        ASSERT_EQ(lines.upperBound(), static_cast<int>(c.lines.size())) << c.text;
        for (int i = 1; i <= lines.upperBound(); ++i)
            EXPECT_EQ(lines(i), c.lines[i - 1]);
        // Reading just outside either end gives an empty text.
        EXPECT_EQ(lines(0), "");
        EXPECT_EQ(lines(lines.upperBound() + 1), "");
    }
}

TEST(QZParseTest, SplittingWithCleanLineEqualsCleaningAfterwards)
{
    // Holds the awkward splits: "D\r\r\n" leaves a CR at the end of its line, ";only" cleans to
    // nothing, and the last piece has blanks but no CR LF.
    const std::string text = "Program{ ; x\r\n  A\tB \r\nc\nD\r\r\n\r\n;only\r\n  ";
    SourceLines afterwards = SourceLines::fromText(text);
    QZParse::cleanLines(afterwards);
    const SourceLines atOnce = SourceLines::fromText(text, QZParse::cleanLine);
    ASSERT_EQ(atOnce.upperBound(), afterwards.upperBound());
    for (int i = 1; i <= atOnce.upperBound(); ++i)
        EXPECT_EQ(atOnce(i), afterwards(i)) << "line " << i;
}

}  // namespace
