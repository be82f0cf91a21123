// The gapped text reads as the plain text would through any changes, wherever its gap lies,
// and a text in two parts answers every question as the same text in one.
#include "editor/GapText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// Every question SplitText answers, asked of text split at first and of text whole.
void expectReadsAsWhole(const SplitText& split, const std::string& text)
{
    ASSERT_EQ(split.size(), text.size());
    ASSERT_TRUE(split == text);
    ASSERT_FALSE(split == text + "x");
    for (std::size_t from = 0; from <= text.size(); ++from) {
        ASSERT_EQ(split.find('\n', from), text.find('\n', from)) << from;
        const std::size_t lineFeed = from == 0 ? std::string::npos : text.rfind('\n', from - 1);
        ASSERT_EQ(split.rfind('\n', from), lineFeed) << from;
        ASSERT_EQ(split.lineStart(from), lineFeed == std::string::npos ? 0 : lineFeed + 1) << from;
        for (std::size_t to = from; to <= text.size(); ++to) {
            const std::string part = text.substr(from, to - from);
            ASSERT_EQ(split.substr(from, to - from), part) << from << " " << to;
            ASSERT_EQ(split.count('\n', from, to), std::size_t(std::count(part.begin(), part.end(), '\n')));
            ASSERT_TRUE(split.startsWith(from, part));
        }
        ASSERT_EQ(split.substr(from), text.substr(from));
        ASSERT_FALSE(split.startsWith(from, text.substr(from) + "x"));
    }
    ASSERT_EQ(split.rfind('\n', text.size() + 5), text.rfind('\n'));
}

TEST(GapTextTest, TwoPartsReadAsOneWhereverTheyMeet)
{
    const std::string text = "ab\r\ncd\r\n\r\nefg\n";
    for (std::size_t at = 0; at <= text.size(); ++at) {
        SCOPED_TRACE(at);
        expectReadsAsWhole(SplitText(std::string_view(text).substr(0, at), std::string_view(text).substr(at)), text);
    }
}

TEST(GapTextTest, ReadsAsThePlainTextThroughAnyChanges)
{
    std::mt19937 random(11);
    auto any = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    GapText gapped;
    std::string plain;
    int shortTexts = 0;
    for (int step = 0; step < 3000; ++step) {
        const int length = static_cast<int>(plain.size());
        const int position = any(0, length);
        const int removed = any(0, std::min(length > 40 ? 3000 : 8, length - position));
        // now and then more than the gap holds, so it has to grow
        std::string added(std::size_t(any(0, 50) == 0 ? any(0, 5000) : any(0, 3)), 'x');
        for (char& c : added)
            c = "ab\r\n"[any(0, 3)];
        gapped.replace(std::size_t(position), std::size_t(removed), added);
        plain.replace(std::size_t(position), std::size_t(removed), added);
        ASSERT_TRUE(gapped.parts() == plain) << step;
        if (plain.size() < 30) {
            expectReadsAsWhole(gapped.parts(), plain);
            ++shortTexts;
        }
        if (any(0, 20) == 0) {
            ASSERT_EQ(gapped.whole(), plain) << step;
        }
    }
    ASSERT_GT(shortTexts, 100);  // the short ones are read in every way
    ASSERT_EQ(gapped.whole(), plain);
    ASSERT_EQ(gapped.size(), plain.size());
}

}  // namespace
