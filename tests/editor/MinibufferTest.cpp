// The minibuffer on the model: the line a typed text goes to, and the search that skips the
// match at the caret, wraps once and keeps its prompt open.
#include "editor/CodeEditorModel.h"
#include "editor/Minibuffer.h"
#include "fakes/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Focus = CodeEditorModel::Focus;

// Twenty lines "line1" to "line20", and where each starts.
std::string twentyLines()
{
    std::string text;
    for (int line = 1; line <= 20; ++line)
        text += "line" + std::to_string(line) + (line < 20 ? "\r\n" : "");
    return text;
}

int startOfLine(int line)
{
    return int(twentyLines().find("line" + std::to_string(line) + (line < 20 ? "\r" : "")));
}

// Text and caret go in by one textEdited call. No prompt is open yet, so the toolbars still show.
CodeEditorModel editorAt(const std::string& text, int caret)
{
    CodeEditorModel model;
    model.textEdited(text, caret);
    return model;
}

TEST(MinibufferTest, GoToLineReadsTheTypedNumber)
{
    // The two halves belong together: 12.5 must give 12 and 13.5 must give 14, so rounding halves
    // always up fails the first and always down fails the second.
    const struct {
        const char* typed;
        int line;
        const char* why;
    } cases[] = {
        {"12", 12, "a number"},
        {"12.6", 13, "rounded to the nearest"},
        {"12.5", 12, "a half goes to the even line"},
        {"13.5", 14, "a half goes to the even line"},
        {"abc", 1, "no number is line 0, so line 1"},
        {"12abc", 12, "the leading number, the rest ignored"},
        {"12.5abc", 12, "a leading number with a half, to even"},
        {" 12 ", 12, "blanks around it"},
        {"-5", 1, "below 1 is line 1"},
        {"0", 1, "line 0 is line 1"},
        {"", 1, "nothing typed"},
        {"99999999999", 20, "past the 32-bit range is past the end: the last line"},
        {"-99999999999", 1, "far below the range is line 1"},
        {"1e999", 20, "beyond a double is still past the end"},
        {"25", 20, "past the end is the last line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ": " + c.why);
        CodeEditorModel model = editorAt(twentyLines(), 3);
        model.GotoLinePrompt();
        // The text is set after the prompt opens, because opening a prompt empties the box.
        model.setMinibufferText(c.typed);
        model.Minibuffer_Enter();
        EXPECT_EQ(model.cursorPosText(), "L:" + std::to_string(c.line) + ", C:1");
        EXPECT_EQ(model.caret(), startOfLine(c.line));
        // Mode 0 is no prompt, 1 the line prompt and 2 the search prompt. Going to a line closes
        // the prompt, while a search leaves it at 2.
        EXPECT_EQ(model.minibufferMode(), 0);
        EXPECT_TRUE(model.toolbarsShown());
        EXPECT_EQ(model.focus(), Focus::CodeView);
    }
}

TEST(MinibufferTest, LineNumbersBeyondTheRangeAreItsEnds)
{
    EXPECT_EQ(Minibuffer::lineNumber("99999999999"), INT_MAX);
    EXPECT_EQ(Minibuffer::lineNumber("-99999999999"), INT_MIN);
    EXPECT_EQ(Minibuffer::lineNumber("-1e999"), INT_MIN);
    EXPECT_EQ(Minibuffer::lineNumber("2147483647"), INT_MAX);
}

// Each case: the text, the caret, what is searched, and the carets after one search and
// after each further Ctrl+S.
TEST(MinibufferTest, SearchFindsFromTheSecondCharacterAfterTheCaretAndWraps)
{
    // The search starts at caret + 1 and, finding nothing up to the end, goes on from 0. In
    // "go\r\ngo\r\ngo" the matches are at 0, 4 and 8: from caret 0 the one at 0 is skipped and 4
    // found, then 8, then by the wrap 0, then 4. In "ab cd" with caret 3 the only match is skipped
    // at first, and the wrap comes back to it.
    const struct {
        const char* name;
        std::string text;
        int caret;
        const char* wanted;
        std::vector<int> carets;
    } cases[] = {
        {"mixed case finds upper and lower case", "x\r\nSPRITE one\r\nsprite two", 0, "SpRiTe", {3, 15, 3}},
        {"Windows-1252 letters match their other case", "\xC9t\xC9 \xE9t\xE9", 0, "\xE9T\xC9", {4, 0}},
        {"the match right after the caret is skipped, then found again by the wrap", "ab cd", 3, "cd", {3, 3}},
        {"Ctrl+S steps through three matches and wraps", "go\r\ngo\r\ngo", 0, "go", {4, 8, 0, 4}},
        {"from the end of the text the search wraps to the start", "abc abc", 7, "abc", {0, 4}},
        {"a match starting one after the caret is found", "aab", 0, "ab", {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        CodeEditorModel model = editorAt(c.text, c.caret);
        model.SearchMnu_Click();
        ASSERT_EQ(model.minibufferMode(), 2);
        model.setMinibufferText(c.wanted);
        model.Minibuffer_Enter();
        for (std::size_t i = 0; i < c.carets.size(); ++i) {
            // The first caret comes from Enter. After that the menu command, with the search
            // prompt open and text in its box, searches again instead of opening an empty prompt.
            if (i > 0)
                model.SearchMnu_Click();
            EXPECT_EQ(model.caret(), c.carets[i]) << "search " << i + 1;
            EXPECT_EQ(model.focus(), Focus::CodeView);
        }
        EXPECT_EQ(model.minibufferMode(), 2);
        EXPECT_FALSE(model.toolbarsShown());
        EXPECT_EQ(model.minibufferText(), c.wanted);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST(MinibufferTest, NotFoundSaysSoAndKeepsThePromptItsTextAndTheCaret)
{
    RecordingDialogs dialogs;
    CodeEditorModel model = editorAt("abc\r\ndef", 6);
    model.SearchPrompt();
    model.setMinibufferText("xyz");
    model.Minibuffer_Enter();
    // The whole list is compared, so the message must come exactly once, though the search passes
    // the end of the text and starts over.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Search string not found!"});
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Quazel"});
    EXPECT_EQ(model.caret(), 6);
    EXPECT_EQ(model.minibufferMode(), 2);
    EXPECT_EQ(model.minibufferText(), "xyz");
    // A failed search leaves the focus in the box; a found match moves it to the text.
    EXPECT_EQ(model.focus(), Focus::Minibuffer);
}

// Both ways to search are tried, Enter and the menu command. An empty string is found at whatever
// position a search starts, so without this rule the caret would move from 6 to 7.
TEST(MinibufferTest, AnEmptySearchDoesNothing)
{
    RecordingDialogs dialogs;
    CodeEditorModel model = editorAt("abc\r\ndef", 6);
    model.SearchPrompt();
    model.Minibuffer_Enter();
    model.SearchMnu_Click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(model.caret(), 6);
    EXPECT_EQ(model.minibufferMode(), 2);
    EXPECT_EQ(model.focus(), Focus::Minibuffer);
}

TEST(MinibufferTest, PromptsHideTheToolbarsAndSwitchWithAnEmptyBox)
{
    CodeEditorModel model = editorAt("abc", 1);
    EXPECT_TRUE(model.toolbarsShown());
    model.GotoLinePrompt();
    EXPECT_EQ(model.statusText(), "Goto Line:");
    EXPECT_FALSE(model.toolbarsShown());
    model.setMinibufferText("12");
    model.SearchMnu_Click();
    EXPECT_EQ(model.minibufferMode(), 2);
    // 132 is 11 for "Search For:", 100 blanks and 21 for "(Ctrl-S to find next)".
    EXPECT_EQ(model.statusText().size(), 132u);
    EXPECT_EQ(model.statusText(), "Search For:" + std::string(100, ' ') + "(Ctrl-S to find next)");
    EXPECT_EQ(model.minibufferText(), "");
    EXPECT_EQ(model.focus(), Focus::Minibuffer);
    model.setMinibufferText("b");
    model.GotoLinePrompt();
    EXPECT_EQ(model.minibufferMode(), 1);
    EXPECT_EQ(model.minibufferText(), "");
    model.CloseMinibuffer();
    EXPECT_EQ(model.minibufferMode(), 0);
    EXPECT_TRUE(model.toolbarsShown());
    // The "12" and the "b" were typed but never entered, so neither moved the caret.
    EXPECT_EQ(model.caret(), 1);
    EXPECT_EQ(model.focus(), Focus::CodeView);
}

}  // namespace
