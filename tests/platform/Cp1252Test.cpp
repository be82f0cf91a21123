// Windows-1252 conversion and the one-byte case mapping the script cleaner relies on.
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace {

// Byte i stands at index i, which the tests below use to look up a mapping by its byte. The
// counter is an int because a char could not reach 256 to end the loop.
std::string allBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes;
}

// Holds for the five undefined bytes too, because they map to the control characters of the same
// value and back.
TEST(Cp1252Test, EveryByteSurvivesARoundTrip)
{
    const std::string bytes = allBytes();
    EXPECT_EQ(Cp1252::fromUnicode(Cp1252::toUnicode(bytes)), bytes);
}

TEST(Cp1252Test, BytesMapToTheirCharacters)
{
    struct Case {
        const char* name;
        char byte;
        char16_t unicode;
    };
    const Case cases[] = {
        {"ASCII letter", 'a', u'a'},
        {"NUL", '\0', 0x0000},
        {"euro sign", '\x80', 0x20AC},
        {"undefined 0x81 as C1 control", '\x81', 0x0081},
        {"undefined 0x8D", '\x8D', 0x008D},
        {"undefined 0x8F", '\x8F', 0x008F},
        {"undefined 0x90", '\x90', 0x0090},
        {"undefined 0x9D", '\x9D', 0x009D},
        {"S caron", '\x8A', 0x0160},
        {"left double quote", '\x93', 0x201C},
        {"trade mark", '\x99', 0x2122},
        {"Y diaeresis", '\x9F', 0x0178},
        {"no-break space", '\xA0', 0x00A0},
        {"e acute", '\xE9', 0x00E9},
        {"y diaeresis", '\xFF', 0x00FF},
    };
    for (const Case& c : cases) {
        // Built from a count and a byte, so that NUL gives a string of length 1; taken as a C
        // string it would be empty.
        const QString text = Cp1252::toUnicode(std::string(1, c.byte));
        ASSERT_EQ(text.size(), 1) << c.name;
        EXPECT_EQ(text[0].unicode(), c.unicode) << c.name;
    }
}

