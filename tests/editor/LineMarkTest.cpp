// The caret's line counted from the last known position gives what counting every line
// feed before the caret gives, however the text changes in between; and the change
// between two whole texts is the part between what they share at both ends.
#include "editor/LineMark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

EditorText::LineColumn counted(const std::string& text, int caret)
{
    const std::string before = text.substr(0, std::size_t(std::clamp(caret, 0, int(text.size()))));
    EditorText::LineColumn at;
    at.line = 1 + int(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineFeed = before.rfind('\n');
    at.column = 1 + caret - (lineFeed == std::string::npos ? 0 : int(lineFeed) + 1);
    return at;
}

TEST(LineMarkTest, CountsAsTheWholeTextWouldThroughAnyChanges)
{
    std::mt19937 random(7);
    std::string text = "ab\r\ncd\r\n\r\nefg";
    LineMark mark;
    for (int step = 0; step < 5000; ++step) {
        const int length = static_cast<int>(text.size());
        auto any = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        if (any(0, 1) == 0) {
            const int caret = any(-2, length + 2);  // outside the text too, as a requested caret may be
            const EditorText::LineColumn at = mark.lineColumnAt(text, caret);
            const EditorText::LineColumn expected = counted(text, caret);
            ASSERT_EQ(at.line, expected.line) << step;
            ASSERT_EQ(at.column, expected.column) << step;
            continue;
        }
        TextChange change;
        change.position = any(0, length);
        change.removed = any(0, std::min(6, length - change.position));
        for (int i = any(0, 5); i > 0; --i)
            change.added += "x\r\n"[any(0, 2)];
        mark.changing(text, change);
        text.replace(std::size_t(change.position), std::size_t(change.removed), change.added);
    }
}

TEST(LineMarkTest, TheChangeBetweenTwoTexts)
{
    const struct {
        const char* name;
        std::string before, after;
        int position, removed;
        std::string added;
    } cases[] = {
        {"a character typed", "abcd", "abxcd", 2, 0, "x"},
        {"a line break removed", "ab\r\ncd", "abcd", 2, 2, ""},
        {"a repeated letter typed: the first place it can be", "aaa", "aaaa", 3, 0, "a"},
        {"all replaced", "abc", "xyz", 0, 3, "xyz"},
        {"the same text", "abc", "abc", 3, 0, ""},
        {"from nothing", "", "ab", 0, 0, "ab"},
        {"to nothing", "ab", "", 0, 2, ""},
    };
    for (const auto& c : cases) {
        const TextChange change = changeBetween(c.before, c.after);
        EXPECT_EQ(change.position, c.position) << c.name;
        EXPECT_EQ(change.removed, c.removed) << c.name;
        EXPECT_EQ(change.added, c.added) << c.name;
    }
}

}  // namespace
