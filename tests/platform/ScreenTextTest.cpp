// Texts cut for the screen only: captions at 255 characters, labels at 1,000, and every line
// of a quoted message at 1,000 with "..." marking the cut.
#include "platform/ScreenText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the text with its length and turns each byte into one character. The expected texts passed
// to it are plain ASCII.
QString shown(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

TEST(ScreenTextTest, CaptionsAndLabelsShowTheirStart)
{
    // The byte E9 is a single character, so the captions keep 2 + 253 = 255 characters and the
    // labels 2 + 998 = 1000. The text is some 17 million characters long, far past what either may
    // show.
    const std::string title = "T\xE9" + std::string(17 * 1024 * 1024, 'x');
    EXPECT_EQ(ScreenText::caption(title), QString::fromUtf8("T\u00E9") + QString(253, 'x'));
    EXPECT_EQ(ScreenText::label(title), QString::fromUtf8("T\u00E9") + QString(998, 'x'));
    EXPECT_EQ(ScreenText::caption(std::string(255, 'c')), QString(255, 'c'));
    EXPECT_EQ(ScreenText::label(std::string(1000, 'l')), QString(1000, 'l'));
    EXPECT_EQ(ScreenText::caption("code.txt*"), "code.txt*");
    EXPECT_EQ(ScreenText::label(""), "");
}

// The limit counts for each line on its own, and the dots come on top of it: a line of 1,001
// characters is shown as 1,000 and "...", 1,003 in all. In the case of two long lines, the "x"
// takes one place, which leaves 999 of the first line's "w". CR LF comes out as a single LF.
TEST(ScreenTextTest, QuotedLinesAreCutAtAThousandWithDots)
{
    const std::string word(1024 * 1024, 'w');
    const struct {
        const char* name;
        std::string text;
        QString shownText;
    } cases[] = {
        {"short lines whole", "I can't find it!\r\n(line 3)", "I can't find it!\n(line 3)"},
        {"a line of 1,000 whole", std::string(1000, 'a'), shown(std::string(1000, 'a'))},
        {"a line of 1,001 cut", std::string(1001, 'a'), shown(std::string(1000, 'a') + "...")},
        {"every long line cut", "x" + word + "\r\n" + word + "\r\n(line 2)",
         shown("x" + std::string(999, 'w') + "...\n" + std::string(1000, 'w') + "...\n(line 2)")},
        {"a lone LF ends a line too", std::string(1500, 'b') + "\n" + std::string(1500, 'c'),
         shown(std::string(1000, 'b') + "...\n" + std::string(1000, 'c') + "...")},
        {"Windows-1252 kept", "\x80\xA0", QString::fromUtf8("\u20AC\u00A0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenText::quoted(c.text), c.shownText);
    }
}

}  // namespace