// U+0085 becomes a question mark although U+0081 has a byte: 0x85 is taken by the ellipsis, while
// 0x81 is undefined and stands for itself. A character beyond the BMP is two units in a QString
// but gives one mark.
TEST(Cp1252Test, CharactersOutsideTheSetBecomeQuestionMarks)
{
    struct Case {
        const char* name;
        QString text;
        std::string expected;
    };
    // The expected euro text is split into two literals because a hex escape takes in every hex
    // digit that follows, so the 5 would become part of it.
    const Case cases[] = {
        {"Cyrillic", QString::fromUtf8("a\u0416b"), "a?b"},
        {"C1 control with a Windows-1252 character", QString(QChar(0x0085)), "?"},
        {"character beyond the BMP is one mark", QString::fromUtf8("x\U0001F600y"), "x?y"},
        {"lone surrogate", QString(QChar(0xD800)), "?"},
        {"euro sign", QString::fromUtf8("\u20AC5"), "\x80" "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1252::fromUnicode(c.text), c.expected) << c.name;
}

// Just the pair is shortened. The bytes \r\r\n become \r\n, so the first CR stays and the result
// is not searched for pairs again.
TEST(Cp1252Test, ShownTextHasOneBreakForEachCrLf)
{
    struct Case {
        const char* name;
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"pairs between lines", "a\r\nb\r\n", QStringLiteral("a\nb\n")},
        {"lone CR and lone LF kept", "a\rb\nc", QStringLiteral("a\rb\nc")},
        {"CR before a pair", "\r\r\n", QStringLiteral("\r\n")},
        {"CR at the end", "a\r", QStringLiteral("a\r")},
        {"euro sign", "\x80\r\n", QString::fromUtf8("\u20AC\n")},
        {"empty", "", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1252::toShownText(c.bytes), c.shown) << c.name;
}

// A file of nothing but line breaks, as a parser window or a printout converts it.
TEST(Cp1252Test, ShownTextOfMillionsOfLineBreaks)
{
    // Ten million bytes of pairs: a conversion that moved the rest of the text at each break would
    // take time growing with the square of the count and stall here.
    constexpr int breaks = 5'000'000;
    std::string bytes;
    bytes.reserve(2 * breaks + 1);
    for (int i = 0; i < breaks; ++i)
        bytes += "\r\n";
    // The byte after the last pair shows that the tail of the text is kept.
    bytes += 'x';
    const QString shown = Cp1252::toShownText(bytes);
    EXPECT_EQ(shown, QString(breaks, QLatin1Char('\n')) + QLatin1Char('x'));
}

// The same two characters take different lengths in UTF-8: two bytes for e acute and three for the
// euro sign.
TEST(Cp1252Test, ToUtf8)
{
    EXPECT_EQ(Cp1252::toUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
}

// The distance between the cases is not constant: 0x20 for A grave, 0x10 for S caron and 0x60 for
// Y diaeresis, so one fixed offset cannot do the mapping.
TEST(Cp1252Test, CaseMapping)
{
    struct Case {
        const char* name;
        char upper;
        char lower;
    };
    const Case pairs[] = {
        {"A", 'A', 'a'},
        {"Z", 'Z', 'z'},
        {"A grave", '\xC0', '\xE0'},
        {"E acute", '\xC9', '\xE9'},
        {"O stroke", '\xD8', '\xF8'},
        {"thorn", '\xDE', '\xFE'},
        {"S caron", '\x8A', '\x9A'},
        {"OE ligature", '\x8C', '\x9C'},
        {"Z caron", '\x8E', '\x9E'},
        {"Y diaeresis", '\x9F', '\xFF'},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(Cp1252::toLower(c.upper), c.lower) << c.name;
        EXPECT_EQ(Cp1252::toUpper(c.lower), c.upper) << c.name;
        // Mapping a letter to the case it already has must leave it alone, so the functions can be
        // applied twice.
        EXPECT_EQ(Cp1252::toLower(c.lower), c.lower) << c.name;
        EXPECT_EQ(Cp1252::toUpper(c.upper), c.upper) << c.name;
    }
}

// The multiplication sign 0xD7 and the division sign 0xF7 lie 0x20 apart in the middle of the
// accented letters, so a plain range rule would pair them. Sharp s has no capital within the set
// and stays in both directions.
TEST(Cp1252Test, NonLettersAndLoneLettersStayAsTheyAre)
{
    struct Case {
        const char* name;
        char byte;
    };
    const Case cases[] = {
        {"digit", '5'},
        {"dollar", '$'},
        {"at sign before A", '@'},
        {"bracket after Z", '['},
        {"multiplication sign", '\xD7'},
        {"division sign", '\xF7'},
        {"sharp s", '\xDF'},
        {"micro sign", '\xB5'},
        {"euro sign", '\x80'},
        {"undefined 0x81", '\x81'},
        {"a ordinal", '\xAA'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252::toLower(c.byte), c.byte) << c.name;
        EXPECT_EQ(Cp1252::toUpper(c.byte), c.byte) << c.name;
    }
}

TEST(Cp1252Test, StringCaseMappingKeepsTheLength)
{
    EXPECT_EQ(Cp1252::toLower("SET Counter$\xC4Pfel \xDF\x8A"), "set counter$\xE4pfel \xDF\x9A");
    // The literals are split before each e, which would otherwise be read as a further hex digit
    // of the escape.
    EXPECT_EQ(Cp1252::toUpper("stra\xDF" "e \xFF"), "STRA\xDF" "E \x9F");
    // The length is given because the text holds a NUL; the B behind it must still be mapped.
    EXPECT_EQ(Cp1252::toLower(std::string_view("a\0B", 3)), std::string("a\0b", 3));
}

// 26 ASCII pairs, 30 from À to Þ without ×, and Š Œ Ž Ÿ: each one byte for one byte.
TEST(Cp1252Test, CapitalsAndSmallLettersPairUpExactly)
{
    const std::string bytes = allBytes();
    const std::string lower = Cp1252::toLower(bytes);
    const std::string upper = Cp1252::toUpper(bytes);
    int capitals = 0;
    int smalls = 0;
    // A byte that toLower changes counts as a capital, one that toUpper changes as a small letter,
    // and the change has to be undone by the other function. Together with equal counts this rules
    // out two capitals sharing one small letter.
    for (int i = 0; i < 256; ++i) {
        if (lower[i] != char(i)) {
            ++capitals;
            EXPECT_EQ(Cp1252::toUpper(lower[i]), char(i)) << i;
        }
        if (upper[i] != char(i)) {
            ++smalls;
            EXPECT_EQ(Cp1252::toLower(upper[i]), char(i)) << i;
        }
    }
    EXPECT_EQ(capitals, 60);
    EXPECT_EQ(smalls, 60);
}

}  // namespace
